#include "app/date_item_windows.h"

#include "document/detail_panel.h"
#include "document/frm_main.h"
#include "editing/frm_edit_tasks.h"
#include "multiuser/multi_user.h"
#include "store/items.h"

clsDateItemWindows::clsDateItemWindows(frmMain &main)
    : QObject(&main), m_main(main),
      m_window(DateItemHost{main.AcGt(), main.Items(), main.Options(), main.IniFile(),
                            [&main] { return main.MultiUser().TransactionActive(); },
                            [&main] { return main.GantRow(); },
                            [&main] { frmEditTasks::Open(main.AcGt(), main.Items(), &main); }},
               &main)
{
    connect(&main, &frmMain::appointmentDialogRequested, this,
            &clsDateItemWindows::DialogRequested);
    // The dialog listens to the store, which goes with the main window: it goes first. Edits not
    // stored by then are not stored; the timetable itself was saved or discarded already.
    connect(&main, &frmMain::unloading, this, [this] { delete m_window.Current(); });
}

clsDateItemWindows::~clsDateItemWindows() = default;

void clsDateItemWindows::DialogRequested(long index, DateTime date, const QString &rowKey)
{
    if (index < 0)
        m_window.ShowNew(date, rowKey);
    else
        m_window.Show();
}

void clsDateItemWindows::ShowDetails()
{
    m_window.Show();
    if (const auto item = m_main.detailPanel().CurrentItem())
        m_main.Items().ItemSelected(item, m_main.ID());
}

void clsDateItemWindows::ShowDateItem()
{
    m_window.Show();
}

void clsDateItemWindows::AddItem(DateTime start, const QString &rowKey)
{
    m_main.AddItem(start, rowKey);
}
