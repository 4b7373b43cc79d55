#pragma once

#include <QRect>
#include <QString>

#include <optional>

class clsIniFile;
class QWidget;

// A window's state and place as kept in section "ScreenLayout" under the window's key:
// "state|left|top|width|height", state 0 normal, 1 minimised, 2 maximised.
struct WindowPlace {
    enum State { Normal = 0, Minimised = 1, Maximised = 2 };

    int state = Normal;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] QString toText() const;
    // A text with fewer than five parts gives nothing.
    [[nodiscard]] static std::optional<WindowPlace> fromText(const QString &text);
    friend bool operator==(const WindowPlace &, const WindowPlace &) = default;
};

// Where a window goes on a screen's available area: at least its usable size and at most the
// area's size, moved as little as it takes to lie wholly on the area. Rectangles include the
// window frame.
[[nodiscard]] QRect PlaceOnScreen(const QRect &wanted, const QSize &usable,
                                  const QRect &available);

// The smallest size at which a window's controls and title can be read: its layout's minimum,
// and a width that shows its whole title beside the frame's buttons.
[[nodiscard]] QSize UsableSize(const QWidget &window);

// Puts a window at `wanted` (its geometry, without frame), kept by PlaceOnScreen on the screen
// that holds most of it, else on the window's own screen.
void KeepOnScreen(QWidget &window, const QRect &wanted);
// Keeps the window on the screen every time it is shown, wherever the window system or its
// owner placed it. Restoring a place does this as well.
void KeepOnScreenWhenShown(QWidget &window);

// Stores the window's place under `key`; a minimised window is not stored.
void StoreWindowPlace(clsIniFile &file, const QWidget &window, const QString &key);
// Applies the stored state, position and size, kept on the screen; nothing when no usable place
// is stored.
void RestoreWindowPlace(const clsIniFile &file, QWidget &window, const QString &key);
// Applies only the stored position, kept on the screen.
void RestoreWindowPosition(const clsIniFile &file, QWidget &window, const QString &key);
