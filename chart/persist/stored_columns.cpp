/*
 * Describes, for each kind of timetable object, the columns it is stored in. Each column has a
 * name, a way to bind the property to a statement, a way to read it back as a QVariant, and ways
 * to set it on an object from a QVariant or straight from a row. The column template builds these
 * from a getter and setter pair and chooses the conversion by the getter's return type through
 * Encoding. Each table's list is built once in a function-local static and returned by reference,
 * and ganttItemTextSlots is derived from the Gantt item list in that same order.
 */
#include "persist/stored_columns.h"

#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/time_blocks.h"
#include "persist/stored_values.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace {

// The value kinds of the tables: texts, integers and enumerations, booleans, colours (signed
// 32-bit) and dates ("YYYYMMDDHHmmSS"). DateTime is the only double a stored getter returns.
template <typename V>
struct Encoding {
    // Dates are bound as their stored text and colours as the signed value colorValue gives. Every
    // other type that is neither text nor bool, enumerations included, goes through qint64.
    static void bind(iRowValues &statement, int position, const V &value)
    {
        // QString and bool reach the statement's own bind overloads directly.
        if constexpr (std::is_same_v<V, QString>)
            statement.bind(position, value);
        else if constexpr (std::is_same_v<V, bool>)
            statement.bind(position, value);
        else if constexpr (std::is_same_v<V, DateTime>)
            statement.bind(position, StoredValue::dateText(value));
        else if constexpr (std::is_same_v<V, OLE_COLOR>)
            statement.bind(position, StoredValue::colorValue(value));
        else
            statement.bind(position, static_cast<qint64>(value));
    }

    // Mirrors bind: a date is parsed from the column's UTF-8 text, a colour is rebuilt from its
    // signed integer, and any other value is cast from the integer to V.
    static V read(const iStoredRow &row, int column)
    {
        if constexpr (std::is_same_v<V, QString>)
            return row.text(column);
        else if constexpr (std::is_same_v<V, bool>)
            return row.boolean(column);
        else if constexpr (std::is_same_v<V, DateTime>)
            return StoredValue::dateFromUtf8(row.utf8(column));
        else if constexpr (std::is_same_v<V, OLE_COLOR>)
            return StoredValue::colorFromValue(row.integer(column));
        else
            return static_cast<V>(row.integer(column));
    }

    // Gives the stored value as a QVariant that value() turns back into V. Texts, booleans and
    // dates come as read, a DateTime as a double. Colours come as uint, and every other type as
    // the raw qlonglong, before any cast to V.
    static QVariant fetch(const iStoredRow &row, int column)
    {
        if constexpr (std::is_same_v<V, QString> || std::is_same_v<V, bool> || std::is_same_v<V, DateTime>)
            return read(row, column);
        else if constexpr (std::is_same_v<V, OLE_COLOR>)
            return QVariant::fromValue<uint>(read(row, column));
        else
            return QVariant::fromValue<qlonglong>(row.integer(column));
    }

    // The QVariant counterpart of fetch. A QVariant of another type is converted by Qt's usual
    // rules, so a text that is not a number gives 0.
    static V value(const QVariant &stored)
    {
        if constexpr (std::is_same_v<V, QString>)
            return stored.toString();
        else if constexpr (std::is_same_v<V, bool>)
            return stored.toBool();
        else if constexpr (std::is_same_v<V, DateTime>)
            return stored.toDouble();
        else if constexpr (std::is_same_v<V, OLE_COLOR>)
            return stored.toUInt();
        else
            return static_cast<V>(stored.toLongLong());
    }
};

// A column carrying the property read by `Get` and written by `Set`.
template <typename T, auto Get, auto Set>
StoredColumn<T> column(const char *name)
{
    using V = std::decay_t<decltype((std::declval<const T &>().*Get)())>;
    // V is the getter's return type with references and const removed, so a getter that returns
    // const QString & still selects the text encoding. The four lambdas capture nothing, so all
    // their state comes from the template arguments.
    return {QString::fromLatin1(name),
            [](const T &object, iRowValues &statement, int position) {
                Encoding<V>::bind(statement, position, (object.*Get)());
            },
            [](const iStoredRow &row, int c) { return Encoding<V>::fetch(row, c); },
            [](T &object, const QVariant &value) { (object.*Set)(Encoding<V>::value(value)); },
            [](T &object, const iStoredRow &row, int c) { (object.*Set)(Encoding<V>::read(row, c)); }};
}

// The style's font is spread over five columns; each reads back into a copy of the font.
template <typename V, V (*Get)(const QFont &), void (*Set)(QFont &, const V &)>
StoredColumn<clsStyle> fontColumn(const char *name)
{
    return {QString::fromLatin1(name),
            [](const clsStyle &style, iRowValues &statement, int position) {
                // The whole font is read on every bind, but only the one property that Get picks
                // is stored.
                Encoding<V>::bind(statement, position, Get(style.Font()));
            },
            [](const iStoredRow &row, int c) { return Encoding<V>::fetch(row, c); },
            [](clsStyle &style, const QVariant &value) {
                // The font is copied, changed in one property and set back whole, so loading the
                // five font columns in any order keeps the values the others set.
                QFont font = style.Font();
                Set(font, Encoding<V>::value(value));
                style.setFont(font);
            },
            [](clsStyle &style, const iStoredRow &row, int c) {
                QFont font = style.Font();
                Set(font, Encoding<V>::read(row, c));
                style.setFont(font);
            }};
}

// A caption alignment is one of three values; anything else, as the empty columns of files
// written before the alignments were stored or a value missing from a legacy import, is written
// and read as the centre.
template <typename V, V Centre>
V validAlignment(qlonglong value)
{
    // Example: 2 stays V(2); 0, which is how an empty column reads, becomes Centre, and so does 7.
    return value >= 1 && value <= 3 ? V(value) : Centre;
}

template <typename V, V (clsStyle::*Get)() const, void (clsStyle::*Set)(V), V Centre>
StoredColumn<clsStyle> alignmentColumn(const char *name)
{
    // Starting from a plain column keeps fetch returning the raw stored integer. bind, apply and
    // load are then replaced, so both writing and reading pass through validAlignment and a bad
    // value in a file loads as the centre.
    StoredColumn<clsStyle> stored = column<clsStyle, Get, Set>(name);
    stored.bind = [](const clsStyle &style, iRowValues &statement, int position) {
        // A style that holds an invalid alignment is written as the centre, so the file never
        // stores one.
        statement.bind(position, static_cast<qint64>(validAlignment<V, Centre>((style.*Get)())));
    };
    stored.apply = [](clsStyle &style, const QVariant &value) {
        (style.*Set)(validAlignment<V, Centre>(value.toLongLong()));
    };
    stored.load = [](clsStyle &style, const iStoredRow &row, int c) {
        (style.*Set)(validAlignment<V, Centre>(row.integer(c)));
    };
    return stored;
}

QString fontName(const QFont &font) { return font.family(); }
void setFontName(QFont &font, const QString &name)
{
    // An empty stored name keeps the font's current family instead of clearing it.
    if (!name.isEmpty())
        font.setFamily(name);
}
bool fontBold(const QFont &font) { return font.bold(); }
// The bool setters take const bool & to fit fontColumn's Set parameter, which passes V by const
// reference.
void setFontBold(QFont &font, const bool &value) { font.setBold(value); }
bool fontItalic(const QFont &font) { return font.italic(); }
void setFontItalic(QFont &font, const bool &value) { font.setItalic(value); }
bool fontUnderline(const QFont &font) { return font.underline(); }
void setFontUnderline(QFont &font, const bool &value) { font.setUnderline(value); }

// Sizes are points to four decimal places; a size of 0 keeps the font's own size.
void setFontSize(clsStyle &style, double size)
{
    // A stored 0, which is how NULL reads, or a negative size leaves the font unchanged.
    if (size <= 0)
        return;
    QFont font = style.Font();
    font.setPointSizeF(size);
    style.setFont(font);
}

StoredColumn<clsStyle> fontSizeColumn()
{
    // FontSize needs its own builder rather than fontColumn: on writing the size goes through
    // fontSizeValue, and on reading it goes through setFontSize's zero check rather than through
    // Encoding.
    return {QStringLiteral("FontSize"),
            [](const clsStyle &style, iRowValues &statement, int position) {
                statement.bind(position, StoredValue::fontSizeValue(style.Font().pointSizeF()));
            },
            [](const iStoredRow &row, int c) { return QVariant(row.real(c)); },
            [](clsStyle &style, const QVariant &value) { setFontSize(style, value.toDouble()); },
            [](clsStyle &style, const iStoredRow &row, int c) { setFontSize(style, row.real(c)); }};
}

} // namespace

const std::vector<StoredColumn<clsRowHeading>> &rowHeadingColumns()
{
    using T = clsRowHeading;
    // Built on the first call and shared by every later call; callers see the columns in the order
    // of this list.
    static const std::vector<StoredColumn<T>> columns{
        column<T, &T::Caption, &T::setCaption>("Caption"),
        column<T, &T::PictureIndex, &T::setPictureIndex>("PictureIndex"),
        column<T, &T::Picture, &T::setPicture>("Picture"),
        column<T, &T::StyleIndex, &T::setStyleIndex>("StyleIndex"),
        column<T, &T::Width, &T::setWidth>("Width"),
    };
    return columns;
}

const std::vector<StoredColumn<clsRow>> &rowColumns()
{
    using T = clsRow;
    // Each entry's encoding follows its getter's return type, so changing the type of a property
    // of clsRow changes how its column is stored.
    static const std::vector<StoredColumn<T>> columns{
        column<T, &T::Caption, &T::setCaption>("Caption"),
        column<T, &T::GanttItemContainer, &T::setGanttItemContainer>("GanttItemContainer"),
        column<T, &T::Key, &T::setKey>("Key"),
        column<T, &T::MergeRowValues, &T::setMergeRowValues>("MergeRowValues"),
        column<T, &T::PictureIndex, &T::setPictureIndex>("PictureIndex"),
        column<T, &T::StyleIndex, &T::setStyleIndex>("StyleIndex"),
        column<T, &T::Tag, &T::setTag>("Tag"),
        column<T, &T::Picture, &T::setPicture>("Picture"),
        column<T, &T::Height, &T::setHeight>("Height"),
    };
    return columns;
}

const std::vector<StoredColumn<clsLayer>> &layerColumns()
{
    using T = clsLayer;
    // Layers keep only their visibility, key and tag.
    static const std::vector<StoredColumn<T>> columns{
        column<T, &T::Visible, &T::setVisible>("Visible"),
        column<T, &T::Key, &T::setKey>("Key"),
        column<T, &T::Tag, &T::setTag>("Tag"),
    };
    return columns;
}

const std::vector<StoredColumn<clsStyle>> &styleColumns()
{
    using T = clsStyle;
    // The five font columns come first. The stored name CaptionsFlag differs from the property
    // name CaptionFlags, and the string is what names the column.
    static const std::vector<StoredColumn<T>> columns{
        fontColumn<QString, fontName, setFontName>("FontName"),
        fontSizeColumn(),
        fontColumn<bool, fontBold, setFontBold>("FontBold"),
        fontColumn<bool, fontItalic, setFontItalic>("FontItalic"),
        fontColumn<bool, fontUnderline, setFontUnderline>("FontUnderline"),
        column<T, &T::CaptionFlags, &T::setCaptionFlags>("CaptionsFlag"),
        column<T, &T::BackColor, &T::setBackColor>("BackColor"),
        column<T, &T::ForeColor, &T::setForeColor>("ForeColor"),
        column<T, &T::BorderColor, &T::setBorderColor>("BorderColor"),
        column<T, &T::StartFillColor, &T::setStartFillColor>("StartFillColor"),
        column<T, &T::StartBorderColor, &T::setStartBorderColor>("StartBorderColor"),
        column<T, &T::EndFillColor, &T::setEndFillColor>("EndFillColor"),
        column<T, &T::EndBorderColor, &T::setEndBorderColor>("EndBorderColor"),
        column<T, &T::StartGradientColor, &T::setStartGradientColor>("StartGradientColor"),
        column<T, &T::EndGradientColor, &T::setEndGradientColor>("EndGradientColor"),
        column<T, &T::Appearance, &T::setAppearance>("Appearance"),
        column<T, &T::BorderStyle, &T::setBorderStyle>("BorderStyle"),
        alignmentColumn<GRE_HORIZONTALALIGNMENT, &T::CaptionAlignmentHorizontal,
                        &T::setCaptionAlignmentHorizontal, HAL_CENTER>("CaptionAlignmentHorizontal"),
        alignmentColumn<GRE_VERTICALALIGNMENT, &T::CaptionAlignmentVertical,
                        &T::setCaptionAlignmentVertical, VAL_CENTER>("CaptionAlignmentVertical"),
        column<T, &T::CaptionPlacement, &T::setCaptionPlacement>("CaptionPlacement"),
        column<T, &T::PictureAlignmentHorizontal, &T::setPictureAlignmentHorizontal>("PictureAlignmentHorizontal"),
        column<T, &T::PictureAlignmentVertical, &T::setPictureAlignmentVertical>("PictureAlignmentVertical"),
        column<T, &T::Placement, &T::setPlacement>("Placement"),
        column<T, &T::BackgroundPattern, &T::setBackgroundPattern>("BackgroundPattern"),
        column<T, &T::StartShapeIndex, &T::setStartShapeIndex>("StartShapeIndex"),
        column<T, &T::EndShapeIndex, &T::setEndShapeIndex>("EndShapeIndex"),
        column<T, &T::CaptionVisible, &T::setCaptionVisible>("CaptionVisible"),
        column<T, &T::ClipCaption, &T::setClipCaption>("ClipCaption"),
        column<T, &T::UseMask, &T::setUseMask>("UseMask"),
        column<T, &T::SelectionRectangleVisible, &T::setSelectionRectangleVisible>("SelectionRectangleVisible"),
        column<T, &T::DrawCaptionInVisibleArea, &T::setDrawCaptionInVisibleArea>("DrawCaptionInVisibleArea"),
        column<T, &T::Fixed, &T::setFixed>("Fixed"),
        column<T, &T::Key, &T::setKey>("Key"),
        column<T, &T::StartPicture, &T::setStartPicture>("StartPicture"),
        column<T, &T::MiddlePicture, &T::setMiddlePicture>("MiddlePicture"),
        column<T, &T::EndPicture, &T::setEndPicture>("EndPicture"),
        column<T, &T::Tag, &T::setTag>("Tag"),
        column<T, &T::OffsetTop, &T::setOffsetTop>("OffsetTop"),
        column<T, &T::OffsetBottom, &T::setOffsetBottom>("OffsetBottom"),
        column<T, &T::PictureXMargin, &T::setPictureXMargin>("PictureXMargin"),
        column<T, &T::PictureYMargin, &T::setPictureYMargin>("PictureYMargin"),
        column<T, &T::CaptionXMargin, &T::setCaptionXMargin>("CaptionXMargin"),
        column<T, &T::CaptionYMargin, &T::setCaptionYMargin>("CaptionYMargin"),
        column<T, &T::SelectionRectangleOffsetTop, &T::setSelectionRectangleOffsetTop>("SelectionRectangleOffsetTop"),
        column<T, &T::SelectionRectangleOffsetRight, &T::setSelectionRectangleOffsetRight>("SelectionRectangleOffsetRight"),
        column<T, &T::SelectionRectangleOffsetLeft, &T::setSelectionRectangleOffsetLeft>("SelectionRectangleOffsetLeft"),
        column<T, &T::SelectionRectangleOffsetBottom, &T::setSelectionRectangleOffsetBottom>("SelectionRectangleOffsetBottom"),
        column<T, &T::CaptionOffsetTop, &T::setCaptionOffsetTop>("CaptionOffsetTop"),
        column<T, &T::CaptionOffsetRight, &T::setCaptionOffsetRight>("CaptionOffsetRight"),
        column<T, &T::CaptionOffsetLeft, &T::setCaptionOffsetLeft>("CaptionOffsetLeft"),
        column<T, &T::CaptionOffsetBottom, &T::setCaptionOffsetBottom>("CaptionOffsetBottom"),
        column<T, &T::StartPictureIndex, &T::setStartPictureIndex>("StartPictureIndex"),
        column<T, &T::MiddlePictureIndex, &T::setMiddlePictureIndex>("MiddlePictureIndex"),
        column<T, &T::EndPictureIndex, &T::setEndPictureIndex>("EndPictureIndex"),
        column<T, &T::LineStyle, &T::setLineStyle>("LineStyle"),
        column<T, &T::LineWidth, &T::setLineWidth>("LineWidth"),
        column<T, &T::PredecessorStyle, &T::setPredecessorStyle>("PredecessorStyle"),
        column<T, &T::ArrowHeads, &T::setArrowHeads>("ArrowHeads"),
        column<T, &T::ArrowSize, &T::setArrowSize>("ArrowSize"),
        column<T, &T::HatchFactor, &T::setHatchFactor>("HatchFactor"),
        column<T, &T::GradientFillMode, &T::setGradientFillMode>("GradientFillMode"),
        column<T, &T::Usage, &T::setUsage>("Usage"),
    };
    return columns;
}

const std::vector<StoredColumn<clsGanttItem>> &ganttItemColumns()
{
    using T = clsGanttItem;
    // Key is set through mp_SetKeyRaw. StartDate and EndDate use the date encoding, and these are
    // the two columns on which the SQLite storage's selectItems filters.
    static const std::vector<StoredColumn<T>> columns{
        column<T, &T::Caption, &T::setCaption>("Caption"),
        column<T, &T::Text, &T::setText>("Text"),
        column<T, &T::SeriesID, &T::setSeriesID>("SeriesID"),
        column<T, &T::StartDate, &T::setStartDate>("StartDate"),
        column<T, &T::EndDate, &T::setEndDate>("EndDate"),
        column<T, &T::LayerIndex, &T::setLayerIndex>("LayerIndex"),
        column<T, &T::PictureIndex, &T::setPictureIndex>("PictureIndex"),
        column<T, &T::RowKey, &T::setRowKey>("RowKey"),
        column<T, &T::Key, &T::mp_SetKeyRaw>("Key"),
        column<T, &T::StyleIndex, &T::setStyleIndex>("StyleIndex"),
        column<T, &T::Tag, &T::setTag>("Tag"),
        column<T, &T::Picture, &T::setPicture>("Picture"),
        column<T, &T::TaskAttributes, &T::setTaskAttributes>("TaskAttributes"),
        column<T, &T::AllowedMovement, &T::setAllowedMovement>("AllowedMovement"),
        column<T, &T::AllowStretchRight, &T::setAllowStretchRight>("AllowStretchRight"),
        column<T, &T::AllowStretchLeft, &T::setAllowStretchLeft>("AllowStretchLeft"),
        column<T, &T::PhotoFile, &T::setPhotoFile>("PhotoFile"),
    };
    return columns;
}

const std::vector<int> &ganttItemTextSlots()
{
    using T = clsGanttItem;
    // Maps each position of ganttItemColumns() to the clsGanttItem text slot of the same name, or
    // to -1 for a column with no slot. It is built once and keeps the columns' order.
    static const std::vector<int> textSlots = [] {
        const std::vector<std::pair<QString, T::ReadTextSlot>> kept{
            {QStringLiteral("Caption"), T::CaptionAsRead}, {QStringLiteral("Text"), T::TextAsRead},
            {QStringLiteral("SeriesID"), T::SeriesIDAsRead}, {QStringLiteral("Tag"), T::TagAsRead},
            {QStringLiteral("Picture"), T::PictureAsRead}, {QStringLiteral("PhotoFile"), T::PhotoFileAsRead},
            {QStringLiteral("Key"), T::KeyAsRead},
        };
        std::vector<int> found;
        // Example: position 0 (Caption) gives CaptionAsRead, position 3 (StartDate) gives -1, and
        // position 8 (Key) gives KeyAsRead.
        for (const auto &column : ganttItemColumns()) {
            const auto match = std::find_if(kept.begin(), kept.end(),
                                            [&](const auto &entry) { return entry.first == column.name; });
            // Matching uses the exact column name, so renaming a column in ganttItemColumns
            // without changing kept here turns its slot into -1.
            found.push_back(match == kept.end() ? -1 : int(match->second));
        }
        return found;
    }();
    return textSlots;
}

void setGanttItemText(clsGanttItem &item, int slot, const QString &text)
{
    // Sets the property that a text slot stands for, through the same setters the columns use.
    switch (slot) {
    case clsGanttItem::CaptionAsRead:
        item.setCaption(text);
        break;
    case clsGanttItem::TextAsRead:
        item.setText(text);
        break;
    case clsGanttItem::SeriesIDAsRead:
        item.setSeriesID(text);
        break;
    case clsGanttItem::TagAsRead:
        item.setTag(text);
        break;
    case clsGanttItem::PictureAsRead:
        item.setPicture(text);
        break;
    case clsGanttItem::PhotoFileAsRead:
        item.setPhotoFile(text);
        break;
    case clsGanttItem::KeyAsRead:
        item.mp_SetKeyRaw(text);
        break;
    // Any other slot, -1 included, sets nothing.
    default:
        break;
    }
}

const std::vector<StoredColumn<clsTimeBlock>> &timeBlockColumns()
{
    using T = clsTimeBlock;
    // Dates use the same text encoding as the Gantt items' dates.
    static const std::vector<StoredColumn<T>> columns{
        column<T, &T::StartDate, &T::setStartDate>("StartDate"),
        column<T, &T::EndDate, &T::setEndDate>("EndDate"),
        column<T, &T::Key, &T::setKey>("Key"),
        column<T, &T::Tag, &T::setTag>("Tag"),
        column<T, &T::StyleIndex, &T::setStyleIndex>("StyleIndex"),
    };
    return columns;
}
