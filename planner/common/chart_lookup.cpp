#include "common/chart_lookup.h"

#include "model/numeric_text.h"
#include "model/styles.h"

std::shared_ptr<clsStyle> FindStyle(clsStyles &styles, const QString &styleIndex)
{
    const long count = styles.Count();
    if (readsAsNumber(styleIndex)) {
        bool plain = false;
        const long position = styleIndex.toLong(&plain);
        if (!plain || QString::number(position) != styleIndex || position < 1 || position > count)
            return nullptr;
        return styles.mp_oAt(position);
    }
    for (long position = 1; position <= count; ++position) {
        const std::shared_ptr<clsStyle> style = styles.mp_oAt(position);
        if (!styleIndex.isEmpty() && style->Key().compare(styleIndex, Qt::CaseInsensitive) == 0)
            return style;
    }
    return nullptr;
}
