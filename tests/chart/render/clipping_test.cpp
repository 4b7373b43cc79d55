/*
 * Tests how the surface clips drawing: the bounds a clip keeps, how a stored clip returns, how
 * clearing reopens the surface, and what the visibility tests answer for shapes off the surface.
 * Each test draws red through the clip and compares the red pixels with a box.
 */
#include "surface_fixture.h"

#include <QPainter>

using namespace korvane::test;

namespace {

class Clipping : public SurfaceTest
{
protected:
    // A filled shape that covers the whole surface, as the final test's full count shows. The red
    // pixels it leaves therefore mark exactly where drawing is allowed.
    void fillEverything() { g().DrawLine(-5, -5, 500, 500, LT_FILLED, Red, LDS_SOLID, 1, true); }

    PixelSet box(int x1, int y1, int x2, int y2)
    {
        PixelSet pixels;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                pixels.insert({x, y});
        return pixels;
    }
};

} // namespace

TEST_F(Clipping, ClipIncludesItsRightAndBottomEdges)
{
    // The corners are given in reverse order, yet the clip still spans x 5 to 10 and y 5 to 8,
    // with both far edges included.
    g().ClipRegion(10, 8, 5, 5, false);
    fillEverything();
    EXPECT_EQ(pixelsOf(Red), box(5, 5, 10, 8));
}

TEST_F(Clipping, RestoreBringsBackTheStoredClipAndClearOpensTheSurface)
{
    // Only this clip is stored (true). The second clip is not stored, so restoring brings back
    // this one.
    g().ClipRegion(2, 2, 4, 4, true);
    g().ClipRegion(20, 20, 22, 22, false);
    g().RestorePreviousClipRegion();
    fillEverything();
    EXPECT_EQ(pixelsOf(Red), box(2, 2, 4, 4));

    clear(White);
    g().ClearClipRegion();
    fillEverything();
    EXPECT_EQ(pixelsOf(Red).size(), size_t(SurfaceWidth * SurfaceHeight));
}

// A host drawing in a custom-draw event gets the device with the clip in force.
TEST_F(Clipping, TheDeviceHandedOutCarriesTheClip)
{
    g().ClipRegion(3, 4, 6, 9, false);
    QPainter *device = g().mp_lHdc();
    ASSERT_NE(device, nullptr);
    device->fillRect(QRect(0, 0, 100, 100), Qt::red);
    EXPECT_EQ(pixelsOf(Red), box(3, 4, 6, 9));
}

TEST_F(Clipping, OnScreenEveryRectangleAndLinePassesTheVisibilityTests)
{
    EXPECT_TRUE(g().RectangleIntersection(-500, -500, -400, -400));
    EXPECT_TRUE(g().RectangleIntersection(9000, 10, 9100, 20));
    long x1 = -50, y1 = 3, x2 = 900, y2 = 3;
    EXPECT_TRUE(g().LineIntersection(x1, y1, x2, y2));
    EXPECT_EQ(x1, -50);
    EXPECT_EQ(x2, 900);
}
