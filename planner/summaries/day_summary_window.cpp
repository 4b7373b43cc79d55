/*
 * Implements the shared summary window: its timer, key preview, place saving and one-time
 * unloading. Key presses on the window and its filtered children pass through KeyPreview first;
 * help keys go to the host, Ctrl+T, Page Up, Page Down and, where the window allows it, Escape are
 * handled here, and every other key goes on to the control. Closing stops the timer, shuts the
 * lists down, stores the place and then emits Unloaded.
 */
#include "summaries/day_summary_window.h"

#include "common/clock.h"
#include "config/window_places.h"
#include "summaries/day_dates.h"
#include "summaries/summary_host.h"

#include <QCloseEvent>
#include <QKeyEvent>

DaySummaryWindow::DaySummaryWindow(iSummaryHost &host, QString placeKey, QWidget *parent)
    : QWidget(parent, Qt::Window), m_host(host), m_placeKey(std::move(placeKey))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A single-shot timer restarted by each step fires once, one interval after the last step.
    m_timer.setSingleShot(true);
    m_timer.setInterval(TimerIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { Timer1Tick(); });
}

void DaySummaryWindow::previewKeys()
{
    installEventFilter(this);
    // Controls created after this call get no filter, and their keys bypass KeyPreview.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void DaySummaryWindow::restorePlace()
{
    RestoreWindowPlace(m_host.IniFile(), *this, m_placeKey);
}

bool DaySummaryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && KeyPreview(static_cast<const QKeyEvent &>(*event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool DaySummaryWindow::KeyPreview(const QKeyEvent &event)
{
    if (m_host.HelpKey(event))
        return true;
    // Other modifiers, such as Meta or the keypad flag, are masked off before comparing.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Ctrl+T shows today, as "Go to today" does in the main window.
    if (modifiers == Qt::ControlModifier && event.key() == Qt::Key_T) {
        MoveTo(DateOfCalendarDay(Today()));
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Steps ignore failures: a step that cannot be made leaves the date.
        try {
            Page(event.key() == Qt::Key_PageDown);
        } catch (...) {
        }
        return true;
    case Qt::Key_Escape:
        if (!closesOnEscape())
            return false;
        close();
        return true;
    default:
        return false;
    }
}

void DaySummaryWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // The flag makes the unloading run once even if close events repeat.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_timer.stop();
    // Unloading ignores failures: the window goes whatever happens.
    try {
        ShutDownLists();
        StoreWindowPlace(m_host.IniFile(), *this, m_placeKey);
    } catch (...) {
    }
    emit Unloaded();
}
