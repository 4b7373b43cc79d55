/*
 * Manages the columns of the fixed column and keeps every row's value list in step with them, so
 * that value k of a row belongs to heading k. Adding a heading appends one value to each row,
 * removing one drops the value at the same position from each row, and clearing empties every
 * row's values. Each of these runs inside the base collection's mp_Adding, mp_Remove or mp_Clear
 * wrapper, touches the rows with painting suppressed, and then refits the fixed column to the new
 * total heading width.
 */
#include "model/row_headings.h"

#include "model/chart_model.h"
#include "model/paint_suppressor.h"
#include "model/numeric_text.h"
#include "model/property_table.h"
#include "model/rows.h"

namespace {
// Headings are looked up by position (Item(long), 50226); the lookup numbers here are unused.
const clsKeyedCollectionBase::Traits RowHeadingsTraits{
    "clsRowHeadings", "RowHeading", {50000, 50000, 50000, 50000}, {50377, 50378, 50379, 50380},
    true};
// Width of a heading made while no host is known.
constexpr long DefaultHeadingWidth = 125;
// The fixed column grows with its headings only while this much of the control stays free.
constexpr long TimeLineReserve = 25;
} // namespace

// A new heading starts at the host's RowHeadingWidth when there is a host; Add then overwrites
// this with its own Width argument.
clsRowHeading::clsRowHeading(CollectionLinkPtr link)
    : clsStoredObject(std::move(link)),
      m_lWidth(mp_oHost() ? mp_oHost()->RowHeadingWidth() : DefaultHeadingWidth)
{
}

void clsRowHeading::setKey(const QString &value)
{
    // A numeric or duplicate key is rejected and reported as 50211.
    mp_SetKey(value, {50211, "Numeric or duplicate RowHeading object key"});
}

QVariant clsRowHeading::mp_vGetProperty(const QString &name) const
{
    // Built once and shared by every heading; read looks the name up in this table and calls the
    // matching getter.
    static const PropertyTable<clsRowHeading> properties{
        {"Index", &clsRowHeading::Index},
        {"Dirty", &clsRowHeading::Dirty},
        {"Key", &clsRowHeading::Key},
        {"Caption", &clsRowHeading::Caption},
        {"Width", &clsRowHeading::Width},
        {"StyleIndex", &clsRowHeading::StyleIndex},
        {"PictureIndex", &clsRowHeading::PictureIndex},
        {"Picture", &clsRowHeading::Picture},
        {"Left", &clsRowHeading::Left},
        {"Top", &clsRowHeading::Top},
        {"Right", &clsRowHeading::Right},
        {"Bottom", &clsRowHeading::Bottom},
        {"LeftTrim", &clsRowHeading::LeftTrim},
        {"RightTrim", &clsRowHeading::RightTrim},
        {"Visible", &clsRowHeading::Visible},
    };
    return properties.read(*this, name);
}

clsRowHeadings::clsRowHeadings() : clsKeyedCollection<clsRowHeading>(RowHeadingsTraits) {}

void clsRowHeadings::Add(const QString &Caption, long Width, const QString &StyleIndex,
                         const QString &Picture)
{
    mp_Adding([&] {
        auto heading = mp_oCreate();
        // Surrounding blanks are dropped, so a caption of only spaces becomes empty.
        heading->setCaption(Caption.trimmed());
        heading->setWidth(Width);
        // A picture text that reads as a number becomes a rounded picture index and Picture stays
        // empty; any other text is kept as the picture itself.
        if (const auto number = readAsNumber(Picture))
            heading->setPictureIndex(roundToLong(*number));
        else
            heading->setPicture(Picture);
        heading->setStyleIndex(StyleIndex);
        // Added with an empty key, because headings are found by position, not by key.
        m_engine.m_Add(heading, QString());

        clsChartModel *model = mp_oModel();
        // With no model there are no rows to extend and no host to refit, so the heading is only
        // stored.
        if (!model)
            return;
        {
            // The braces end the suppression before the fixed column is refit and the chart
            // redrawn.
            PaintSuppressor suppress(model);
            const auto &rows = model->Rows();
            // Each row gets one value at its end, whose heading position is the new heading count,
            // so the pairing of value k with heading k holds.
            for (long p = 1; p <= rows->mp_oEngine().m_lCount(); ++p)
                rows->mp_oAt(p)->AddRowValue();
        }
        mp_RefitFixedColumn();
        mp_Redraw();
    });
}

void clsRowHeadings::Clear()
{
    mp_Clear([this] {
        clsChartModel *model = mp_oModel();
        if (!model)
            return;
        PaintSuppressor suppress(model);
        // With no headings left, no row keeps any value.
        model->Rows()->ClearRowValues();
        // The total width is now 0, so a wider fixed column shrinks to 0 and its scroll is reset.
        mp_RefitFixedColumn();
        model->mp_SetSelectedRowHeadingIndexRaw(0);
    });
}

void clsRowHeadings::Remove(const QString &Index)
{
    mp_Remove(Index, [this](const ObjectPtr &) {
        clsChartModel *model = mp_oModel();
        if (!model)
            return;
        {
            // The removed position, also when the heading was addressed by its key.
            PaintSuppressor suppress(model);
            // LastRemovedIndex holds the position even when Index named the heading by its key.
            const long position = m_engine.LastRemovedIndex;
            const auto &rows = model->Rows();
            // Each row drops the value at that position; RemoveRowValue renumbers the values after
            // it.
            for (long p = 1; p <= rows->mp_oEngine().m_lCount(); ++p)
                rows->mp_oAt(p)->RemoveRowValue(position);
        }
        mp_RefitFixedColumn();
        model->mp_SetSelectedRowHeadingIndexRaw(0);
    });
}

std::shared_ptr<clsRowHeading> clsRowHeadings::Item(long Index)
{
    // The bounds error is thrown inside mp_Trap, so it is handled there under the source "Get
    // Item".
    return mp_Trap(mp_sSource("Get Item"), [&]() -> std::shared_ptr<clsRowHeading> {
        if (Index < 1 || Index > m_engine.m_lCount()) {
            throw ChartError(50226, QStringLiteral("RowHeading index out of bounds"));
        }
        return mp_oAt(Index);
    });
}

void clsRowHeadings::MoveRowHeading(long OriginRowHeadingIndex, long DestRowHeadingIndex)
{
    mp_Move("MoveRowHeading", OriginRowHeadingIndex, DestRowHeadingIndex);
}

long clsRowHeadings::mp_lTotalWidth() const
{
    // Sum of all heading widths; 0 when there are no headings.
    long width = 0;
    for (long p = 1; p <= m_engine.m_lCount(); ++p)
        width += mp_oAt(p)->Width();
    return width;
}

void clsRowHeadings::mp_RefitFixedColumn()
{
    iChartModelHost *host = mp_oModel()->mp_oHost();
    // Without a host there is no fixed column to fit.
    if (!host)
        return;
    const long total = mp_lTotalWidth();
    // Worked example with a scale width of 500 (limit 475): a total of 300 and a fixed width of
    // 200 grow the column to 300; a total of 480 leaves it at 200; a fixed width of 400 with a
    // total of 300 falls through to the shrink below.
    if (total < host->mp_lScaleWidth() - TimeLineReserve && host->FixedColumnWidth() < total)
        host->mp_SetFixedColumnWidthRaw(total);
    // A column wider than its headings shrinks to their total, and its scroll is reset.
    if (host->FixedColumnWidth() > total) {
        host->mp_SetFixedColumnWidthRaw(total);
        host->mp_ResetFixedColumnScroll();
    }
}
