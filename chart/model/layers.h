#pragma once

#include "korvane_gantt_export.h"
#include "model/keyed_collection.h"

// A group of Gantt items and milestones that the host can show, hide or restrict editing to.
// Stored in [Layers].
class KORVANE_GANTT_EXPORT clsLayer : public clsStoredObject
{
public:
    explicit clsLayer(CollectionLinkPtr link);

    void setKey(const QString &value);
    [[nodiscard]] bool Visible() const { return m_bVisible; }
    void setVisible(bool value) { mp_Set(m_bVisible, value); }
    [[nodiscard]] const QString &Tag() const { return m_sTag; }
    void setTag(const QString &value) { mp_Set(m_sTag, value); }

    [[nodiscard]] QVariant mp_vGetProperty(const QString &name) const override;

protected:
    [[nodiscard]] const char *mp_sClassName() const override { return "clsLayer"; }

private:
    bool m_bVisible = true;
    QString m_sTag;
};

// The layers, and the built-in base layer that "0" names.
class KORVANE_GANTT_EXPORT clsLayers : public clsKeyedCollection<clsLayer>
{
public:
    clsLayers();

    void Add(const QString &Key, bool Visible = true);
    // Keeps only the items and milestones on the base layer.
    void Clear();
    // Takes the items and milestones of the removed layer with it.
    void Remove(const QString &Index) override;

    // Library-internal: the layer a LayerIndex names, "0" giving the base layer; reports
    // 50357 / 50358 / 50359 / 50360 and answers no layer when nothing matches.
    [[nodiscard]] std::shared_ptr<clsLayer> mp_oResolveLayer(const QString &layerIndex);
    [[nodiscard]] const std::shared_ptr<clsLayer> &mp_oBaseLayer() const { return m_baseLayer; }

private:
    std::shared_ptr<clsLayer> m_baseLayer;
};
