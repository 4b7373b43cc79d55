#pragma once

#include "korvane_gantt_export.h"
#include "model/keyed_collection.h"
#include "model/object_geometry.h"
#include "model/row_value.h"

#include <memory>
#include <vector>

// One resource line of the chart, holding one row value per row heading. Stored in [Resources].
class KORVANE_GANTT_EXPORT clsRow : public clsStoredObject, public clsPlacedObject
{
public:
    explicit clsRow(CollectionLinkPtr link);

    void setKey(const QString &value);
    [[nodiscard]] const QString &Caption() const { return m_sCaption; }
    void setCaption(const QString &value) { mp_Set(m_sCaption, value); }
    [[nodiscard]] const QString &Tag() const { return m_sTag; }
    void setTag(const QString &value) { mp_Set(m_sTag, value); }
    [[nodiscard]] bool MergeRowValues() const { return m_bMergeRowValues; }
    void setMergeRowValues(bool value) { mp_Set(m_bMergeRowValues, value); }
    [[nodiscard]] bool GanttItemContainer() const { return m_bGanttItemContainer; }
    void setGanttItemContainer(bool value) { mp_Set(m_bGanttItemContainer, value); }
    [[nodiscard]] const QString &StyleIndex() const { return m_sStyleIndex; }
    void setStyleIndex(const QString &value) { mp_Set(m_sStyleIndex, normalisedStyleIndex(value)); }
    [[nodiscard]] long PictureIndex() const { return m_lPictureIndex; }
    void setPictureIndex(long value) { mp_Set(m_lPictureIndex, value); }
    [[nodiscard]] const QString &Picture() const { return m_sPicture; }
    void setPicture(const QString &value) { mp_Set(m_sPicture, value); }
    [[nodiscard]] long Height() const { return m_lHeight; }
    void setHeight(long value) { mp_Set(m_lHeight, value); }

    // The value under heading `index` (1..number of values); reports 50224 otherwise.
    [[nodiscard]] std::shared_ptr<clsRowValue> RowValue(long index);

    // Library-internal: the value list, kept in step with the row headings.
    [[nodiscard]] long mp_lRowValueCount() const { return static_cast<long>(m_values.size()); }
    [[nodiscard]] const std::shared_ptr<clsRowValue> &mp_oRowValueAt(long position) const
    {
        return m_values[static_cast<std::size_t>(position - 1)];
    }
    void AddRowValue();
    void RemoveRowValue(long position);
    long m_lCopyAndMoveItems(long origin, long destination);
    void mp_ClearRowValues() { m_values.clear(); }

    [[nodiscard]] QVariant mp_vGetProperty(const QString &name) const override;
    [[nodiscard]] const clsChartObject *mp_oSortRowValue(long rowValueIndex) const override;

protected:
    [[nodiscard]] const char *mp_sClassName() const override { return "clsRow"; }
    void mp_KeyChanged() override;

private:
    void mp_RenumberValues();

    QString m_sCaption;
    QString m_sTag;
    bool m_bMergeRowValues = false;
    bool m_bGanttItemContainer = false;
    QString m_sStyleIndex = QStringLiteral("0");
    long m_lPictureIndex = 0;
    QString m_sPicture;
    long m_lHeight;
    std::vector<std::shared_ptr<clsRowValue>> m_values;
};

// The rows of the chart in display order.
class KORVANE_GANTT_EXPORT clsRows : public clsKeyedCollection<clsRow>
{
public:
    clsRows();

    void Add(const QString &Key, const QString &Caption = {}, bool MergeRowValues = false,
             bool GanttItemContainer = true, const QString &StyleIndex = QStringLiteral("0"),
             const QString &Picture = {});
    void Clear();
    void Remove(const QString &Index) override;
    void MoveRow(long OriginRowIndex, long DestRowIndex);
    void SortRows(const QString &PropertyName, bool Descending, int SortType, long StartIndex = -1,
                  long EndIndex = -1);
    void SortRowValues(long RowValueIndex, const QString &PropertyName, bool Descending,
                       int SortType, long StartIndex = -1, long EndIndex = -1);

    // Library-internal, for rows, headings and scrolling.
    void ClearRowValues();
    [[nodiscard]] long mp_lTotalHeight() const;
    // The height of the rows at positions first..last (clipped to 1..Count).
    [[nodiscard]] long mp_lHeightOfRows(long first, long last) const;
    // How many rows from `start` on fit, one after the other, within `limit` pixels.
    [[nodiscard]] long mp_lRowsWithinHeight(long start, long limit) const;
};
