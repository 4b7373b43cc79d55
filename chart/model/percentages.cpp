/*
 * Holds the collection of percentages and the property readings a sort uses for a percentage,
 * including the geometry it was last placed at. An add fills the value, the group reference and
 * the Gantt item key, checks the key, files it and asks for a redraw. Clearing and removal reach
 * no other collection.
 */
#include "model/percentages.h"

#include "model/property_table.h"

namespace {
const clsKeyedCollectionBase::Traits PercentagesTraits{
    "clsPercentages", "Percentage", {50353, 50354, 50355, 50356}, {50373, 50374, 50375, 50376},
    false};
}

void clsPercentage::setKey(const QString &value)
{
    mp_SetKey(value, {50331, "Numeric or duplicate Percentage object key"});
}

QVariant clsPercentage::mp_vGetProperty(const QString &name) const
{
    // Names are matched with letter case folded, so a sort by "percent" reads Percent. An unknown
    // name gives an invalid QVariant.
    static const PropertyTable<clsPercentage> properties{
        {"Index", &clsPercentage::Index},
        {"Key", &clsPercentage::Key},
        {"GanttItemKey", &clsPercentage::GanttItemKey},
        {"PercentageGroupIndex", &clsPercentage::PercentageGroupIndex},
        {"Percent", &clsPercentage::Percent},
        {"Tag", &clsPercentage::Tag},
        {"Left", &clsPercentage::Left},
        {"Top", &clsPercentage::Top},
        {"Right", &clsPercentage::Right},
        {"Bottom", &clsPercentage::Bottom},
        {"LeftTrim", &clsPercentage::LeftTrim},
        {"RightTrim", &clsPercentage::RightTrim},
    };
    return properties.read(*this, name);
}

clsPercentages::clsPercentages() : clsKeyedCollection<clsPercentage>(PercentagesTraits) {}

void clsPercentages::Add(const QString &GanttItemKey, const QString &PercentageGroupIndex,
                         float Percent, const QString &Key)
{
    mp_Adding([&] {
        auto percentage = mp_oCreate();
        percentage->setGanttItemKey(GanttItemKey);
        percentage->setPercent(Percent);
        // Neither reference is checked here. A percentage is only acted on through its group
        // reference when a group it names is removed.
        percentage->setPercentageGroupIndex(PercentageGroupIndex);
        percentage->setKey(Key);
        m_engine.m_Add(percentage, Key);
        mp_Redraw();
    });
}

void clsPercentages::Clear()
{
    mp_Clear([] {});
}

void clsPercentages::Remove(const QString &Index)
{
    mp_Remove(Index, [](const ObjectPtr &) {});
}
