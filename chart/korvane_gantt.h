#pragma once

// The whole public surface of the chart library: the control, its collections and their objects,
// its errors and the prompts a host may answer itself.

#include "control/tavora_chart_ctl.h"
#include "model/chart_error.h"
#include "model/coretimes.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/milestones.h"
#include "model/percentage_groups.h"
#include "model/percentages.h"
#include "model/predecessors.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/tasks.h"
#include "model/time_blocks.h"
#include "prompts/dialogs.h"

// Where earlier releases put these headers: installed so that programs including them still build.
#include "control/chart_error.h"
#include "control/chart_types.h"
#include "control/dialogs.h"
#include "control/property_table.h"
