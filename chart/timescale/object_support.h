#pragma once

#include "control/chart_error.h"

#include <QString>

class TavoraChartCtl;
class clsCollectionBase;

// Error handling shared by the view and notch classes.

// Hands a failure to the control's reporter; an object that belongs to no control raises it.
void reportObjectError(TavoraChartCtl *owner, long number, const QString &description,
                       const QString &source);

// Repaints the owning control when its AutomaticRedraw is on; nothing without an owner.
void redrawOwnerIfAutomatic(TavoraChartCtl *owner);

// Runs a public member of a view or notch class; a failure inside is reported under
// "KorvaneGanttControl." + `member` and the member returns its empty result.
template <typename Body>
auto trapObjectErrors(TavoraChartCtl *owner, const QString &member, Body &&body)
{
    return trapChartErrors(
        [owner](long number, const QString &description, const QString &source) {
            reportObjectError(owner, number, description, source);
        },
        QStringLiteral("KorvaneGanttControl.") + member, std::forward<Body>(body));
}

// The key setter's check: a new key must not read as a number and must not belong to another
// object of the collection (letter case ignored). A refusal is reported as
// "Numeric or duplicate <objectName> object key" with the source
// "KorvaneGanttControl.cls<objectName>.Let Key". No check while the engine shifts objects.
[[nodiscard]] bool acceptObjectKey(clsCollectionBase *collection, const QString &currentKey,
                                   const QString &newKey, long number, const QString &objectName);
