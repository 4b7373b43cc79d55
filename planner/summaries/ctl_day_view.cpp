#include "summaries/ctl_day_view.h"

#include "common/message.h"
#include "common/placeholders.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "render/colors.h"
#include "store/items.h"
#include "summaries/day_list_model.h"
#include "summaries/summary_host.h"
#include "timescale/date_format.h"
#include "timescale/date_time.h"
#include "timescale/heading_stripes.h"
#include "timescale/views.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The time columns are as wide as this text in the list's font.
const QString TimeColumnSample = QStringLiteral("88:888");
constexpr int LinesPerRow = 3;
constexpr int StyledColumnShare = 5; // each text column takes a fifth of the width
constexpr double ButtonOffsetFactor = 1.2;
constexpr double FontShareOfRow = 0.9;
constexpr double PointsPerInch = 72.0;

// The space the grid keeps between a cell's text and its edge.
int cellMargin(const QWidget &grid, QStyle::PixelMetric metric)
{
    return grid.style()->pixelMetric(metric, nullptr, &grid) + 1;
}

} // namespace

ctlDayView::ctlDayView(iSummaryHost &host, QWidget *parent)
    : QWidget(parent), m_host(host), m_id(NewGuidKey())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("Caption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setAutoFillBackground(true);
    layout->addWidget(m_caption);

    createGrid();
    layout->addWidget(m_grid, 1);
    // The day's date over the list names the list for a screen reader.
    m_caption->setBuddy(m_grid);

    m_timeTable = new QPushButton(QStringLiteral("Time Table"), this);
    m_timeTable->setObjectName(QStringLiteral("TimeTable"));
    m_timeTable->setToolTip(QStringLiteral("Open the time table for this date"));
    m_timeTable->setFocusPolicy(Qt::NoFocus);
    connect(m_timeTable, &QPushButton::clicked, this, [this] {
        // The button ignores failures: at worst the main window stays where it is.
        try {
            m_host.MoveToDate(m_day);
        } catch (...) {
        }
    });
    m_caption->setMinimumHeight(m_timeTable->sizeHint().height());
}

ctlDayView::~ctlDayView()
{
    // A list destroyed while registered must not stay behind in the store.
    ShutDown();
}

void ctlDayView::createGrid()
{
    m_model = new DayListModel(m_list, [this](const clsDayList::Line &line, int column) {
        return DayCellLookOf(m_host.AcGt(), line, column, m_maximumFontSize);
    }, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grdItems"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setWordWrap(true);
    // The arrows walk the day's appointments; Tab goes on to the next day.
    m_grid->setTabKeyNavigation(false);
    m_grid->setColumnHidden(clsDayList::ColKey, true);
    m_grid->setColumnHidden(clsDayList::ColRowKey, true);

    QHeaderView *headings = m_grid->horizontalHeader();
    headings->setSectionsClickable(true);
    headings->setSortIndicatorShown(true);
    headings->setHighlightSections(false);
    connect(headings, &QHeaderView::sectionClicked, this,
            [this](int column) { SortBy(column, true); });

    QHeaderView *selectors = m_grid->verticalHeader();
    selectors->setSectionResizeMode(QHeaderView::Fixed);
    selectors->setMinimumSectionSize(1);
    setRowHeight(LinesPerRow * OneLineRowHeight());

    connect(m_grid, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { OpenLine(index.row()); });
    connect(selectors, &QHeaderView::sectionDoubleClicked, this,
            [this](int line) { OpenLine(line); });
    showSortIndicator();
}

void ctlDayView::Init()
{
    if (m_registered)
        return;
    m_host.Items().AddMessenger(*this);
    m_registered = true;
}

void ctlDayView::ShutDown()
{
    if (!m_registered)
        return;
    m_registered = false;
    try {
        m_host.Items().RemoveMessenger(*this);
    } catch (...) {
    }
}

void ctlDayView::setThisDay(DateTime value)
{
    const std::int64_t day = clsDayList::DayOf(value);
    m_day = DateTime(day);
    m_caption->setText(FormatDate(m_day, QStringLiteral("Long Date")));
    // The caption bar wears the main chart's weekday stripe colours (0 Sunday ... 6 Saturday).
    TavoraChartCtl &chart = m_host.AcGt();
    const long weekday = weekDayOfDayNumber(day) - 1;
    QPalette palette = m_caption->palette();
    palette.setColor(QPalette::Window,
                     ConvertColor(chart.GetStripeAppearance(ST_WEEKDAY, SC_BACKGROUNDCOLOR, weekday)));
    palette.setColor(QPalette::WindowText,
                     ConvertColor(chart.GetStripeAppearance(ST_WEEKDAY, SC_FORECOLOR, weekday)));
    m_caption->setPalette(palette);
}

void ctlDayView::ShowData()
{
    try {
        rebuild();
    } catch (...) {
        ReportException(QStringLiteral("ctlDayView:ShowData"), true);
    }
}

void ctlDayView::rebuild()
{
    m_list.Rebuild(m_host.AcGt(), clsDayList::DayOf(m_day));
    rebind();
    emit dataShown();
}

void ctlDayView::SortBy(int column, bool toggle)
{
    if (column < 0 || column >= clsDayList::ShownColumnCount)
        return;
    m_list.Sort(column, toggle);
    rebind();
}

void ctlDayView::rebind()
{
    m_model->Rebind();
    showSortIndicator();
}

void ctlDayView::showSortIndicator()
{
    m_grid->horizontalHeader()->setSortIndicator(
        m_list.SortColumn(), m_list.SortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

int ctlDayView::RowHeight() const
{
    return m_grid->verticalHeader()->defaultSectionSize();
}

void ctlDayView::setRowHeight(int value)
{
    m_grid->verticalHeader()->setDefaultSectionSize(value);
    // A row of one line does not wrap: a long text then shows its beginning and ends in "…",
    // where wrapped it would show a line cut through, or a word cut on both sides.
    m_grid->setWordWrap(value > OneLineRowHeight());
    const double points = value * PointsPerInch / m_grid->logicalDpiY();
    m_maximumFontSize = points * FontShareOfRow;
}

int ctlDayView::OneLineRowHeight() const
{
    // One line of text, the cell's margins above and below it, and the grid line.
    return m_grid->fontMetrics().height() + 2 * cellMargin(*m_grid, QStyle::PM_FocusFrameVMargin) + 1;
}

double ctlDayView::Fontsize() const
{
    return m_grid->font().pointSizeF();
}

void ctlDayView::setFontsize(double value)
{
    for (QWidget *widget : {static_cast<QWidget *>(m_grid),
                            static_cast<QWidget *>(m_grid->horizontalHeader()),
                            static_cast<QWidget *>(m_caption)}) {
        QFont font = widget->font();
        font.setPointSizeF(value);
        widget->setFont(font);
    }
    applyColumnWidths();
}

void ctlDayView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyColumnWidths();
    placeTimeTableButton();
}

void ctlDayView::applyColumnWidths()
{
    // The sample holds a time with room to spare; at small font sizes the cell's own margins
    // and the heading with its sort indicator need more.
    const int sampleWidth = m_grid->fontMetrics().horizontalAdvance(TimeColumnSample)
                            + 2 * cellMargin(*m_grid, QStyle::PM_FocusFrameHMargin);
    for (int column : {clsDayList::ColStart, clsDayList::ColEnd}) {
        m_grid->setColumnWidth(
            column, std::max(sampleWidth, m_grid->horizontalHeader()->sectionSizeHint(column)));
    }
    for (int column = clsDayList::ColResource; column <= clsDayList::ColTasks; ++column)
        m_grid->setColumnWidth(column, width() / StyledColumnShare);
}

void ctlDayView::placeTimeTableButton()
{
    const QSize size = m_timeTable->sizeHint();
    m_timeTable->setGeometry(width() - int(std::lround(ButtonOffsetFactor * size.width())), 0,
                             size.width(), size.height());
    m_timeTable->raise();
}

void ctlDayView::OpenLine(int line)
{
    try {
        if (line < 0 || line >= int(m_list.Lines().size()))
            return;
        const QString key = m_list.Lines()[std::size_t(line)].key();
        m_host.ShowDateItem();
        m_host.Items().ItemSeledctedById(key, m_id);
    } catch (...) {
        ReportException(QStringLiteral("ctlDayView:grdItems:DblClick"), true);
    }
}

void ctlDayView::ItemsChanged()
{
    try {
        rebuild();
    } catch (...) {
        // The routine ends whatever the answer.
        (void)ReportException(QStringLiteral("frmDayVier:iMessenger:ItemsChanged"));
    }
}

void ctlDayView::ItemAdded(const QString &pStrItemID, const QString &pStrOrigin)
{
    // A new appointment on the day shows at once, as a changed one does.
    ItemChanged(pStrItemID, pStrOrigin);
}

void ctlDayView::ItemChanged(const QString &pStrItemID, const QString & /*pStrOrigin*/)
{
    try {
        if (m_list.Contains(pStrItemID)) {
            ShowData();
            return;
        }
        const clsItems::ItemPtr item = m_host.Items().Item(pStrItemID);
        if (item && clsDayList::Belongs(item->StartDate(), item->EndDate(), clsDayList::DayOf(m_day)))
            ShowData();
    } catch (...) {
        ReportException(QStringLiteral("ctlDayView:iMessenger:ItemChanged"), true);
    }
}

void ctlDayView::ItemDeleteAfter(const QString &pStrItemID, const QString & /*pStrOrigin*/)
{
    if (m_list.Contains(pStrItemID))
        ShowData();
}
