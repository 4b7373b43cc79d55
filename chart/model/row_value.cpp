/*
 * Represents one cell of the fixed column: it holds its own caption, style and picture, and takes
 * its geometry from elsewhere. The left and right edges and the trims come from the heading at its
 * stored position. The top and bottom come from the row found by its stored key. Both lookups give
 * 0 when the model, the collection or the target is missing. The owning row keeps the position and
 * the key current through mp_SetHeadingPosition and mp_SetRowKey.
 */
#include "model/row_value.h"

#include "model/chart_model.h"
#include "model/property_table.h"
#include "model/row_headings.h"
#include "model/rows.h"

clsRowValue::clsRowValue(CollectionLinkPtr link, long headingPosition, QString rowKey)
    : clsModelObject(std::move(link)), m_lHeadingPosition(headingPosition),
      m_sRowKey(std::move(rowKey))
{
}

template <typename Getter>
long clsRowValue::mp_lFromHeading(Getter getter) const
{
    const clsChartModel *model = mp_oModel();
    if (!model || !model->RowHeadings())
        return 0;
    const clsCollectionBase &headings = model->RowHeadings()->mp_oEngine();
    // The position is checked against the heading count before at() is used; a position outside
    // 1..Count gives 0.
    if (m_lHeadingPosition < 1 || m_lHeadingPosition > headings.m_lCount())
        return 0;
    return getter(*headings.at<clsRowHeading>(m_lHeadingPosition));
}

template <typename Getter>
long clsRowValue::mp_lFromRow(Getter getter) const
{
    const clsChartModel *model = mp_oModel();
    if (!model || !model->Rows())
        return 0;
    const clsCollectionBase &rows = model->Rows()->mp_oEngine();
    // The row is found again by key on every call, so a renamed row is followed only once
    // mp_SetRowKey has passed the new key in.
    const long position = rows.m_lFindIndexByKey(m_sRowKey);
    // A position outside 1..Count, such as one given for an unknown key, yields 0.
    if (position < 1 || position > rows.m_lCount())
        return 0;
    return getter(*rows.at<clsRow>(position));
}

long clsRowValue::Left() const
{
    return mp_lFromHeading([](const clsRowHeading &h) { return h.Left(); });
}

long clsRowValue::Right() const
{
    return mp_lFromHeading([](const clsRowHeading &h) { return h.Right(); });
}

long clsRowValue::LeftTrim() const
{
    return mp_lFromHeading([](const clsRowHeading &h) { return h.LeftTrim(); });
}

long clsRowValue::RightTrim() const
{
    return mp_lFromHeading([](const clsRowHeading &h) { return h.RightTrim(); });
}

long clsRowValue::Top() const
{
    return mp_lFromRow([](const clsRow &r) { return r.Top(); });
}

long clsRowValue::Bottom() const
{
    return mp_lFromRow([](const clsRow &r) { return r.Bottom(); });
}

QVariant clsRowValue::mp_vGetProperty(const QString &name) const
{
    // Built once and shared by all values; only these names resolve through read.
    static const PropertyTable<clsRowValue> properties{
        {"Dirty", &clsRowValue::Dirty},         {"Caption", &clsRowValue::Caption},
        {"StyleIndex", &clsRowValue::StyleIndex}, {"PictureIndex", &clsRowValue::PictureIndex},
        {"Picture", &clsRowValue::Picture},     {"Left", &clsRowValue::Left},
        {"Right", &clsRowValue::Right},         {"LeftTrim", &clsRowValue::LeftTrim},
        {"RightTrim", &clsRowValue::RightTrim}, {"Top", &clsRowValue::Top},
        {"Bottom", &clsRowValue::Bottom},
    };
    return properties.read(*this, name);
}
