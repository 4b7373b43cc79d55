/*
 * Builds the weekly summary on DaySummaryWindow: a bar with previous and next buttons around the
 * week label, above an area that places seven ctlDayView lists in the bands WeekBandRects gives on
 * each resize. Buttons, Page and MoveTo only change m_storedDate and start Timer1; Timer1Tick then
 * runs ShowData, which moves the stored date to the ISO week's Monday and gives each list its day.
 * Load runs from the constructor, so the lists are set up before the first tick.
 */
#include "summaries/frm_week_view.h"

#include "common/message.h"
#include "config/settings_keys.h"
#include "control/tavora_chart_ctl.h"
#include "summaries/ctl_day_view.h"
#include "summaries/day_list.h"
#include "summaries/summary_host.h"
#include "summaries/week_bands.h"
#include "summaries/week_of_year.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int DaysPerWeek = 7;

// The area below the top bar: it places the seven day lists in their bands.
class WeekArea : public QWidget
{
public:
    using QWidget::QWidget;

    // Mirrors m_days; all seven are filled in createControls before the area joins the layout, as
    // resizeEvent uses every entry.
    std::array<ctlDayView *, frmWeekView::DayCount> days{};

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // WeekBandRects yields seven bands, one per list, Monday first.
        const std::array<QRect, 7> bands = WeekBandRects(rect());
        for (std::size_t i = 0; i < days.size(); ++i)
            days[i]->setGeometry(bands[i]);
    }
};

} // namespace

frmWeekView::frmWeekView(iSummaryHost &host, QWidget *parent)
    : DaySummaryWindow(host, QString::fromLatin1(WindowKeys::WeekView), parent)
{
    setObjectName(QStringLiteral("frmWeekView"));
    setWindowTitle(QStringLiteral("Weekly summary"));
    createControls();
    previewKeys();
    Load();
}

void frmWeekView::createControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    layout->addLayout(bar);

    m_previous = new QToolButton(this);
    m_previous->setObjectName(QStringLiteral("PreviousWeek"));
    m_previous->setArrowType(Qt::LeftArrow);
    m_previous->setToolTip(QStringLiteral("Show previous week"));
    connect(m_previous, &QToolButton::clicked, this, &frmWeekView::ShowPreviousWeek);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("WeekLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFrameShape(QFrame::Box);

    m_next = new QToolButton(this);
    m_next->setObjectName(QStringLiteral("NextWeek"));
    m_next->setArrowType(Qt::RightArrow);
    m_next->setToolTip(QStringLiteral("Show next week"));
    connect(m_next, &QToolButton::clicked, this, &frmWeekView::ShowNextWeek);

    bar->addWidget(m_previous);
    bar->addWidget(m_label, 1);
    bar->addWidget(m_next);

    auto *area = new WeekArea(this);
    area->setObjectName(QStringLiteral("Days"));
    for (int i = 0; i < DayCount; ++i) {
        auto *day = new ctlDayView(m_host, area);
        day->setObjectName(QStringLiteral("ctDayView%1").arg(i));
        m_days[std::size_t(i)] = day;
        // Each list goes in both arrays: the window's for data, the area's for placing.
        area->days[std::size_t(i)] = day;
    }
    layout->addWidget(area, 1);
    resize(900, 640);
}

void frmWeekView::Load()
{
    try {
        restorePlace();
        for (ctlDayView *day : m_days) {
            day->setFontsize(ListFontSize);
            // At font size 6, each row is one text line high.
            day->setRowHeight(day->OneLineRowHeight());
            day->Init();
        }
        // The first week shown is the one holding the start of the main chart's time line.
        m_storedDate = m_host.AcGt().TimeLineStart();
    } catch (...) {
        ReportException(QStringLiteral("frmWeekView:Load"), true);
    }
    // The timer starts even when setup threw, so ShowData still runs.
    Timer1().start();
}

void frmWeekView::Timer1Tick()
{
    Timer1().stop();
    try {
        ShowData();
    } catch (...) {
        // The routine ends whatever the answer.
        (void)ReportException(QStringLiteral("frmWeekView:Timer1"));
    }
}

void frmWeekView::ShowData()
{
    try {
        // Example: a stored Thursday yields the week whose monday lies three days earlier; the
        // stored date becomes that Monday and the lists get Monday plus 0 to 6.
        const IsoWeek week = IsoWeekOf(clsDayList::DayOf(m_storedDate));
        m_label->setText(week.Label());
        m_storedDate = DateTime(week.monday);
        for (int i = 0; i < DayCount; ++i) {
            ctlDayView *day = m_days[std::size_t(i)];
            // DateTime counts in days, so adding i moves i days on.
            day->setThisDay(m_storedDate + i);
            day->ShowData();
        }
    } catch (...) {
        ReportException(QStringLiteral("frmWeekView:ShowData"), true);
    }
}

void frmWeekView::MoveTo(DateTime date)
{
    m_storedDate = date;
    // The week is shown again on the next Timer1 tick, not here.
    Timer1().start();
}

void frmWeekView::stepWeeks(int weeks)
{
    // Example: one week back from a Monday is 7 days earlier; a stored date mid-week still lands
    // in the right week, since ShowData snaps it to Monday.
    m_storedDate += weeks * DaysPerWeek;
    Timer1().start();
}

void frmWeekView::ShutDownLists()
{
    // Each of the seven lists is shut down in turn.
    for (ctlDayView *day : m_days)
        day->ShutDown();
}
