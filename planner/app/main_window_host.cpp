/*
 * Adapts frmMain and its appointment dialog to the summary and list host interfaces. Members
 * forward to the main window, the date-item windows or a free function. ListClosed turns the
 * list's notice into the listClosed signal for whoever keeps the list.
 */
#include "app/main_window_host.h"

#include "app/date_item_windows.h"
#include "common/help_keys.h"
#include "document/frm_main.h"
#include "document/print_chart.h"

clsMainWindowHost::clsMainWindowHost(frmMain &main, clsDateItemWindows &dateItems, QObject *parent)
    : QObject(parent), m_main(main), m_dateItems(dateItems)
{
}

TavoraChartCtl &clsMainWindowHost::AcGt()
{
    return m_main.AcGt();
}

clsItems &clsMainWindowHost::Items()
{
    return m_main.Items();
}

clsSettings &clsMainWindowHost::Settings()
{
    return m_main.Settings();
}

clsIniFile &clsMainWindowHost::IniFile()
{
    return m_main.IniFile();
}

QWidget *clsMainWindowHost::HostWindow()
{
    return &m_main;
}

void clsMainWindowHost::MoveToDate(DateTime date)
{
    m_main.MoveToDate(date);
}

DateTime clsMainWindowHost::ActDate() const
{
    return m_main.ActDate();
}

void clsMainWindowHost::setActDate(DateTime date)
{
    m_main.setActDate(date);
}

void clsMainWindowHost::ShowDateItem()
{
    m_dateItems.ShowDateItem();
}

// The :: qualifier calls the free print function rather than this member of the same name, which
// would recurse.
void clsMainWindowHost::DoPrint(TavoraChartCtl &chart, bool fitToWidth, const QString &title)
{
    ::DoPrint(chart, fitToWidth, title);
}

bool clsMainWindowHost::HelpKey(const QKeyEvent &event)
{
    return HandleHelpKey(event);
}

bool clsMainWindowHost::SetDirty()
{
    return m_main.SetDirty();
}

void clsMainWindowHost::AddItem(DateTime start, const QString &rowKey)
{
    m_dateItems.AddItem(start, rowKey);
}

// Like ShowDateItem, this shows the dialog as it stands, without filling it from a selection.
void clsMainWindowHost::ShowAppointmentDialog()
{
    m_dateItems.ShowDateItem();
}

void clsMainWindowHost::ListClosed()
{
    emit listClosed();
}
