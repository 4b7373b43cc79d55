#pragma once

// Installed for programs that include the replaceable prompts from their earlier place.
#include "prompts/dialogs.h"
