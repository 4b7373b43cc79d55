#include "entries/fuzz_entries.h"

#include "control/tavora_chart_ctl.h"
#include "model/chart_error.h"
#include "properties/property_store.h"

namespace korvane::fuzz {

void propertyBlock(const QByteArray &bytes)
{
    const std::optional<clsPropertyBag> block = clsPropertyBag::fromBytes(bytes);
    if (!block)
        return;
    TavoraChartCtl control;
    try {
        control.mp_ReadPropertyBlock(*block);
    } catch (const ChartError &) {
        // a value the control refuses is a clear error
    }
}

} // namespace korvane::fuzz
