#pragma once

#include "model/chart_types.h"
#include "summaries/summary_host.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QKeyEvent;

// What the daily and weekly summary windows share: a window of its own beside the main window,
// its place kept under a key of the settings file, the one-shot timer that turns a quick series
// of date steps into one rebuild, and the keys the window sees before its controls.
class DaySummaryWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int TimerIntervalMs = 100;

    // The shown date moves to the day, or to the week, that holds `date`.
    virtual void MoveTo(DateTime date) = 0;
    // The timer's work: shows the date that is due. Tests call it directly.
    virtual void Timer1Tick() = 0;

    [[nodiscard]] QTimer &Timer1() { return m_timer; }

signals:
    // The window is going; the main window forgets it.
    void Unloaded();

protected:
    DaySummaryWindow(iSummaryHost &host, QString placeKey, QWidget *parent);

    // Call at the end of the window's construction, once every control exists.
    void previewKeys();
    void restorePlace();
    // Page Up (false) and Page Down (true) without modifiers.
    virtual void Page(bool forward) = 0;
    // Escape closes only the windows that allow it.
    [[nodiscard]] virtual bool closesOnEscape() const { return false; }
    // The lists leave the store before the window goes.
    virtual void ShutDownLists() = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    iSummaryHost &m_host;

private:
    // True when the key was the window's own.
    bool KeyPreview(const QKeyEvent &event);

    QString m_placeKey;
    QTimer m_timer;
    bool m_unloaded = false;
};

// How the main window opens frmDayView or frmWeekView: the one window kept in `window`, made when
// there is none (owned by the host's window), then shown and raised. `window` forgets it when it
// unloads.
template <typename Window>
Window *ShowDaySummary(iSummaryHost &host, QPointer<Window> &window)
{
    if (!window) {
        auto *opened = new Window(host, host.HostWindow());
        QObject::connect(opened, &DaySummaryWindow::Unloaded, opened, [&window] { window.clear(); });
        window = opened;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
