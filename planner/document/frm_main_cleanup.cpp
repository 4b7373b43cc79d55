/*
 * Housekeeping commands of the main window: deleting appointments older than a set number of days,
 * placing the time line at a point of a day, and loading a template. Old appointments leave the
 * chart first, and the store is reread from it afterwards.
 */
#include "document/frm_main.h"

#include "common/clock.h"
#include "common/data_folder.h"
#include "common/message.h"
#include "config/settings.h"
#include "control/tavora_chart_ctl.h"
#include "document/old_items.h"
#include "document/templates.h"
#include "document/time_point.h"
#include "document/wait_cursor.h"
#include "model/gantt_items.h"
#include "prompts/dialogs.h"
#include "prompts/progress_window.h"
#include "store/items.h"

void frmMain::AutoDelOldItems()
{
    const long days = m_settings->DeleteAfterDays();
    // Zero or a negative number of days turns automatic deletion off.
    if (days <= 0)
        return;
    const DateTime limit = OldItemsLimit(Today(), days);
    long removed = 0;
    {
        frmProgress progress(QStringLiteral("Delete old appointments"),
                             m_chart->GanttItems()->Count(), true, this);
        progress.show();
        const WaitCursor wait;
        // Each count of appointments looked at goes to the progress window, and what it returns
        // goes back to RemoveOldItems.
        removed = RemoveOldItems(*m_chart, limit,
                                 [&progress](long looked) { return progress.setValue(looked); });
    }
    // During a load the store is built afterwards; at any other time it must lose the records of
    // the removed appointments now.
    if (removed > 0 && m_items->Count() > 0)
        m_items->ReadItems();
    if (removed > 0)
        m_chart->Redraw();
    RefreshState();
}

void frmMain::MoveToTimePount(DateTime date)
{
    const DateTime position = TimePointOfDay(*m_chart, date);
    m_chart->PositionTimeLine(position);
    emit movedToTimePoint(position);
}

void frmMain::LoadTemplate()
{
    const QStringList templates = FindTemplates(ProgramDataFolder());
    // Without templates the command ends with a message; the chooser opens only when there is at
    // least one, with the first preselected.
    if (templates.isEmpty()) {
        ShowMessage(QStringLiteral("No templates found!"), QMessageBox::Ok,
                    QMessageBox::Critical);
        return;
    }
    QStringList captions;
    for (const QString &path : templates)
        captions << TemplateCaption(path);
    const std::optional<int> chosen = activeDialogs().chooseItem(
        this, QStringLiteral("Templates"), QStringLiteral("Select a template"), captions, 0);
    if (!chosen)
        return;
    // The flag is true only while Loadfile reads the chosen template.
    m_templateMode = true;
    bool import = false;
    Loadfile(templates.at(*chosen), import);
    m_templateMode = false;
}
