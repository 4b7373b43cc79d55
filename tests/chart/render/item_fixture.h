#pragma once

#include "model/styles.h"
#include "render/item_painter.h"
#include "support/dialog_recorder.h"
#include "surface_fixture.h"

#include <QObject>

#include <vector>

namespace korvane::test {

struct ReportedError {
    long number;
    QString description;
    QString source;
};

// A control whose failures arrive as events, with a painter whose shapes may use the whole
// surface, and a style "S" to draw in.
class ItemTest : public SurfaceTest
{
protected:
    static constexpr int Width = 240;
    static constexpr int Height = 80;

    ItemTest()
    {
        dialogRecorder().reset();
        ctl.InitProperties();
        ctl.setErrorReports(RE_RAISEEVENT);
        ctl.resize(Width, Height);
        clear(White);
        QObject::connect(&ctl, &TavoraChartCtl::TavoraError,
                         [this](long n, const QString &d, const QString &s) { errors.push_back({n, d, s}); });
        ctl.Styles()->Add(QStringLiteral("S"));
        style = ctl.Styles()->Item(QStringLiteral("S"));
    }

    // Draws `box` the way the frame does: clipped to the box's trimmed rectangle.
    void draw(const ItemBox &box)
    {
        const long left = box.hasTrims() ? box.leftTrim : box.left;
        const long right = box.hasTrims() ? box.rightTrim : box.right;
        g().ClipRegion(left, box.top, right, box.bottom, true);
        clsItemPainter(ctl, 0, Width - 1).mp_DrawItem(box);
    }

    static ItemBox boxInStyle(long left, long top, long right, long bottom,
                              const QString &styleKey = QStringLiteral("S"))
    {
        ItemBox box;
        box.left = left;
        box.top = top;
        box.right = right;
        box.bottom = bottom;
        box.styleKey = styleKey;
        return box;
    }

    std::shared_ptr<clsStyle> style;
    std::vector<ReportedError> errors;
};

} // namespace korvane::test
