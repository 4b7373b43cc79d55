/*
 * Opens and closes the timetable's style editors through one editor set, made with the chart and
 * items on first use and opened only after SetDirty agrees.
 */
#include "document/frm_main.h"

#include "config/frm_styles.h"
#include "config/style_editors.h"
#include "store/items.h"

void frmMain::ShowStyleEditor(int mode)
{
    if (!SetDirty())
        return;
    // Created once on first use; until then CloseStyleEditors has nothing to close.
    if (!m_styleEditors)
        m_styleEditors = new clsStyleEditors(*m_chart, *m_items, this);
    m_styleEditors->Show(mode);
}

void frmMain::CloseStyleEditors()
{
    if (m_styleEditors)
        m_styleEditors->CloseAll();
}

void frmMain::ShowResourceStyles()
{
    ShowStyleEditor(frmStyles::ModeResources);
}

void frmMain::ShowAppointmentStyles()
{
    ShowStyleEditor(frmStyles::ModeAppointments);
}
