#pragma once

#include <QString>
#include <QStringList>

// Replaces the first "%s" by the first value, the next by the next, left to right; surplus "%s"
// stay as they are.
[[nodiscard]] QString FillPlaceholders(const QString &text, const QStringList &values);

// A new GUID in registry form: braces and upper-case hexadecimal digits, 38 characters.
[[nodiscard]] QString NewGuidKey();
