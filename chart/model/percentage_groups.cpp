/*
 * Manages the collection of percentage groups and keeps percentages consistent with it. Clearing
 * the groups clears every percentage. Removing one group removes each percentage whose group
 * reference names it, by position or by key.
 */
#include "model/percentage_groups.h"

#include "model/chart_model.h"
#include "model/paint_suppressor.h"
#include "model/percentages.h"
#include "model/property_table.h"

namespace {
const clsKeyedCollectionBase::Traits PercentageGroupsTraits{
    "clsPercentageGroups", "PercentageGroup", {50349, 50350, 50351, 50352},
    {50369, 50370, 50371, 50372}, false};
}

void clsPercentageGroup::setKey(const QString &value)
{
    mp_SetKey(value, {50332, "Numeric or duplicate PercentageGroup object key"});
}

QVariant clsPercentageGroup::mp_vGetProperty(const QString &name) const
{
    static const PropertyTable<clsPercentageGroup> properties{
        {"Index", &clsPercentageGroup::Index},
        {"Key", &clsPercentageGroup::Key},
        {"Visible", &clsPercentageGroup::Visible},
        {"StyleIndex", &clsPercentageGroup::StyleIndex},
        {"Format", &clsPercentageGroup::Format},
        {"Tag", &clsPercentageGroup::Tag},
    };
    return properties.read(*this, name);
}

clsPercentageGroups::clsPercentageGroups()
    : clsKeyedCollection<clsPercentageGroup>(PercentageGroupsTraits)
{
}

void clsPercentageGroups::Add(const QString &Key, bool Visible, const QString &StyleIndex)
{
    mp_Adding([&] {
        // setKey checks the key and reports a refusal, but leaves the key map alone because the
        // collection is adding. m_Add then files the group under Key.
        auto group = mp_oCreate();
        group->setStyleIndex(StyleIndex);
        group->setVisible(Visible);
        group->setKey(Key);
        m_engine.m_Add(group, Key);
    });
}

void clsPercentageGroups::Clear()
{
    mp_Clear([this] {
        // With no model there are no percentages to clear.
        if (clsChartModel *model = mp_oModel())
            model->Percentages()->Clear();
    });
}

void clsPercentageGroups::Remove(const QString &Index)
{
    mp_Remove(Index, [this](const ObjectPtr &removed) {
        clsChartModel *model = mp_oModel();
        if (!model)
            return;
        // Painting is held back until every matching percentage is gone, so nothing is painted
        // between the single removals.
        PaintSuppressor suppress(model);
        // The group is already out of the collection, so its position comes from the engine's
        // LastRemovedIndex. Example: removing the second group, whose key is "b", drops
        // percentages that refer to "2", "2.0" or "b".
        const long position = m_engine.LastRemovedIndex;
        const QString key = removed->Key();
        model->Percentages()->mp_RemoveWhere([&](const clsPercentage &percentage) {
            return namesRemovedObject(percentage.PercentageGroupIndex(), position, key);
        });
    });
}
