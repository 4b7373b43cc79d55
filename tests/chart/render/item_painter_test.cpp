/*
 * Drives clsItemPainter through the ItemTest fixture. Each test sets up style "S" (appearance,
 * pattern, colours, borders, pictures, captions), draws one ItemBox clipped as the frame would,
 * then probes pixels, the errors raised as TavoraError events, or the messages held by the dialog
 * recorder. Captions adds a flat white style with black text, so every non-white pixel is caption
 * ink, and measures the columns that ink spans. The last test checks findStyle, which returns null
 * instead of reporting.
 */
#include "item_fixture.h"

#include "model/image_list.h"
#include "render/text_placement.h"

#include <QTemporaryDir>

using namespace korvane::test;

namespace {

class ItemPainter : public ItemTest
{
protected:
    // The fill or hatch lines are blue; in the hatch tests the pixels between lines stay white.
    void flat(GRE_BACKGROUNDPATTERN pattern)
    {
        style->setAppearance(SA_FLAT);
        style->setBackgroundPattern(pattern);
        style->setBackColor(Blue);
    }
};

QImage solidPicture(int w, int h, QRgb rgb)
{
    // RGB32 has no alpha channel, so every pixel of the picture is opaque.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(rgb);
    return image;
}

} // namespace

TEST_F(ItemPainter, FlatBarIsFilledAndOutlinedAtItsEdges)
{
    flat(FP_SOLID);
    style->setBorderStyle(SBR_SINGLE);
    style->setBorderColor(Red);
    // The box's edges belong to the outline: columns 20 and 80 and rows 10 and 30 are border,
    // while column 81 is outside.
    draw(boxInStyle(20, 10, 80, 30));
    EXPECT_EQ(at(50, 20), rgbOf(Blue));
    EXPECT_EQ(at(20, 20), rgbOf(Red));
    EXPECT_EQ(at(80, 20), rgbOf(Red));
    EXPECT_EQ(at(50, 10), rgbOf(Red));
    EXPECT_EQ(at(50, 30), rgbOf(Red));
    EXPECT_EQ(at(81, 20), rgbOf(White));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ItemPainter, HatchLeavesTheBackgroundBetweenItsLines)
{
    flat(FP_VERTICALLINE);
    style->setHatchFactor(5);
    draw(boxInStyle(20, 10, 80, 30));
    // Vertical lines every 5 pixels from the box's left, none on the left edge itself.
    EXPECT_EQ(at(25, 20), rgbOf(Blue));
    EXPECT_EQ(at(30, 20), rgbOf(Blue));
    EXPECT_EQ(at(27, 20), rgbOf(White));
    EXPECT_EQ(at(20, 20), rgbOf(White));
}

TEST_F(ItemPainter, GradientRunsFromStartToEndColour)
{
    flat(FP_GRADIENT);
    style->setStartGradientColor(Black);
    style->setEndGradientColor(White);
    style->setGradientFillMode(GDT_HORIZONTAL);
    // With the box running from column 0 to 255, column x's expected grey equals x, as in
    // GradientFill's own test.
    draw(boxInStyle(0, 10, 255, 30));
    EXPECT_EQ(at(0, 20), rgbOf(Black));
    EXPECT_EQ(at(128, 20), qRgb(128, 128, 128) & 0xFFFFFF);
    EXPECT_EQ(at(200, 20), qRgb(200, 200, 200) & 0xFFFFFF);
}

TEST_F(ItemPainter, RaisedDefaultStyleDrawsAWhiteTopEdge)
{
    // Key "0" selects the default style. It is expected to draw a white top edge, a 0x404040
    // bottom edge and 0x808080 just inside the right edge, the same colours the lines tests expect
    // for a raised normal edge.
    draw(boxInStyle(20, 10, 80, 30, QStringLiteral("0")));
    EXPECT_EQ(at(50, 10), rgbOf(White));
    EXPECT_EQ(at(50, 30), 0x404040u);
    EXPECT_EQ(at(79, 20), 0x808080u);
    EXPECT_TRUE(errors.empty());
}

// Unknown styles draw nothing and report under the routine.
TEST_F(ItemPainter, StyleKeysOutsideTheStylesAreReported)
{
    const struct {
        const char *key;
        long number;
    } cases[] = {{"2", 50238}, {"-1", 50238}, {"Missing", 50239}};
    for (const auto &c : cases) {
        errors.clear();
        draw(boxInStyle(20, 10, 80, 30, QString::fromLatin1(c.key)));
        ASSERT_EQ(errors.size(), 1u) << c.key;
        EXPECT_EQ(errors[0].number, c.number) << c.key;
        EXPECT_EQ(errors[0].source, QStringLiteral("KorvaneGanttControl.mp_DrawItem"));
    }
    // The surface is never cleared between the three cases, so this checks that none of them drew
    // anything.
    EXPECT_TRUE(pixelsOtherThan(White).empty());
}

TEST_F(ItemPainter, CellIsFilledWithABottomLine)
{
    style->setAppearance(SA_CELL);
    style->setBackColor(Blue);
    style->setBorderColor(Red);
    draw(boxInStyle(20, 10, 80, 30));
    EXPECT_EQ(at(50, 20), rgbOf(Blue));
    // The cell's bottom line lies on the box's bottom row, 30.
    EXPECT_EQ(at(50, 30), rgbOf(Red));
}

TEST_F(ItemPainter, EndShapeReachesPastTheBoxWithinTheTimeLine)
{
    flat(FP_SOLID);
    style->setEndShapeIndex(FT_SQUARE);
    style->setEndFillColor(Red);
    style->setEndBorderColor(Red);
    draw(boxInStyle(20, 10, 80, 30));
    // Column 83 is beyond the box's right edge at 80. It is still inside the painter's time line,
    // which the fixture sets to columns 0 to Width − 1.
    EXPECT_EQ(at(83, 20), rgbOf(Red));
}

TEST_F(ItemPainter, SelectionRectangleIsInsetByItsOffsets)
{
    flat(FP_SOLID);
    style->setBackColor(White);
    ItemBox box = boxInStyle(20, 10, 80, 30);
    box.selected = true;
    draw(box);
    const PixelSet marked = pixelsOtherThan(White);
    ASSERT_FALSE(marked.empty());
    for (const auto &[x, y] : marked) {
        // With an inset of 3 on each side of box 20–80 by 10–30, marks must stay within x 23–77
        // and y 13–27.
        EXPECT_GE(x, 23);
        EXPECT_LE(x, 77);
        EXPECT_GE(y, 13);
        EXPECT_LE(y, 27);
    }
}

class Captions : public ItemPainter
{
protected:
    Captions()
    {
        flat(FP_SOLID);
        style->setBackColor(White);
        style->setForeColor(Black);
    }

    [[nodiscard]] std::pair<int, int> inkColumns()
    {
        const PixelSet ink = pixelsOtherThan(White);
        // The starting values are past every column and before any, so a surface with no ink
        // yields lo > hi. Callers assert against that.
        int lo = Width;
        int hi = -1;
        for (const auto &[x, y] : ink) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        return {lo, hi};
    }
};

TEST_F(Captions, WideCaptionIsLeftOutUnlessClipped)
{
    ItemBox box = boxInStyle(20, 10, 40, 30);
    box.caption = QStringLiteral("A caption far wider than its box");
    // Without clipping, a caption wider than its box is not drawn at all. With clipping, its ink
    // must stay within columns 20 to 39.
    style->setClipCaption(false);
    draw(box);
    EXPECT_TRUE(pixelsOtherThan(White).empty());

    style->setClipCaption(true);
    draw(box);
    const auto [lo, hi] = inkColumns();
    ASSERT_LE(lo, hi);
    EXPECT_GE(lo, 20);
    EXPECT_LT(hi, 40);
}

// A clipped caption wider than its box is drawn as its beginning and an ellipsis, at every
// alignment and in both placements, instead of being cut to the box where it stands (a centred
// one lost both its ends); the same box with the shortened text gives the same pixels.
TEST_F(Captions, CaptionWiderThanItsBoxShowsItsBeginningAndAnEllipsis)
{
    const QString caption = QStringLiteral("Miller - Golf VI service and brakes");
    const QFont font = chartFont(style->Font(), ctl.logicalDpiY());
    // The width passed is the box's 100 − 20. Each alignment must draw exactly what the box draws
    // with this shortened text.
    const QString fitted = fittedLine(caption, font, 100 - 20);
    ASSERT_TRUE(fitted.startsWith(QStringLiteral("Mill")));
    ASSERT_TRUE(fitted.endsWith(QChar(0x2026)));
    const struct {
        const char *what;
        GRE_HORIZONTALALIGNMENT alignment;
        E_CAPTIONPLACEMENT placement;
        long flags;
    } cases[] = {
        {"left", HAL_LEFT, SCP_OBJECTEXTENTSPLACEMENT, 0},
        {"centred", HAL_CENTER, SCP_OBJECTEXTENTSPLACEMENT, 0},
        {"right", HAL_RIGHT, SCP_OBJECTEXTENTSPLACEMENT, 0},
        {"offset, centred", HAL_CENTER, SCP_OFFSETPLACEMENT,
         DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX},
    };
    for (const auto &c : cases) {
        style->setCaptionAlignmentHorizontal(c.alignment);
        style->setCaptionPlacement(c.placement);
        style->setCaptionFlags(c.flags);
        ItemBox box = boxInStyle(20, 10, 100, 30);
        box.caption = caption;
        clear(White);
        draw(box);
        // The image is copied before the redraw, so the comparison sees the first drawing and not
        // the second.
        const QImage drawn = ctl.mp_oWindowImage().copy();
        box.caption = fitted;
        clear(White);
        draw(box);
        EXPECT_EQ(drawn, ctl.mp_oWindowImage()) << c.what;
    }

    // A caption that fits keeps every character.
    EXPECT_EQ(fittedLine(QStringLiteral("Oil"), font, 80),
              QStringLiteral("Oil"));
}

TEST_F(Captions, CentredCaptionFollowsTheVisiblePart)
{
    style->setDrawCaptionInVisibleArea(true);
    // The box reaches left of the surface. Its trims mark 0–100 as the visible part, and draw()
    // clips to them. A caption centred in the visible part should have its ink near column 50
    // rather than near 0, the middle of the full box.
    ItemBox box = boxInStyle(-100, 10, 100, 30);
    box.leftTrim = 0;
    box.rightTrim = 100;
    box.caption = QStringLiteral("X");
    draw(box);
    const auto [lo, hi] = inkColumns();
    ASSERT_LE(lo, hi);
    EXPECT_NEAR((lo + hi) / 2.0, 50.0, 3.0);
}

TEST_F(ItemPainter, GraphicalBoxNarrowerThanTwoMiddlePicturesShowsOnlyTheMiddle)
{
    auto *list = new clsImageList(&ctl);
    list->Add(solidPicture(10, 20, qRgb(255, 0, 0)));
    list->Add(solidPicture(10, 20, qRgb(0, 255, 0)));
    list->Add(solidPicture(10, 20, qRgb(0, 0, 255)));
    style->setImageList(list);
    style->setAppearance(SA_GRAPHICAL);
    // Indices 1, 2 and 3 select the red, green and blue pictures, so picture indices here count
    // from 1.
    style->setStartPictureIndex(1);
    style->setMiddlePictureIndex(2);
    style->setEndPictureIndex(3);
    style->setUseMask(false);

    // The box is 20 pixels wide, narrower than two 10-pixel middle pictures. Only green is
    // expected, from column 20 through 39.
    draw(boxInStyle(20, 10, 40, 30));
    EXPECT_EQ(at(20, 15), 0x00FF00u);
    EXPECT_EQ(at(39, 15), 0x00FF00u);

    // The box is 50 pixels wide: the red start picture is at the left edge, green is in the
    // middle, and the blue end picture reaches the last column, 149.
    draw(boxInStyle(100, 10, 150, 30));
    EXPECT_EQ(at(100, 15), 0xFF0000u);
    EXPECT_EQ(at(125, 15), 0x00FF00u);
    EXPECT_EQ(at(149, 15), 0x0000FFu);
}

TEST_F(ItemPainter, PictureIndexOutsideTheImageListIsReportedUnderTheSurface)
{
    auto *list = new clsImageList(&ctl);
    list->Add(solidPicture(4, 4, qRgb(255, 0, 0)));
    style->setImageList(list);
    ItemBox box = boxInStyle(20, 10, 80, 30);
    // The list holds a single image, and index 2 is expected to raise one error reported under the
    // graphics routine rather than the item painter.
    box.pictureIndex = 2;
    draw(box);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, 50245);
    EXPECT_EQ(errors[0].source, QStringLiteral("clsGraphics.DrawPicture"));
}

TEST_F(Captions, MissingPictureFileIsToldOnceAndTheCaptionStillShows)
{
    QTemporaryDir dir;
    ItemBox box = boxInStyle(20, 10, 80, 30);
    box.picture = dir.filePath(QStringLiteral("missing.png"));
    box.caption = QStringLiteral("X");
    draw(box);
    // The box is drawn twice, yet the recorder must hold a single message.
    draw(box);
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_EQ(dialogRecorder().messages[0].text, QStringLiteral("Unable to load the picture file ") + box.picture);
    EXPECT_EQ(dialogRecorder().messages[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(pixelsOtherThan(White).empty());
}

TEST_F(ItemPainter, PictureFileIsPlacedInTheBox)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("red.png"));
    ASSERT_TRUE(solidPicture(6, 6, qRgb(255, 0, 0)).save(path));
    style->setAppearance(SA_FLAT);
    style->setBackColor(White);
    style->setPictureAlignmentHorizontal(HAL_LEFT);
    // Left alignment with a 3-pixel margin puts the 6-pixel picture in columns 23 to 28, so
    // columns 22 and 29 stay white.
    style->setPictureXMargin(3);
    ItemBox box = boxInStyle(20, 10, 80, 30);
    box.picture = path;
    draw(box);
    EXPECT_EQ(at(23, 20), 0xFF0000u);
    EXPECT_EQ(at(22, 20), rgbOf(White));
    EXPECT_EQ(at(29, 20), rgbOf(White));
    EXPECT_TRUE(dialogRecorder().messages.empty());
}

// The layout's quiet lookup: positions, keys without regard to case, "0" the default style.
TEST_F(ItemPainter, FindStyleLooksUpWithoutReporting)
{
    clsStyles &styles = *ctl.Styles();
    const struct {
        const char *key;
        const clsStyle *expected;
    } cases[] = {{"0", styles.mp_oDefaultStyle().get()}, {"1", style.get()}, {"S", style.get()},
                 {"s", style.get()}, {"2", nullptr}, {"1.5", nullptr}, {"X", nullptr}};
    for (const auto &c : cases)
        EXPECT_EQ(findStyle(styles, QString::fromLatin1(c.key)).get(), c.expected) << c.key;
    EXPECT_TRUE(errors.empty());
}
