/*
 * Builds the daily summary window and drives its one day list. Every date change goes through the
 * picker: the buttons, the Page keys and MoveTo set it, its dateChanged starts the timer, and
 * Timer1Tick reads the picker's date and hands it to ShowData, which updates the label and the
 * ctlDayView. Load starts from the main chart's time line start with m_loading set, so the
 * picker's signal during loading starts no timer, and it starts the timer itself at the end.
 */
#include "summaries/frm_day_view.h"

#include "common/message.h"
#include "config/settings_keys.h"
#include "control/tavora_chart_ctl.h"
#include "summaries/ctl_day_view.h"
#include "summaries/day_dates.h"
#include "summaries/summary_host.h"
#include "timescale/date_format.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

frmDayView::frmDayView(iSummaryHost &host, QWidget *parent)
    : DaySummaryWindow(host, QString::fromLatin1(WindowKeys::DayView), parent)
{
    setObjectName(QStringLiteral("frmDayView"));
    setWindowTitle(QStringLiteral("Daily summary"));
    // Key preview needs every control, so it follows createControls, and Load comes last because
    // it fills those controls.
    createControls();
    previewKeys();
    Load();
}

void frmDayView::createControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    layout->addLayout(bar);

    m_previous = new QToolButton(this);
    m_previous->setObjectName(QStringLiteral("PreviousDay"));
    m_previous->setArrowType(Qt::LeftArrow);
    m_previous->setToolTip(QStringLiteral("Show previous day"));
    connect(m_previous, &QToolButton::clicked, this, &frmDayView::ShowPreviousDay);

    m_picker = new QDateEdit(this);
    m_picker->setObjectName(QStringLiteral("DatePicker"));
    m_picker->setAccessibleName(QStringLiteral("Day shown"));
    m_picker->setCalendarPopup(true);
    m_picker->setDateRange(FirstDate, LastDate);
    connect(m_picker, &QDateEdit::dateChanged, this, [this] {
        if (!m_loading)
            Timer1().start();
    });

    m_next = new QToolButton(this);
    m_next->setObjectName(QStringLiteral("NextDay"));
    m_next->setArrowType(Qt::RightArrow);
    m_next->setToolTip(QStringLiteral("Show next day"));
    connect(m_next, &QToolButton::clicked, this, &frmDayView::ShowNextDay);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("DateLabel"));

    bar->addWidget(m_previous);
    bar->addWidget(m_picker);
    bar->addWidget(m_next);
    bar->addSpacing(m_picker->fontMetrics().averageCharWidth() * 2);
    bar->addWidget(m_label, 1);

    m_dayView = new ctlDayView(m_host, this);
    m_dayView->setObjectName(QStringLiteral("ctlDayView1"));
    layout->addWidget(m_dayView, 1);
    // A default size that the place restored in Load may replace.
    resize(760, 480);
}

void frmDayView::Load()
{
    m_loading = true;
    try {
        m_shownDate = m_host.AcGt().TimeLineStart();
        m_dayView->setThisDay(m_shownDate);
        setPickerDate(CalendarDayOf(m_shownDate));
        restorePlace();
        m_dayView->Init();
    } catch (...) {
        ReportException(QStringLiteral("frmDayView:Load"), true);
    }
    m_loading = false;
    // This runs even when loading failed, so the first tick still tries to show the picker's day.
    Timer1().start();
}

void frmDayView::Timer1Tick()
{
    // Stopping also drops a pending run when tests call the tick directly.
    Timer1().stop();
    try {
        // The picker, not m_shownDate, is read, so after a quick series of steps the last date set
        // is the one shown.
        ShowData(DateOfCalendarDay(m_picker->date()));
    } catch (...) {
        // The routine ends whatever the answer.
        (void)ReportException(QStringLiteral("frmDayView:Timer1"));
    }
}

void frmDayView::ShowData(DateTime date)
{
    try {
        m_shownDate = date;
        m_label->setText(FormatDate(date, QStringLiteral("Long Date")));
        m_dayView->setThisDay(date);
        m_dayView->ShowData();
    } catch (...) {
        ReportException(QStringLiteral("frmDayView:ShowData"), true);
    }
}

void frmDayView::MoveTo(DateTime date)
{
    try {
        setPickerDate(CalendarDayOf(date));
        // The timer starts here too, so a refused or unchanged picker date still leads to a
        // rebuild of the picker's current day.
        Timer1().start();
    } catch (...) {
    }
}

void frmDayView::stepDays(int days)
{
    try {
        setPickerDate(m_picker->date().addDays(days));
        Timer1().start();
    } catch (...) {
    }
}

void frmDayView::setPickerDate(const QDate &date)
{
    // The picker would pull a date outside its limits to the nearest limit; such a date is
    // refused instead, so the shown day stays.
    if (date < FirstDate || date > LastDate)
        return;
    m_picker->setDate(date);
}

void frmDayView::ShutDownLists()
{
    m_dayView->ShutDown();
}
