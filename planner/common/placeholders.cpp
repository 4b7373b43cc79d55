/*
 * Fills "%s" markers in order and makes new GUID keys.
 */
#include "common/placeholders.h"

#include <QUuid>

QString FillPlaceholders(const QString &text, const QStringList &values)
{
    static const QString marker = QStringLiteral("%s");
    QString result;
    qsizetype from = 0;
    // The search runs over the template, not the result, so a value that holds "%s" is never
    // filled; "%s of %s" with 3, 5, 7 gives "3 of 5".
    for (const QString &value : values) {
        const qsizetype at = text.indexOf(marker, from);
        if (at < 0)
            break;
        result += text.mid(from, at - from) + value;
        from = at + marker.size();
    }
    return result + text.mid(from);
}

QString NewGuidKey()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}
