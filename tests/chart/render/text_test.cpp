/*
 * Tests text output on a 200×60 white surface and the helpers that place it. TextOutEx aligns one
 * line in a box and clips by its last argument. DrawTextEx takes DT_ flags, which textLayout turns
 * into Qt flags, clipping, eliding and direction. placeTextLine positions a measured line,
 * textExtent measures it, and chartFont fixes a font's size in pixels. The rendering tests judge
 * output by drawn(), the bounding box of all non-white pixels.
 */
#include "render/text_placement.h"
#include "surface_fixture.h"

using namespace korvane::test;

namespace {

class Text : public SurfaceTest
{
protected:
    Text() { ctl.resize(200, 60); }

    // The bounding box of everything drawn.
    QRect drawn()
    {
        // The union starts from an empty rectangle, so a surface with nothing drawn gives empty
        // bounds.
        QRect bounds;
        for (const Pixel &p : pixelsOtherThan(White))
            bounds |= QRect(p.first, p.second, 1, 1);
        return bounds;
    }

    const QFont font{QStringLiteral("DejaVu Sans"), 10};
};

} // namespace

TEST_F(Text, TooWideWithoutClipDrawsNothingAndWithClipIsCutAtTheBox)
{
    const QString text = QStringLiteral("WWWWWWWWWWWW");
    // The twelve W's are wider than the 30-pixel box, and with clipping off the call draws nothing
    // at all.
    g().TextOutEx(10, 10, 40, 40, text, HAL_LEFT, VAL_TOP, Black, font, false);
    EXPECT_TRUE(pixelsOtherThan(White).empty());

    g().TextOutEx(10, 10, 40, 40, text, HAL_LEFT, VAL_TOP, Black, font, true);
    const QRect bounds = drawn();
    ASSERT_FALSE(bounds.isEmpty());
    // QRect(10, 10, 30, 30) spans x 10..39, so no pixel may reach the box's right coordinate 40.
    EXPECT_TRUE(QRect(10, 10, 30, 30).contains(bounds)) << bounds.right();
    EXPECT_GE(bounds.right(), 37); // the text runs on to the box's edge
}

TEST_F(Text, TextThatFitsIsDrawnWithoutClip)
{
    g().TextOutEx(10, 10, 190, 50, QStringLiteral("Fits"), HAL_LEFT, VAL_TOP, Red, font, false);
    EXPECT_FALSE(pixelsOtherThan(White).empty());
}

// One line aligned in (20, 10)–(180, 50): the drawn pixels sit at the named side or centre.
TEST_F(Text, OneLineIsAlignedInItsBox)
{
    const QRect box(20, 10, 160, 40);
    struct Case {
        int h;
        int v;
    };
    const Case cases[] = {{HAL_LEFT, VAL_TOP},    {HAL_CENTER, VAL_CENTER}, {HAL_RIGHT, VAL_BOTTOM},
                          {HAL_RIGHT, VAL_TOP},   {HAL_LEFT, VAL_BOTTOM}};
    // Measured at the control's vertical DPI through chartFont, so the expected placement uses the
    // same pixel size as the drawing.
    const QSize extent = textExtent(QStringLiteral("Mid"), chartFont(font, ctl.logicalDpiY()));
    for (const Case &c : cases) {
        clear(White);
        g().TextOutEx(20, 10, 180, 50, QStringLiteral("Mid"), c.h, c.v, Black, font, true);
        const QRect bounds = drawn();
        ASSERT_FALSE(bounds.isEmpty());
        const QRect expected = placeTextLine(box, extent, c.h, c.v);
        // The ink may sit up to one pixel outside the line that placeTextLine predicts.
        EXPECT_TRUE(expected.adjusted(-1, -1, 1, 1).contains(bounds)) << c.h << "/" << c.v;
        if (c.h == HAL_LEFT) {
            // Glyph ink does not fill the whole extent, so the aligned side is only checked to lie
            // within 2 pixels of the left edge. The right side allows 3 pixels; box.right() is 179
            // here.
            EXPECT_LE(bounds.left(), box.left() + 2);
        }
        if (c.h == HAL_RIGHT) {
            EXPECT_GE(bounds.right(), box.right() - 3);
        }
        if (c.v == VAL_BOTTOM) {
            // Bottom-aligned ink must reach at least the lower half-line above the box's bottom
            // row.
            EXPECT_GE(bounds.bottom(), box.bottom() - extent.height() / 2);
        }
    }
}

TEST(TextPlacement, LinePositionsByAlignment)
{
    const QRect box(10, 20, 100, 30); // right 110 and bottom 50 excluded
    const QSize extent(40, 10);
    EXPECT_EQ(placeTextLine(box, extent, HAL_LEFT, VAL_TOP).topLeft(), QPoint(10, 20));
    // Centred: x = 10 + (100 − 40) / 2 = 40 and y = 20 + (30 − 10) / 2 = 30.
    EXPECT_EQ(placeTextLine(box, extent, HAL_CENTER, VAL_CENTER).topLeft(), QPoint(40, 30));
    // Right and bottom: x = 110 − 40 = 70 and y = 50 − 10 = 40.
    EXPECT_EQ(placeTextLine(box, extent, HAL_RIGHT, VAL_BOTTOM).topLeft(), QPoint(70, 40));
}

TEST_F(Text, DrawTextClipsUnlessNoClip)
{
    const QString text = QStringLiteral("WWWWWWWWWWWW");
    // Without DT_NOCLIP the text is cut at the box, whatever the last argument is.
    g().DrawTextEx(10, 10, 40, 40, text, DT_SINGLELINE, Black, font, false);
    ASSERT_FALSE(drawn().isEmpty());
    EXPECT_TRUE(QRect(10, 10, 30, 30).contains(drawn()));

    clear(White);
    // With DT_NOCLIP the same text runs well past the box's right edge at 40.
    g().DrawTextEx(10, 10, 40, 40, text, DT_SINGLELINE | DT_NOCLIP, Black, font, true);
    EXPECT_GT(drawn().right(), 60);
}

TEST_F(Text, DrawTextBreaksWordsAndCentres)
{
    const QString words = QStringLiteral("one two three four");
    // A 60-pixel box cannot hold the four words on one line. Ink taller than one line plus 2
    // pixels shows that the text wrapped.
    g().DrawTextEx(10, 0, 70, 60, words, DT_WORDBREAK, Black, font, false);
    const int lineHeight = textExtent(words, chartFont(font, ctl.logicalDpiY())).height();
    EXPECT_GT(drawn().height(), lineHeight + 2);

    clear(White);
    // Centred in 200×60, the ink's centre should be near (100, 30), within 3 and 4 pixels.
    g().DrawTextEx(0, 0, 200, 60, QStringLiteral("x"), DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                   Black, font, false);
    EXPECT_NEAR(drawn().center().x(), 100, 3);
    EXPECT_NEAR(drawn().center().y(), 30, 4);
}

TEST(TextLayout, DrawTextFlagsMapOntoTheLayout)
{
    struct Case {
        long flags;
        int qtFlags;
        bool clip;
        Qt::TextElideMode elide;
    };
    // The mapping rules: prefix processing (TextShowMnemonic) stays on unless DT_NOPREFIX,
    // clipping stays on unless DT_NOCLIP, and no vertical flag means AlignTop. DT_END_ELLIPSIS
    // elides right, and DT_PATH_ELLIPSIS elides in the middle.
    const Case cases[] = {
        {DT_LEFT, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, true, Qt::ElideNone},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, true, Qt::ElideNone},
        // Vertical alignment needs a single line.
        {DT_RIGHT | DT_BOTTOM | DT_NOCLIP,
         Qt::AlignRight | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextDontClip, false,
         Qt::ElideNone},
        {DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX,
         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs, true, Qt::ElideNone},
        {DT_SINGLELINE | DT_BOTTOM | DT_END_ELLIPSIS | DT_NOPREFIX,
         Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, true, Qt::ElideRight},
        {DT_PATH_ELLIPSIS | DT_NOPREFIX, Qt::AlignLeft | Qt::AlignTop, true, Qt::ElideMiddle},
    };
    for (const Case &c : cases) {
        const TextLayout layout = textLayout(c.flags);
        EXPECT_EQ(layout.qtFlags, c.qtFlags) << c.flags;
        EXPECT_EQ(layout.clip, c.clip) << c.flags;
        EXPECT_EQ(layout.elide, c.elide) << c.flags;
    }
    // Right-to-left reading is carried as its own field, outside qtFlags.
    EXPECT_TRUE(textLayout(DT_RTLREADING).rightToLeft);
}

// Text keeps its size in chart pixels on any device: 12 points at 96 dots per inch is 16 pixels.
TEST(TextPlacement, ChartFontFixesThePixelSize)
{
    // 12 points × 96 / 72 = 16 pixels.
    EXPECT_EQ(chartFont(QFont(QStringLiteral("DejaVu Sans"), 12), 96).pixelSize(), 16);
    QFont pixels(QStringLiteral("DejaVu Sans"));
    pixels.setPixelSize(9);
    // A font already sized in pixels keeps its size, whatever the DPI.
    EXPECT_EQ(chartFont(pixels, 200).pixelSize(), 9);
}
