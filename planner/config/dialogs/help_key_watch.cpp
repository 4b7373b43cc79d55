#include "config/dialogs/help_key_watch.h"

#include "common/help_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Watches the application's key presses while the window lives: a key goes to the focused
// control first, so a filter on the window alone would see it too late.
class HelpKeyWatch : public QObject
{
public:
    explicit HelpKeyWatch(QWidget *window) : QObject(window), m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != m_window)
            return false;
        return HandleHelpKey(*static_cast<QKeyEvent *>(event));
    }

private:
    QWidget *m_window;
};

} // namespace

void WatchHelpKeys(QWidget *window)
{
    new HelpKeyWatch(window);
}
