/*
 * Keeps at most one style editor per mode through guarded pointers: Show brings an open editor
 * forward or creates one that deletes itself on close, and CloseAll closes every editor still
 * alive.
 */
#include "config/style_editors.h"

#include "config/frm_styles.h"

clsStyleEditors::clsStyleEditors(TavoraChartCtl &chart, clsItems &store, QWidget *owner)
    : m_chart(chart), m_store(store), m_owner(owner)
{
}

// Editors still open belong to the owner window and go with it.
clsStyleEditors::~clsStyleEditors() = default;

frmStyles *clsStyleEditors::Open(int mode) const
{
    const auto found = m_editors.find(mode);
    // The guarded pointer turns null once a closed editor has deleted itself, and a hidden editor
    // counts as not open.
    if (found == m_editors.end() || !found->second || !found->second->isVisible())
        return nullptr;
    return found->second;
}

frmStyles *clsStyleEditors::Show(int mode)
{
    if (frmStyles *open = Open(mode)) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto *editor = new frmStyles(m_chart, m_store, m_owner);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->SetMode(mode);
    // When the editor does not take the requested mode, it is deleted without being shown and
    // nothing is stored for that mode.
    if (editor->Mode() != mode) {
        delete editor;
        return nullptr;
    }
    m_editors[mode] = editor;
    editor->show();
    return editor;
}

void clsStyleEditors::CloseAll()
{
    for (auto &[mode, editor] : m_editors) {
        if (editor)
            editor->close();
    }
}
