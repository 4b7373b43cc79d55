/*
 * Milestones and their collection. Each milestone owns a predecessor collection, which follows the
 * milestone's model when the collection's owner changes. Milestones are not persisted, so removals
 * are not recorded for saving. Removing a milestone strips, from every milestone, the links of
 * milestone type that name its key, then clears the model's milestone selection.
 */
#include "model/milestones.h"

#include "model/chart_model.h"
#include "model/paint_suppressor.h"
#include "model/numeric_text.h"
#include "model/property_table.h"

namespace {
const clsKeyedCollectionBase::Traits MilestonesTraits{
    "clsMilestones", "Milestone", {50345, 50346, 50347, 50348}, {50365, 50366, 50367, 50368},
    false};
}

// The milestone's links attach to the model that the link names at creation.
clsMilestone::clsMilestone(CollectionLinkPtr link)
    : clsModelObject(std::move(link)), m_predecessors(std::make_shared<clsPredecessors>())
{
    m_predecessors->mp_SetOwner(mp_oModel());
}

void clsMilestone::setKey(const QString &value)
{
    mp_SetKey(value, {50330, "Numeric or duplicate Milestone object key"});
}

QVariant clsMilestone::mp_vGetProperty(const QString &name) const
{
    static const PropertyTable<clsMilestone> properties{
        {"Index", &clsMilestone::Index},
        {"Key", &clsMilestone::Key},
        {"RowKey", &clsMilestone::RowKey},
        {"MilestoneDate", &clsMilestone::MilestoneDate},
        {"Caption", &clsMilestone::Caption},
        {"Tag", &clsMilestone::Tag},
        {"Picture", &clsMilestone::Picture},
        {"PictureIndex", &clsMilestone::PictureIndex},
        {"LayerIndex", &clsMilestone::LayerIndex},
        {"StyleIndex", &clsMilestone::StyleIndex},
        {"AllowedMovement", &clsMilestone::AllowedMovement},
        {"Left", &clsMilestone::Left},
        {"Top", &clsMilestone::Top},
        {"Right", &clsMilestone::Right},
        {"Bottom", &clsMilestone::Bottom},
        {"LeftTrim", &clsMilestone::LeftTrim},
        {"RightTrim", &clsMilestone::RightTrim},
        {"Visible", &clsMilestone::Visible},
    };
    return properties.read(*this, name);
}

clsMilestones::clsMilestones() : clsKeyedCollection<clsMilestone>(MilestonesTraits) {}

void clsMilestones::mp_SetOwner(clsChartModel *owner)
{
    clsKeyedCollection<clsMilestone>::mp_SetOwner(owner);
    // Changing the owner also moves each milestone's own predecessor links to the new model.
    for (long p = 1; p <= m_engine.m_lCount(); ++p)
        mp_oAt(p)->mp_SetOwner(owner);
}

void clsMilestones::Add(const QString &Caption, const QString &RowKey, DateTime MilestoneDate,
                        const QString &Key, const QString &StyleIndex, const QString &Picture,
                        const QString &LayerIndex)
{
    mp_Adding([&] {
        auto milestone = mp_oCreate();
        milestone->setCaption(Caption);
        milestone->setRowKey(RowKey);
        milestone->setMilestoneDate(MilestoneDate);
        milestone->setKey(Key);
        milestone->setStyleIndex(StyleIndex);
        // Picture text that reads as a number becomes a PictureIndex; "3", for example, gives
        // index 3. Any other text is kept as the picture.
        if (const auto number = readAsNumber(Picture))
            milestone->setPictureIndex(roundToLong(*number));
        else
            milestone->setPicture(Picture);
        milestone->setLayerIndex(LayerIndex);
        // Each successful Add redraws inside the Add trap.
        m_engine.m_Add(milestone, Key);
        mp_Redraw();
    });
}

void clsMilestones::Clear()
{
    mp_Clear([this] {
        if (clsChartModel *model = mp_oModel())
            model->mp_SetSelectedMilestoneIndexRaw(0);
    });
}

void clsMilestones::Remove(const QString &Index)
{
    mp_Remove(Index, [this](const ObjectPtr &removed) {
        clsChartModel *model = mp_oModel();
        if (!model)
            return;
        {
            // The suppressor scope closes before the selection is reset.
            PaintSuppressor suppress(model);
            const QString key = removed->Key();
            mp_RemovePredecessorsWhere([&](const clsPredecessor &link) {
                // Only links of milestone type that carry the removed milestone's key are removed.
                return link.PredecessorType() == OT_MILESTONE && link.PredecessorKey() == key;
            });
        }
        model->mp_SetSelectedMilestoneIndexRaw(0);
    });
}

void clsMilestones::Sort(const QString &PropertyName, bool Descending, int SortType,
                         long StartIndex, long EndIndex)
{
    // A rowValueIndex of 0 selects the plain property sort.
    mp_SortRange("Sort", 0, PropertyName, Descending, SortType, StartIndex, EndIndex);
}

void clsMilestones::mp_RemovePredecessorsWhere(
    const std::function<bool(const clsPredecessor &)> &match)
{
    // Every milestone's own link collection is walked with the same match.
    for (long p = 1; p <= m_engine.m_lCount(); ++p)
        mp_oAt(p)->Predecessors()->mp_RemoveWhere(match);
}

void clsMilestones::mp_RemovePredecessorsOfType(E_OBJECTTYPE type)
{
    // Removes every link of the given type, whatever key it carries.
    mp_RemovePredecessorsWhere(
        [type](const clsPredecessor &link) { return link.PredecessorType() == type; });
}
