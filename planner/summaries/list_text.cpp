#include "summaries/list_text.h"

#include "command_line/command_line.h"
#include "command_line/output_file.h"
#include "common/delimited_text.h"
#include "config/grid_layout.h"
#include "config/grid_layout_proxy.h"
#include "timescale/date_format.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>

namespace {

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
    return records.at(static_cast<std::size_t>(line)).at(static_cast<std::size_t>(column));
}

// Appends a cell's text to the markup: "&", "<", ">" and the double quote escaped, line breaks as
// <br>.
void appendHtmlText(QString &html, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '&':
            html += QLatin1String("&amp;");
            break;
        case '<':
            html += QLatin1String("&lt;");
            break;
        case '>':
            html += QLatin1String("&gt;");
            break;
        case '"':
            html += QLatin1String("&quot;");
            break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            html += QLatin1String("<br>");
            break;
        case '\n':
            html += QLatin1String("<br>");
            break;
        default:
            html += c;
        }
    }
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

} // namespace

ListTexts ShownTexts(const GridLayout &layout, const ListRecords &records,
                     const std::vector<int> &lines)
{
    const std::vector<int> columns = layout.visibleColumnsInOrder();
    ListTexts texts{headingsOf(layout, columns), {}};
    texts.lines.reserve(lines.size());
    // dates and times repeat from line to line: each distinct value is formatted once per column
    std::vector<QHash<double, QString>> formatted(columns.size());
    for (int line : lines) {
        QStringList cells;
        cells.reserve(static_cast<qsizetype>(columns.size()));
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const QVariant &value = valueAt(records, line, columns[i]);
            const QString &format = layout.columns[columns[i]].format;
            if (format.isEmpty() || value.typeId() != QMetaType::Double) {
                cells << GridLayoutProxy::DisplayText(value, format);
                continue;
            }
            const double number = value.toDouble();
            auto cached = formatted[i].constFind(number);
            if (cached == formatted[i].cend())
                cached = formatted[i].insert(number, GridLayoutProxy::DisplayText(value, format));
            cells << *cached;
        }
        texts.lines.push_back(std::move(cells));
    }
    return texts;
}

ListTexts ClipboardTexts(const GridLayout &layout, const ListRecords &records,
                         const std::vector<int> &columns, const std::vector<int> &lines,
                         const ClipboardProgress &progress)
{
    ListTexts texts{headingsOf(layout, columns), {}};
    const long total = static_cast<long>(lines.size());
    for (long i = 0; i < total; ++i) {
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
    const QString suffix = QFileInfo(path).suffix();
    const bool html = suffix.compare(QLatin1String("htm"), Qt::CaseInsensitive) == 0
                      || suffix.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0;
    return html ? ExportFormat::Html : ExportFormat::Csv;
}

QString HtmlDocument(const QString &title, const ListTexts &texts)
{
    QString html = QLatin1String("<!DOCTYPE html>") + LineEnd
                   + QLatin1String("<html>") + LineEnd
                   + QLatin1String("<head><meta charset=\"utf-8\"><title>");
    appendHtmlText(html, title);
    html += QLatin1String("</title></head>") + LineEnd + QLatin1String("<body>") + LineEnd
            + QLatin1String("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">") + LineEnd;
    appendHtmlRow(html, texts.headings, QLatin1String("<th>"), QLatin1String("</th>"));
    for (const QStringList &line : texts.lines)
        appendHtmlRow(html, line, QLatin1String("<td>"), QLatin1String("</td>"));
    html += QLatin1String("</table>") + LineEnd + QLatin1String("</body>") + LineEnd
            + QLatin1String("</html>") + LineEnd;
    return html;
}

QString CsvDocument(const ListTexts &texts)
{
    const QChar separator(QLatin1Char(';'));
    QString csv = SpreadsheetLine(texts.headings, separator) + LineEnd;
    for (const QStringList &line : texts.lines)
        csv += SpreadsheetLine(line, separator) + LineEnd;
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
    return (format == ExportFormat::Html ? HtmlDocument(title, texts) : CsvDocument(texts))
        .toUtf8();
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
        return failure.problem();
    }
    return std::nullopt;
}

QString ClipboardValue(int column, const QVariant &value)
{
    switch (column) {
    case clsItemTable::ColStartDate:
    case clsItemTable::ColEndDate:
        return value.isValid() ? FormatDate(value.toDouble(), QStringLiteral("Short Date"))
                               : QString();
    case clsItemTable::ColStartTime:
    case clsItemTable::ColEndTime:
        return value.isValid() ? QLocale().toString(value.toDouble(), 'g', 15) : QString();
    default:
        return value.toString();
    }
}
