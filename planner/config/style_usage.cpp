/*
 * Decides whether any row or Gantt item refers to a style by matching each object's StyleIndex
 * against the style's key or its position, as StyleReference resolves it.
 */
#include "config/style_usage.h"

#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"

namespace {

template <typename Collection>
bool anyObjectNames(Collection &collection, const StyleReference &reference)
{
    const long count = collection.Count();
    // The collections are walked by position from 1 up to Count.
    for (long p = 1; p <= count; ++p) {
        if (reference.isNamedBy(collection.mp_oAt(p)->StyleIndex()))
            return true;
    }
    return false;
}

} // namespace

// A position of 0 or below leaves no number, so only the key can match.
StyleReference::StyleReference(QString key, long position)
    : m_key(std::move(key)), m_position(position > 0 ? QString::number(position) : QString())
{
}

StyleReference::StyleReference(const clsStyle &style) : StyleReference(style.Key(), style.Index())
{
}

bool StyleReference::isNamedBy(const QString &styleIndex) const
{
    if (styleIndex.isEmpty())
        return false;
    // For position 3, "3" matches but "03" does not, because the text is compared as it stands.
    if (!m_position.isEmpty() && styleIndex == m_position)
        return true;
    return !m_key.isEmpty() && styleIndex.compare(m_key, Qt::CaseInsensitive) == 0;
}

bool IsStyleUsed(TavoraChartCtl &chart, const clsStyle &style, STE_Usage usage)
{
    const StyleReference reference(style);
    switch (usage) {
    case STU_Row:
        return anyObjectNames(*chart.Rows(), reference);
    case STU_GantItem:
        return anyObjectNames(*chart.GanttItems(), reference);
    default:
        return false;
    }
}
