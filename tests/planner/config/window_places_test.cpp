/*
 * Checks the stored places of windows. A place is a state and a rectangle, kept as five
 * "|"-separated numbers in the ScreenLayout section. PlaceOnScreen fits a wanted rectangle to a
 * usable size and an available area. The restore functions apply a stored place to a real widget,
 * either whole or as a position only.
 */
#include "ini_test_support.h"

#include "config/settings_keys.h"
#include "config/window_places.h"

#include <QFontMetrics>
#include <QScreen>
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
    // Writing gives back the five parts and drops nothing but extra fields.
    EXPECT_EQ(WindowPlace({2, -8, -8, 1024, 768}).toText(), "2|-8|-8|1024|768");
}

// A stored or first-shown place is moved as little as it takes to lie wholly on the available
// area, grown to the window's usable size and shrunk to the area; on a small screen and a large
// one, and on an area that starts below a panel.
TEST(WindowPlaceTest, PlaceOnScreen)
{
    const QRect small(0, 0, 800, 600);
    const QRect large(0, 0, 1600, 1000);
    // This area starts at y 32, so a window wanted at y 0 is moved down to 32.
    const QRect belowPanel(0, 32, 1600, 968);
    // This screen spans x 1600 to 2880. A window at x 2800 with width 400 goes to 2480, and one at
    // y 900 with height 300, which runs past 1024, goes to 724.
    const QRect secondScreen(1600, 0, 1280, 1024);
    // Worked example: past the bottom right on the large area, 1269+620 exceeds 1600, so x becomes
    // 1600-620=980, and 779+480 exceeds 1000, so y becomes 520. On the small area the same window
    // gives 180 and 120.
    const struct {
        const char *name;
        QRect wanted;
        QSize usable;
        QRect available;
        QRect placed;
    } cases[] = {
        {"on the screen: kept", {100, 80, 400, 300}, {200, 150}, large, {100, 80, 400, 300}},
        {"past the bottom right", {1269, 779, 620, 480}, {300, 200}, large, {980, 520, 620, 480}},
        {"same place, small screen", {1269, 779, 620, 480}, {300, 200}, small, {180, 120, 620, 480}},
        {"above and left of the screen", {-500, -300, 304, 272}, {200, 150}, large,
         {0, 0, 304, 272}},
        {"smaller than usable", {1400, 900, 304, 272}, {520, 380}, large, {1080, 620, 520, 380}},
        {"larger than the screen", {50, 50, 1200, 900}, {300, 200}, small, {0, 0, 800, 600}},
        {"usable larger than the screen", {50, 50, 300, 200}, {1000, 700}, small,
         {0, 0, 800, 600}},
        {"under the panel", {10, 0, 400, 300}, {200, 150}, belowPanel, {10, 32, 400, 300}},
        {"on a second screen", {2800, 900, 400, 300}, {200, 150}, secondScreen,
         {2480, 724, 400, 300}},
        {"nothing stored: usable size", {0, 0, 0, 0}, {320, 240}, small, {0, 0, 320, 240}},
    };
    // A rectangle smaller than usable is grown before it is moved: 304x272 becomes 520x380 and
    // lands at 1600-520=1080 and 1000-380=620. An empty rectangle takes the usable size at the
    // area's top-left corner.
    for (const auto &c : cases)
        EXPECT_EQ(PlaceOnScreen(c.wanted, c.usable, c.available), c.placed) << c.name;
}

using WindowPlacesTest = IniFileTest;

// A place stored off the screen of this run comes back wholly on it, at the window's usable size.
TEST_F(WindowPlacesTest, AStoredPlaceOffTheScreenIsBroughtOnIt)
{
    // The list's minimum size of 380x300 exceeds the stored 304x272. The DateItem place lies above
    // and left of the origin.
    writeFile("[ScreenLayout]\r\nListview=0|1269|779|304|272\r\nDateItem=0|-400|-300|10|10\r\n");
    QWidget list;
    list.setWindowTitle(QStringLiteral("Appointment list of the whole workshop"));
    list.setMinimumSize(380, 300);
    RestoreWindowPlace(ini, list, WindowKeys::Listview);
    const QRect screen = list.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(list.geometry())) << list.geometry().x() << "," << list.geometry().y();
    EXPECT_EQ(list.size(), UsableSize(list));
    EXPECT_GE(list.width(), QFontMetrics(list.font()).horizontalAdvance(list.windowTitle()));

    QWidget dialog;
    dialog.resize(300, 200);
    // Only the position is restored: the widget keeps its 300x200 and is pushed to the top-left of
    // the area.
    RestoreWindowPosition(ini, dialog, WindowKeys::DateItem);
    EXPECT_EQ(dialog.geometry(), QRect(screen.topLeft(), QSize(300, 200)));
}

TEST_F(WindowPlacesTest, StoredPlaceIsRestored)
{
    QWidget stored;
    stored.setGeometry(30, 40, 320, 240);
    StoreWindowPlace(ini, stored, WindowKeys::Main);
    // WindowKeys::Main is written as the key "main", and the normal state is written as 0.
    EXPECT_EQ(ini.ReadProfileString("ScreenLayout", "main", {}), "0|30|40|320|240");

    QWidget restored;
    RestoreWindowPlace(ini, restored, "main");
    EXPECT_EQ(restored.geometry(), QRect(30, 40, 320, 240));
    EXPECT_FALSE(restored.isMaximized());

    QWidget moved;
    moved.resize(100, 50);
    // Position only: the stored 320x240 is ignored and the widget keeps its 100x50.
    RestoreWindowPosition(ini, moved, WindowKeys::Main);
    EXPECT_EQ(moved.geometry(), QRect(30, 40, 100, 50));
}

TEST_F(WindowPlacesTest, MaximisedStateIsRestoredAndMinimisedWindowIsNotStored)
{
    // State 2 restores the window maximised. The WeekView entry has only three parts, so it is
    // ignored.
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
    // A minimised window is not stored, so the entry keeps the value written to the file.
    StoreWindowPlace(ini, minimised, WindowKeys::DayView);
    EXPECT_EQ(ini.ReadProfileString("ScreenLayout", "DayView", {}), "2|5|6|300|200");
}

} // namespace
