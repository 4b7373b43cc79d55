#pragma once

#include "korvane_gantt_export.h"
#include "model/chart_types.h"
#include "model/keyed_collection.h"
#include "model/model_types.h"
#include "model/object_geometry.h"
#include "model/predecessors.h"

// A single-date marker on a row, holding its own predecessor links. Not stored.
class KORVANE_GANTT_EXPORT clsMilestone : public clsModelObject, public clsPlacedObject
{
public:
    explicit clsMilestone(CollectionLinkPtr link);

    void setKey(const QString &value);
    [[nodiscard]] const QString &RowKey() const { return m_sRowKey; }
    // The row must exist (letter case ignored); reports 50381 otherwise.
    void setRowKey(const QString &value) { mp_SetRowKey(m_sRowKey, value, 50381); }
    [[nodiscard]] DateTime MilestoneDate() const { return m_dtMilestoneDate; }
    void setMilestoneDate(DateTime value) { m_dtMilestoneDate = value; }
    [[nodiscard]] const QString &Caption() const { return m_sCaption; }
    void setCaption(const QString &value) { m_sCaption = value; }
    [[nodiscard]] const QString &Tag() const { return m_sTag; }
    void setTag(const QString &value) { m_sTag = value; }
    [[nodiscard]] const QString &Picture() const { return m_sPicture; }
    void setPicture(const QString &value) { m_sPicture = value; }
    [[nodiscard]] long PictureIndex() const { return m_lPictureIndex; }
    void setPictureIndex(long value) { m_lPictureIndex = value; }
    [[nodiscard]] const QString &LayerIndex() const { return m_sLayerIndex; }
    void setLayerIndex(const QString &value) { m_sLayerIndex = value; }
    [[nodiscard]] const QString &StyleIndex() const { return m_sStyleIndex; }
    void setStyleIndex(const QString &value) { m_sStyleIndex = normalisedStyleIndex(value); }
    [[nodiscard]] E_MOVEMENTTYPE AllowedMovement() const { return m_AllowedMovement; }
    void setAllowedMovement(E_MOVEMENTTYPE value) { m_AllowedMovement = value; }
    [[nodiscard]] const std::shared_ptr<clsPredecessors> &Predecessors() const { return m_predecessors; }
    // The model's conflict test for a milestone at the milestone's date, on its row and layer
    // (model/conflict_detection.cpp).
    [[nodiscard]] bool InConflict() const;

    // Library-internal: attaches the milestone's own links to a model.
    void mp_SetOwner(clsChartModel *owner) { m_predecessors->mp_SetOwner(owner); }

    [[nodiscard]] QVariant mp_vGetProperty(const QString &name) const override;

protected:
    [[nodiscard]] const char *mp_sClassName() const override { return "clsMilestone"; }

private:
    QString m_sRowKey;
    DateTime m_dtMilestoneDate = 0;
    QString m_sCaption;
    QString m_sTag;
    QString m_sPicture;
    long m_lPictureIndex = 0;
    QString m_sLayerIndex = QStringLiteral("0");
    QString m_sStyleIndex = QStringLiteral("0");
    E_MOVEMENTTYPE m_AllowedMovement = MT_UNRESTRICTED;
    std::shared_ptr<clsPredecessors> m_predecessors;
};

class KORVANE_GANTT_EXPORT clsMilestones : public clsKeyedCollection<clsMilestone>
{
public:
    clsMilestones();

    void Add(const QString &Caption, const QString &RowKey, DateTime MilestoneDate,
             const QString &Key = {}, const QString &StyleIndex = QStringLiteral("0"),
             const QString &Picture = {}, const QString &LayerIndex = QStringLiteral("0"));
    void Clear();
    // Also removes the links of every milestone that named the removed one.
    void Remove(const QString &Index) override;
    void Sort(const QString &PropertyName, bool Descending, int SortType, long StartIndex = -1,
              long EndIndex = -1);

    // Library-internal.
    void mp_SetOwner(clsChartModel *owner) override;
    // Removes, from every milestone, the links that `match` selects (last link first).
    void mp_RemovePredecessorsWhere(const std::function<bool(const clsPredecessor &)> &match);
    void mp_RemovePredecessorsOfType(E_OBJECTTYPE type);
};
