#pragma once

#include <QString>

class clsChartModel;
class iTimetableTarget;

// Replaces the content of the model and the target's settings with a legacy timetable document
// (".ars"). Failures go to the model's error reporter with the source "KorvaneGanttControl.ReadXML", in the mode in force
// at that moment (a document's own "ErrorReports" governs what follows it); with raised errors
// the failure leaves as ChartError. The result is false whenever the import did not complete,
// whatever the reporting mode, so a caller never takes part of a timetable for all of it. A file
// that cannot be read as a timetable document at all leaves the chart as it was.
[[nodiscard]] bool importLegacyTimetable(clsChartModel &model, iTimetableTarget &target, const QString &path);
