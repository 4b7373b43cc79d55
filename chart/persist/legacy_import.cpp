#include "persist/legacy_import.h"

#include "model/chart_model.h"
#include "persist/cls_xml.h"
#include "persist/legacy_collections.h"
#include "persist/legacy_control_elements.h"
#include "persist/persist_errors.h"
#include "persist/timetable_target.h"
#include "properties/property_table.h"

namespace {

const QString ImportSource = QStringLiteral("KorvaneGanttControl.ReadXML");

// Loads the document; a file that is no timetable document stops here, before the chart is
// cleared.
bool loadDocument(clsXML &xml, const clsChartModel &model, const QString &path)
{
    if (!xml.ReadXML(path)) {
        model.mp_ReportError(PersistErrorNumber::XmlNotLoaded, xml.LoadError(), ImportSource);
        return false;
    }
    if (!xml.BeginReadControlProperties()) {
        model.mp_ReportError(PersistErrorNumber::XmlNotLoaded,
                               QStringLiteral("The file \"%1\" holds no timetable (no element \"TavoraCtl\")").arg(path),
                               ImportSource);
        return false;
    }
    return true;
}

void finish(iTimetableTarget &target, const LegacyHeldBack &heldBack, bool automaticRedraw)
{
    target.mp_SetPropertyRaw(PropertyId::UseViews, heldBack.useViews);
    target.mp_SetControlSetting(ControlSetting::CurrentView, heldBack.currentView);
    target.mp_SetPropertyRaw(PropertyId::AutomaticRedraw, automaticRedraw);
    target.mp_SetControlSetting(ControlSetting::TimeLineStart, heldBack.timeLineStart);
}

} // namespace

bool importLegacyTimetable(clsChartModel &model, iTimetableTarget &target, const QString &path)
{
    clsXML xml;
    if (!loadDocument(xml, model, path))
        return false;

    // Repainting stays off until the document's own "AutomaticRedraw" is read; the value the
    // chart had is restored at the end.
    const bool automaticRedraw = target.mp_vProperty(PropertyId::AutomaticRedraw).toBool();
    target.mp_SetPropertyRaw(PropertyId::AutomaticRedraw, false);
    LegacyHeldBack heldBack;
    try {
        target.Clear();
        readLegacyControlElements(xml, model, target, heldBack);
        readLegacyCollections(xml, model, target);
    } catch (const ChartError &failure) {
        // What was read so far stays; with raised errors the report throws to the caller.
        model.mp_ReportError(failure.Number, failure.Description, ImportSource);
        return false;
    }
    finish(target, heldBack, automaticRedraw);
    return true;
}
