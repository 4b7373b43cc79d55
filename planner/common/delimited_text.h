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
