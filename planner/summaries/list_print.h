#pragma once

#include "summaries/list_text.h"

#include <QDateTime>
#include <QString>

#include <vector>

class QPainter;
class QPrintPreviewDialog;
class QPrinter;
class clsLayoutGrid;

// How the list's lines fall on printed pages: a title line and the heading row on every page,
// then as many lines as fit.
struct ListPageLayout {
    int linesPerPage = 1;
    int pageCount = 1;
};
[[nodiscard]] ListPageLayout PlanListPages(int lineCount, int pageHeight, int titleHeight,
                                           int headingHeight, int lineHeight);

// The three sections of a page's title line.
struct ListPageTitle {
    QString left;   // the list's title
    QString centre; // the date and time of printing
    QString right;  // "page " and the page number
};
[[nodiscard]] ListPageTitle ListPrintTitle(const QString &title, const QDateTime &printed,
                                           int page);

// Prints the texts on the printer's pages. `widths` are the columns' relative widths (equal when
// empty). Returns the number of pages printed.
int PrintListTexts(QPrinter &printer, const QString &title, const ListTexts &texts,
                   const std::vector<int> &widths, const QDateTime &printed);

// Gives the commands of the print preview the list's texts, where Qt's preview has them.
void SetPreviewTexts(QPrintPreviewDialog &dialog);
// Prints the selected lines, or all lines, through the print preview.
void PrintGrid(clsLayoutGrid &grid, const QString &title);
