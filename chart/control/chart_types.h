#pragma once

// Installed for programs that include the shared value types from their earlier place.
#include "model/chart_types.h"
