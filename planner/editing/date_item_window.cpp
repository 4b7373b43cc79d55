#include "editing/date_item_window.h"

clsDateItemWindow::clsDateItemWindow(DateItemHost host, QWidget *owner)
    : m_host(std::move(host)), m_owner(owner)
{
}

clsDateItemWindow::~clsDateItemWindow()
{
    // A dialog still open goes now: it refers to the store and the chart of this owner.
    delete m_dialog.data();
}

frmDateItem &clsDateItemWindow::Show()
{
    if (!m_dialog) {
        m_dialog = new frmDateItem(m_host, m_owner);
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    return *m_dialog;
}

frmDateItem &clsDateItemWindow::ShowNew(DateTime date, const QString &rowKey)
{
    frmDateItem &dialog = Show();
    dialog.InitItem();
    dialog.StartDate(date, rowKey);
    return dialog;
}
