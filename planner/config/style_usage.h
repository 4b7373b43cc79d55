#pragma once

#include "model/model_types.h"

#include <QString>

class TavoraChartCtl;
class clsStyle;

// Whether a StyleIndex names the style at `position` with `key` the way the chart resolves it:
// by the key in any letter case, or by the position written as a plain decimal number. "0", the
// built-in default style, names none of the listed styles.
class StyleReference
{
public:
    StyleReference(QString key, long position);
    explicit StyleReference(const clsStyle &style);

    [[nodiscard]] bool isNamedBy(const QString &styleIndex) const;

private:
    QString m_key;
    QString m_position;
};

// Whether an object of the kind `usage` stands for refers to the style: a row of the chart for
// resource styles, a Gantt item for appointment styles. Other kinds are never counted as users.
[[nodiscard]] bool IsStyleUsed(TavoraChartCtl &chart, const clsStyle &style, STE_Usage usage);
