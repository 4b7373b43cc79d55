#pragma once

// Hosts and the rest of the library include the shared value types from here as well.
#include "model/chart_types.h"
