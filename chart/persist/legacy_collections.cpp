/*
 * Fills a chart model from a clsXML reader positioned on the control element.
 * readLegacyCollections reads styles, row headings, rows with their values, layers, Gantt items,
 * time blocks and views in a fixed order, resetting selection indices, the first row shown and the
 * current layer between them. Most collections go through readSimpleCollection: for each position
 * it creates an object linked to the collection, moves the reader there with GetObject, applies a
 * LegacyField table through legacy::readFields and appends the object under its key. Rows and
 * views also read a sub-collection for each object. Gantt items use their own table, with each
 * field applied in its own try block.
 */
#include "persist/legacy_collections.h"

#include "model/chart_model.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/numeric_text.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/time_blocks.h"
#include "persist/cls_xml.h"
#include "persist/legacy_fields.h"
#include "persist/timetable_target.h"
#include "prompts/progress_window.h"
#include "properties/property_table.h"
#include "timescale/notches.h"
#include "timescale/views.h"

using legacy::field;
using Kind = clsXML::Kind;

namespace {

// The progress window is updated only at positions 0, 20, 40 and so on, rather than for every
// item.
constexpr long ItemProgressStep = 20;

// A new object of the collection, attached to the collection's model, not yet appended.
template <typename T>
std::shared_ptr<T> newObject(const clsKeyedCollection<T> &collection)
{
    // The object gets the collection's link before it is appended, so its setters already reach
    // the model while its fields are read.
    return std::make_shared<T>(collection.mp_oLink());
}

// Appends under the object's key; a key the map holds already is reported by the key map.
template <typename T>
void append(clsKeyedCollection<T> &collection, const std::shared_ptr<T> &object, const QString &key)
{
    collection.mp_oEngine().m_Add(object, key);
}

// The style's "ImageList" names an image list on the host's window; every object there with that
// name is offered to the style, and the last one counts.
void assignImageList(clsXML &xml, clsStyle &style, const QString &element)
{
    const QString name = xml.ReadString(element);
    // The host is the control, a window; a model without one has no image lists to offer.
    const auto *host = dynamic_cast<const QWidget *>(style.mp_oHost());
    if (name.isEmpty() || !host)
        return;
    // findChildren searches the whole window recursively. setImageList is called for each match,
    // so a later match replaces an earlier one.
    for (QObject *candidate : host->window()->findChildren<QObject *>())
        if (candidate->objectName() == name)
            style.setImageList(candidate);
}

void readStyleFont(clsXML &xml, clsStyle &style, const QString &element)
{
    style.setFont(xml.fntReadProperty(element));
}

using S = clsStyle;
// Most entries bind a setter through field. "Font" and "ImageList" use the readers above because
// they need more than one element value or a lookup in the window. Entries marked Kind::Integer
// read through the 16-bit Integer kind of ReadProperty.
const LegacyField<S> StyleFields[] = {
    field<S, &S::setAppearance>("Appearance"),
    field<S, &S::setBackColor>("BackColor"),
    field<S, &S::setBackgroundPattern>("BackgroundPattern"),
    field<S, &S::setBorderColor>("BorderColor"),
    field<S, &S::setBorderStyle>("BorderStyle"),
    field<S, &S::setCaptionAlignmentHorizontal>("CaptionAlignmentHorizontal"),
    field<S, &S::setCaptionAlignmentVertical>("CaptionAlignmentVertical"),
    field<S, &S::setCaptionVisible>("CaptionVisible"),
    field<S, &S::setCaptionXMargin>("CaptionXMargin"),
    field<S, &S::setCaptionYMargin>("CaptionYMargin"),
    field<S, &S::setClipCaption>("ClipCaption"),
    field<S, &S::setEndBorderColor>("EndBorderColor"),
    field<S, &S::setEndFillColor>("EndFillColor"),
    field<S, &S::setEndShapeIndex>("EndShapeIndex"),
    field<S, &S::setForeColor>("ForeColor"),
    field<S, &S::setKey>("Key"),
    field<S, &S::setPictureAlignmentHorizontal>("PictureAlignmentHorizontal"),
    field<S, &S::setPictureAlignmentVertical>("PictureAlignmentVertical"),
    field<S, &S::setPictureXMargin>("PictureXMargin"),
    field<S, &S::setPictureYMargin>("PictureYMargin"),
    field<S, &S::setPlacement>("Placement"),
    field<S, &S::setSelectionRectangleVisible>("SelectionRectangleVisible"),
    field<S, &S::setStartBorderColor>("StartBorderColor"),
    field<S, &S::setStartFillColor>("StartFillColor"),
    field<S, &S::setStartShapeIndex>("StartShapeIndex"),
    field<S, &S::setTag>("Tag"),
    field<S, &S::setUseMask>("UseMask"),
    {"Font", readStyleFont},
    field<S, &S::setOffsetTop>("OffsetTop"),
    field<S, &S::setOffsetBottom>("OffsetBottom"),
    field<S, &S::setSelectionRectangleOffsetLeft>("SelectionRectangleOffsetLeft"),
    field<S, &S::setSelectionRectangleOffsetTop>("SelectionRectangleOffsetTop"),
    field<S, &S::setSelectionRectangleOffsetRight>("SelectionRectangleOffsetRight"),
    field<S, &S::setSelectionRectangleOffsetBottom>("SelectionRectangleOffsetBottom"),
    {"ImageList", assignImageList},
    field<S, &S::setStartPictureIndex>("StartPictureIndex"),
    field<S, &S::setMiddlePictureIndex>("MiddlePictureIndex"),
    field<S, &S::setEndPictureIndex>("EndPictureIndex"),
    field<S, &S::setStartPicture>("StartPicture"),
    field<S, &S::setMiddlePicture>("MiddlePicture"),
    field<S, &S::setEndPicture>("EndPicture"),
    field<S, &S::setArrowSize, Kind::Integer>("ArrowSize"),
    field<S, &S::setArrowHeads>("ArrowHeads"),
    field<S, &S::setPredecessorStyle>("PredecessorStyle"),
    field<S, &S::setLineWidth, Kind::Integer>("LineWidth"),
    field<S, &S::setLineStyle>("LineStyle"),
    field<S, &S::setCaptionOffsetLeft>("CaptionOffsetLeft"),
    field<S, &S::setCaptionOffsetTop>("CaptionOffsetTop"),
    field<S, &S::setCaptionOffsetRight>("CaptionOffsetRight"),
    field<S, &S::setCaptionOffsetBottom>("CaptionOffsetBottom"),
    field<S, &S::setHatchFactor, Kind::Integer>("HatchFactor"),
    field<S, &S::setStartGradientColor>("StartGradientColor"),
    field<S, &S::setEndGradientColor>("EndGradientColor"),
    field<S, &S::setGradientFillMode>("GradientFillMode"),
    field<S, &S::setDrawCaptionInVisibleArea>("DrawCaptionInVisibleArea"),
    field<S, &S::setFixed>("Fixed"),
    field<S, &S::setUsage>("Usage"),
};

using H = clsRowHeading;
// The table has no Key entry, and the row headings are read with keyed set to false, so they are
// appended without a key.
const LegacyField<H> RowHeadingFields[] = {
    field<H, &H::setCaption>("Caption"),
    field<H, &H::setPictureIndex>("PictureIndex"),
    field<H, &H::setStyleIndex>("StyleIndex"),
    field<H, &H::setWidth>("Width"),
    field<H, &H::setPicture>("Picture"),
};

using R = clsRow;
const LegacyField<R> RowFields[] = {
    field<R, &R::setCaption>("Caption"),
    field<R, &R::setGanttItemContainer>("GanttItemContainer"),
    field<R, &R::setKey>("Key"),
    field<R, &R::setMergeRowValues>("MergeRowValues"),
    field<R, &R::setPictureIndex>("PictureIndex"),
    field<R, &R::setStyleIndex>("StyleIndex"),
    field<R, &R::setTag>("Tag"),
    field<R, &R::setHeight>("Height"),
    field<R, &R::setPicture>("Picture"),
};

using V = clsRowValue;
const LegacyField<V> RowValueFields[] = {
    field<V, &V::setCaption>("Caption"),
    field<V, &V::setPictureIndex>("PictureIndex"),
    field<V, &V::setStyleIndex>("StyleIndex"),
    field<V, &V::setPicture>("Picture"),
};

using L = clsLayer;
const LegacyField<L> LayerFields[] = {
    field<L, &L::setKey>("Key"),
    field<L, &L::setTag>("Tag"),
    field<L, &L::setVisible>("Visible"),
};

using B = clsTimeBlock;
const LegacyField<B> TimeBlockFields[] = {
    field<B, &B::setEndDate>("EndDate"),
    field<B, &B::setKey>("Key"),
    field<B, &B::setStartDate>("StartDate"),
    field<B, &B::setStyleIndex>("StyleIndex"),
    field<B, &B::setTag>("Tag"),
};

using W = clsView;
const LegacyField<W> ViewFields[] = {
    field<W, &W::setUpperStripeType>("UpperStripeType"),
    field<W, &W::setLowerStripeType>("LowerStripeType"),
    field<W, &W::setZoomInterval>("ZoomInterval"),
    field<W, &W::setZoomFactor, Kind::Integer>("ZoomFactor"),
    field<W, &W::setKey>("Key"),
    field<W, &W::setNotchInterval>("NotchInterval"),
    field<W, &W::setNotchFactor, Kind::Integer>("NotchFactor"),
};

using N = clsNotch;
const LegacyField<N> NotchFields[] = {
    field<N, &N::setInterval, Kind::Integer>("Interval"),
    field<N, &N::setModulus>("Modulus"),
    field<N, &N::setNotchType>("NotchType"),
    field<N, &N::setKey>("Key"),
    field<N, &N::setDisplayCaption>("DisplayCaption"),
    field<N, &N::setCaptionFormat>("CaptionFormat"),
};

// The Gantt item reader: every field is one step of its own, skipped when its element is absent,
// its text does not convert or its setter refuses it (even when the refusal is raised); the
// item then keeps its default for that field.
using G = clsGanttItem;

// The text is passed on unchanged. An empty element therefore sets an empty value rather than
// keeping the default.
template <auto Set>
void itemText(const QString &text, G &item)
{
    (item.*Set)(text);
}

template <auto Set>
void itemDate(const QString &text, G &item)
{
    // A text that is not in one of the date forms leaves the item's default date.
    if (const auto date = clsXML::dateFromText(text))
        (item.*Set)(*date);
}

template <auto Set>
void itemNumber(const QString &text, G &item)
{
    using Value = typename legacy::SetterArgument<decltype(Set)>::type;
    if (const auto number = readAsNumber(text))
        (item.*Set)(static_cast<Value>(roundToLong(*number)));
}

// Read as numbers: 0 is False, any other number True.
template <auto Set>
void itemFlag(const QString &text, G &item)
{
    // "0" and "0.0" set false, and "2" sets true. Text that is not a number leaves the default.
    if (const auto number = readAsNumber(text))
        (item.*Set)(*number != 0);
}

struct ItemField {
    const char *element;
    void (*apply)(const QString &text, G &item);
};

const ItemField GanttItemFields[] = {
    {"Caption", itemText<&G::setCaption>},
    {"Text", itemText<&G::setText>},
    {"EndDate", itemDate<&G::setEndDate>},
    {"Key", itemText<&G::mp_SetKeyRaw>},
    {"LayerIndex", itemText<&G::setLayerIndex>},
    {"PictureIndex", itemNumber<&G::setPictureIndex>},
    {"RowKey", itemText<&G::setRowKey>},
    {"StartDate", itemDate<&G::setStartDate>},
    {"StyleIndex", itemText<&G::setStyleIndex>},
    {"Tag", itemText<&G::setTag>},
    {"Picture", itemText<&G::setPicture>},
    {"AllowedMovement", itemNumber<&G::setAllowedMovement>},
    {"AllowStretchLeft", itemFlag<&G::setAllowStretchLeft>},
    {"AllowStretchRight", itemFlag<&G::setAllowStretchRight>},
    {"SeriesID", itemText<&G::setSeriesID>},
    {"PhotoFile", itemText<&G::setPhotoFile>},
};

void readGanttItem(clsXML &xml, G &item)
{
    for (const ItemField &f : GanttItemFields) {
        // A ChartError from the lookup or from a setter abandons only this field. The loop then
        // goes on to the next entry.
        try {
            // ElementText searches below the object that GetObject selected in readGanttItems.
            if (const auto text = xml.ElementText(QString::fromLatin1(f.element)))
                f.apply(*text, item);
        } catch (const ChartError &) {
            // the field keeps the new item's default
        }
    }
}

template <typename T, std::size_t N>
void readSimpleCollection(clsXML &xml, clsKeyedCollection<T> &collection, const QString &name,
                          const LegacyField<T> (&fields)[N], bool keyed = true)
{
    // An empty collection gives -1 and reads nothing. A missing collection element throws out of
    // the whole import.
    const long last = xml.CollectionCount(name);
    for (long i = 0; i <= last; ++i) {
        auto object = newObject(collection);
        xml.GetObject(name, i);
        legacy::readFields(xml, *object, fields);
        // Unkeyed collections append with an empty key, so duplicate captions cannot clash in the
        // key map.
        append(collection, object, keyed ? object->Key() : QString());
    }
}

void readRows(clsXML &xml, clsRows &rows)
{
    const QString name = QStringLiteral("Rows");
    const QString values = QStringLiteral("RowValues");
    const long last = xml.CollectionCount(name);
    for (long i = 0; i <= last; ++i) {
        auto row = newObject(rows);
        xml.GetObject(name, i);
        legacy::readFields(xml, *row, RowFields);
        const long lastValue = xml.SubCollectionCount(values);
        for (long j = 0; j <= lastValue; ++j) {
            xml.GetSubObject(values, j);
            // The value is added first and then filled. The 0-based sub-object position j is read
            // into slot j + 1 of the row.
            row->AddRowValue();
            legacy::readFields(xml, *row->mp_oRowValueAt(j + 1), RowValueFields);
        }
        // The row is appended only after its values are read, under the key its fields set.
        append(rows, row, row->Key());
    }
}

void readGanttItems(clsXML &xml, clsGanttItems &items, QWidget *progressOwner)
{
    const QString name = QStringLiteral("GanttItems");
    const long last = xml.CollectionCount(name);
    // last is the progress maximum, so the bar runs from 0 to the highest position.
    frmProgress progress(QStringLiteral("Reading XML"), last, false, progressOwner);
    for (long i = 0; i <= last; ++i) {
        if (i % ItemProgressStep == 0)
            progress.setValue(i);
        auto item = newObject(items);
        xml.GetObject(name, i);
        readGanttItem(xml, *item);
        append(items, item, item->Key());
    }
}

// Views and their notch definitions; the notches are read below each view's "Notches" element.
void readViews(clsXML &xml, clsViews &views)
{
    const QString name = QStringLiteral("Views");
    const QString notches = QStringLiteral("Notches");
    const long last = xml.CollectionCount(name);
    for (long i = 0; i <= last; ++i) {
        auto view = newObject(views);
        xml.GetObject(name, i);
        legacy::readFields(xml, *view, ViewFields);
        // Notches go into the view's own notch collection before the view itself is appended.
        clsNotches &definitions = *view->Notches();
        // SubCollectionCount searches below the view that GetObject just selected.
        const long lastNotch = xml.SubCollectionCount(notches);
        for (long j = 0; j <= lastNotch; ++j) {
            xml.GetSubObject(notches, j);
            auto notch = newObject(definitions);
            legacy::readFields(xml, *notch, NotchFields);
            append(definitions, notch, notch->Key());
        }
        append(views, view, view->Key());
    }
}

} // namespace

void readLegacyCollections(clsXML &xml, clsChartModel &model, iTimetableTarget &target)
{
    readSimpleCollection(xml, *model.Styles(), QStringLiteral("Styles"), StyleFields);
    // Selection indices are reset through the raw setters before the collections they point into
    // are refilled.
    model.mp_SetSelectedRowHeadingIndexRaw(0);
    readSimpleCollection(xml, *model.RowHeadings(), QStringLiteral("RowHeadings"), RowHeadingFields, false);
    model.mp_SetSelectedRowIndexRaw(0);
    model.mp_SetSelectedRowValueIndexRaw(0);
    target.mp_ScrollToFirstRow();
    readRows(xml, *model.Rows());
    // The first visible row becomes 1 when any row was read and 0 otherwise.
    model.mp_SetFirstVisibleRowRaw(model.Rows()->mp_oEngine().m_lCount() > 0 ? 1 : 0);
    // The current layer is set to "0" before the layers are read, so it does not refer to a layer
    // key from a previous chart.
    target.mp_SetPropertyRaw(PropertyId::CurrentLayer, QStringLiteral("0"));
    readSimpleCollection(xml, *model.Layers(), QStringLiteral("Layers"), LayerFields);
    model.mp_SetSelectedGanttItemIndexRaw(0);
    readGanttItems(xml, *model.GanttItems(), target.mp_oProgressOwner());
    readSimpleCollection(xml, *model.TimeBlocks(), QStringLiteral("TimeBlocks"), TimeBlockFields);
    // Views go into the target's view collection, not into the chart model.
    readViews(xml, target.mp_oViews());
}
