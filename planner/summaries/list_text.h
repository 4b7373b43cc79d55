#pragma once

#include "store/item_table.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

#include <functional>
#include <vector>

class QIODevice;
struct GridLayout;

// The texts of the appointment list as they leave the program: clipboard text, HTML and
// semicolon-separated exports. Plain functions over rendered cell texts, shared by the window and
// the command line.

// Headings and lines of the columns taken, each line one text per column.
struct ListTexts {
    QStringList headings;
    std::vector<QStringList> lines;
};

using ListRecords = std::vector<clsItemTable::Record>;

// The lines of the records as a grid with that layout shows them, one line at a time: its visible
// columns in display order, their captions as headings, the values through the columns' formats.
// Dates and times repeat from line to line, so each distinct value is formatted once per column.
class ShownLines
{
public:
    // Both are held, not copied.
    ShownLines(const GridLayout &layout, const ListRecords &records);
    [[nodiscard]] QStringList Headings() const;
    [[nodiscard]] QStringList Line(int line);

private:
    const GridLayout &m_layout;
    const ListRecords &m_records;
    std::vector<int> m_columns;
    std::vector<QHash<double, QString>> m_formatted;
};

// The lines' texts as a grid with that layout shows them: its visible columns in display order,
// their captions as headings, the values through the columns' formats.
[[nodiscard]] ListTexts ShownTexts(const GridLayout &layout, const ListRecords &records,
                                   const std::vector<int> &lines);

// The lines' stored values for the clipboard (see ClipboardValue) in the given columns.
// `progress` hears the count of lines gathered at the counts `reportAt` picks and stops the
// gathering by returning false; what was gathered is kept.
struct ClipboardProgress {
    std::function<bool(long done, long total)> report;
    // line i (0-based) reports as i when true, else as i + 1
    bool countFromZero = true;
};
[[nodiscard]] ListTexts ClipboardTexts(const GridLayout &layout, const ListRecords &records,
                                       const std::vector<int> &columns,
                                       const std::vector<int> &lines,
                                       const ClipboardProgress &progress = {});

enum class ExportFormat { Html, Csv };

// HTML for a file named ".htm" or ".html" in any case, semicolon-separated text otherwise.
[[nodiscard]] ExportFormat ExportFormatFor(const QString &path);

// A UTF-8 HTML document titled `title`: one heading row, one table row per line; every cell
// escaped, line breaks as <br>.
[[nodiscard]] QString HtmlDocument(const QString &title, const ListTexts &texts);
// A heading line and the lines, ";" between fields, each line ending in CR LF. Here and on the
// clipboard a cell that a spreadsheet program would take for a formula is kept text
// (SpreadsheetField).
[[nodiscard]] QString CsvDocument(const ListTexts &texts);
// Clipboard text: every field followed by a tab, each line ending in CR LF; the heading line only
// when `withHeadings`.
[[nodiscard]] QString ClipboardDocument(const ListTexts &texts, bool withHeadings);
// The document as ExportDocument makes it, written to `out` as it is produced: the heading part
// at construction, then each line, the end by Finish. No more than a piece of text is held.
class ExportStream
{
public:
    ExportStream(QIODevice &out, ExportFormat format, const QString &title,
                 const QStringList &headings);
    ExportStream(const ExportStream &) = delete;
    ExportStream &operator=(const ExportStream &) = delete;

    void Line(const QStringList &cells);
    void Finish();

private:
    void put();

    QIODevice &m_out;
    bool m_html;
    QString m_text;
};

// An ExportStream of the headings and then `lineCount` lines from `lineAt`.
void WriteExport(QIODevice &out, ExportFormat format, const QString &title, const QStringList &headings,
                 std::size_t lineCount, const std::function<QStringList(std::size_t)> &lineAt);
// The document in the format, as bytes (UTF-8).
[[nodiscard]] QByteArray ExportDocument(ExportFormat format, const QString &title,
                                        const ListTexts &texts);

// Writes the export to `path` whole or not at all; the reason when it failed.
[[nodiscard]] std::optional<QString> WriteExportFile(const QString &path, const QString &title,
                                                     const ListTexts &texts);
// Writes any export's bytes to `path` whole or not at all; a symbolic link, a device or a folder
// is refused. The reason when it failed.
[[nodiscard]] std::optional<QString> WriteExportBytes(const QString &path,
                                                      const QByteArray &content);

// A stored value as the clipboard carries it: the date columns as the system's short date, the
// time columns as the fraction of the day, texts as they are.
[[nodiscard]] QString ClipboardValue(int column, const QVariant &value);
