/*
 * Lays the list's texts out on printer pages and drives a print preview of a grid. PrintGrid
 * gathers the grid's shown texts and visible column widths once. The preview's paintRequested
 * handler then calls PrintListTexts, which plans pages with PlanListPages. On every page it paints
 * a title line, a bold heading row and that page's slice of lines, through drawRow at the edges
 * from columnEdges. SetPreviewTexts renames the preview's own actions by matching their Qt text.
 */
#include "summaries/list_print.h"

#include "common/print_file.h"
#include "common/report_step.h"
#include "config/grid_layout_view.h"
#include "summaries/list_grid_support.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <numeric>

namespace {

// Inner margin in device pixels between a cell's border and its text; it is also added to the font
// height to give each row its height.
constexpr int CellPadding = 4;

// Qt's preview commands by their own English text, and the texts the list gives them.
struct PreviewText {
    const char *qtText;
    const char *text;
};
constexpr PreviewText PreviewTexts[] = {
    {"Print", "Print"},
    {"Zoom in", "Zoom in"},
    {"Zoom out", "Zoom out"},
    {"Fit page", "Adjust to window size"},
    {"First page", "First page"},
    {"Previous page", "Page back"},
    {"Next page", "Next page"},
    {"Last page", "Last page"},
    {"Close", "&Cancel"},
};

// Column edges across `width`, in proportion to the columns' widths.
[[nodiscard]] std::vector<int> columnEdges(const std::vector<int> &widths, int columns, int width)
{
    // Widths whose count does not match the columns are replaced by equal weights. Each weight is
    // raised to at least 1, so a zero or negative width still gets a column.
    std::vector<int> weights = widths;
    if (static_cast<int>(weights.size()) != columns)
        weights.assign(static_cast<std::size_t>(columns), 1);
    for (int &weight : weights)
        weight = std::max(weight, 1);
    const long long total = std::accumulate(weights.begin(), weights.end(), 0LL);
    std::vector<int> edges{0};
    long long running = 0;
    for (int weight : weights) {
        running += weight;
        // Edges come from the running total, so rounding never builds up and the last edge is
        // always `width`. For example, weights {1,3} over 400 give a total of 4 and edges 0, 100,
        // 400. With no columns the total is guarded to 1 and the edges are just {0}.
        edges.push_back(static_cast<int>(running * width / std::max(total, 1LL)));
    }
    return edges;
}

void drawRow(QPainter &painter, const QStringList &cells, const std::vector<int> &edges, int left,
             int top, int height)
{
    // The loop stops at whichever runs out first, cells or column slots, so cells beyond the
    // heading count are not drawn.
    for (int c = 0; c < cells.size() && c + 1 < static_cast<int>(edges.size()); ++c) {
        const QRect cell(left + edges[c], top, edges[c + 1] - edges[c], height);
        painter.drawRect(cell);
        painter.drawText(cell.adjusted(CellPadding, 0, -CellPadding, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, cells[c]);
    }
}

} // namespace

ListPageLayout PlanListPages(int lineCount, int pageHeight, int titleHeight, int headingHeight,
                             int lineHeight)
{
    ListPageLayout layout;
    const int room = pageHeight - titleHeight - headingHeight;
    // A page always takes at least one line, even when the title and heading leave no room. A zero
    // or negative line height also gives one line per page.
    layout.linesPerPage = lineHeight > 0 ? std::max(1, room / lineHeight) : 1;
    // This is ceiling division: 25 lines at 10 per page give (25 + 9) / 10 = 3 pages. No lines
    // still give one page, so the title and headings print.
    layout.pageCount = std::max(1, (lineCount + layout.linesPerPage - 1) / layout.linesPerPage);
    return layout;
}

ListPageTitle ListPrintTitle(const QString &title, const QDateTime &printed, int page)
{
    return {title, QLocale().toString(printed, QLocale::ShortFormat),
            QStringLiteral("page ") + QString::number(page)};
}

int PrintListTexts(QPrinter &printer, const QString &title, const ListTexts &texts,
                   const std::vector<int> &widths, const QDateTime &printed)
{
    QPainter painter;
    // If the painter cannot start on the printer, nothing is drawn and 0 pages are reported.
    if (!painter.begin(&printer))
        return 0;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Only the printable area's size is kept; drawing starts at 0,0.
    const QRect area(0, 0, page.width(), page.height());
    const int lineHeight = QFontMetrics(painter.font(), &printer).height() + CellPadding;
    // The title takes two line heights (the title line and a gap); the heading row and each line
    // take one.
    const ListPageLayout layout =
        PlanListPages(static_cast<int>(texts.lines.size()), area.height(), 2 * lineHeight,
                      lineHeight, lineHeight);
    const std::vector<int> edges =
        columnEdges(widths, static_cast<int>(texts.headings.size()), area.width());
    for (int page = 1; page <= layout.pageCount; ++page) {
        // Only the pages after the first need newPage; begin already opened the first.
        if (page > 1)
            printer.newPage();
        const ListPageTitle heading = ListPrintTitle(title, printed, page);
        const QRect titleLine(area.left(), area.top(), area.width(), lineHeight);
        painter.drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter, heading.left);
        painter.drawText(titleLine, Qt::AlignHCenter | Qt::AlignVCenter, heading.centre);
        painter.drawText(titleLine, Qt::AlignRight | Qt::AlignVCenter, heading.right);
        // The heading row sits below the title and gap. Each line then moves down one line height
        // before it is drawn.
        int top = area.top() + 2 * lineHeight;
        QFont bold = painter.font();
        bold.setBold(true);
        // The plain font is kept so that the lines after the bold heading row print in normal
        // weight.
        const QFont plain = painter.font();
        painter.setFont(bold);
        drawRow(painter, texts.headings, edges, area.left(), top, lineHeight);
        painter.setFont(plain);
        const std::size_t first = static_cast<std::size_t>(page - 1) * layout.linesPerPage;
        const std::size_t last =
            std::min(texts.lines.size(), first + static_cast<std::size_t>(layout.linesPerPage));
        for (std::size_t line = first; line < last; ++line) {
            top += lineHeight;
            drawRow(painter, texts.lines[line], edges, area.left(), top, lineHeight);
        }
    }
    painter.end();
    return layout.pageCount;
}

void SetPreviewTexts(QPrintPreviewDialog &dialog)
{
    for (QAction *action : dialog.findChildren<QAction *>()) {
        // Ampersands are stripped and case is ignored, so "&Print" and "print" both match "Print".
        // Actions without an entry keep Qt's own text.
        const QString qtText = action->text().remove(QLatin1Char('&'));
        for (const PreviewText &entry : PreviewTexts) {
            if (qtText.compare(QLatin1String(entry.qtText), Qt::CaseInsensitive) == 0) {
                action->setText(QString::fromLatin1(entry.text));
                // The tool tip gets the same text without its ampersand: "&Cancel" becomes
                // "Cancel".
                action->setToolTip(QString(QString::fromLatin1(entry.text)).remove(QLatin1Char('&')));
                break;
            }
        }
    }
}

void PrintGrid(clsLayoutGrid &grid, const QString &title)
{
    (void)RunStep(QStringLiteral("Sub:bsGridSupport:PrintGrid"), [&] {
        // Texts, widths and printing time are taken once, before the dialog opens. The paint
        // handler captures them by reference, so every repaint of the preview prints the same
        // snapshot with the same time.
        const ListTexts texts = ShownListTexts(grid, LinesToExport(grid));
        std::vector<int> widths;
        for (int column : grid.visibleColumnsInDisplayOrder())
            widths.push_back(grid.columnWidth(column));
        const QDateTime printed = QDateTime::currentDateTime();
        QPrinter printer(QPrinter::HighResolution);
        // Printer and preview live on the stack while exec blocks. The preview is also the
        // connection's context object, so the handler goes away with it.
        QPrintPreviewDialog preview(&printer, grid.window());
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&](QPrinter *target) {
                             AddPdfSuffix(*target);
                             (void)PrintListTexts(*target, title, texts, widths, printed);
                         });
        SetPreviewTexts(preview);
        preview.exec();
    });
}
