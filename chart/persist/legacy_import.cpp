#include "persist/legacy_import.h"

#include "control/tavora_chart_ctl.h"
#include "persist/cls_xml.h"
#include "persist/legacy_collections.h"
#include "persist/legacy_control_elements.h"
#include "persist/persist_errors.h"

namespace {

const QString ImportSource = QStringLiteral("KorvaneGanttControl.ReadXML");

// Loads the document; a file that is no timetable document stops here, before the chart is
// cleared.
bool loadDocument(clsXML &xml, TavoraChartCtl &control, const QString &path)
{
    if (!xml.ReadXML(path)) {
        control.mp_ReportError(PersistErrorNumber::XmlNotLoaded, xml.LoadError(), ImportSource);
        return false;
    }
    if (!xml.BeginReadControlProperties()) {
        control.mp_ReportError(PersistErrorNumber::XmlNotLoaded,
                               QStringLiteral("The file \"%1\" holds no timetable (no element \"TavoraCtl\")").arg(path),
                               ImportSource);
        return false;
    }
    return true;
}

void finish(TavoraChartCtl &control, const LegacyHeldBack &heldBack, bool automaticRedraw)
{
    control.mp_SetUseViewsRaw(heldBack.useViews);
    control.setCurrentView(heldBack.currentView);
    control.mp_SetPropertyRaw(PropertyId::AutomaticRedraw, automaticRedraw);
    control.PositionTimeLine(heldBack.timeLineStart);
}

} // namespace

bool importLegacyTimetable(TavoraChartCtl &control, const QString &path)
{
    clsXML xml;
    if (!loadDocument(xml, control, path))
        return false;

    // Repainting stays off until the document's own "AutomaticRedraw" is read; the value the
    // chart had is restored at the end.
    const bool automaticRedraw = control.AutomaticRedraw();
    control.mp_SetPropertyRaw(PropertyId::AutomaticRedraw, false);
    LegacyHeldBack heldBack;
    try {
        control.Clear();
        readLegacyControlElements(xml, control, heldBack);
        readLegacyCollections(xml, control);
    } catch (const ChartError &failure) {
        // What was read so far stays; with raised errors the report throws to the caller.
        control.mp_ReportError(failure.Number, failure.Description, ImportSource);
        return false;
    }
    finish(control, heldBack, automaticRedraw);
    return true;
}
