/*
 * Turns the list's records into the texts that leave the program, and writes them out. ShownLines
 * formats one record line at a time through the layout's visible columns, caching formatted
 * numbers per column. ShownTexts and ClipboardTexts collect whole ListTexts, which HtmlDocument,
 * CsvDocument and ClipboardDocument render. ExportStream builds the same HTML or CSV step by step,
 * writing UTF-8 pieces to a device. WriteExportBytes hands finished bytes to writeOutputFile and
 * returns the reason when it throws CommandFailure.
 */
#include "summaries/list_text.h"

#include "command_line/command_line.h"
#include "command_line/output_file.h"
#include "common/delimited_text.h"
#include "config/grid_layout.h"
#include "config/grid_layout_proxy.h"
#include "timescale/date_format.h"

#include <QFileInfo>
#include <QIODevice>
#include <QHash>
#include <QLocale>

namespace {

// Every line of the HTML, CSV and clipboard texts ends in CR LF.
const QString LineEnd = QStringLiteral("\r\n");
// Progress is reported every tenth line.
constexpr long ProgressStep = 10;

[[nodiscard]] QStringList headingsOf(const GridLayout &layout, const std::vector<int> &columns)
{
    QStringList headings;
    for (int column : columns)
        headings << layout.columns[static_cast<std::size_t>(column)].caption;
    return headings;
}

[[nodiscard]] const QVariant &valueAt(const ListRecords &records, int line, int column)
{
    // at() throws std::out_of_range for a line or column outside the records.
    return records.at(static_cast<std::size_t>(line)).at(static_cast<std::size_t>(column));
}

// Appends a cell's text to the markup: "&", "<", ">" and the double quote escaped, line breaks as
// <br>. Runs of plain characters go in whole.
void appendHtmlText(QString &html, const QString &text)
{
    // plainFrom marks the first character not yet copied. escape copies the plain run before `at`,
    // then the markup, then skips the escaped characters. For "a<b" this gives "a", then "&lt;",
    // then the tail "b".
    qsizetype plainFrom = 0;
    const auto escape = [&](qsizetype at, qsizetype skipped, QLatin1String markup) {
        html += QStringView(text).mid(plainFrom, at - plainFrom);
        html += markup;
        plainFrom = at + skipped;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (text[i].unicode()) {
        case '&':
            escape(i, 1, QLatin1String("&amp;"));
            break;
        case '<':
            escape(i, 1, QLatin1String("&lt;"));
            break;
        case '>':
            escape(i, 1, QLatin1String("&gt;"));
            break;
        case '"':
            escape(i, 1, QLatin1String("&quot;"));
            break;
        case '\r':
            // CR LF counts as one break: "x\r\ny" becomes "x<br>y". The extra ++i steps over the
            // LF so it does not give a second <br>. A lone CR or LF also gives one <br>.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
                escape(i, 2, QLatin1String("<br>"));
                ++i;
            } else {
                escape(i, 1, QLatin1String("<br>"));
            }
            break;
        case '\n':
            escape(i, 1, QLatin1String("<br>"));
            break;
        default:
            break;
        }
    }
    // Copies the plain text after the last escaped character; a text with nothing to escape goes
    // in whole here.
    html += QStringView(text).mid(plainFrom);
}

void appendHtmlRow(QString &html, const QStringList &cells, QLatin1String open, QLatin1String close)
{
    html += QLatin1String("<tr>");
    for (const QString &cell : cells) {
        html += open;
        appendHtmlText(html, cell);
        html += close;
    }
    html += QLatin1String("</tr>");
    html += LineEnd;
}

// The document up to and including its heading row.
[[nodiscard]] QString htmlHead(const QString &title, const QStringList &headings)
{
    QString html = QLatin1String("<!DOCTYPE html>") + LineEnd
                   + QLatin1String("<html>") + LineEnd
                   + QLatin1String("<head><meta charset=\"utf-8\"><title>");
    // The title is escaped the same way as a cell.
    appendHtmlText(html, title);
    html += QLatin1String("</title></head>") + LineEnd + QLatin1String("<body>") + LineEnd
            + QLatin1String("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">") + LineEnd;
    appendHtmlRow(html, headings, QLatin1String("<th>"), QLatin1String("</th>"));
    return html;
}

[[nodiscard]] QString htmlTail()
{
    return QLatin1String("</table>") + LineEnd + QLatin1String("</body>") + LineEnd
           + QLatin1String("</html>") + LineEnd;
}

void appendCsvLine(QString &csv, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            csv += QLatin1Char(';');
        // No separator follows the last field; the clipboard text differs here.
        AppendSpreadsheetField(csv, fields[i], QLatin1Char(';'));
    }
    csv += LineEnd;
}

// The export's text goes out as UTF-8 in pieces of about this many characters: few conversions
// and writes, and never more than a piece held.
constexpr qsizetype ExportPiece = 1 << 15;

} // namespace

ShownLines::ShownLines(const GridLayout &layout, const ListRecords &records)
    : m_layout(layout), m_records(records), m_columns(layout.visibleColumnsInOrder()),
      m_formatted(m_columns.size())
{
}

QStringList ShownLines::Headings() const
{
    return headingsOf(m_layout, m_columns);
}

QStringList ShownLines::Line(int line)
{
    QStringList cells;
    cells.reserve(static_cast<qsizetype>(m_columns.size()));
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const QVariant &value = valueAt(m_records, line, m_columns[i]);
        const QString &format = m_layout.columns[m_columns[i]].format;
        // Only Double values with a non-empty format are cached, keyed by the number. For example,
        // the same start date on 200 lines is formatted once per column.
        if (format.isEmpty() || value.typeId() != QMetaType::Double) {
            cells << GridLayoutProxy::DisplayText(value, format);
            continue;
        }
        const double number = value.toDouble();
        auto cached = m_formatted[i].constFind(number);
        if (cached == m_formatted[i].cend())
            cached = m_formatted[i].insert(number, GridLayoutProxy::DisplayText(value, format));
        cells << *cached;
    }
    return cells;
}

ListTexts ShownTexts(const GridLayout &layout, const ListRecords &records,
                     const std::vector<int> &lines)
{
    ShownLines shown(layout, records);
    ListTexts texts{shown.Headings(), {}};
    texts.lines.reserve(lines.size());
    for (int line : lines)
        texts.lines.push_back(shown.Line(line));
    return texts;
}

ListTexts ClipboardTexts(const GridLayout &layout, const ListRecords &records,
                         const std::vector<int> &columns, const std::vector<int> &lines,
                         const ClipboardProgress &progress)
{
    ListTexts texts{headingsOf(layout, columns), {}};
    const long total = static_cast<long>(lines.size());
    for (long i = 0; i < total; ++i) {
        // With countFromZero, reports come at i = 0, 10, 20… before those lines are gathered.
        // Otherwise they come at i = 9, 19…, reporting 10, 20…. A false answer stops before line
        // i, so the lines before it are kept.
        const long reported = progress.countFromZero ? i : i + 1;
        if (progress.report && reported % ProgressStep == 0 && !progress.report(reported, total))
            break;
        QStringList cells;
        for (int column : columns)
            cells << ClipboardValue(column, valueAt(records, lines[static_cast<std::size_t>(i)], column));
        texts.lines.push_back(std::move(cells));
    }
    return texts;
}

ExportFormat ExportFormatFor(const QString &path)
{
    // The suffix follows the last dot, so "list.HTML" gives HTML, and a name with no suffix gives
    // CSV.
    const QString suffix = QFileInfo(path).suffix();
    const bool html = suffix.compare(QLatin1String("htm"), Qt::CaseInsensitive) == 0
                      || suffix.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0;
    return html ? ExportFormat::Html : ExportFormat::Csv;
}

QString HtmlDocument(const QString &title, const ListTexts &texts)
{
    QString html = htmlHead(title, texts.headings);
    for (const QStringList &line : texts.lines)
        appendHtmlRow(html, line, QLatin1String("<td>"), QLatin1String("</td>"));
    return html + htmlTail();
}

QString CsvDocument(const ListTexts &texts)
{
    QString csv;
    appendCsvLine(csv, texts.headings);
    for (const QStringList &line : texts.lines)
        appendCsvLine(csv, line);
    return csv;
}

QString ClipboardDocument(const ListTexts &texts, bool withHeadings)
{
    const QChar tab(QLatin1Char('\t'));
    QString text;
    const auto append = [&](const QStringList &fields) {
        for (const QString &field : fields)
            text += SpreadsheetField(field, tab) + tab;
        text += LineEnd;
    };
    if (withHeadings)
        append(texts.headings);
    for (const QStringList &line : texts.lines)
        append(line);
    return text;
}

QByteArray ExportDocument(ExportFormat format, const QString &title, const ListTexts &texts)
{
    // The whole document is built in memory before it is converted; ExportStream avoids that.
    return (format == ExportFormat::Html ? HtmlDocument(title, texts) : CsvDocument(texts))
        .toUtf8();
}

ExportStream::ExportStream(QIODevice &out, ExportFormat format, const QString &title,
                           const QStringList &headings)
    : m_out(out), m_html(format == ExportFormat::Html)
{
    // The extra room covers the line that carries a piece past ExportPiece before it is written.
    m_text.reserve(ExportPiece + 1024);
    if (m_html)
        m_text += htmlHead(title, headings);
    else
        appendCsvLine(m_text, headings);
}

void ExportStream::Line(const QStringList &cells)
{
    if (m_html)
        appendHtmlRow(m_text, cells, QLatin1String("<td>"), QLatin1String("</td>"));
    else
        appendCsvLine(m_text, cells);
    // A piece is written once it reaches ExportPiece characters, and always after a complete line.
    if (m_text.size() >= ExportPiece)
        put();
}

void ExportStream::Finish()
{
    if (m_html)
        m_text += htmlTail();
    // Finish writes whatever is left. For an export with no lines this is the whole document,
    // headings included. Nothing reaches `out` without Finish unless a piece filled up.
    put();
}

void ExportStream::put()
{
    // Every piece ends between two lines, so the pieces' UTF-8 joins to the whole text's.
    m_out.write(m_text.toUtf8());
    m_text.resize(0); // keeps its room for the next piece
}

void WriteExport(QIODevice &out, ExportFormat format, const QString &title, const QStringList &headings,
                 std::size_t lineCount, const std::function<QStringList(std::size_t)> &lineAt)
{
    ExportStream stream(out, format, title, headings);
    // lineAt is called once for each index, in order, and each line is handed to the stream before
    // the next is fetched.
    for (std::size_t i = 0; i < lineCount; ++i)
        stream.Line(lineAt(i));
    stream.Finish();
}

std::optional<QString> WriteExportFile(const QString &path, const QString &title,
                                       const ListTexts &texts)
{
    return WriteExportBytes(path, ExportDocument(ExportFormatFor(path), title, texts));
}

std::optional<QString> WriteExportBytes(const QString &path, const QByteArray &content)
{
    // The export is an output like any command's: never through a link into another file, never
    // onto a device, and the old file stays whole until the new one is complete.
    try {
        writeOutputFile(path, content);
    } catch (const CommandFailure &failure) {
        // The failure's problem text becomes the result; nullopt means the file was written.
        return failure.problem();
    }
    return std::nullopt;
}

QString ClipboardValue(int column, const QVariant &value)
{
    switch (column) {
    case clsItemTable::ColStartDate:
    case clsItemTable::ColEndDate:
        // An invalid value gives empty text rather than a formatted zero; the same holds for the
        // time columns below.
        return value.isValid() ? FormatDate(value.toDouble(), QStringLiteral("Short Date"))
                               : QString();
    case clsItemTable::ColStartTime:
    case clsItemTable::ColEndTime:
        // Times print in the locale's number format with up to 15 significant digits, so noon is
        // 0.5 (or 0,5 where the decimal separator is a comma).
        return value.isValid() ? QLocale().toString(value.toDouble(), 'g', 15) : QString();
    default:
        return value.toString();
    }
}
