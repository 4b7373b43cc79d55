#pragma once

// Hosts and the rest of the library include the failure type from here as well.
#include "model/chart_error.h"
