/*
 * Stores window places as text in the settings file and restores them onto a screen where the
 * window can be read. Restoring installs a child event filter that repeats the placement at every
 * Show. Both paths go through KeepOnScreen, which adds the frame margins, picks the screen that
 * covers most of the framed rectangle, and lets PlaceOnScreen resize and shift the rectangle into
 * that screen's available area. The size is never set below UsableSize, which is the layout
 * minimum widened to fit the title.
 */
#include "config/window_places.h"

#include "common/leading_number.h"
#include "config/ini_file.h"
#include "config/settings_keys.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

constexpr QChar Separator = QLatin1Char('|');

[[nodiscard]] std::optional<WindowPlace> storedPlace(const clsIniFile &file, const QString &key)
{
    // A missing key reads as empty text, which splits into one part and so gives no place.
    return WindowPlace::fromText(file.ReadProfileString(WindowKeys::Section, key, QString()));
}

[[nodiscard]] Qt::WindowStates windowStates(int state)
{
    // Any stored state other than 1 or 2 opens the window normally.
    switch (state) {
    case WindowPlace::Minimised:
        return Qt::WindowMinimized;
    case WindowPlace::Maximised:
        return Qt::WindowMaximized;
    default:
        return Qt::WindowNoState;
    }
}

// Room beside a title for the frame's icon and buttons, in lines of the title's font.
constexpr int TitleBarAllowanceInLines = 8;

[[nodiscard]] QMargins frameMarginsOf(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    // A window without a native handle yet has no known frame, so its margins count as zero.
    return handle ? handle->frameMargins() : QMargins();
}

[[nodiscard]] int overlapArea(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

// The screen that holds most of a frame rectangle; the window's own screen when none holds any.
[[nodiscard]] QScreen *screenFor(const QRect &frame, const QWidget &window)
{
    QScreen *best = nullptr;
    int bestArea = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const int area = overlapArea(frame, screen->availableGeometry());
        // Only a strictly larger overlap wins, so on a tie the earlier screen in the list keeps
        // its place.
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    if (!best)
        best = window.screen();
    return best ? best : QGuiApplication::primaryScreen();
}

// Where a shown window is kept: where it was put, or, when nobody placed it, centred over the
// window that owns it, as dialogs are. A window with neither is left to the window system, which
// puts it on the screen.
[[nodiscard]] std::optional<QRect> shownPlace(const QWidget &window)
{
    // Qt sets WA_Moved once the position has been set explicitly, for example by KeepOnScreen's
    // setGeometry.
    if (window.testAttribute(Qt::WA_Moved))
        return window.geometry();
    const QWidget *owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return std::nullopt;
    QRect place = window.geometry();
    place.moveCenter(owner->geometry().center());
    return place;
}

// Lives as a child of its window and keeps it on the screen whenever it is shown.
class ScreenKeeper final : public QObject
{
public:
    explicit ScreenKeeper(QWidget &window) : QObject(&window), m_window(window)
    {
        setObjectName(QStringLiteral("korvaneScreenKeeper"));
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Maximised and full-screen windows are left alone; the event is never consumed, so the
        // window still handles its own Show.
        if (watched != &m_window || event->type() != QEvent::Show || !m_window.isWindow()
            || (m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return false;
        if (const std::optional<QRect> place = shownPlace(m_window))
            KeepOnScreen(m_window, *place);
        return false;
    }

private:
    QWidget &m_window;
};

} // namespace

QRect PlaceOnScreen(const QRect &wanted, const QSize &usable, const QRect &available)
{
    // Bounding comes after expanding, so the available size wins over the usable one. Example:
    // available 0,0 1920x1040, wanted 1800,100 400x300, usable 300x200: the size stays 400x300,
    // left clamps to 1520 and top stays 100.
    const QSize size = wanted.size().expandedTo(usable).boundedTo(available.size());
    const int left = std::clamp(wanted.left(), available.left(),
                                available.left() + available.width() - size.width());
    const int top = std::clamp(wanted.top(), available.top(),
                               available.top() + available.height() - size.height());
    return {QPoint(left, top), size};
}

QSize UsableSize(const QWidget &window)
{
    // The larger of the layout's size hint and any explicit minimum size.
    QSize usable = window.minimumSizeHint().expandedTo(window.minimumSize());
    if (window.windowTitle().isEmpty())
        return usable;
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    // The title is measured in the window's font made bold, plus eight line heights for the
    // frame's icon and buttons.
    const int titleWidth = title.horizontalAdvance(window.windowTitle())
                           + TitleBarAllowanceInLines * title.height();
    usable.setWidth(std::max(usable.width(), titleWidth));
    return usable;
}

void KeepOnScreen(QWidget &window, const QRect &wanted)
{
    const QMargins frame = frameMarginsOf(window);
    // Placement works on the framed rectangle, and the frame is taken off again before
    // setGeometry, which expects the inner geometry.
    const QRect wantedFrame = wanted.marginsAdded(frame);
    const QScreen *screen = screenFor(wantedFrame, window);
    if (!screen)
        return;
    const QSize usable = UsableSize(window).grownBy(frame);
    const QRect placed =
        PlaceOnScreen(wantedFrame, usable, screen->availableGeometry()).marginsRemoved(frame);
    window.setGeometry(placed);
}

void KeepOnScreenWhenShown(QWidget &window)
{
    // Looking up the keeper by its object name stops repeated restores from installing a second
    // filter.
    if (!window.findChild<ScreenKeeper *>(QStringLiteral("korvaneScreenKeeper"),
                                          Qt::FindDirectChildrenOnly))
        new ScreenKeeper(window);
}

QString WindowPlace::toText() const
{
    return QStringList{QString::number(state), QString::number(left), QString::number(top),
                       QString::number(width), QString::number(height)}
        .join(Separator);
}

std::optional<WindowPlace> WindowPlace::fromText(const QString &text)
{
    const QStringList parts = text.split(Separator);
    if (parts.size() < 5)
        return std::nullopt;
    const auto number = [&](int i) { return static_cast<int>(LeadingInteger(parts.at(i))); };
    return WindowPlace{number(0), number(1), number(2), number(3), number(4)};
}

void StoreWindowPlace(clsIniFile &file, const QWidget &window, const QString &key)
{
    // A minimised window writes nothing, so the place stored last time stays.
    if (window.isMinimized())
        return;
    // A maximised window keeps its normal place, so it comes back there when restored down.
    const bool maximised = window.isMaximized();
    const QRect place = maximised ? window.normalGeometry() : window.geometry();
    const WindowPlace stored{maximised ? WindowPlace::Maximised : WindowPlace::Normal, place.x(),
                             place.y(), place.width(), place.height()};
    file.WriteProfileString(WindowKeys::Section, key, stored.toText());
}

void RestoreWindowPlace(const clsIniFile &file, QWidget &window, const QString &key)
{
    // The keeper is installed even when nothing is stored, so a window opened for the first time
    // is still kept on screen.
    KeepOnScreenWhenShown(window);
    const std::optional<WindowPlace> place = storedPlace(file, key);
    if (!place)
        return;
    KeepOnScreen(window, QRect(place->left, place->top, place->width, place->height));
    // The geometry is set before the state, so a maximised window restores down to the stored
    // place.
    window.setWindowState(windowStates(place->state));
}

void RestoreWindowPosition(const clsIniFile &file, QWidget &window, const QString &key)
{
    KeepOnScreenWhenShown(window);
    const std::optional<WindowPlace> place = storedPlace(file, key);
    if (!place)
        return;
    // The window keeps its current size; only the top-left corner comes from the file.
    KeepOnScreen(window, QRect(QPoint(place->left, place->top), window.size()));
}
