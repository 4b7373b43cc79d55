#pragma once

#include "korvane_gantt_export.h"
#include "model/model_object.h"

// The text of one row under one row heading. A row holds one value per heading, the value at
// position k belonging to the heading at position k. Not stored in the timetable file.
class KORVANE_GANTT_EXPORT clsRowValue : public clsModelObject
{
public:
    clsRowValue(CollectionLinkPtr link, long headingPosition, QString rowKey);

    [[nodiscard]] bool Dirty() const { return m_bDirty; }
    void setDirty(bool value) { m_bDirty = value; }
    [[nodiscard]] const QString &Caption() const { return m_sCaption; }
    void setCaption(const QString &value) { mp_Set(m_sCaption, value); }
    [[nodiscard]] const QString &StyleIndex() const { return m_sStyleIndex; }
    void setStyleIndex(const QString &value) { mp_Set(m_sStyleIndex, normalisedStyleIndex(value)); }
    [[nodiscard]] long PictureIndex() const { return m_lPictureIndex; }
    void setPictureIndex(long value) { mp_Set(m_lPictureIndex, value); }
    [[nodiscard]] const QString &Picture() const { return m_sPicture; }
    void setPicture(const QString &value) { mp_Set(m_sPicture, value); }

    // The cell's geometry: horizontally its heading's, vertically its row's.
    [[nodiscard]] long Left() const;
    [[nodiscard]] long Right() const;
    [[nodiscard]] long LeftTrim() const;
    [[nodiscard]] long RightTrim() const;
    [[nodiscard]] long Top() const;
    [[nodiscard]] long Bottom() const;

    // Library-internal.
    [[nodiscard]] long mp_lHeadingPosition() const { return m_lHeadingPosition; }
    void mp_SetHeadingPosition(long value) { m_lHeadingPosition = value; }
    [[nodiscard]] const QString &mp_sRowKey() const { return m_sRowKey; }
    void mp_SetRowKey(const QString &value) { m_sRowKey = value; }

    [[nodiscard]] QVariant mp_vGetProperty(const QString &name) const override;

protected:
    [[nodiscard]] const char *mp_sClassName() const override { return "clsRowValue"; }
    void mp_MarkDirty() override { m_bDirty = true; }

private:
    template <typename Getter>
    [[nodiscard]] long mp_lFromHeading(Getter getter) const;
    template <typename Getter>
    [[nodiscard]] long mp_lFromRow(Getter getter) const;

    bool m_bDirty = true;
    QString m_sCaption;
    QString m_sStyleIndex = QStringLiteral("0");
    long m_lPictureIndex = 0;
    QString m_sPicture;
    long m_lHeadingPosition;
    QString m_sRowKey;
};
