#include "document/frm_main.h"

#include "common/message.h"
#include "control/tavora_chart_ctl.h"
#include "model/rows.h"

namespace {

// An appointment needs a resource: without any there is nothing to open the dialog for.
bool resourcesExist(TavoraChartCtl &chart)
{
    if (chart.Rows()->Count() > 0)
        return true;
    ShowMessage(QStringLiteral("Pleas add at least on resource!"), QMessageBox::Ok,
                QMessageBox::Critical);
    return false;
}

} // namespace

void frmMain::AddItem(DateTime pDatDatePosition, const QString &pStrRowKey)
{
    if (resourcesExist(*m_chart))
        emit appointmentDialogRequested(-1, pDatDatePosition, pStrRowKey);
}

void frmMain::NewAppointmentCommand()
{
    if (resourcesExist(*m_chart) && SetDirty())
        AddItem(ActDate(), QString());
}
