/*
 * Gantt items and their collection. An item read from a file may keep its texts as UTF-8 views,
 * which become strings at the first read or change of any of them; Key decodes its own view
 * without that conversion. Texts most items leave empty sit in a sparse block made on first use.
 * The collection works through its keyed base and keeps a row index of positions in step: Add
 * files the new item, a RowKey change moves it or invalidates the index, and the conflict search
 * reads it.
 */
#include "model/gantt_items.h"

#include "model/chart_model.h"
#include "model/paint_suppressor.h"
#include "model/milestones.h"
#include "model/numeric_text.h"
#include "model/percentages.h"
#include "model/property_table.h"
#include "model/styles.h"

#include <QUuid>

namespace {
const clsKeyedCollectionBase::Traits GanttItemsTraits{
    "clsGanttItems", "GanttItem", {50215, 50216, 50217, 50218}, {50219, 50220, 50221, 50222}, true};

// Registry form: braces and upper-case hexadecimal digits grouped 8-4-4-4-12.
QString newGuidKey()
{
    // QUuid writes lower-case hex digits; toUpper gives the registry form.
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}
} // namespace

void clsGanttItem::setKey(const QString &value)
{
    // Converting first stops a key still held as read from later replacing the one set here.
    mp_ConvertReadTexts();
    mp_SetKey(value, {50211, "Numeric or duplicate GanttItem object key"});
}

QString clsGanttItem::Key() const
{
    // The kept view is decoded on each call without converting the other texts; an empty view
    // falls back to m_sKey.
    if (!m_readTexts.empty()) {
        if (const QByteArrayView key = m_readTexts.view(KeyAsRead); !key.isEmpty())
            return QString::fromUtf8(key);
    }
    return m_sKey;
}

void clsGanttItem::setRowKey(const QString &value)
{
    // If m_sRowKey ends up as it was, the row index has nothing to move.
    const QString previous = m_sRowKey;
    mp_SetRowKey(m_sRowKey, value, 50212);
    if (m_sRowKey == previous)
        return;
    // The link of a Gantt item always names the Gantt items collection.
    if (auto *collection = static_cast<clsGanttItems *>(mp_oCollection()))
        collection->mp_RowKeyChanged(*this, previous);
}

void clsGanttItem::mp_SetRare(ReadTextSlot slot, const QString &value)
{
    mp_ConvertReadTexts();
    // An empty text needs no room: without any every rare text reads empty.
    if (m_rare.empty() && value.isEmpty()) {
        mp_MarkDirty();
        return;
    }
    m_rare.set(slot, value);
    mp_MarkDirty();
    // Moves the shared stamp so that layouts computed earlier know they are stale.
    touchModelEditStamp();
}

bool clsGanttItem::mp_KeepReadTexts(const ReadTextViews &texts)
{
    // Texts kept earlier and not yet read are converted first: they are not dropped.
    mp_ConvertReadTexts();
    return m_readTexts.keep(texts);
}

void clsGanttItem::mp_ConvertReadTextsNow() const
{
    const ReadTextViews texts = m_readTexts.views();
    // n follows ReadTextSlot order, so for every slot but caption and key it is also the rare
    // block's slot.
    for (std::size_t n = 0; n < texts.size(); ++n) {
        if (texts[n].isEmpty())
            continue;
        QString text = QString::fromUtf8(texts[n]);
        if (n == CaptionAsRead) {
            m_sCaption = std::move(text);
            continue;
        }
        if (n == KeyAsRead) {
            // The key is the base's own member; converting it changes no state of the item.
            const_cast<QString &>(m_sKey) = std::move(text);
            continue;
        }
        m_rare.set(int(n), text);
    }
    // Emptied so that later reads skip conversion and Key stops reading the view.
    m_readTexts.clear();
}

void clsGanttItem::setAllowedMovement(E_MOVEMENTTYPE value)
{
    if (value != m_AllowedMovement)
        mp_Set(m_AllowedMovement, value);
}

QVariant clsGanttItem::mp_vGetProperty(const QString &name) const
{
    static const PropertyTable<clsGanttItem> properties{
        {"Index", &clsGanttItem::Index},
        {"Dirty", &clsGanttItem::Dirty},
        {"Key", &clsGanttItem::Key},
        {"Caption", &clsGanttItem::Caption},
        {"Text", &clsGanttItem::Text},
        {"SeriesID", &clsGanttItem::SeriesID},
        {"Tag", &clsGanttItem::Tag},
        {"StartDate", &clsGanttItem::StartDate},
        {"EndDate", &clsGanttItem::EndDate},
        {"RowKey", &clsGanttItem::RowKey},
        {"LayerIndex", &clsGanttItem::LayerIndex},
        {"StyleIndex", &clsGanttItem::StyleIndex},
        {"Picture", &clsGanttItem::Picture},
        {"PictureIndex", &clsGanttItem::PictureIndex},
        {"PhotoFile", &clsGanttItem::PhotoFile},
        {"TaskAttributes", &clsGanttItem::TaskAttributes},
        {"AllowedMovement", &clsGanttItem::AllowedMovement},
        {"AllowStretchLeft", &clsGanttItem::AllowStretchLeft},
        {"AllowStretchRight", &clsGanttItem::AllowStretchRight},
        {"Left", &clsGanttItem::Left},
        {"Top", &clsGanttItem::Top},
        {"Right", &clsGanttItem::Right},
        {"Bottom", &clsGanttItem::Bottom},
        {"LeftTrim", &clsGanttItem::LeftTrim},
        {"RightTrim", &clsGanttItem::RightTrim},
        {"Visible", &clsGanttItem::Visible},
    };
    return properties.read(*this, name);
}

clsGanttItems::clsGanttItems() : clsKeyedCollection<clsGanttItem>(GanttItemsTraits) {}

void clsGanttItems::Add(const QString &Caption, const QString &RowKey, DateTime StartDate,
                        DateTime EndDate, const QString &Key, const QString &StyleIndex,
                        const QString &Picture, const QString &LayerIndex)
{
    mp_Adding([&] {
        // A key that is blank after trimming, such as "  ", is replaced by a new GUID.
        QString key = Key.trimmed();
        if (key.isEmpty())
            key = newGuidKey();

        auto item = mp_oCreate();
        item->setCaption(Caption.trimmed());
        // The item is not yet in the collection, so its Index is 0 and mp_RowKeyChanged returns at
        // once; the append below files it.
        item->setRowKey(RowKey.trimmed());
        item->setStartDate(StartDate);
        item->setEndDate(EndDate);
        // The key is taken unvalidated; a key another item holds is refused by the key map
        // below, and the item keeps no key rather than one the map cannot hold.
        if (!m_engine.m_bDoesKeyExist(key))
            item->mp_SetKeyRaw(key);

        const clsChartModel *model = mp_oModel();
        const iChartModelHost *host = model ? model->mp_oHost() : nullptr;
        const QString defaultStyle = host ? host->DefaultItemStyle() : QString();
        // The default argument "0" stands for the host's default item style, or an empty one when
        // there is no host.
        item->setStyleIndex(StyleIndex != QLatin1String("0") ? StyleIndex : defaultStyle);
        if (model) {
            // Movement is set only when the style resolves: a fixed style disables it, and any
            // other leaves it unrestricted.
            if (const auto style = model->Styles()->mp_oResolveStyle(item->StyleIndex()))
                item->setAllowedMovement(style->Fixed() ? MT_MOVEMENTDISABLED : MT_UNRESTRICTED);
        }

        // A picture given as a number, such as "3", becomes PictureIndex 3; any other text is kept
        // as the picture itself.
        if (const auto number = readAsNumber(Picture))
            item->setPictureIndex(roundToLong(*number));
        else
            item->setPicture(Picture);
        item->setLayerIndex(LayerIndex);
        // This is read before m_Add. It is passed to the row index together with the new position,
        // which is Count because the item goes last.
        const quint64 stampBefore = m_engine.m_lChangeStamp();
        m_engine.m_Add(item, key);
        m_itemsByRow.appended(m_engine, stampBefore, m_engine.m_lCount(), item->RowKey());
        mp_Redraw();
    });
}

void clsGanttItems::Clear()
{
    mp_Clear([this] {
        clsChartModel *model = mp_oModel();
        if (!model)
            return;
        {
            // Painting is held while the percentages and the milestones' links to Gantt items are
            // cleared, and resumes when this scope ends.
            PaintSuppressor suppress(model);
            model->Percentages()->Clear();
            model->Milestones()->mp_RemovePredecessorsOfType(OT_GANTTITEM);
        }
        model->mp_SetSelectedGanttItemIndexRaw(0);
    });
}

void clsGanttItems::Remove(const QString &Index)
{
    // Percentages and predecessor links naming the removed item stay in place.
    mp_Remove(Index, [this](const ObjectPtr &) {
        if (clsChartModel *model = mp_oModel()) {
            PaintSuppressor suppress(model);
            // After a removal, the selection is set to no item (0) while painting is held.
            model->mp_SetSelectedGanttItemIndexRaw(0);
        }
    });
}

void clsGanttItems::Sort(const QString &PropertyName, bool Descending, int SortType,
                         long StartIndex, long EndIndex)
{
    mp_SortRange("Sort", 0, PropertyName, Descending, SortType, StartIndex, EndIndex);
}

const std::vector<long> &clsGanttItems::mp_ItemsOnRow(const QString &rowKey)
{
    // This returns a reference into the index, which the conflict search iterates in place; the
    // collection is not changed during that loop.
    return m_itemsByRow.positionsOnRow(m_engine, rowKey);
}

void clsGanttItems::mp_RowKeyChanged(const clsGanttItem &item, const QString &previousRowKey)
{
    // An item being added has no position yet: appending it will file it. An item found at
    // its own position moves in place; one already removed, or a position left stale by batch
    // work, makes the index rebuild.
    const long position = item.Index();
    if (position == 0)
        return;
    // For example, an item removed earlier may still report Index 4 while Count is 3; the index is
    // then rebuilt.
    const bool held = position <= m_engine.m_lCount()
                      && m_engine.m_oReturnArrayElement(position).get() == &item;
    if (held)
        m_itemsByRow.rowChanged(position, previousRowKey, item.RowKey());
    else
        m_itemsByRow.invalidate();
}

void clsGanttItems::mp_RemovePositions(std::vector<long> positions)
{
    mp_RemoveAt(std::move(positions), [this] {
        if (clsChartModel *model = mp_oModel()) {
            PaintSuppressor suppress(model);
            model->mp_SetSelectedGanttItemIndexRaw(0);
        }
    });
}

void clsGanttItems::BatchModeOn()
{
    // Only the flag is set; the key map stays as it is until BatchModeOff.
    m_engine.BatchMode = true;
}

void clsGanttItems::BatchModeOff()
{
    mp_Trap(mp_sSource("BatchModeOff"), [this] {
        // The flag goes off before the keys are rebuilt from the items now held.
        m_engine.BatchMode = false;
        m_engine.m_ReconstKeys();
    });
}
