/*
 * Implements the layout grid, a table view that always shows its model through a GridLayoutProxy
 * reading the grid's own m_layout. applyLayout stores a layout, completes it to the model's column
 * count and pushes it out in three steps. applyGeneralSettings handles font, row heights, sizing,
 * selection, the Tab key and colours; applyColumns handles order, widths and visibility;
 * updateSpans merges cells. Layout() reads the header back, so widths and order the user changed
 * by hand are included. The selection helpers report model indexes.
 */
#include "config/grid_layout_view.h"

#include "config/grid_layout_proxy.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>

namespace {

constexpr int DefaultColumnWidth = 100;

// Raised and Inset only tint the single grid line colour from the palette's light and dark roles;
// any unlisted style gives light grey.
[[nodiscard]] QColor dividerColor(const GridLayout &layout, const QPalette &palette)
{
    switch (layout.rowDividerStyle) {
    case GridLayout::BlackLine:
        return Qt::black;
    case GridLayout::DarkGrayLine:
        return Qt::darkGray;
    case GridLayout::Raised:
        return palette.color(QPalette::Light);
    case GridLayout::Inset:
        return palette.color(QPalette::Dark);
    case GridLayout::ForecolorLine:
        return layout.foreColor.isValid() ? layout.foreColor : palette.color(QPalette::Text);
    case GridLayout::LightGrayLine:
    default:
        return Qt::lightGray;
    }
}

// SelectNone still allows one selected item; SelectSimple toggles items on click, and every other
// value gives extended selection.
[[nodiscard]] QAbstractItemView::SelectionMode selectionModeOf(int multiSelect)
{
    switch (multiSelect) {
    case GridLayout::SelectNone:
        return QAbstractItemView::SingleSelection;
    case GridLayout::SelectSimple:
        return QAbstractItemView::MultiSelection;
    default:
        return QAbstractItemView::ExtendedSelection;
    }
}

} // namespace

clsLayoutGrid::clsLayoutGrid(QWidget *parent)
    : QTableView(parent), m_proxy(new GridLayoutProxy(m_layout, this))
{
    // Seeding m_layout with the widget's font keeps that font when applyGeneralSettings first
    // runs.
    m_layout.font = font();
    QTableView::setModel(m_proxy);
    // Merged cells depend on the values, so spans are rebuilt after every model reset.
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &clsLayoutGrid::updateSpans);
    applyGeneralSettings();
}

clsLayoutGrid::~clsLayoutGrid() = default;

void clsLayoutGrid::setSourceModel(QAbstractItemModel *model)
{
    m_proxy->setSourceModel(model);
    // A new model keeps the layout's columns it has and gives the others default settings.
    applyColumns();
    updateSpans();
}

QAbstractItemModel *clsLayoutGrid::sourceModel() const
{
    return m_proxy->sourceModel();
}

int clsLayoutGrid::columnCount() const
{
    return m_proxy->columnCount();
}

// The caption is the source's own heading; position equals the index, so added columns stay in
// model order.
GridColumnLayout clsLayoutGrid::defaultColumn(int column) const
{
    GridColumnLayout layout;
    if (const QAbstractItemModel *source = m_proxy->sourceModel())
        layout.caption = source->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    layout.position = column;
    layout.width = DefaultColumnWidth;
    return layout;
}

GridLayout clsLayoutGrid::Layout() const
{
    // Starts from m_layout and overwrites visibility, display position and width from the header,
    // so manual changes are captured.
    GridLayout layout = m_layout;
    const QHeaderView *header = horizontalHeader();
    for (int c = 0; c < static_cast<int>(layout.columns.size()) && c < columnCount(); ++c) {
        GridColumnLayout &column = layout.columns[c];
        column.visible = !header->isSectionHidden(c);
        column.position = header->visualIndex(c);
        // a hidden section reports no size; it keeps the width it had
        if (column.visible)
            column.width = header->sectionSize(c);
    }
    return layout;
}

void clsLayoutGrid::applyLayout(const GridLayout &layout)
{
    // Read before m_layout is replaced so that unnamed columns keep their on-screen state; a
    // 10-column layout on a 12-column model leaves columns 10 and 11 as they are, and a longer
    // layout is cut to the model's count.
    const std::vector<GridColumnLayout> current = Layout().columns;
    m_layout = layout;
    // Columns the layout does not name keep what they have, so the grid always has a setting
    // for every column of its model.
    m_layout.columns.resize(std::max<std::size_t>(columnCount(), 0));
    for (int c = static_cast<int>(layout.columns.size()); c < columnCount(); ++c)
        m_layout.columns[c] = c < static_cast<int>(current.size()) ? current[c] : defaultColumn(c);
    applyGeneralSettings();
    applyColumns();
    updateSpans();
    // captions, formats and colours live in the proxy: every cell and heading is shown anew
    if (columnCount() > 0) {
        emit m_proxy->headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        viewport()->update();
    }
}

void clsLayoutGrid::applyGeneralSettings()
{
    setFont(m_layout.font);
    setWordWrap(m_layout.multipleLines != GridLayout::SingleLine);
    QHeaderView *rows = verticalHeader();
    // Rows get the font height plus 4 pixels, and FixedLines doubles it: a 16-pixel font gives 20
    // or 40. VariableLines sizes each row to its contents and ignores allowRowSizing.
    const int lineHeight = QFontMetrics(m_layout.font).height() + 4;
    rows->setDefaultSectionSize(m_layout.multipleLines == GridLayout::FixedLines ? 2 * lineHeight
                                                                                 : lineHeight);
    if (m_layout.multipleLines == GridLayout::VariableLines)
        rows->setSectionResizeMode(QHeaderView::ResizeToContents);
    else
        rows->setSectionResizeMode(m_layout.allowRowSizing ? QHeaderView::Interactive
                                                           : QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(m_layout.allowColumnSizing ? QHeaderView::Interactive
                                                                        : QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(m_layout.allowColumnMoving);
    // NoDividers hides the lines; every other style only picks their colour in applyColors.
    setShowGrid(m_layout.rowDividerStyle != GridLayout::NoDividers);
    setSelectionBehavior(m_layout.highlightsRows() ? SelectRows : SelectItems);
    setSelectionMode(selectionModeOf(m_layout.multiSelect));
    setTabKeyNavigation(m_layout.tabAction != GridLayout::ControlNavigation);
    applyColors();
}

void clsLayoutGrid::applyColors()
{
    // Only valid colours change the palette, so an unset colour keeps what the widget had.
    QPalette colors = palette();
    const auto set = [&colors](QPalette::ColorRole role, const QColor &color) {
        if (color.isValid())
            colors.setColor(role, color);
    };
    set(QPalette::Base, m_layout.backColor);
    set(QPalette::Text, m_layout.foreColor);
    set(QPalette::Highlight, m_layout.selectionBackColor);
    set(QPalette::HighlightedText, m_layout.selectionForeColor);
    setPalette(colors);
    // The divider colour is taken from the palette just built, so Raised and Inset follow new
    // colours.
    setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }")
                      .arg(dividerColor(m_layout, colors).name()));
}

void clsLayoutGrid::applyColumns()
{
    const int count = columnCount();
    if (static_cast<int>(m_layout.columns.size()) < count) {
        for (int c = static_cast<int>(m_layout.columns.size()); c < count; ++c)
            m_layout.columns.push_back(defaultColumn(c));
    }
    QHeaderView *header = horizontalHeader();
    std::vector<int> byPosition(count);
    for (int c = 0; c < count; ++c)
        byPosition[c] = c;
    // Stable sort by stored position; equal positions keep model order. For positions {2, 0, 1}
    // this gives [1, 2, 0], and moving each into place left to right puts column 1 first and
    // column 0 last, each move fixing one slot.
    std::stable_sort(byPosition.begin(), byPosition.end(), [&](int a, int b) {
        return m_layout.columns[a].position < m_layout.columns[b].position;
    });
    for (int position = 0; position < count; ++position)
        header->moveSection(header->visualIndex(byPosition[position]), position);
    for (int c = 0; c < count; ++c) {
        const GridColumnLayout &column = m_layout.columns[c];
        // The width is set while the column is shown, and the column is hidden afterwards when the
        // layout says so.
        setColumnHidden(c, false);
        setColumnWidth(c, column.width);
        setColumnHidden(c, !column.visible);
    }
}

// Spans are cleared first. Within each merge column, runs of equal adjacent values become one
// vertical span: A, A, B, B, B, C spans rows 0–1 and 2–4, and C stays single. Values are compared
// after the proxy, that is, as formatted text.
void clsLayoutGrid::updateSpans()
{
    clearSpans();
    const int rows = m_proxy->rowCount();
    for (int c = 0; c < columnCount() && c < static_cast<int>(m_layout.columns.size()); ++c) {
        if (!m_layout.columns[c].merge)
            continue;
        int first = 0;
        while (first < rows) {
            const QVariant value = m_proxy->index(first, c).data();
            int next = first + 1;
            while (next < rows && m_proxy->index(next, c).data() == value)
                ++next;
            if (next - first > 1)
                setSpan(first, c, next - first, 1);
            first = next;
        }
    }
}

QString clsLayoutGrid::cellText(int row, int column) const
{
    // Returns the text the view shows, after formatting, not the raw source value.
    return m_proxy->index(row, column).data().toString();
}

std::vector<int> clsLayoutGrid::visibleColumnsInDisplayOrder() const
{
    std::vector<int> columns;
    const QHeaderView *header = horizontalHeader();
    // Walks visual positions and maps each to its logical column, skipping hidden ones, so the
    // result follows the on-screen order.
    for (int visual = 0; visual < columnCount(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            columns.push_back(logical);
    }
    return columns;
}

std::vector<int> clsLayoutGrid::selectedLines() const
{
    std::vector<int> lines;
    if (!selectionModel())
        return lines;
    // selectedRows lists only rows whose every column is selected, in selection order and
    // unsorted.
    for (const QModelIndex &index : selectionModel()->selectedRows())
        lines.push_back(index.row());
    return lines;
}

std::vector<int> clsLayoutGrid::selectedColumns() const
{
    std::vector<int> columns;
    if (!selectionModel())
        return columns;
    for (const QModelIndex &index : selectionModel()->selectedColumns())
        columns.push_back(index.column());
    // Sorted by model index, not by display position.
    std::sort(columns.begin(), columns.end());
    return columns;
}
