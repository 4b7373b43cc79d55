#include "control/desktop_colors.h"

#include "control/tavora_chart_ctl.h"
#include "model/styles.h"
#include "render/colors.h"

void followDesktopPalette(TavoraChartCtl &chart)
{
    // A control still being made has no colours yet; RGB colours stay what they are.
    for (int i = 0; i < PropertyCount; ++i) {
        const auto id = PropertyId(i);
        const QVariant value = chart.mp_vProperty(id);
        if (propertyEntry(id).kind == PropertyKind::Color && value.isValid()
            && (value.toUInt() & SystemColorFlag))
            chart.mp_SetPropertyRaw(id, value);
    }
    const auto &styles = chart.Styles();
    for (long p = 1; p <= styles->mp_oEngine().m_lCount(); ++p)
        styles->mp_oAt(p)->mp_ResolveColours();
    chart.Redraw();
}
