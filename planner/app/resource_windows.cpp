/*
 * Turns four of the main window's commands into dialogs and one picture window. Adding a resource,
 * editing a row's resource and editing tasks each ask SetDirty first, and open nothing when it
 * answers false. The picture window is made once and kept in a guarded pointer for reuse. It is
 * closed when the main window signals unloading or when this object is destroyed.
 */
#include "app/resource_windows.h"

#include "control/tavora_chart_ctl.h"
#include "document/detail_panel.h"
#include "document/frm_main.h"
#include "editing/frm_edit_tasks.h"
#include "editing/frm_item_pictures.h"
#include "editing/frm_resource.h"
#include "model/rows.h"
#include "store/items.h"

clsResourceWindows::clsResourceWindows(frmMain &window) : QObject(&window), m_window(window)
{
    const frmMain::MainCommands &c = window.commands();
    window.bindCommand(c.addResource, [this] { AddResource(); });
    window.bindCommand(c.rowProperties, [this] { RowProperties(); });
    window.bindCommand(c.tasks, [this] { EditTasks(); });
    window.bindCommand(c.pictures, [this] { ShowPictures(); });
    // The picture window listens to the store, which goes with the main window: it closes first.
    connect(&m_window, &frmMain::unloading, this, &clsResourceWindows::closePictures);
}

clsResourceWindows::~clsResourceWindows()
{
    closePictures();
}

frmItemPictures *clsResourceWindows::picturesWindow() const
{
    return m_pictures;
}

void clsResourceWindows::AddResource()
{
    if (m_window.SetDirty())
        frmResource::Open(m_window.AcGt(), m_window.Items(), {}, &m_window);
}

void clsResourceWindows::RowProperties()
{
    const auto rows = m_window.AcGt().Rows();
    const long position = m_window.GantRow();
    // GantRow is taken as a 1-based row position: 0, or a position past Count, opens nothing.
    // SetDirty is asked only once the row exists.
    if (position < 1 || position > rows->Count() || !m_window.SetDirty())
        return;
    frmResource::Open(m_window.AcGt(), m_window.Items(), rows->mp_oAt(position)->Key(), &m_window);
}

void clsResourceWindows::EditTasks()
{
    if (m_window.SetDirty())
        frmEditTasks::Open(m_window.AcGt(), m_window.Items(), &m_window);
}

void clsResourceWindows::ShowPictures()
{
    if (!m_pictures) {
        m_pictures = new frmItemPictures(m_window.Items(), m_window.IniFile(), &m_window);
        m_pictures->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_pictures->show();
    m_pictures->raise();
    // With a current appointment, the store is told of the selection under this window's ID,
    // rather than the picture window directly; without one, the window is cleared with an empty
    // item.
    if (const auto item = m_window.detailPanel().CurrentItem())
        m_window.Items().ItemSelected(item, m_window.ID());
    else
        m_pictures->ShowItem({});
}

void clsResourceWindows::closePictures()
{
    if (!m_pictures)
        return;
    m_pictures->close(); // keeps its place
    delete m_pictures;
}
