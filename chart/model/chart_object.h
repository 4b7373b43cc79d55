#pragma once

#include "korvane_gantt_export.h"

#include <QString>
#include <QVariant>

// What the collection engine needs of every object it holds: a position, a key and the
// properties that a sort may name.
class KORVANE_GANTT_EXPORT clsChartObject
{
public:
    virtual ~clsChartObject() = default;

    [[nodiscard]] long Index() const { return m_index; }
    void setIndex(long value) { m_index = value; }

    [[nodiscard]] virtual QString Key() const = 0;

    // The value of the property `name` (letter case ignored) for sorting; an invalid QVariant
    // when the object has no such property.
    [[nodiscard]] virtual QVariant mp_vGetProperty(const QString &name) const = 0;

    // For rows: the row value a row-value sort compares. Other objects have none.
    [[nodiscard]] virtual const clsChartObject *mp_oSortRowValue(long /*rowValueIndex*/) const
    {
        return nullptr;
    }

private:
    long m_index = 0;
};
