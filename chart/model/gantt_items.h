#pragma once

#include "korvane_gantt_export.h"
#include "model/chart_types.h"
#include "model/keyed_collection.h"
#include "model/model_types.h"
#include "model/object_geometry.h"
#include "model/read_texts.h"
#include "model/row_item_index.h"
#include "model/sparse_texts.h"

class clsPredecessors;

// One bar of the chart: a time span on one row. Stored in [GanttItems].
class KORVANE_GANTT_EXPORT clsGanttItem : public clsStoredObject, public clsPlacedObject
{
public:
    explicit clsGanttItem(CollectionLinkPtr link) : clsStoredObject(std::move(link)) {}

    void setKey(const QString &value);
    [[nodiscard]] const QString &Caption() const
    {
        mp_ConvertReadTexts();
        return m_sCaption;
    }
    void setCaption(const QString &value)
    {
        mp_ConvertReadTexts();
        mp_Set(m_sCaption, value);
    }
    [[nodiscard]] QString Text() const { return mp_sRare(TextAsRead); }
    void setText(const QString &value) { mp_SetRare(TextAsRead, value); }
    [[nodiscard]] QString SeriesID() const { return mp_sRare(SeriesIDAsRead); }
    void setSeriesID(const QString &value) { mp_SetRare(SeriesIDAsRead, value); }
    [[nodiscard]] QString Tag() const { return mp_sRare(TagAsRead); }
    void setTag(const QString &value) { mp_SetRare(TagAsRead, value); }
    [[nodiscard]] DateTime StartDate() const { return m_dtStartDate; }
    void setStartDate(DateTime value) { mp_Set(m_dtStartDate, value); }
    [[nodiscard]] DateTime EndDate() const { return m_dtEndDate; }
    void setEndDate(DateTime value) { mp_Set(m_dtEndDate, value); }
    [[nodiscard]] const QString &RowKey() const { return m_sRowKey; }
    // The row must exist (letter case ignored); reports 50212 otherwise.
    void setRowKey(const QString &value);
    [[nodiscard]] const QString &LayerIndex() const { return m_sLayerIndex; }
    void setLayerIndex(const QString &value) { mp_Set(m_sLayerIndex, value); }
    [[nodiscard]] const QString &StyleIndex() const { return m_sStyleIndex; }
    void setStyleIndex(const QString &value) { mp_Set(m_sStyleIndex, normalisedStyleIndex(value)); }
    [[nodiscard]] QString Picture() const { return mp_sRare(PictureAsRead); }
    void setPicture(const QString &value) { mp_SetRare(PictureAsRead, value); }
    [[nodiscard]] long PictureIndex() const { return m_lPictureIndex; }
    void setPictureIndex(long value) { mp_Set(m_lPictureIndex, value); }
    [[nodiscard]] QString PhotoFile() const { return mp_sRare(PhotoFileAsRead); }
    void setPhotoFile(const QString &value) { mp_SetRare(PhotoFileAsRead, value); }
    [[nodiscard]] E_TASKATTRIBUTES TaskAttributes() const { return m_TaskAttributes; }
    void setTaskAttributes(E_TASKATTRIBUTES value) { mp_Set(m_TaskAttributes, value); }
    [[nodiscard]] E_MOVEMENTTYPE AllowedMovement() const { return m_AllowedMovement; }
    // Marks the item changed only when the value changes.
    void setAllowedMovement(E_MOVEMENTTYPE value);
    [[nodiscard]] bool AllowStretchLeft() const { return m_bAllowStretchLeft; }
    void setAllowStretchLeft(bool value) { mp_Set(m_bAllowStretchLeft, value); }
    [[nodiscard]] bool AllowStretchRight() const { return m_bAllowStretchRight; }
    void setAllowStretchRight(bool value) { mp_Set(m_bAllowStretchRight, value); }
    // Predecessor links are held by milestones; a Gantt item answers with no object.
    [[nodiscard]] std::shared_ptr<clsPredecessors> Predecessors() const { return nullptr; }
    // The model's conflict test with the item's own dates, row and layer, the item itself
    // excluded (model/conflict_detection.cpp).
    [[nodiscard]] bool InConflict() const;

    // Library-internal: the key as given, without the setter's checks.
    void mp_SetKeyRaw(const QString &value)
    {
        mp_ConvertReadTexts();
        m_sKey = value;
    }
    // A key kept as read is converted for each call until the item's texts are converted: the key
    // map reads every key once at a load, and most items are never asked again.
    [[nodiscard]] QString Key() const override;

    // The texts a file reader may hand over as read, in this order.
    enum ReadTextSlot {
        CaptionAsRead,
        TextAsRead,
        SeriesIDAsRead,
        TagAsRead,
        PictureAsRead,
        PhotoFileAsRead,
        KeyAsRead,
        TextsAsRead
    };
    using ReadTextViews = ReadTexts<TextsAsRead>::Views;
    // Library-internal, for file readers: the texts as the file holds them (UTF-8), kept as they
    // are until one of them is read or set; an empty view leaves its text as it is. False, taking
    // nothing, when they cannot be kept so; the reader then sets them one by one.
    [[nodiscard]] bool mp_KeepReadTexts(const ReadTextViews &texts);

    [[nodiscard]] QVariant mp_vGetProperty(const QString &name) const override;

protected:
    [[nodiscard]] const char *mp_sClassName() const override { return "clsGanttItem"; }

private:
    // The texts most items leave empty live in a block made when the first of them is set, so
    // that a chart of many plain items does not carry five empty texts for each. Setting one
    // that was empty moves the others, so their getters return copies (shared, not deep), never
    // references into the block.
    [[nodiscard]] const QString &mp_sRare(ReadTextSlot slot) const
    {
        mp_ConvertReadTexts();
        return m_rare.text(slot);
    }
    void mp_SetRare(ReadTextSlot slot, const QString &value);
    // Converts the texts kept as read into the item's strings, once, at the first read or change
    // of any of them. Only the conversion's results change, never the item's state, so reading
    // stays const; an item is used by one thread, as its whole chart is.
    void mp_ConvertReadTexts() const
    {
        if (!m_readTexts.empty())
            mp_ConvertReadTextsNow();
    }
    void mp_ConvertReadTextsNow() const;

    // A chart holds many items: the small members come first and fill the padding the base
    // classes leave behind.
    bool m_bAllowStretchLeft = true;
    bool m_bAllowStretchRight = true;
    E_TASKATTRIBUTES m_TaskAttributes = TA_DEFINITESTARTANDEND;
    E_MOVEMENTTYPE m_AllowedMovement = MT_UNRESTRICTED;
    // The caption and the rare block are written when texts kept as read are converted.
    mutable QString m_sCaption;
    QString m_sRowKey;
    QString m_sLayerIndex = QStringLiteral("0");
    QString m_sStyleIndex = QStringLiteral("0");
    mutable SparseTexts m_rare;
    mutable ReadTexts<TextsAsRead> m_readTexts;
    DateTime m_dtStartDate = 0;
    DateTime m_dtEndDate = 0;
    long m_lPictureIndex = 0;
};

// The Gantt items in drawing order.
class KORVANE_GANTT_EXPORT clsGanttItems : public clsKeyedCollection<clsGanttItem>
{
public:
    clsGanttItems();

    // An empty or blank key gets a new braced upper-case GUID; the new item is at Count.
    void Add(const QString &Caption, const QString &RowKey, DateTime StartDate, DateTime EndDate,
             const QString &Key = {}, const QString &StyleIndex = QStringLiteral("0"),
             const QString &Picture = {}, const QString &LayerIndex = QStringLiteral("0"));
    void Clear();
    void Remove(const QString &Index) override;
    void Sort(const QString &PropertyName, bool Descending, int SortType, long StartIndex = -1,
              long EndIndex = -1);
    // Removes the items at the given 1-based positions in one pass (the clean-up of many old
    // items); each is kept for the next save as Remove keeps it.
    void mp_RemovePositions(std::vector<long> positions);
    // While batch mode is on, removals leave the key map stale; remove by position from the
    // highest down and switch it off (which rebuilds the map) before using keys again.
    void BatchModeOn();
    void BatchModeOff();

    // ---- Items by row, for frames, hit tests and the conflict test (model/row_item_index.h) ----
    // Positions of the items whose RowKey is `rowKey`, letter case ignored, ascending.
    [[nodiscard]] const std::vector<long> &mp_ItemsOnRow(const QString &rowKey);
    // Told by an item of this collection when its RowKey changed.
    void mp_RowKeyChanged(const clsGanttItem &item, const QString &previousRowKey);

private:
    clsRowItemIndex m_itemsByRow;
    // ---- end of items by row ----
};
