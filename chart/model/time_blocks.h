/*
 * Declares a shaded date range, a clsTimeBlock with a tag, a style index and start and end dates,
 * and clsTimeBlocks, the keyed collection that holds it. Each setter stores its value through
 * mp_Set. The style index first passes through normalisedStyleIndex.
 */
#pragma once

#include "korvane_gantt_export.h"
#include "model/chart_types.h"
#include "model/keyed_collection.h"
#include "model/object_geometry.h"

// A shaded date range across the chart. Stored in [TimeBlocks].
class KORVANE_GANTT_EXPORT clsTimeBlock : public clsStoredObject, public clsPlacedObject
{
public:
    explicit clsTimeBlock(CollectionLinkPtr link);

    void setKey(const QString &value);
    [[nodiscard]] const QString &Tag() const { return m_sTag; }
    void setTag(const QString &value) { mp_Set(m_sTag, value); }
    [[nodiscard]] const QString &StyleIndex() const { return m_sStyleIndex; }
    // The value is normalised before it is stored, so StyleIndex() returns the normalised form and
    // not the text passed in.
    void setStyleIndex(const QString &value) { mp_Set(m_sStyleIndex, normalisedStyleIndex(value)); }
    [[nodiscard]] DateTime StartDate() const { return m_dtStartDate; }
    void setStartDate(DateTime value) { mp_Set(m_dtStartDate, value); }
    [[nodiscard]] DateTime EndDate() const { return m_dtEndDate; }
    void setEndDate(DateTime value) { mp_Set(m_dtEndDate, value); }

    [[nodiscard]] QVariant mp_vGetProperty(const QString &name) const override;

protected:
    [[nodiscard]] const char *mp_sClassName() const override { return "clsTimeBlock"; }

private:
    QString m_sTag;
    // A new block starts on style "0" and both dates at 0, the same defaults that Add uses.
    QString m_sStyleIndex = QStringLiteral("0");
    DateTime m_dtStartDate = 0;
    DateTime m_dtEndDate = 0;
};

class KORVANE_GANTT_EXPORT clsTimeBlocks : public clsKeyedCollection<clsTimeBlock>
{
public:
    clsTimeBlocks();

    // Key and StyleIndex are optional. Only the two dates must be given.
    void Add(DateTime StartDate, DateTime EndDate, const QString &Key = {},
             const QString &StyleIndex = QStringLiteral("0"));
    void Clear();
    void Remove(const QString &Index) override;
};
