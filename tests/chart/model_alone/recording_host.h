/*
 * Implements iChartModelHost for model tests that run without a control. Every call the model
 * makes into the host is recorded in a public field the test reads afterwards. Every value the
 * model queries is served from a field the test may set before acting.
 */
#pragma once

#include "model/chart_model.h"
#include "model/model_host.h"

#include <QStringList>

// A host that records what the model asks of it: reports as "number|description|source",
// redraws, the current layer and the fixed column's width and scroll resets.
class RecordingHost : public iChartModelHost
{
public:
    void mp_ReportError(long number, const QString &description, const QString &source) override
    {
        // Keeping all three parts in one string lets a test compare number, description and source
        // with a single list equality.
        reports << QString::number(number) + '|' + description + '|' + source;
    }
    void mp_RedrawIfAutomatic() override { ++redraws; }
    [[nodiscard]] QColor mp_ConvertColor(OLE_COLOR color) const override
    {
        // Bits 0–7 become red, 8–15 green and 16–23 blue; higher bits are dropped. For example,
        // 0x0000FF gives (255, 0, 0).
        return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
    }

    [[nodiscard]] QString DefaultItemStyle() const override { return defaultItemStyle; }
    [[nodiscard]] bool WebEnabled() const override { return false; }
    [[nodiscard]] long RowHeight() const override { return rowHeight; }
    [[nodiscard]] long RowHeadingWidth() const override { return 125; }
    void setCurrentLayer(const QString &value) override { currentLayer = value; }

    [[nodiscard]] long FixedColumnWidth() const override { return fixedColumnWidth; }
    // The raw setter only stores the width. Scroll resets arrive separately through
    // mp_ResetFixedColumnScroll.
    void mp_SetFixedColumnWidthRaw(long value) override { fixedColumnWidth = value; }
    [[nodiscard]] long mp_lScaleWidth() const override { return scaleWidth; }
    void mp_ResetFixedColumnScroll() override { ++scrollResets; }

    QStringList reports;
    int redraws = 0;
    QString defaultItemStyle;
    long rowHeight = 40;
    // The layer starts at "L1", so a test can see the model set it back to "0".
    QString currentLayer = QStringLiteral("L1");
    long fixedColumnWidth = 0;
    long scaleWidth = 600;
    int scrollResets = 0;
};
