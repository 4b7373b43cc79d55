/*
 * Checks picture drawing on the fixture's surface. PaintPicture copies an unscaled part of a
 * picture with or without transparency, TilePictureHorizontal repeats a picture to the right,
 * clsBitmap reports a picture it cannot read, placePicture does the arithmetic that aligns or
 * crops a picture along each axis, and DrawPicture puts a picture in a box. blockPicture supplies
 * white, blue and almost-white pixels, which tell transparency and origin apart.
 */
#include "render/bitmap.h"
#include "render/picture_placement.h"
#include "support/dialog_recorder.h"
#include "surface_fixture.h"

#include <QSignalSpy>

using namespace korvane::test;

namespace {

class Pictures : public SurfaceTest {};

constexpr QRgb PictureBlue = 0x0000FF;
// This is one step of blue below pure white, so any transparency that keys on pure white must
// leave this pixel opaque.
constexpr QRgb NearWhite = 0xFFFFFE;

// A 10 × 8 picture: white, with a blue block in (3, 2)–(6, 5) and one almost-white pixel.
QImage blockPicture()
{
    QImage picture(10, 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 2; y <= 5; ++y)
        for (int x = 3; x <= 6; ++x)
            picture.setPixel(x, y, PictureBlue);
    picture.setPixel(8, 6, NearWhite);
    return picture;
}

} // namespace

// Pure white lets the red box show; any other colour, almost-white included, is opaque.
TEST_F(Pictures, TransparentPictureShowsWhatLiesBelowItsWhitePixels)
{
    g().DrawLine(0, 0, 30, 30, LT_FILLED, Red, LDS_SOLID, 1, true);
    // The target box 5–15 by 5–13 is 10 × 8, the picture's own size, so picture pixel (x, y) lands
    // at (5 + x, 5 + y). The almost-white (8, 6) therefore shows at (13, 11), and the blue block
    // covers (8, 7)–(11, 10).
    g().PaintPicture(blockPicture(), 5, 5, 15, 13, 0, 0, true);
    EXPECT_EQ(at(5, 5), rgbOf(Red));
    EXPECT_EQ(at(14, 12), rgbOf(Red));
    EXPECT_EQ(at(8, 7), PictureBlue);
    EXPECT_EQ(at(11, 10), PictureBlue);
    EXPECT_EQ(at(13, 11), NearWhite);
}

TEST_F(Pictures, OpaquePictureCoversTheBox)
{
    g().DrawLine(0, 0, 30, 30, LT_FILLED, Red, LDS_SOLID, 1, true);
    g().PaintPicture(blockPicture(), 5, 5, 15, 13, 0, 0, false);
    EXPECT_EQ(at(5, 5), rgbOf(White));
    EXPECT_EQ(at(8, 7), PictureBlue);
    // Column 15 is X2 and stays red, so the picture covers X1 up to, not including, X2.
    EXPECT_EQ(at(15, 5), rgbOf(Red));
}

TEST_F(Pictures, TransparentPartsOfAnAlphaPictureShowThrough)
{
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixel(1, 1, qRgba(0, 0, 255, 255));
    g().DrawLine(0, 0, 30, 30, LT_FILLED, Red, LDS_SOLID, 1, true);
    // Picture pixel (1, 1) lands at (11, 11). The fully transparent rest lets the red beneath
    // show, even though the surrounding pixels are not white.
    g().PaintPicture(picture, 10, 10, 14, 14, 0, 0, true);
    EXPECT_EQ(at(10, 10), rgbOf(Red));
    EXPECT_EQ(at(11, 11), PictureBlue);
}

// The (X2 − X1) × (Y2 − Y1) part from (XOrigin, YOrigin) lands at (X1, Y1), unscaled.
TEST_F(Pictures, PaintPictureCopiesThePartFromItsOrigin)
{
    g().PaintPicture(blockPicture(), 20, 20, 24, 23, 3, 4, false);
    EXPECT_EQ(at(20, 20), PictureBlue); // picture (3, 4)
    EXPECT_EQ(at(23, 21), PictureBlue); // picture (6, 5)
    EXPECT_EQ(at(23, 22), rgbOf(White)); // picture (6, 6)
    EXPECT_EQ(at(24, 20), rgbOf(White)); // outside the part: untouched background
    // Redrawing on grey shows that column 24 and row 23 are left untouched rather than painted
    // white.
    clear(Grey);
    g().PaintPicture(blockPicture(), 20, 20, 24, 23, 3, 4, false);
    EXPECT_EQ(at(24, 20), rgbOf(Grey));
    EXPECT_EQ(at(20, 23), rgbOf(Grey));
}

// Copies at 10, 14 and 18; the last is cut at X2 = 21, and Y2 plays no part.
TEST_F(Pictures, TilesRepeatToTheRightAndTheLastIsCut)
{
    QImage tile(4, 3, QImage::Format_RGB32);
    tile.fill(QColor(Qt::red));
    for (int y = 0; y < 3; ++y)
        tile.setPixel(0, y, PictureBlue);
    clear(Grey);
    g().TilePictureHorizontal(tile, 10, 5, 21, 100, false);
    for (int x : {10, 14, 18})
        EXPECT_EQ(at(x, 5), PictureBlue) << x;
    // (20, 7) is the third column of the last copy, before the cut at 21, in the tile's bottom
    // row.
    EXPECT_EQ(at(20, 7), rgbOf(Red));
    EXPECT_EQ(at(21, 5), rgbOf(Grey));
    EXPECT_EQ(at(9, 5), rgbOf(Grey));
    // Row 8 is past the tile's 3 rows, so copies keep the picture's height whatever Y2 is.
    EXPECT_EQ(at(12, 8), rgbOf(Grey));
}

TEST_F(Pictures, TilesStartingFarLeftKeepTheirPhase)
{
    QImage tile(4, 3, QImage::Format_RGB32);
    tile.fill(QColor(Qt::red));
    tile.setPixel(0, 0, PictureBlue);
    g().TilePictureHorizontal(tile, -400002, 5, 30, 5, false);
    // Copies start at −400002 + 4k: 2, 6, 10 …
    EXPECT_EQ(at(2, 5), PictureBlue);
    // −400002 is 2 more than a multiple of 4, so copies start at columns 2, 6, …, 26, and column 3
    // is the second column of a copy.
    EXPECT_EQ(at(26, 5), PictureBlue);
    EXPECT_EQ(at(3, 5), rgbOf(Red));
}

TEST_F(Pictures, AnUnreadablePictureIsReportedAndDrawsNothing)
{
    ctl.setErrorReports(RE_RAISEEVENT);
    // The fixture raises errors as TavoraError events, so the spy records the number, description
    // and source in that order.
    QSignalSpy errors(&ctl, &TavoraChartCtl::TavoraError);
    clsBitmap bitmap(ctl);
    bitmap.SetBitmap(QImage());
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors[0][0].toInt(), 50197);
    EXPECT_EQ(errors[0][1].toString(), "Couldn't GetObject");
    EXPECT_EQ(errors[0][2].toString(), "clsBitmap.SetBitmap");
    EXPECT_EQ(bitmap.Width(), 0);
    // Null images passed to the drawing calls must leave the surface white.
    g().PaintPicture(QImage(), 0, 0, 10, 10, 0, 0, true);
    g().TilePictureHorizontal(QImage(), 0, 0, 10, 10, true);
    EXPECT_TRUE(pixelsOtherThan(White).empty());
}

TEST(PicturePlacement, AlignsOrCropsAlongEachAxis)
{
    struct Case {
        int width;
        int align;
        long margin;
        std::optional<std::pair<int, int>> expected; // target x, source x
        int shown;
    };
    // The box runs from 10 to 50 (40 pixels).
    const Case cases[] = {
        {10, HAL_LEFT, 3, std::pair{13, 0}, 10},
        {10, HAL_CENTER, 3, std::pair{25, 0}, 10}, // the centre ignores the margin
        {10, HAL_RIGHT, 3, std::pair{37, 0}, 10},
        {11, HAL_CENTER, 3, std::pair{24, 0}, 11}, // 14.5 rounds to even
        {50, HAL_LEFT, 3, std::pair{13, 0}, 37},
        {50, HAL_CENTER, 3, std::pair{10, 5}, 40},
        {51, HAL_CENTER, 0, std::pair{10, 6}, 40}, // 5.5 rounds to even
        {50, HAL_RIGHT, 3, std::pair{10, 13}, 37},
        {50, HAL_LEFT, 40, std::nullopt, 0},
    };
    for (const Case &c : cases) {
        // The box spans x 10–50 and y 0–20. Width 10 centred gives 10 + (40 − 10)/2 = 25, and
        // right-aligned gives 50 − 3 − 10 = 37. Width 50 left-aligned shows 40 − 3 = 37 columns
        // from source column 0, centred crops (50 − 40)/2 = 5 from the source's start, and
        // right-aligned starts the source at 13. A margin of 40 leaves no room, so nothing is
        // placed.
        const auto placed = placePicture(QSize(c.width, 5), c.align, VAL_TOP, c.margin, 0, 10, 0, 50, 20);
        ASSERT_EQ(placed.has_value(), c.expected.has_value()) << c.width << " " << c.align;
        if (!placed)
            continue;
        EXPECT_EQ(placed->target.x(), c.expected->first) << c.width << " " << c.align;
        EXPECT_EQ(placed->source.left(), c.expected->second) << c.width << " " << c.align;
        EXPECT_EQ(placed->source.width(), c.shown) << c.width << " " << c.align;
    }
    // A height of 8 aligned to the bottom of 0–20 with a vertical margin of 2 starts at 20 − 2 − 8
    // = 10.
    const auto bottom = placePicture(QSize(4, 8), HAL_LEFT, VAL_BOTTOM, 0, 2, 0, 0, 20, 20);
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->target.y(), 10);
}

TEST_F(Pictures, DrawPicturePlacesThePictureInItsBox)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(Qt::blue));
    // A 4 × 4 picture centred in box 10–30 starts at 10 + (20 − 4)/2 = 18, so it covers 18–21 both
    // ways, and all 16 pixels are blue.
    g().DrawPicture(picture, HAL_CENTER, VAL_CENTER, 5, 5, 10, 10, 30, 30, false);
    EXPECT_EQ(pixelsOf(Blue).size(), 16u);
    EXPECT_EQ(at(18, 18), PictureBlue);
    EXPECT_EQ(at(21, 21), PictureBlue);
}
