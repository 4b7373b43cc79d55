#include "document/frm_main.h"

#include "multiuser/multi_user.h"
#include "undo/undo_history.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>

// Step-wise undo beside "&Undo changes": the Edit menu's "&Undo" and "&Redo" take back or do
// again one user action of the current edit session, named in the entry's text.

namespace {

constexpr int HistoryMessageMs = 10000;

[[nodiscard]] QString entryText(const QString &entry, const QString &step)
{
    return step.isEmpty() ? entry : entry + QLatin1Char(' ') + step;
}

} // namespace

void frmMain::createUndoActions()
{
    auto make = [this](const QString &name, const QString &text, QList<QKeySequence> keys,
                       void (frmMain::*slot)()) {
        auto *action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcuts(keys);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_editActions.stepUndo = make(QStringLiteral("mEditUndoStep"), QStringLiteral("&Undo"),
                                  {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &frmMain::UndoStep);
    m_editActions.stepRedo =
        make(QStringLiteral("mEditRedoStep"), QStringLiteral("&Redo"),
             {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
             &frmMain::RedoStep);
    m_editMenu->insertActions(m_editActions.undo, {m_editActions.stepUndo, m_editActions.stepRedo});

    QUndoStack &stack = m_history->Stack();
    connect(&stack, &QUndoStack::indexChanged, this, &frmMain::refreshUndoActions);
    // A new document never carries the steps of the one it replaced.
    connect(this, &frmMain::documentLoaded, this, [this] { m_history->Clear(); });
}

void frmMain::refreshUndoActions()
{
    QUndoStack &stack = m_history->Stack();
    const bool editMode = m_multiUser.TransactionActive();
    m_editActions.stepUndo->setText(entryText(QStringLiteral("&Undo"), stack.undoText()));
    m_editActions.stepRedo->setText(entryText(QStringLiteral("&Redo"), stack.redoText()));
    m_editActions.stepUndo->setEnabled(editMode && stack.canUndo());
    m_editActions.stepRedo->setEnabled(editMode && stack.canRedo());
}

void frmMain::syncUndoSession()
{
    const bool editMode = m_multiUser.TransactionActive();
    if (editMode != m_undoSession) {
        const bool ended = m_undoSession;
        m_undoSession = editMode;
        if (ended)
            clearUndoHistory(QStringLiteral("Undo history cleared: edit mode ended"));
        else
            m_history->Clear();
    }
    refreshUndoActions();
}

void frmMain::clearUndoHistory(const QString &why)
{
    // Only dropped steps are worth a word: a planner that never edited loses nothing.
    if (m_history->Stack().count() > 0)
        statusBar()->showMessage(why, HistoryMessageMs);
    m_history->Clear();
    refreshUndoActions();
}

void frmMain::UndoStep()
{
    syncUndoSession();
    // Never in the middle of an action (a progress window lets the keys through) nor outside
    // edit mode.
    if (m_history->Recording() || !m_multiUser.TransactionActive() || !SetDirty())
        return;
    m_history->Stack().undo();
    RefreshState();
}

void frmMain::RedoStep()
{
    syncUndoSession();
    if (m_history->Recording() || !m_multiUser.TransactionActive() || !SetDirty())
        return;
    m_history->Stack().redo();
    RefreshState();
}
