#pragma once

#include "korvane_gantt_export.h"
#include "model/keyed_collection.h"

// How a group of percentages is shown. Not stored.
class KORVANE_GANTT_EXPORT clsPercentageGroup : public clsModelObject
{
public:
    explicit clsPercentageGroup(CollectionLinkPtr link) : clsModelObject(std::move(link)) {}

    void setKey(const QString &value);
    [[nodiscard]] bool Visible() const { return m_bVisible; }
    void setVisible(bool value) { m_bVisible = value; }
    [[nodiscard]] const QString &StyleIndex() const { return m_sStyleIndex; }
    void setStyleIndex(const QString &value) { m_sStyleIndex = normalisedStyleIndex(value); }
    // The display format of the values; its meaning is the host's.
    [[nodiscard]] const QString &Format() const { return m_sFormat; }
    void setFormat(const QString &value) { m_sFormat = value; }
    [[nodiscard]] const QString &Tag() const { return m_sTag; }
    void setTag(const QString &value) { m_sTag = value; }

    [[nodiscard]] QVariant mp_vGetProperty(const QString &name) const override;

protected:
    [[nodiscard]] const char *mp_sClassName() const override { return "clsPercentageGroup"; }

private:
    bool m_bVisible = false;
    QString m_sStyleIndex = QStringLiteral("0");
    QString m_sFormat;
    QString m_sTag;
};

class KORVANE_GANTT_EXPORT clsPercentageGroups : public clsKeyedCollection<clsPercentageGroup>
{
public:
    clsPercentageGroups();

    void Add(const QString &Key, bool Visible = true, const QString &StyleIndex = QStringLiteral("0"));
    // Also clears every percentage.
    void Clear();
    // Takes the percentages of the removed group with it.
    void Remove(const QString &Index) override;
};
