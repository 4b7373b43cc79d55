/*
 * Holds the chart's rows, each owning an ordered list of row values that is kept at one value per
 * row heading. clsRow renumbers its values' heading positions after every removal or move and
 * passes its key to them when the key changes. clsRows adds rows with one value for each existing
 * heading, removes the Gantt items and milestones of a removed row, sorts rows by their own
 * property or by one row value, and sums row heights for scrolling.
 */
#include "model/rows.h"

#include "model/chart_model.h"
#include "model/paint_suppressor.h"
#include "model/gantt_items.h"
#include "model/milestones.h"
#include "model/numeric_text.h"
#include "model/property_table.h"
#include "model/row_headings.h"

#include <algorithm>

namespace {
const clsKeyedCollectionBase::Traits RowsTraits{
    "clsRows", "Row", {50228, 50229, 50230, 50231}, {50234, 50235, 50236, 50237}, true};
// Height of a row made while no host is known.
constexpr long DefaultRowHeight = 40;
} // namespace

clsRow::clsRow(CollectionLinkPtr link)
    : clsStoredObject(std::move(link)),
      m_lHeight(mp_oHost() ? mp_oHost()->RowHeight() : DefaultRowHeight)
{
}

void clsRow::setKey(const QString &value)
{
    mp_SetKey(value, {50223, "Numeric or duplicate Row object key"});
}

void clsRow::mp_KeyChanged()
{
    // Each value finds its row by this key for Top and Bottom, so every value must carry the
    // current key.
    for (const auto &value : m_values)
        value->mp_SetRowKey(m_sKey);
}

std::shared_ptr<clsRowValue> clsRow::RowValue(long index)
{
    if (index < 1 || index > mp_lRowValueCount()) {
        // Out of range is reported and answered with nullptr rather than thrown.
        mp_Report(50224, QStringLiteral("RowValue Index out of bounds"), "RowValue");
        return nullptr;
    }
    return mp_oRowValueAt(index);
}

void clsRow::AddRowValue()
{
    // The new value's heading position is the count plus one, so it sits at the end and shares the
    // row's collection link.
    m_values.push_back(std::make_shared<clsRowValue>(mp_oLink(), mp_lRowValueCount() + 1, m_sKey));
}

void clsRow::RemoveRowValue(long position)
{
    if (position < 1 || position > mp_lRowValueCount()) {
        mp_Report(50225, QStringLiteral("RowValue Index out of bounds"), "RemoveRowValue");
        return;
    }
    // After the erase the later values shift down, for example removing 2 of 4 moves old values 3
    // and 4 to 2 and 3, and renumbering makes their positions agree.
    m_values.erase(m_values.begin() + (position - 1));
    mp_RenumberValues();
}

long clsRow::m_lCopyAndMoveItems(long origin, long destination)
{
    // Worked example with values A B C D: origin 2 and destination 4 give A C D B, while origin 4
    // and destination 2 give A D B C; equal positions leave the order as it was.
    auto first = m_values.begin();
    if (origin < destination)
        std::rotate(first + (origin - 1), first + origin, first + destination);
    else if (origin > destination)
        std::rotate(first + (destination - 1), first + (origin - 1), first + origin);
    mp_RenumberValues();
    return destination;
}

void clsRow::mp_RenumberValues()
{
    for (long p = 1; p <= mp_lRowValueCount(); ++p)
        mp_oRowValueAt(p)->mp_SetHeadingPosition(p);
}

const clsChartObject *clsRow::mp_oSortRowValue(long rowValueIndex) const
{
    // Serves sorting by a row value; a row with fewer values gives nullptr.
    if (rowValueIndex < 1 || rowValueIndex > mp_lRowValueCount())
        return nullptr;
    return mp_oRowValueAt(rowValueIndex).get();
}

QVariant clsRow::mp_vGetProperty(const QString &name) const
{
    static const PropertyTable<clsRow> properties{
        {"Index", &clsRow::Index},
        {"Dirty", &clsRow::Dirty},
        {"Key", &clsRow::Key},
        {"Caption", &clsRow::Caption},
        {"Tag", &clsRow::Tag},
        {"MergeRowValues", &clsRow::MergeRowValues},
        {"GanttItemContainer", &clsRow::GanttItemContainer},
        {"StyleIndex", &clsRow::StyleIndex},
        {"PictureIndex", &clsRow::PictureIndex},
        {"Picture", &clsRow::Picture},
        {"Height", &clsRow::Height},
        {"Left", &clsRow::Left},
        {"Top", &clsRow::Top},
        {"Right", &clsRow::Right},
        {"Bottom", &clsRow::Bottom},
        {"Visible", &clsRow::Visible},
    };
    return properties.read(*this, name);
}

clsRows::clsRows() : clsKeyedCollection<clsRow>(RowsTraits) {}

void clsRows::Add(const QString &Key, const QString &Caption, bool MergeRowValues,
                  bool GanttItemContainer, const QString &StyleIndex, const QString &Picture)
{
    mp_Adding([&] {
        auto row = mp_oCreate();
        // The key goes through setKey, which reports a numeric or duplicate key, before the row is
        // added under that same key.
        row->setKey(Key);
        row->setCaption(Caption);
        row->setMergeRowValues(MergeRowValues);
        row->setGanttItemContainer(GanttItemContainer);
        row->setStyleIndex(StyleIndex);
        // As with headings, numeric picture text becomes a rounded picture index and any other
        // text stays the picture.
        if (const auto number = readAsNumber(Picture))
            row->setPictureIndex(roundToLong(*number));
        else
            row->setPicture(Picture);
        m_engine.m_Add(row, Key);

        clsChartModel *model = mp_oModel();
        if (!model)
            return;
        {
            PaintSuppressor suppress(model);
            // The first row added to an empty chart becomes the first visible row.
            if (model->FirstVisibleRow() == 0)
                model->mp_SetFirstVisibleRowRaw(1);
            // One value for each heading that already exists, so that a new row lines up with the
            // headings.
            const long headings = model->RowHeadings()->mp_oEngine().m_lCount();
            for (long h = 1; h <= headings; ++h)
                row->AddRowValue();
        }
        mp_Redraw();
    });
}

void clsRows::Clear()
{
    mp_Clear([this] {
        clsChartModel *model = mp_oModel();
        if (!model)
            return;
        // Clearing rows also clears every Gantt item and milestone, because none has a row left to
        // sit on.
        model->mp_SetSelectedRowIndexRaw(0);
        PaintSuppressor suppress(model);
        model->GanttItems()->Clear();
        model->Milestones()->Clear();
    });
}

void clsRows::Remove(const QString &Index)
{
    mp_Remove(Index, [this](const ObjectPtr &removed) {
        clsChartModel *model = mp_oModel();
        if (!model)
            return;
        {
            PaintSuppressor suppress(model);
            // The row's own key, exactly: items whose row key differs in letter case stay.
            const QString rowKey = removed->Key();
            model->GanttItems()->mp_RemoveWhere(
                [&](const clsGanttItem &item) { return item.RowKey() == rowKey; });
            model->Milestones()->mp_RemoveWhere(
                [&](const clsMilestone &milestone) { return milestone.RowKey() == rowKey; });
        }
        model->mp_SetSelectedRowIndexRaw(0);
    });
}

void clsRows::MoveRow(long OriginRowIndex, long DestRowIndex)
{
    mp_Move("MoveRow", OriginRowIndex, DestRowIndex);
}

void clsRows::SortRows(const QString &PropertyName, bool Descending, int SortType, long StartIndex,
                       long EndIndex)
{
    // 0 stands where SortRowValues passes a row-value index of 1..headings.
    mp_SortRange("SortRows", 0, PropertyName, Descending, SortType, StartIndex, EndIndex);
}

void clsRows::SortRowValues(long RowValueIndex, const QString &PropertyName, bool Descending,
                            int SortType, long StartIndex, long EndIndex)
{
    const clsChartModel *model = mp_oModel();
    const long headings = model ? model->RowHeadings()->mp_oEngine().m_lCount() : 0;
    // An index outside the headings, or no model at all (0 headings), leaves the rows unsorted
    // without a report.
    if (RowValueIndex < 1 || RowValueIndex > headings)
        return;
    mp_SortRange("SortRowValues", RowValueIndex, PropertyName, Descending, SortType, StartIndex,
                 EndIndex);
}

void clsRows::ClearRowValues()
{
    // Empties each row's values; called when the row headings are cleared.
    for (long p = 1; p <= m_engine.m_lCount(); ++p)
        mp_oAt(p)->mp_ClearRowValues();
}

long clsRows::mp_lTotalHeight() const
{
    return mp_lHeightOfRows(1, m_engine.m_lCount());
}

long clsRows::mp_lHeightOfRows(long first, long last) const
{
    long height = 0;
    // The range is clipped, for example first 0 and last 10 over 3 rows sum rows 1 to 3; an empty
    // range gives 0.
    for (long p = std::max(first, 1L); p <= std::min(last, m_engine.m_lCount()); ++p)
        height += mp_oAt(p)->Height();
    return height;
}

long clsRows::mp_lRowsWithinHeight(long start, long limit) const
{
    long rows = 0;
    long height = 0;
    // Worked example with row heights of 40 and a limit of 100: the running sums 40 and 80 count
    // two rows, and 120 stops the loop, so a row that only partly fits is not counted.
    for (long p = std::max(start, 1L); p <= m_engine.m_lCount(); ++p) {
        height += mp_oAt(p)->Height();
        if (height > limit)
            break;
        ++rows;
    }
    return rows;
}
