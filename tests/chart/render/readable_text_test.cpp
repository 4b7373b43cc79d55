#include "common/readable_text.h"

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

} // namespace
