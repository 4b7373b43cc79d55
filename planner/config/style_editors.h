#pragma once

#include <QPointer>

#include <map>

class QWidget;
class TavoraChartCtl;
class clsItems;
class frmStyles;

// The main window's style editors: at most one open editor per kind. Asking for a kind again
// brings its open editor to the front. Editors close themselves away when they are left.
class clsStyleEditors
{
public:
    clsStyleEditors(TavoraChartCtl &chart, clsItems &store, QWidget *owner);
    ~clsStyleEditors();
    clsStyleEditors(const clsStyleEditors &) = delete;
    clsStyleEditors &operator=(const clsStyleEditors &) = delete;

    // Shows the editor of `mode` (frmStyles::ModeResources or ModeAppointments) without
    // blocking; nothing for any other mode, which the editor refuses with its message.
    frmStyles *Show(int mode);

    // Closes every open editor, each telling the listeners as when it is left. The main window
    // calls it before it leaves edit mode and before it loads or reloads a timetable, so that no
    // editor changes a timetable without the edit lock or a chart that a load has replaced.
    void CloseAll();

    // The open editor of `mode`, or none.
    [[nodiscard]] frmStyles *Open(int mode) const;

private:
    TavoraChartCtl &m_chart;
    clsItems &m_store;
    QWidget *m_owner;
    std::map<int, QPointer<frmStyles>> m_editors;
};
