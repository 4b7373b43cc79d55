/*
 * Helpers that view and notch objects share for errors, redraws and keys. A failure goes to the
 * owning control's reporter, or is thrown as a ChartError when no control owns the object. The key
 * check reports its refusal through that same path.
 */
#include "timescale/object_support.h"

#include "control/tavora_chart_ctl.h"
#include "model/collection_base.h"
#include "model/numeric_text.h"

void reportObjectError(TavoraChartCtl *owner, long number, const QString &description,
                       const QString &source)
{
    // With no owner there is no reporter, so the error leaves as an exception for the caller to
    // catch.
    if (!owner)
        throw ChartError(number, description, source);
    owner->mp_ReportError(number, description, source);
}

void redrawOwnerIfAutomatic(TavoraChartCtl *owner)
{
    if (owner)
        owner->mp_RedrawIfAutomatic();
}

bool acceptObjectKey(clsCollectionBase *collection, const QString &currentKey,
                     const QString &newKey, long number, const QString &objectName)
{
    if (collection && collection->m_bIgnoreKeyChecks)
        return true;
    // Comparing case-folded keys means renaming "Day" to "DAY" counts as no change, so the object
    // is never found as a duplicate of itself.
    const bool changes = newKey.toCaseFolded() != currentKey.toCaseFolded();
    const bool taken = changes && collection && collection->m_bDoesKeyExist(newKey);
    if (!readsAsNumber(newKey) && !taken)
        return true;
    reportObjectError(collection ? collection->owner() : nullptr, number,
                      QStringLiteral("Numeric or duplicate ") + objectName + QStringLiteral(" object key"),
                      QStringLiteral("KorvaneGanttControl.cls") + objectName + QStringLiteral(".Let Key"));
    return false;
}
