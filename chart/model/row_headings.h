#pragma once

#include "korvane_gantt_export.h"
#include "model/keyed_collection.h"
#include "model/object_geometry.h"

// One column of the fixed column: its caption and width. Stored in [RowHeadings].
class KORVANE_GANTT_EXPORT clsRowHeading : public clsStoredObject, public clsPlacedObject
{
public:
    explicit clsRowHeading(CollectionLinkPtr link);

    void setKey(const QString &value);
    [[nodiscard]] const QString &Caption() const { return m_sCaption; }
    void setCaption(const QString &value) { mp_Set(m_sCaption, value); }
    [[nodiscard]] long Width() const { return m_lWidth; }
    void setWidth(long value) { mp_Set(m_lWidth, value); }
    [[nodiscard]] const QString &StyleIndex() const { return m_sStyleIndex; }
    void setStyleIndex(const QString &value) { mp_Set(m_sStyleIndex, normalisedStyleIndex(value)); }
    [[nodiscard]] long PictureIndex() const { return m_lPictureIndex; }
    void setPictureIndex(long value) { mp_Set(m_lPictureIndex, value); }
    [[nodiscard]] const QString &Picture() const { return m_sPicture; }
    void setPicture(const QString &value) { mp_Set(m_sPicture, value); }

    [[nodiscard]] QVariant mp_vGetProperty(const QString &name) const override;

protected:
    [[nodiscard]] const char *mp_sClassName() const override { return "clsRowHeading"; }

private:
    QString m_sCaption;
    long m_lWidth;
    QString m_sStyleIndex = QStringLiteral("0");
    long m_lPictureIndex = 0;
    QString m_sPicture;
};

// The row headings, left to right. Every row holds one value per heading.
class KORVANE_GANTT_EXPORT clsRowHeadings : public clsKeyedCollection<clsRowHeading>
{
public:
    clsRowHeadings();

    void Add(const QString &Caption, long Width = 125, const QString &StyleIndex = QStringLiteral("0"),
             const QString &Picture = {});
    void Clear();
    void Remove(const QString &Index) override;
    // Headings are addressed by position; reports 50226 outside 1..Count.
    [[nodiscard]] std::shared_ptr<clsRowHeading> Item(long Index);
    // Moves the heading only; the rows' values stay where they are.
    void MoveRowHeading(long OriginRowHeadingIndex, long DestRowHeadingIndex);

    // Library-internal.
    [[nodiscard]] long mp_lTotalWidth() const;

private:
    // Fits the fixed column to the headings: it grows to their total width while that leaves
    // room for the time line, and never stays wider than the total.
    void mp_RefitFixedColumn();
};
