#pragma once

#include "editing/frm_date_item.h"
#include "model/chart_types.h"

#include <QPointer>

class QWidget;

// The program's one appointment dialog: made when first asked for, owned by the main window,
// gone when it closes; the next request makes a new one.
class clsDateItemWindow
{
public:
    clsDateItemWindow(DateItemHost host, QWidget *owner);
    ~clsDateItemWindow();
    clsDateItemWindow(const clsDateItemWindow &) = delete;
    clsDateItemWindow &operator=(const clsDateItemWindow &) = delete;

    // Shows the dialog as it stands and brings it to the front; the selection notification that
    // follows tells it which appointment to show.
    frmDateItem &Show();
    // Shows the dialog for a new appointment at `date` on the resource `rowKey` (empty: the
    // resource stays open).
    frmDateItem &ShowNew(DateTime date, const QString &rowKey);
    // The open dialog, or null.
    [[nodiscard]] frmDateItem *Current() const { return m_dialog; }

private:
    DateItemHost m_host;
    QWidget *m_owner;
    QPointer<frmDateItem> m_dialog;
};
