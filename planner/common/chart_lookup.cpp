/*
 * Looks up styles and resources from user text without reporting misses: styles by position or
 * key, resources by key and then by caption.
 */
#include "common/chart_lookup.h"

#include "model/numeric_text.h"
#include "model/rows.h"
#include "model/styles.h"

std::shared_ptr<clsStyle> FindStyle(clsStyles &styles, const QString &styleIndex)
{
    const long count = styles.Count();
    if (readsAsNumber(styleIndex)) {
        bool plain = false;
        const long position = styleIndex.toLong(&plain);
        // The number must read back exactly as written: "01" fails the round trip and "0" fails
        // the range, so each gives no style rather than a style.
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

ResourceLookup FindResource(clsRows &rows, const QString &keyOrCaption)
{
    const long count = rows.Count();
    for (long position = 1; position <= count; ++position) {
        std::shared_ptr<clsRow> row = rows.mp_oAt(position);
        if (row->Key().compare(keyOrCaption, Qt::CaseInsensitive) == 0)
            return {row, false};
    }
    ResourceLookup found;
    // A key match has already ended the search. Among captions, the first match is kept and a
    // second returns ambiguous, e.g. two rows captioned "Bay" and none keyed so.
    for (long position = 1; position <= count; ++position) {
        std::shared_ptr<clsRow> row = rows.mp_oAt(position);
        if (row->Caption().compare(keyOrCaption, Qt::CaseInsensitive) != 0)
            continue;
        if (found.row)
            return {nullptr, true};
        found.row = row;
    }
    return found;
}
