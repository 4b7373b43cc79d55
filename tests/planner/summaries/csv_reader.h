#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace korvane::test {

// Reads delimited text as a spreadsheet does: quoted fields may hold the separator, quotes
// (doubled) and line breaks; lines end in CR LF.
inline std::vector<QStringList> readCsv(const QString &text, QChar separator = QLatin1Char(';'))
{
    std::vector<QStringList> lines;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            fields << field;
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            fields << field;
            lines.push_back(fields);
            fields.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return lines;
}

} // namespace korvane::test
