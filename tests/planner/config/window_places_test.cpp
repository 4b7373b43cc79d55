#include "ini_test_support.h"

#include "config/settings_keys.h"
#include "config/window_places.h"

#include <QWidget>

using korvane::test::IniFileTest;

namespace {

// A place has five parts; a shorter text is ignored, unreadable parts read as 0.
TEST(WindowPlaceTest, TextForm)
{
    const struct {
        QString text;
        std::optional<WindowPlace> place;
    } cases[] = {
        {"0|10|20|800|600", WindowPlace{0, 10, 20, 800, 600}},
        {"2|-8|-8|1024|768|extra", WindowPlace{2, -8, -8, 1024, 768}},
        {"0|x|20|800|600", WindowPlace{0, 0, 20, 800, 600}},
        {"0|10|20|800", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WindowPlace::fromText(c.text), c.place) << c.text.toStdString();
    EXPECT_EQ(WindowPlace({2, -8, -8, 1024, 768}).toText(), "2|-8|-8|1024|768");
}

using WindowPlacesTest = IniFileTest;

TEST_F(WindowPlacesTest, StoredPlaceIsRestored)
{
    QWidget stored;
    stored.setGeometry(30, 40, 320, 240);
    StoreWindowPlace(ini, stored, WindowKeys::Main);
    EXPECT_EQ(ini.ReadProfileString("ScreenLayout", "main", {}), "0|30|40|320|240");

    QWidget restored;
    RestoreWindowPlace(ini, restored, "main");
    EXPECT_EQ(restored.geometry(), QRect(30, 40, 320, 240));
    EXPECT_FALSE(restored.isMaximized());

    QWidget moved;
    moved.resize(100, 50);
    RestoreWindowPosition(ini, moved, WindowKeys::Main);
    EXPECT_EQ(moved.geometry(), QRect(30, 40, 100, 50));
}

TEST_F(WindowPlacesTest, MaximisedStateIsRestoredAndMinimisedWindowIsNotStored)
{
    writeFile("[ScreenLayout]\r\nDayView=2|5|6|300|200\r\nWeekView=0|1|2\r\n");
    QWidget window;
    RestoreWindowPlace(ini, window, WindowKeys::DayView);
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);

    QWidget untouched;
    untouched.setGeometry(1, 1, 50, 50);
    RestoreWindowPlace(ini, untouched, WindowKeys::WeekView);
    EXPECT_EQ(untouched.geometry(), QRect(1, 1, 50, 50));

    QWidget minimised;
    minimised.setWindowState(Qt::WindowMinimized);
    StoreWindowPlace(ini, minimised, WindowKeys::DayView);
    EXPECT_EQ(ini.ReadProfileString("ScreenLayout", "DayView", {}), "2|5|6|300|200");
}

} // namespace
