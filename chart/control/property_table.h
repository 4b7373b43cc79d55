#pragma once

// Installed for programs that include the property schema from its earlier place.
#include "properties/property_table.h"
