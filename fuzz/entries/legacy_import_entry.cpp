#include "entries/fuzz_entries.h"
#include "entries/scratch.h"

#include "control/tavora_chart_ctl.h"
#include "model/chart_error.h"

namespace korvane::fuzz {

void legacyImport(const QByteArray &bytes)
{
    (void)freshScratchFolder();
    const QString path = writeScratchFile(QStringLiteral("input.ars"), bytes);
    TavoraChartCtl control;
    try {
        (void)control.ReadXML(path); // false: the import reported its error
    } catch (const ChartError &) {
        // a clear error is what damaged input must give
    }
}

} // namespace korvane::fuzz
