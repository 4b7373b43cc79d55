#pragma once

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

// Stores the window's place under `key`; a minimised window is not stored.
void StoreWindowPlace(clsIniFile &file, const QWidget &window, const QString &key);
// Applies the stored state, position and size; nothing when no usable place is stored.
void RestoreWindowPlace(const clsIniFile &file, QWidget &window, const QString &key);
// Applies only the stored position.
void RestoreWindowPosition(const clsIniFile &file, QWidget &window, const QString &key);
