/*
 * Paints one styled chart box through clsGraphics. mp_DrawItem resolves the style, then draws the
 * body, the box's own picture, the caption and the selection frame in that order, so each later
 * layer lands over the earlier ones. Each step throws ChartError on a bad style, picture or index.
 * mp_DrawItem catches it and reports it through the control, and the layers not yet drawn are then
 * left out. The time-line left edge and right margin given to the constructor bound the clip for
 * end shapes.
 */
#include "render/item_painter.h"

#include "control/tavora_chart_ctl.h"
#include "model/image_list.h"
#include "model/numeric_text.h"
#include "model/styles.h"
#include "prompts/dialogs.h"
#include "render/colors.h"
#include "render/graphics.h"
#include "render/picture_files.h"
#include "render/text_placement.h"

#include <QFileInfo>

namespace {

// The source reported for any error thrown without its own source.
const QString DrawItemSource = QStringLiteral("KorvaneGanttControl.mp_DrawItem");
const QString DrawPictureSource = QStringLiteral("clsGraphics.DrawPicture");

// Numbers carried by each failed lookup; mp_DrawItem hands them to mp_ReportError unchanged.
constexpr long InvalidStyleIndexNumber = 50238;
constexpr long InvalidStyleKeyNumber = 50239;
constexpr long InvalidStartPictureNumber = 50241;
constexpr long InvalidMiddlePictureNumber = 50242;
constexpr long InvalidEndPictureNumber = 50243;
constexpr long InvalidPictureIndexNumber = 50245;
// The platform's numbers for a picture file that is missing or cannot be decoded.
constexpr long FileNotFoundNumber = 53;
constexpr long InvalidPictureNumber = 481;

// The style's resolved colour for a slot, turned into the OLE_COLOR form that clsGraphics calls
// take.
OLE_COLOR colour(const clsStyle &style, clsStyle::Colour which)
{
    return toOleColor(style.mp_oResolvedColor(which));
}

// Null unless the style's image list is a clsImageList. Null makes graphical pictures load from
// files and makes a nonzero picture index on a box an error.
const clsImageList *imageListOf(const clsStyle &style)
{
    return qobject_cast<const clsImageList *>(style.ImageList());
}

// The image-list entry `index`, or a ChartError carrying its own number and source.
QImage imageListEntry(const clsImageList &list, long index, long errorNumber,
                      const QString &description, const QString &source)
{
    // Entries are numbered from 1: with 3 entries, indexes 1 to 3 load and 0 or 4 throw. An empty
    // list throws for every index.
    if (index < 1 || index > list.Count())
        throw ChartError(errorNumber, description, source);
    return list.Item(index);
}

} // namespace

clsItemPainter::clsItemPainter(TavoraChartCtl &control, long timeLineAreaLeft, long rightMargin)
    : m_control(control), m_graphics(control.mp_oGraphics()), m_timeLineAreaLeft(timeLineAreaLeft),
      m_rightMargin(rightMargin)
{
}

void clsItemPainter::mp_DrawItem(const ItemBox &box)
{
    // A failure keeps the source it was raised with (the picture index check has its own).
    try {
        // A style that resolves to nothing draws nothing and reports nothing.
        const auto style = mp_oStyle(box.styleKey);
        if (!style)
            return;
        mp_DrawBody(*style, box);
        mp_DrawPicture(*style, box);
        mp_DrawCaption(*style, box);
        mp_DrawSelection(*style, box);
    } catch (const ChartError &e) {
        // Picture-index errors keep their own source; the rest were thrown with an empty one and
        // get DrawItemSource.
        m_control.mp_ReportError(e.Number, e.Description,
                                 e.Source.isEmpty() ? DrawItemSource : e.Source);
    } catch (const std::exception &e) {
        // Any other standard exception is reported as Unexpected, with its message.
        m_control.mp_ReportError(ChartErrorNumber::Unexpected, QString::fromLocal8Bit(e.what()),
                                 DrawItemSource);
    }
}

// A numeric key is a position (0 naming the built-in default style), any other text a key.
std::shared_ptr<clsStyle> clsItemPainter::mp_oStyle(const QString &styleKey)
{
    clsStyles &styles = *m_control.Styles();
    if (const auto number = readAsNumber(styleKey)) {
        // 0 names the default style, so Count itself is still valid: with 5 styles, "0" to "5"
        // pass, while "6" and "-1" throw.
        if (*number < 0 || *number > styles.Count())
            throw ChartError(InvalidStyleIndexNumber,
                             QStringLiteral("Style object element not found when preparing to draw, invalid index"));
    } else if (!styles.mp_oEngine().m_bDoesKeyExist(styleKey)) {
        throw ChartError(InvalidStyleKeyNumber,
                         QStringLiteral("Style object element not found when preparing to draw, invalid key"));
    }
    // Both forms reach the resolver as the original text.
    return styles.mp_oResolveStyle(styleKey);
}

void clsItemPainter::mp_DrawBody(const clsStyle &style, const ItemBox &box)
{
    // Appearance values outside these cases draw no body; the picture, caption and selection still
    // follow.
    switch (style.Appearance()) {
    case SA_RAISED:
    case SA_SUNKEN:
        m_graphics.DrawEdge(box.left, box.top, box.right, box.bottom,
                            colour(style, clsStyle::BackColourSlot),
                            style.Appearance() == SA_RAISED ? ET_RAISED : ET_SUNKEN, true);
        return;
    case SA_FLAT:
        mp_DrawFlatBody(style, box);
        return;
    case SA_GRAPHICAL:
        mp_DrawGraphicalBody(style, box);
        return;
    case SA_CELL:
        // The fill comes first so that the bottom border line lands on top of it.
        m_graphics.DrawLine(box.left, box.top, box.right, box.bottom, LT_FILLED,
                            colour(style, clsStyle::BackColourSlot), LDS_SOLID, 1, true);
        m_graphics.DrawLine(box.left, box.bottom, box.right, box.bottom, LT_NORMAL,
                            colour(style, clsStyle::BorderColourSlot), LDS_SOLID, 1, true);
        return;
    }
}

void clsItemPainter::mp_DrawFlatBody(const clsStyle &style, const ItemBox &box)
{
    // Any pattern other than solid or gradient goes to DrawHatch, which leaves the box unfilled
    // for values it does not know.
    switch (style.BackgroundPattern()) {
    case FP_SOLID:
        m_graphics.DrawLine(box.left, box.top, box.right, box.bottom, LT_FILLED,
                            colour(style, clsStyle::BackColourSlot), LDS_SOLID, 1, true);
        break;
    case FP_GRADIENT:
        // GradientFill draws nothing unless the mode is horizontal or vertical.
        m_graphics.GradientFill(box.left, box.top, box.right, box.bottom,
                                colour(style, clsStyle::StartGradientColourSlot),
                                colour(style, clsStyle::EndGradientColourSlot),
                                style.GradientFillMode());
        break;
    default:
        m_graphics.DrawHatch(box.left, box.top, box.right, box.bottom,
                             colour(style, clsStyle::BackColourSlot), style.BackgroundPattern(),
                             style.HatchFactor());
        break;
    }
    // The border is drawn after the fill so it stays visible, and the shapes come last over both.
    if (style.BorderStyle() == SBR_SINGLE)
        m_graphics.DrawLine(box.left, box.top, box.right, box.bottom, LT_BORDER,
                            colour(style, clsStyle::BorderColourSlot), LDS_SOLID, 1, true);
    mp_DrawShapes(style, box);
}

// The shapes may reach past the box's ends, so they are clipped to the time line's band of the
// box instead of the box itself.
void clsItemPainter::mp_DrawShapes(const clsStyle &style, const ItemBox &box)
{
    // An index of 0 means no shape at that end.
    if (style.StartShapeIndex() == 0 && style.EndShapeIndex() == 0)
        return;
    // Each shape is a square as tall as the box: top 10 and bottom 22 give a 12 by 12 figure.
    const long size = box.bottom - box.top;
    // This clip must be undone by RestorePreviousClipRegion below, or it would bound everything
    // drawn afterwards.
    m_graphics.ClipRegion(m_timeLineAreaLeft, box.top, m_rightMargin, box.bottom + 1, false);
    // The end shape is drawn before the start shape, so where the two overlap on a short box the
    // start shape lies on top.
    if (style.EndShapeIndex() != 0)
        m_graphics.DrawFigure(box.right, box.top, size, size, style.EndShapeIndex(),
                              colour(style, clsStyle::EndBorderColourSlot),
                              colour(style, clsStyle::EndFillColourSlot), LDS_SOLID);
    if (style.StartShapeIndex() != 0)
        m_graphics.DrawFigure(box.left, box.top, size, size, style.StartShapeIndex(),
                              colour(style, clsStyle::StartBorderColourSlot),
                              colour(style, clsStyle::StartFillColourSlot), LDS_SOLID);
    m_graphics.RestorePreviousClipRegion();
}

QImage clsItemPainter::mp_oGraphicalPicture(const clsStyle &style, long index, const QString &path,
                                            long errorNumber, const char *errorText)
{
    // With an image list the index chooses the entry and the path is ignored. The empty source
    // makes the report use DrawItemSource.
    if (const clsImageList *list = imageListOf(style))
        return imageListEntry(*list, index, errorNumber, QString::fromLatin1(errorText), {});
    QImage image = m_control.mp_oPictureFiles().load(path);
    // A null image is split by cause: a path that does not exist throws FileNotFoundNumber, an
    // existing file that fails to load throws InvalidPictureNumber.
    if (image.isNull()) {
        if (!QFileInfo::exists(path))
            throw ChartError(FileNotFoundNumber, QStringLiteral("File not found: ") + path);
        throw ChartError(InvalidPictureNumber, QStringLiteral("Invalid picture: ") + path);
    }
    return image;
}

// Start, middle and end pictures: the middle one tiled over the whole box, the ends at their
// own size when the box has room for both.
void clsItemPainter::mp_DrawGraphicalBody(const clsStyle &style, const ItemBox &box)
{
    // All three pictures load before anything is drawn, so a failure on any one leaves the body
    // undrawn.
    const QImage start = mp_oGraphicalPicture(style, style.StartPictureIndex(), style.StartPicture(),
                                              InvalidStartPictureNumber, "Invalid Start Picture Index");
    const QImage middle = mp_oGraphicalPicture(style, style.MiddlePictureIndex(),
                                               style.MiddlePicture(), InvalidMiddlePictureNumber,
                                               "Invalid Middle Picture Index");
    const QImage end = mp_oGraphicalPicture(style, style.EndPictureIndex(), style.EndPicture(),
                                            InvalidEndPictureNumber, "Invalid End Picture Index");
    const bool mask = style.UseMask();
    m_graphics.TilePictureHorizontal(middle, box.left, box.top, box.right, box.bottom, mask);
    // The end pictures are placed in boxes the size of the middle picture, whatever their own
    // size.
    const long w = middle.width();
    const long h = middle.height();
    // With a middle picture 8 pixels wide, a box 16 wide or less shows only the tiling, while one
    // 17 wide also gets both ends.
    if (box.right - box.left <= 2 * w)
        return;
    m_graphics.PaintPicture(start, box.left, box.top, box.left + w, box.top + h, 0, 0, mask);
    m_graphics.PaintPicture(end, box.right - w, box.top, box.right, box.top + h, 0, 0, mask);
}

// The box's own picture: an image-list entry when it has an index, else a file. A file that
// cannot be loaded is reported once per path and left out; the caption still follows.
void clsItemPainter::mp_DrawPicture(const clsStyle &style, const ItemBox &box)
{
    QImage picture;
    // A nonzero index needs an image list. An index outside 1 to Count throws the same number.
    if (box.pictureIndex != 0) {
        const clsImageList *list = imageListOf(style);
        if (!list)
            throw ChartError(InvalidPictureIndexNumber,
                             QStringLiteral("Invalid Picture Index when preparing to draw"),
                             DrawPictureSource);
        picture = imageListEntry(*list, box.pictureIndex, InvalidPictureIndexNumber,
                                 QStringLiteral("Invalid Picture Index when preparing to draw"),
                                 DrawPictureSource);
    } else if (!box.picture.isEmpty()) {
        clsPictureFiles &files = m_control.mp_oPictureFiles();
        picture = files.load(box.picture);
        if (picture.isNull()) {
            // The message appears only when markFailed returns true. Either way the box is then
            // drawn without its picture.
            if (files.markFailed(box.picture))
                activeDialogs().messageBox(&m_control, QString(),
                                           QStringLiteral("Unable to load the picture file ") + box.picture,
                                           QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok);
            return;
        }
    } else {
        return;
    }
    // DrawPicture receives the whole box and does the alignment, margins and cropping itself.
    m_graphics.DrawPicture(picture, style.PictureAlignmentHorizontal(),
                           style.PictureAlignmentVertical(), style.PictureXMargin(),
                           style.PictureYMargin(), box.left, box.top, box.right, box.bottom,
                           style.UseMask());
}

void clsItemPainter::mp_DrawCaption(const clsStyle &style, const ItemBox &box)
{
    if (!style.CaptionVisible() || box.caption.isEmpty())
        return;
    const OLE_COLOR fore = toOleColor(style.mp_oCaptionColor());
    // The box shrinks by the four offsets and the text is laid out by CaptionFlags, clipped unless
    // DT_NOCLIP is set. A box from 100 to 200 with left offset 4 and right offset 6 gives text
    // from 104 to 194.
    if (style.CaptionPlacement() == SCP_OFFSETPLACEMENT) {
        m_graphics.DrawTextEx(box.left + style.CaptionOffsetLeft(), box.top + style.CaptionOffsetTop(),
                              box.right - style.CaptionOffsetRight(),
                              box.bottom - style.CaptionOffsetBottom(), box.caption,
                              style.CaptionFlags(), fore, style.Font(),
                              !(style.CaptionFlags() & DT_NOCLIP));
        return;
    }
    // A left-aligned caption starts at the box's left plus the margin even where the box is
    // trimmed; centred and right-aligned ones follow the visible part.
    const bool visiblePart = style.DrawCaptionInVisibleArea() && box.hasTrims();
    // The trims replace the ends only when the style asks for it and the caller supplied trims.
    long x1 = visiblePart ? box.leftTrim : box.left;
    long x2 = visiblePart ? box.rightTrim : box.right;
    long y1 = box.top;
    long y2 = box.bottom;
    // For a box 0 to 300 trimmed to 50 to 120, left alignment with margin 3 gives x1 = 3 and x2 =
    // 120.
    if (style.CaptionAlignmentHorizontal() == HAL_LEFT)
        x1 = box.left + style.CaptionXMargin();
    if (style.CaptionAlignmentHorizontal() == HAL_RIGHT)
        x2 = box.right - style.CaptionXMargin();
    if (style.CaptionAlignmentVertical() == VAL_TOP)
        y1 = box.top + style.CaptionYMargin();
    if (style.CaptionAlignmentVertical() == VAL_BOTTOM)
        y2 = box.bottom - style.CaptionYMargin();
    // A clipped caption wider than its box shows its beginning; one that may not be clipped
    // is left out by the text output when it does not fit.
    const QString caption = style.ClipCaption()
                                ? fittedLine(box.caption,
                                             chartFont(style.Font(), m_control.logicalDpiY()),
                                             x2 - x1)
                                : box.caption;
    // The alignment values go through as int, and values clsGraphics does not know draw nothing.
    m_graphics.TextOutEx(x1, y1, x2, y2, caption, style.CaptionAlignmentHorizontal(),
                         style.CaptionAlignmentVertical(), fore, style.Font(), style.ClipCaption());
}

void clsItemPainter::mp_DrawSelection(const clsStyle &style, const ItemBox &box)
{
    // The frame needs both a selected box and a style that shows it. It is drawn last, over every
    // other layer.
    if (!box.selected || !style.SelectionRectangleVisible())
        return;
    // The left and top offsets move inward by adding, and the right and bottom ones by
    // subtracting.
    m_graphics.DrawFocusRectangle(box.left + style.SelectionRectangleOffsetLeft(),
                                  box.top + style.SelectionRectangleOffsetTop(),
                                  box.right - style.SelectionRectangleOffsetRight(),
                                  box.bottom - style.SelectionRectangleOffsetBottom());
}
