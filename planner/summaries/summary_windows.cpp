/*
 * Opens the two summary windows for the host. The monthly view is a fresh window on every call;
 * the utilization window is a single instance kept in a QPointer that the caller holds.
 */
#include "summaries/summary_windows.h"

#include "control/tavora_chart_ctl.h"
#include "summaries/frm_month_view.h"
#include "summaries/frm_utilization.h"
#include "summaries/summary_host.h"

frmMonthView *OpenMonthView(iSummaryHost &host, const QString &rowKey)
{
    if (rowKey.isEmpty())
        return nullptr;
    auto *window = new frmMonthView(host, host.HostWindow());
    // Load runs before the resource and month are set. The month comes from the start of the main
    // chart's time line.
    window->Load();
    window->setRessourceID(rowKey);
    window->setThisMonth(host.AcGt().TimeLineStart());
    window->show();
    return window;
}

frmUtilization *ShowUtilization(iSummaryHost &host, QPointer<frmUtilization> &window)
{
    if (!window) {
        auto *opened = new frmUtilization(host, host.HostWindow());
        // The lambda captures the caller's QPointer by reference, so that pointer must outlive the
        // window. Clearing it on Unloaded makes the next call open a new window.
        QObject::connect(opened, &frmUtilization::Unloaded, opened, [&window] { window.clear(); });
        window = opened;
        // `window` is already assigned here, so after a failed Load it still refers to the window
        // until Unloaded clears it or the object is deleted.
        if (!opened->Load())
            return nullptr;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
