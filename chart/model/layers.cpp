/*
 * Layers and their collection. "0" names a built-in base layer that exists outside the
 * collection's engine. Removing a layer, or clearing all of them, also removes the Gantt items and
 * milestones on the affected layers and sends the host's current layer back to the base layer.
 * Layers are persisted, so removed ones wait in RemovedObjects for the next save.
 */
#include "model/layers.h"

#include "model/chart_model.h"
#include "model/gantt_items.h"
#include "model/milestones.h"
#include "model/paint_suppressor.h"
#include "model/property_table.h"

namespace {
// persisted is true, so Remove records layers for the next save.
const clsKeyedCollectionBase::Traits LayersTraits{
    "clsLayers", "Layer", {50341, 50342, 50343, 50344}, {50361, 50362, 50363, 50364}, true};
// The error numbers for a LayerIndex that names no layer, used by mp_oResolveLayer.
const clsCollectionBase::ErrorNumbers ResolveErrors{50357, 50358, 50359, 50360};
const QString BaseLayer = QStringLiteral("0");

// Removes the Gantt items and milestones whose layer reference `onLayer` selects.
void removeObjectsOnLayer(clsChartModel &model,
                          const std::function<bool(const QString &)> &onLayer)
{
    // One suppressor is held across both removal walks.
    PaintSuppressor suppress(&model);
    model.GanttItems()->mp_RemoveWhere(
        [&](const clsGanttItem &item) { return onLayer(item.LayerIndex()); });
    model.Milestones()->mp_RemoveWhere(
        [&](const clsMilestone &milestone) { return onLayer(milestone.LayerIndex()); });
}

// The host's current layer goes back to the base layer.
void resetCurrentLayer(const clsChartModel &model)
{
    if (iChartModelHost *host = model.mp_oHost())
        host->setCurrentLayer(BaseLayer);
}
} // namespace

clsLayer::clsLayer(CollectionLinkPtr link) : clsStoredObject(std::move(link))
{
    // A new layer starts unchanged.
    m_bDirty = false;
}

void clsLayer::setKey(const QString &value)
{
    mp_SetKey(value, {50239, "Numeric or duplicate Layer object key"});
}

QVariant clsLayer::mp_vGetProperty(const QString &name) const
{
    // The static table is built once and shared by all layers.
    static const PropertyTable<clsLayer> properties{
        {"Index", &clsLayer::Index}, {"Dirty", &clsLayer::Dirty}, {"Key", &clsLayer::Key},
        {"Visible", &clsLayer::Visible}, {"Tag", &clsLayer::Tag},
    };
    return properties.read(*this, name);
}

// The base layer comes from mp_oCreate, so it shares the collection's link, but it is never
// entered into the engine.
clsLayers::clsLayers() : clsKeyedCollection<clsLayer>(LayersTraits), m_baseLayer(mp_oCreate()) {}

void clsLayers::Add(const QString &Key, bool Visible)
{
    mp_Adding([&] {
        auto layer = mp_oCreate();
        // The key is set and checked on the object before the engine enters it under the same Key.
        layer->setKey(Key);
        layer->setVisible(Visible);
        m_engine.m_Add(layer, Key);
    });
}

void clsLayers::Clear()
{
    mp_Clear([this] {
        clsChartModel *model = mp_oModel();
        if (!model)
            return;
        // Only items and milestones on the base layer survive a Clear.
        removeObjectsOnLayer(*model, [](const QString &layer) { return layer != BaseLayer; });
        resetCurrentLayer(*model);
    });
}

void clsLayers::Remove(const QString &Index)
{
    mp_Remove(Index, [this](const ObjectPtr &removed) {
        clsChartModel *model = mp_oModel();
        if (!model)
            return;
        // Numeric references above the removed position are not adjusted.
        const long position = m_engine.LastRemovedIndex;
        const QString key = removed->Key();
        removeObjectsOnLayer(*model, [&](const QString &layer) {
            // Each reference is checked against both the removed layer's former position and its
            // key.
            return namesRemovedObject(layer, position, key);
        });
        resetCurrentLayer(*model);
    });
}

std::shared_ptr<clsLayer> clsLayers::mp_oResolveLayer(const QString &layerIndex)
{
    // "0" answers the base layer without a lookup, so it never reports.
    if (layerIndex == BaseLayer)
        return m_baseLayer;
    // A failed lookup is reported under "Get Item" and answers no layer.
    return mp_Trap(mp_sSource("Get Item"), [&] {
        return std::static_pointer_cast<clsLayer>(m_engine.m_oItem(layerIndex, ResolveErrors));
    });
}
