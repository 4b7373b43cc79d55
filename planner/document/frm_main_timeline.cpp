/*
 * Moves the chart's time line to a date, by steps, to today or to a calendar pick, sets the zoom
 * resolution and keeps the resolution entries' checks in line with it. The active date
 * m_activeDate is where whole-day steps and the calendar start from, and setActDate is the one
 * place that changes it. Key presses reach handleWindowKey through eventFilter, which also stores
 * the calendar's place whenever it hides.
 */
#include "document/frm_main.h"

#include "common/clock.h"
#include "common/help_keys.h"
#include "common/message.h"
#include "config/window_places.h"
#include "control/tavora_chart_ctl.h"
#include "document/detail_panel.h"
#include "document/resolution.h"
#include "document/timeline_step.h"
#include "timescale/date_time.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace {

// How many steps Ctrl moves the time line at once.
constexpr int CtrlSteps = 5;
const QString CalendarPlace = QStringLiteral("Calendar");

// Gives the whole day number of the date, with no time of day.
DateTime dayOf(const QDate &date)
{
    return static_cast<DateTime>(dayNumberFromCivil(date.year(), date.month(), date.day()));
}

// Only the date fields are kept; any time of day in the value is dropped.
QDate dateOf(DateTime value)
{
    const DateTimeFields f = splitDateTime(value);
    return {f.year, f.month, f.day};
}

} // namespace

// Unlike setActDate, this also raises and activates the window.
void frmMain::MoveToDate(DateTime date)
{
    setActDate(date);
    raise();
    activateWindow();
}

void frmMain::setActDate(DateTime date)
{
    m_activeDate = date;
    MoveToTimePount(date);
}

long frmMain::GantItemIndex() const
{
    return m_detail->GantItemIndex();
}

void frmMain::setGantItemIndex(long index)
{
    m_detail->ShowDetail(index);
}

// TimeLineStepFor turns the zoom, the chart's whole-day setting and the step count either into
// days added to the active date or into an interval and count the chart moves by. Errors are
// reported here, not passed on.
void frmMain::MoveTimeLine(int steps)
{
    try {
        const TimeLineStep step =
            TimeLineStepFor(int(m_chart->ZoomFactor()), m_chart->MoveWholeDay(), steps);
        if (step.wholeDay) {
            setActDate(m_activeDate + step.days);
            return;
        }
        m_chart->MoveTimeLine(step.interval, step.number);
    } catch (...) {
        ReportException(QStringLiteral("Sub:frmMain:MoveTimeLine"));
    }
}

void frmMain::MoveTimeLineBack()
{
    MoveTimeLine(-1);
}

void frmMain::MoveTimeLineForward()
{
    MoveTimeLine(1);
}

void frmMain::MoveToToday()
{
    MoveToDate(fromQDateTime(Now()));
}

// Unchecking every entry first leaves only checkResolution's pick checked; a zoom with no entry
// leaves none checked.
void frmMain::ChooseResolution(int zoom)
{
    for (QAction *entry : m_commands.resolution)
        entry->setChecked(false);
    m_chart->setZoomFactor(zoom);
    checkResolution();
    SetDirty();
}

void frmMain::checkResolution()
{
    const long zoom = m_chart->ZoomFactor();
    // Entry i stands for zoom factor i, so exactly one is checked while the zoom lies from 0 to
    // ResolutionCount - 1.
    for (int i = 0; i < ResolutionCount; ++i)
        m_commands.resolution[static_cast<std::size_t>(i)]->setChecked(i == zoom);
}

void frmMain::FinerResolutionCommand()
{
    ChooseResolution(FinerResolution(int(m_chart->ZoomFactor())));
}

void frmMain::CoarserResolutionCommand()
{
    ChooseResolution(CoarserResolution(int(m_chart->ZoomFactor())));
}

void frmMain::PopUpResolution()
{
    checkResolution();
    // The index is clamped to 0..15, so an out-of-range zoom still picks an entry, e.g. zoom 20
    // opens at entry 15.
    QAction *current =
        m_commands.resolution[static_cast<std::size_t>(std::clamp<long>(m_chart->ZoomFactor(), 0, 15))];
    m_resolutionMenu->setDefaultAction(current);
    QWidget *button = m_toolBar->widgetForAction(toolButton(QStringLiteral("scale")));
    // The menu opens just below the scale tool button, or at the window's top left when that
    // button has no widget.
    const QPoint place = button ? button->mapToGlobal(QPoint(0, button->height()))
                                : mapToGlobal(QPoint(0, 0));
    m_resolutionMenu->popup(place, current);
}

void frmMain::PopUpCalendar()
{
    try {
        if (!m_calendar) {
            // Made once and kept while the window lives.
            m_calendar = new QCalendarWidget(this);
            m_calendar->setWindowFlags(Qt::Tool);
            m_calendar->setObjectName(QStringLiteral("Calendar"));
            m_calendar->setWindowTitle(QStringLiteral("Calendar"));
            m_calendar->installEventFilter(this); // its place is stored when it hides
            RestoreWindowPlace(m_iniFile, *m_calendar, CalendarPlace);
            // A click makes the clicked day the active date, which moves the time line.
            connect(m_calendar, &QCalendarWidget::clicked, this,
                    [this](const QDate &date) { setActDate(dayOf(date)); });
        }
        // Each opening shows the current active date.
        m_calendar->setSelectedDate(dateOf(m_activeDate));
        m_calendar->show();
        m_calendar->raise();
    } catch (...) {
        ReportException(QStringLiteral("Sub:Main:PopUpCalendar"));
    }
}

bool frmMain::handleWindowKey(QKeyEvent &key)
{
    if (HandleHelpKey(key))
        return true;
    // The keypad flag is ignored so the number pad's Page keys count the same; any modifier other
    // than Ctrl alone, e.g. Shift or Ctrl+Alt, leaves the key to the controls.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modifiers == Qt::ControlModifier;
    const int steps = ctrl ? CtrlSteps : 1;
    if (modifiers != Qt::NoModifier && !ctrl)
        return false;
    switch (key.key()) {
    // PageDown moves one step, Ctrl+PageDown five.
    case Qt::Key_PageDown: MoveTimeLine(steps); return true;
    case Qt::Key_PageUp: MoveTimeLine(-steps); return true;
    case Qt::Key_F12:
        if (ctrl)
            return false;
        // A held key repeats: each press would begin or save and end editing in turn, many times
        // a second. One press is one switch.
        if (!key.isAutoRepeat() && m_editStateButton->isEnabled())
            m_editStateButton->click();
        return true;
    case Qt::Key_Escape:
        if (ctrl)
            return false;
        close();
        return true;
    default: return false;
    }
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // The place is stored on every hide, whether by Escape or by closing the tool window.
    if (watched == m_calendar && event->type() == QEvent::Hide)
        StoreWindowPlace(m_iniFile, *m_calendar, CalendarPlace);
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    auto *key = static_cast<QKeyEvent *>(event);
    // Escape inside the calendar only hides it; without this check it could reach the branch that
    // closes the main window.
    if (widget && m_calendar && widget->window() == m_calendar && key->key() == Qt::Key_Escape) {
        m_calendar->hide();
        return true;
    }
    // The window sees its keys before its controls do.
    if (widget && widget->window() == this)
        return handleWindowKey(*key);
    return QMainWindow::eventFilter(watched, event);
}
