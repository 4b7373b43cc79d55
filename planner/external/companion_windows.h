#pragma once

#include <QList>
#include <QString>

// The companion workshop program's windows, as the planner drives them: finding windows by their
// class, clicking, activating and typing. Every member may fail with a ChartError.
class iCompanionWindows
{
public:
    // A window of the companion program; the value means something to the adapter only.
    using Handle = quint64;
    struct Window {
        Handle handle = 0;
        QString caption;
    };

    virtual ~iCompanionWindows() = default;

    // The top-level windows of a window class, in the window system's order.
    [[nodiscard]] virtual QList<Handle> TopLevelWindows(const QString &windowClass) = 0;
    // The child windows of a window that are of a window class, with their captions.
    [[nodiscard]] virtual QList<Window> ChildWindows(Handle parent, const QString &windowClass) = 0;
    // Sends the window one click (button down and up).
    virtual void Click(Handle window) = 0;
    // Brings the window with that title to the front and gives it the keyboard; false when there
    // is none.
    virtual bool ActivateWindow(const QString &title) = 0;

    // Typing into the active window. A character is always that character, never a key name.
    virtual void PressAltKey(QChar letter) = 0;
    virtual void TypeCharacter(char32_t character) = 0;
    virtual void PressEnter() = 0;
};

// The windows of a desktop without the companion program: there are none.
class NoCompanionWindows final : public iCompanionWindows
{
public:
    [[nodiscard]] QList<Handle> TopLevelWindows(const QString &) override { return {}; }
    [[nodiscard]] QList<Window> ChildWindows(Handle, const QString &) override { return {}; }
    void Click(Handle) override {}
    bool ActivateWindow(const QString &) override { return false; }
    void PressAltKey(QChar) override {}
    void TypeCharacter(char32_t) override {}
    void PressEnter() override {}
};
