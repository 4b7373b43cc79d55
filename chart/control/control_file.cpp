#include "control/tavora_chart_ctl.h"

#include "control/control_timetable.h"
#include "persist/legacy_import.h"
#include "persist/timetable_reader.h"
#include "persist/timetable_writer.h"

// The control's file members. Despite their names both work on the timetable database; only a
// path ending in ".ars" reads the legacy XML format.

namespace {

const QString LegacySuffix = QStringLiteral(".ars");

// Failures of the file carry the member they left.
template <typename Body>
void underSource(const QString &source, Body &&body)
{
    try {
        body();
    } catch (ChartError &failure) {
        if (failure.Source.isEmpty())
            failure.Source = source;
        throw;
    }
}

} // namespace

void TavoraChartCtl::WriteXML(const QString &Path)
{
    // "path|1" asks for a complete new file: every stored object is written.
    const QStringList parts = Path.split(QLatin1Char('|'));
    const bool everything = parts.size() > 1 && !parts[1].isEmpty();
    underSource(QStringLiteral("KorvaneGanttControl.WriteXML"),
                [&] { writeTimetable(m_model, clsControlTimetable(*this), parts[0], everything); });
}

bool TavoraChartCtl::ReadXML(const QString &Path)
{
    clsControlTimetable target(*this);
    if (Path.endsWith(LegacySuffix, Qt::CaseInsensitive))
        return importLegacyTimetable(m_model, target, Path);
    underSource(QStringLiteral("KorvaneGanttControl.ReadXML"), [&] { readTimetable(m_model, target, Path); });
    return true;
}
