#include "render/colors.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadableTextColor, ChoosesDarkTextOnLightAndLightTextOnDark)
{
    struct Case {
        QColor background;
        QColor text;
    };
    const Case cases[] = {
        {Qt::white, Qt::black},
        {Qt::yellow, Qt::black},
        {QColor(0, 255, 0), Qt::black},       // bright green
        {QColor(255, 128, 0), Qt::black},     // orange
        {QColor(192, 192, 192), Qt::black},   // light grey
        {Qt::red, Qt::black},                 // pure red still reads better in black
        {Qt::black, Qt::white},
        {Qt::blue, Qt::white},
        {QColor(128, 0, 0), Qt::white},       // maroon
        {QColor(0, 128, 0), Qt::white},       // dark green
        {QColor(96, 96, 96), Qt::white},      // dark grey
        {QColor(128, 0, 128), Qt::white},     // purple
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadableTextColor(c.background), c.text) << c.background.name().toStdString();
}

TEST(ReadableTextColor, SwitchesNearTheMiddleGrey)
{
    // The two contrasts are equal at a luminance of about 0.18, an sRGB grey of about 118.
    EXPECT_EQ(ReadableTextColor(QColor(112, 112, 112)), QColor(Qt::white));
    EXPECT_EQ(ReadableTextColor(QColor(124, 124, 124)), QColor(Qt::black));
}

// Text in a desktop colour, or on one, switches to black or white only where it would read
// poorly; a pair of the user's own colours stays as chosen.
TEST(TextColorOn, FollowsTheDesktopOnlyWhereTheTextWouldNotRead)
{
    constexpr OLE_COLOR System = 0x80000008; // window text
    constexpr OLE_COLOR Rgb = 0x00FFFF;
    const QColor yellow(Qt::yellow);
    const QColor darkGrey(40, 40, 40);
    struct Case {
        OLE_COLOR fore;
        QColor foreResolved;
        OLE_COLOR back;
        QColor backResolved;
        QColor expected;
    };
    const Case cases[] = {
        {System, Qt::white, Rgb, yellow, Qt::black},       // a dark desktop's text on a yellow bar
        {System, Qt::black, Rgb, yellow, Qt::black},       // a light desktop's text reads already
        {Rgb, Qt::black, System, darkGrey, Qt::white},     // black text on a dark desktop's face
        {Rgb, Qt::red, System, Qt::white, Qt::red},        // a colour that reads keeps it
        {Rgb, Qt::white, Rgb, yellow, Qt::white},          // the user's own pair
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextColorOn(c.fore, c.foreResolved, c.back, c.backResolved), c.expected)
            << c.foreResolved.name().toStdString() << " on " << c.backResolved.name().toStdString();
}

} // namespace
