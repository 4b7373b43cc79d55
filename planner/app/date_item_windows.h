#pragma once

#include "editing/date_item_window.h"
#include "model/chart_types.h"

#include <QObject>

class frmMain;

// The main window's appointment dialog: its double clicks, "New Appointment" and the toolbar's
// "new" ask for it through the main window; "Appointments Details", the toolbar's "detail" and
// the summaries and the list show it for the selected appointment. One per main window, owned by
// it; the dialog closes with the window.
class clsDateItemWindows : public QObject
{
    Q_OBJECT

public:
    explicit clsDateItemWindows(frmMain &main);
    ~clsDateItemWindows() override;

    // "Appointments Details": the dialog, then the selection that fills it.
    void ShowDetails();
    // Shows the dialog as it stands; the selection a window sends next fills it.
    void ShowDateItem();
    // A new appointment at `start` on the resource `rowKey` (empty: none chosen).
    void AddItem(DateTime start, const QString &rowKey);

    [[nodiscard]] frmDateItem *dialog() const { return m_window.Current(); }

private:
    void DialogRequested(long index, DateTime date, const QString &rowKey);

    frmMain &m_main;
    clsDateItemWindow m_window;
};
