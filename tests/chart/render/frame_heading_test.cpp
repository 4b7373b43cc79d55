#include "frame_fixture.h"

#include "timescale/heading_stripes.h"

using namespace korvane::test;

namespace {

class FrameHeading : public FrameTest {};

constexpr long TA = 133;
constexpr long TL = 135;
constexpr long HB = 56;
constexpr long CT = 57;

QRgb rgb(const QColor &c)
{
    return c.rgb() & 0xFFFFFF;
}

} // namespace

// Upper band at B + 3 = 5 for 14 pixels (filled to 5 + 12), lower band at 19 (its lowest row may
// carry notch captions); 2 March 2026 is a Monday in March.
TEST_F(FrameHeading, BandsAtTheirHeightsInTheirPeriodColours)
{
    frame();
    const QRgb march = rgb(ctl.mp_clrStripeColor(ST_MONTH, SC_BACKGROUNDCOLOR, 2));
    const QRgb monday = rgb(ctl.mp_clrStripeColor(ST_WEEKDAY, SC_BACKGROUNDCOLOR, 1));
    const int x = 600;
    EXPECT_EQ(at(x, 5), march);
    EXPECT_EQ(at(x, 17), march);
    EXPECT_NE(at(x, 18), march);
    EXPECT_EQ(at(x, 19), monday);
    EXPECT_EQ(at(x, 30), monday);
}

// The heading's raised edge: white along its top, black-grey along its bottom.
TEST_F(FrameHeading, HeadingBackgroundIsARaisedEdge)
{
    frame();
    EXPECT_EQ(at(300, 2), rgbOf(White));
    EXPECT_EQ(at(300, HB), 0x404040u);
    EXPECT_EQ(at(TA, 40), rgbOf(White));
}

// A big notch every hour hangs 12 pixels from the heading bottom; 10:00 is 120 pixels right of TL.
TEST_F(FrameHeading, HourNotchHangsFromTheHeadingBottom)
{
    ctl.setShowUpperStripe(false);
    ctl.setShowLowerStripe(false);
    frame();
    // Bands hidden: the notch area alone, from 5 to HB = 2 + 23 + 3 = 28.
    const long hb = ctl.mt_BottomHeadingArea();
    ASSERT_EQ(hb, 28);
    const long x = TL + 120;
    // The heading's 3D frame keeps the last two pixels.
    EXPECT_EQ(at(x, hb - 2), rgbOf(Black));
    EXPECT_EQ(at(x, hb - 1), 0x808080u);
    EXPECT_EQ(at(x, hb - 12), rgbOf(Black));
    EXPECT_NE(at(x, hb - 13), rgbOf(Black));
}

// The marker of "now" (09:00) at its x; its length follows TimeLineMarkerLength.
TEST_F(FrameHeading, CurrentTimeMarkerAtItsX)
{
    struct Case {
        long length;
        bool notches;
        bool inHeading;
        bool inClient;
    };
    const Case cases[] = {
        {TLMA_NOTCHAREA, true, true, false}, {TLMA_CLIENTAREA, true, false, true},
        {TLMA_BOTH, true, true, true},       {TLMA_NONE, true, false, false},
        {TLMA_NOTCHAREA, false, false, false}, {TLMA_BOTH, false, false, true},
    };
    for (const Case &c : cases) {
        ctl.setTimeLineMarkerLength(c.length);
        ctl.setShowTimeLineNotches(c.notches);
        frame();
        const long x = TL + 60;
        const long headingY = ctl.mt_BottomHeadingArea() - 2;
        EXPECT_EQ(at(x, headingY) == rgbOf(Red), c.inHeading) << c.length << c.notches;
        EXPECT_EQ(at(x, CT + 100) == rgbOf(Red), c.inClient) << c.length << c.notches;
    }
}

TEST_F(FrameHeading, MarkerOutsideTheRangeIsNotDrawn)
{
    ctl.setTimeLineMarkerType(TLMT_USER);
    ctl.setTimeLineMarkerLength(TLMA_BOTH);
    ctl.setTimeLineMarkerDate(start - 1);
    frame();
    EXPECT_TRUE(pixelsOf(Red).empty());
    ctl.setTimeLineMarkerDate(start + 2.0 / 24);
    frame();
    EXPECT_EQ(at(TL + 120, CT + 100), rgbOf(Red));
}

// A heading style draws the background as a box in that style.
TEST_F(FrameHeading, StyledHeadingIsDrawnInItsStyle)
{
    addFlatStyle(QStringLiteral("H"), Blue, Blue);
    ctl.setShowUpperStripe(false);
    ctl.setShowLowerStripe(false);
    ctl.setShowTimeLineNotches(false);
    ctl.setTimeLineStyleIndex(QStringLiteral("H"));
    frame();
    // All bands hidden: no heading at all.
    EXPECT_TRUE(pixelsOf(Blue).empty());
    ctl.setShowTimeLineNotches(true);
    frame();
    EXPECT_EQ(at(300, 3), rgbOf(Blue));
}
