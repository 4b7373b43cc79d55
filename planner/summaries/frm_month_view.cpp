/*
 * Shows one resource's appointments of one month in a chart of its own, with day rows. Load sets
 * the chart up from the main chart, sizes it until a whole day and all 31 day rows fit, and
 * registers the window as a messenger of the host's items, which Unload, run on close or
 * destruction, removes once. setThisMonth, the paging keys and the buttons reread the month's
 * entries into the chart. A double click on an entry selects its appointment series through the
 * items, while one on empty space moves the host's date to the clicked day.
 */
#include "summaries/frm_month_view.h"

#include "common/chart_lookup.h"
#include "model/styles.h"
#include "common/placeholders.h"
#include "common/report_step.h"
#include "config/window_places.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "store/items.h"
#include "summaries/month_chart.h"
#include "summaries/month_entries.h"
#include "summaries/summary_host.h"
#include "timescale/date_format.h"
#include "timescale/date_time.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString TitlePrefix = QStringLiteral("Monthly summary ");
constexpr int DayRows = 31;
constexpr int WidthStep = 1;
constexpr int HeightStep = 4;
// Bounds each layout loop, so a chart that never reaches its target size still ends.
constexpr int MaxLayoutSteps = 4000;
// A start near the final size keeps the layout loops short.
constexpr int InitialWidth = 100 + 1440 / 5;
constexpr int InitialHeight = 200;

} // namespace

// m_id is a fresh key that names this window as the sender when it selects an appointment.
frmMonthView::frmMonthView(iSummaryHost &host, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_host(host),
      m_id(NewGuidKey()),
      m_chart(new TavoraChartCtl(this)),
      m_month(new QLabel(this)),
      m_previous(new QPushButton(this)),
      m_next(new QPushButton(this)),
      m_print(new QPushButton(QStringLiteral("&Print"), this))
{
    setObjectName(QStringLiteral("frmMonthView"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TitlePrefix);
    createControls();
    KeepOnScreenWhenShown(*this);
}

frmMonthView::~frmMonthView()
{
    // Unload is guarded, so the destructor after a close does not remove the messenger twice.
    Unload();
}

void frmMonthView::createControls()
{
    m_chart->setObjectName(QStringLiteral("cntAC"));
    m_month->setObjectName(QStringLiteral("lblMonth"));
    m_month->setAlignment(Qt::AlignCenter);
    QFont bold = m_month->font();
    bold.setBold(true);
    m_month->setFont(bold);
    m_previous->setObjectName(QStringLiteral("cmdPrevious"));
    m_previous->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    m_previous->setToolTip(QStringLiteral("Previous month"));
    m_next->setObjectName(QStringLiteral("cmdNext"));
    m_next->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    m_next->setToolTip(QStringLiteral("Next month"));
    m_print->setObjectName(QStringLiteral("cmdPrint"));

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_previous);
    bar->addWidget(m_month, 1);
    bar->addWidget(m_next);
    bar->addSpacing(12);
    bar->addWidget(m_print);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_chart, 1);

    connect(m_previous, &QPushButton::clicked, this, [this] { pageMonths(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { pageMonths(1); });
    connect(m_print, &QPushButton::clicked, this, &frmMonthView::print);
    connect(m_chart, &TavoraChartCtl::GanttItemDblClick, this,
            [this](long index, float, float, short) { entryDoubleClicked(index); });
    connect(m_chart, &TavoraChartCtl::ClientAreaDblClick, this,
            [this](DateTime, float, float y, short) { dayDoubleClicked(y); });
    connect(m_chart, &TavoraChartCtl::ToolTipHoveringOverGanttItem, this,
            [this](QString &caption, long index, bool &) { hoveringOverEntry(caption, index); });
    m_chart->installEventFilter(this);
}

void frmMonthView::Load()
{
    // The day rows are as high as a capital letter of the window's font.
    const long rowHeight = std::max(0, QFontMetrics(font()).boundingRect(QLatin1Char('A')).height());
    // When the MakeGantt step does not succeed, the window is neither laid out nor registered.
    if (!RunStep(QStringLiteral("Sub:frmMonthView:MakeGantt"), [&] {
            SetUpMonthChart(*m_chart, m_host.AcGt(), rowHeight);
        }))
        return;
    (void)RunStep(QStringLiteral("Sub:frmMonthView:Form_Load"), [&] {
        layOutChart();
        m_host.Items().AddMessenger(*this);
        // Unload removes the messenger only when this flag is set.
        m_registered = true;
    });
}

void frmMonthView::layOutChart()
{
    TavoraChartCtl &chart = *m_chart;
    chart.PositionTimeLine(0);
    QSize size(InitialWidth, InitialHeight);
    chart.resize(size);
    // Each resize is followed by Redraw so that TimeLineEnd and LastVisibleRow reflect the new
    // size.
    chart.Redraw();
    // Widen until the time line reaches the next day, so a whole day shows.
    const auto withinOneDay = [&chart] {
        // Both ends sharing the same whole day part means the visible span has not yet reached the
        // next day.
        return std::floor(chart.TimeLineEnd()) == std::floor(chart.TimeLineStart());
    };
    for (int step = 0; step < MaxLayoutSteps && withinOneDay(); ++step) {
        size.rwidth() += WidthStep;
        chart.resize(size);
        chart.Redraw();
    }
    // Grow until every day row shows, then leave a little room below the last one.
    for (int step = 0; step < MaxLayoutSteps && chart.LastVisibleRow() < DayRows; ++step) {
        size.rheight() += HeightStep;
        chart.resize(size);
        chart.Redraw();
    }
    // Adds room of a thirtieth of the height: a height of 600 becomes 620.
    size.rheight() += size.height() / 30;
    // The minimum size keeps the chart from shrinking below the measured size, and adjustSize then
    // fits the window around it.
    m_chart->setMinimumSize(size);
    adjustSize();
}

void frmMonthView::setRessourceID(const QString &value)
{
    m_resourceId = value;
    const auto row = m_host.AcGt().Rows()->Item(value);
    // A key that names no row leaves the bare prefix as the title.
    setWindowTitle(TitlePrefix + (row ? row->Caption() : QString()));
}

void frmMonthView::setThisMonth(DateTime value)
{
    m_thisMonth = value;
    m_month->setText(FormatDate(value, QStringLiteral("mmmm, yyyy")));
    ReadItems();
}

void frmMonthView::ReadItems()
{
    (void)RunStep(QStringLiteral("Sub:frmMonthView:ReadItems"), [this] {
        TavoraChartCtl &mainChart = m_host.AcGt();
        std::vector<MonthEntry> entries = MonthEntries(*mainChart.GanttItems(), m_resourceId,
                                                       m_thisMonth);
        // An appointment may name its style by position; the copies are found by key.
        for (MonthEntry &entry : entries) {
            const auto style = FindStyle(*mainChart.Styles(), entry.styleIndex);
            // An entry whose style is not found gets the style key "0".
            entry.styleIndex = style ? style->Key() : QStringLiteral("0");
        }
        FillMonthChart(*m_chart, m_thisMonth, entries);
    });
}

void frmMonthView::pageMonths(int months)
{
    setThisMonth(AddMonths(m_thisMonth, months));
}

void frmMonthView::print()
{
    (void)RunStep(QStringLiteral("Sub:frmMonthView:cmdPrint_Click"),
                  [this] { m_host.DoPrint(*m_chart, false, windowTitle()); });
}

void frmMonthView::entryDoubleClicked(long index)
{
    try {
        // The month chart's entries are keyed by their index as text; m_id tells the items which
        // window made the selection.
        const auto entry = m_chart->GanttItems()->Item(QString::number(index));
        if (entry)
            m_host.Items().ItemSeledctedById(entry->SeriesID(), m_id);
    } catch (...) {
        // A vanished entry or appointment is no reason to bother the user.
    }
}

void frmMonthView::dayDoubleClicked(double y)
{
    (void)RunStep(QStringLiteral("Sub:frmMonthView:cntAC_ClientAreaDblClick"), [&] {
        // Example: in a 28-day month a double click on row 30 gives day 30 and is ignored, while
        // row 15 gives the first of the month plus 14 days.
        const long day = m_chart->mp_lReturnRowIndexByPosition(y);
        // Rows past the month's end belong to no day of it.
        if (day < 1 || day > DaysOfMonth(m_thisMonth))
            return;
        m_host.setActDate(FirstOfMonth(m_thisMonth) + double(day - 1));
    });
}

void frmMonthView::hoveringOverEntry(QString &caption, long index)
{
    try {
        const auto entry = m_chart->GanttItems()->Item(QString::number(index));
        if (!entry)
            return;
        const QString lineBreak = QStringLiteral("\r\n");
        // Caption and text each go on a new line after the proposed caption, and empty ones are
        // skipped.
        if (!entry->Caption().isEmpty())
            caption += lineBreak + entry->Caption();
        if (!entry->Text().isEmpty())
            caption += lineBreak + entry->Text();
    } catch (...) {
        // The proposed caption stands.
    }
}

void frmMonthView::ItemAdded(const QString &pStrItemID, const QString &)
{
    const auto item = m_host.Items().Item(pStrItemID);
    // Only an item on this window's resource, compared without letter case, rereads the month; an
    // ID the items do not know is ignored.
    if (item && item->RowKey().compare(m_resourceId, Qt::CaseInsensitive) == 0)
        ReadItems();
}

void frmMonthView::ItemsChanged()
{
    // A change to the items as a whole is not patched in: the window closes, and closing unloads
    // it.
    close();
}

bool frmMonthView::handleKey(const QKeyEvent &event)
{
    // With Shift, Ctrl or Alt held, the key is left to the default handling.
    if (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_PageUp:
        pageMonths(-1);
        return true;
    case Qt::Key_PageDown:
        pageMonths(1);
        return true;
    default:
        return false;
    }
}

bool frmMonthView::eventFilter(QObject *watched, QEvent *event)
{
    // The filter on the chart catches keys the chart would otherwise take, and keyPressEvent
    // covers keys that reach the window itself.
    if (event->type() == QEvent::KeyPress && handleKey(*static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void frmMonthView::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(*event))
        QWidget::keyPressEvent(event);
}

void frmMonthView::closeEvent(QCloseEvent *event)
{
    // Unregistering before the base handler means no item message reaches a window that is
    // closing.
    Unload();
    QWidget::closeEvent(event);
}

void frmMonthView::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (m_registered)
        m_host.Items().RemoveMessenger(*this);
    m_registered = false;
}
