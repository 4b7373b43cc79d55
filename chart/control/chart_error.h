#pragma once

// Installed for programs that include the failure type from its earlier place.
#include "model/chart_error.h"
