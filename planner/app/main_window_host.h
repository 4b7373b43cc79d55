#pragma once

#include "summaries/list_host.h"
#include "summaries/summary_host.h"

#include <QObject>

class clsDateItemWindows;
class frmMain;

// The main window as the summaries and the appointment list see it: its chart, store and
// settings, its date, the appointment dialog, printing and the help keys. It only serves;
// opening and keeping those windows is the program windows' work, which hears of a closing
// list through `listClosed`.
class clsMainWindowHost : public QObject, public iSummaryHost, public iListHost
{
    Q_OBJECT

public:
    clsMainWindowHost(frmMain &main, clsDateItemWindows &dateItems, QObject *parent);

    // iSummaryHost
    [[nodiscard]] TavoraChartCtl &AcGt() override;
    [[nodiscard]] clsItems &Items() override;
    [[nodiscard]] clsSettings &Settings() override;
    [[nodiscard]] clsIniFile &IniFile() override;
    [[nodiscard]] QWidget *HostWindow() override;
    void MoveToDate(DateTime date) override;
    [[nodiscard]] DateTime ActDate() const override;
    void setActDate(DateTime date) override;
    void ShowDateItem() override;
    void DoPrint(TavoraChartCtl &chart, bool fitToWidth, const QString &title) override;
    bool HelpKey(const QKeyEvent &event) override;

    // iListHost
    [[nodiscard]] bool SetDirty() override;
    void AddItem(DateTime start, const QString &rowKey) override;
    void ShowAppointmentDialog() override;
    void ListClosed() override;

signals:
    void listClosed();

private:
    frmMain &m_main;
    clsDateItemWindows &m_dateItems;
};
