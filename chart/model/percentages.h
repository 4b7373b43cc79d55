/*
 * Declares a percentage, a value for one Gantt item tied to a group by reference, along with its
 * collection. Each percentage also carries the geometry the painter last gave it, through
 * clsPlacedObject.
 */
#pragma once

#include "korvane_gantt_export.h"
#include "model/keyed_collection.h"
#include "model/object_geometry.h"

// A progress value of one Gantt item, drawn in the style of its percentage group. Not stored.
class KORVANE_GANTT_EXPORT clsPercentage : public clsModelObject, public clsPlacedObject
{
public:
    explicit clsPercentage(CollectionLinkPtr link) : clsModelObject(std::move(link)) {}

    void setKey(const QString &value);
    // The key of the Gantt item the value belongs to; not checked.
    [[nodiscard]] const QString &GanttItemKey() const { return m_sGanttItemKey; }
    void setGanttItemKey(const QString &value) { m_sGanttItemKey = value; }
    // Holds a group's key or its position as text. namesRemovedObject reads a numeric text as a
    // position, so removing the group at position 2 also takes percentages that hold "2".
    [[nodiscard]] const QString &PercentageGroupIndex() const { return m_sPercentageGroupIndex; }
    void setPercentageGroupIndex(const QString &value) { m_sPercentageGroupIndex = value; }
    // Any float is kept as given, including negative values and values above 100.
    [[nodiscard]] float Percent() const { return m_fPercent; }
    void setPercent(float value) { m_fPercent = value; }
    [[nodiscard]] const QString &Tag() const { return m_sTag; }
    void setTag(const QString &value) { m_sTag = value; }

    [[nodiscard]] QVariant mp_vGetProperty(const QString &name) const override;

protected:
    [[nodiscard]] const char *mp_sClassName() const override { return "clsPercentage"; }

private:
    QString m_sGanttItemKey;
    QString m_sPercentageGroupIndex;
    float m_fPercent = 0;
    QString m_sTag;
};

class KORVANE_GANTT_EXPORT clsPercentages : public clsKeyedCollection<clsPercentage>
{
public:
    clsPercentages();

    void Add(const QString &GanttItemKey, const QString &PercentageGroupIndex, float Percent,
             const QString &Key = {});
    void Clear();
    void Remove(const QString &Index) override;
};
