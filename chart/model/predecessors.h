/*
 * Declares a predecessor link and the collection of links. A link names its source by key and
 * object type, and it is drawn in a style given by reference.
 */
#pragma once

#include "korvane_gantt_export.h"
#include "model/keyed_collection.h"
#include "model/model_types.h"

// A link from the object named by PredecessorKey to the milestone that holds the link.
class KORVANE_GANTT_EXPORT clsPredecessor : public clsModelObject
{
public:
    explicit clsPredecessor(CollectionLinkPtr link) : clsModelObject(std::move(link)) {}

    void setKey(const QString &value);
    [[nodiscard]] const QString &PredecessorKey() const { return m_sPredecessorKey; }
    void setPredecessorKey(const QString &value) { m_sPredecessorKey = value; }
    // Defaults to OT_GANTTITEM, so a link added without a type names a Gantt item.
    [[nodiscard]] E_OBJECTTYPE PredecessorType() const { return m_PredecessorType; }
    void setPredecessorType(E_OBJECTTYPE value) { m_PredecessorType = value; }
    [[nodiscard]] const QString &StyleIndex() const { return m_sStyleIndex; }
    // A blank style reference is stored as "0", the built-in default style. Other text is trimmed.
    void setStyleIndex(const QString &value) { m_sStyleIndex = normalisedStyleIndex(value); }
    [[nodiscard]] const QString &Tag() const { return m_sTag; }
    void setTag(const QString &value) { m_sTag = value; }

    [[nodiscard]] QVariant mp_vGetProperty(const QString &name) const override;

protected:
    [[nodiscard]] const char *mp_sClassName() const override { return "clsPredecessor"; }

private:
    QString m_sPredecessorKey;
    E_OBJECTTYPE m_PredecessorType = OT_GANTTITEM;
    QString m_sStyleIndex = QStringLiteral("0");
    QString m_sTag;
};

// The predecessor links of one milestone.
class KORVANE_GANTT_EXPORT clsPredecessors : public clsKeyedCollection<clsPredecessor>
{
public:
    clsPredecessors();

    // The defaults give a link with a Gantt item as its source and the default style "0". The key
    // passes through setKey's checks before the engine files it.
    void Add(const QString &PredecessorKey, E_OBJECTTYPE PredecessorType = OT_GANTTITEM,
             const QString &Key = {}, const QString &StyleIndex = QStringLiteral("0"));
    void Clear();
    void Remove(const QString &Index) override;
};
