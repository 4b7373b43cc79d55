#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Fields joined by a separator (a tab for the command lines and the clipboard, ";" for CSV). A
// field holding the separator, a line break or a double quote goes in double quotes with its
// inner quotes doubled, so a reader splits the line back into the original fields; any other
// field stays as it is.
[[nodiscard]] QString DelimitedField(const QString &field, QChar separator);
[[nodiscard]] QString DelimitedLine(const QStringList &fields, QChar separator);

// The same for a spreadsheet program: a field that begins with "=", "+", "-", "@", a tab or a
// carriage return would be read as a formula, so it goes in double quotes with an apostrophe
// before its text, which such programs take as "this is text" and do not show. A plain number
// ("-12", "+3,5") is left as it is: it computes nothing.
[[nodiscard]] QString SpreadsheetField(const QString &field, QChar separator);
[[nodiscard]] QString SpreadsheetLine(const QStringList &fields, QChar separator);
// Appends the field as SpreadsheetField gives it: for writers that build long texts.
void AppendSpreadsheetField(QString &text, const QString &field, QChar separator);
