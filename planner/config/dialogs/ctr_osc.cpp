/*
 * Drives the OK, Cancel and Apply buttons from a few flags. The host's edits set the dirty flag,
 * while the parent-update and read-only flags mask it, and Apply is enabled only while Dirty()
 * holds. OK and Apply ask the host to save through SaveChanges and stop if it refuses. Cancel
 * discards the changes, optionally after a question. OK and Cancel end by emitting CloseWindow,
 * while Apply leaves the window open.
 */
#include "config/dialogs/ctr_osc.h"

#include "common/message.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>

ctrOSC::ctrOSC(QWidget *parent)
    : QWidget(parent),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this)),
      m_apply(new QPushButton(QStringLiteral("A&pply"), this))
{
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_apply->setObjectName(QStringLiteral("cmdApply"));
    m_ok->setToolTip(QStringLiteral("Save displayed data and close window"));
    m_cancel->setToolTip(QStringLiteral("Cancel, don't save"));
    m_apply->setToolTip(QStringLiteral("Save changes"));
    m_ok->setDefault(true);
    m_apply->setEnabled(false);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    for (QPushButton *button : {m_ok, m_cancel, m_apply})
        layout->addWidget(button);

    // Escape presses Cancel anywhere in the window; the shortcut comes before the dialog's own
    // Escape handling, which would close the window without asking.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, m_cancel, &QPushButton::click);

    connect(m_ok, &QPushButton::clicked, this, &ctrOSC::okClicked);
    connect(m_cancel, &QPushButton::clicked, this, &ctrOSC::cancelClicked);
    connect(m_apply, &QPushButton::clicked, this, &ctrOSC::applyClicked);
}

void ctrOSC::setDirty(bool value)
{
    // Changes reported while the host fills its fields, or while the strip is read-only, are
    // dropped. An unchanged value returns without touching Apply.
    if (m_parentUpdate || m_readOnly || value == m_dirty)
        return;
    m_dirty = value;
    syncApply();
}

void ctrOSC::setReadOnly(bool value)
{
    m_readOnly = value;
    syncApply();
}

void ctrOSC::setParentUpdate(bool value)
{
    m_parentUpdate = value;
    // Ending a host update marks the loaded fields as saved. The flag is cleared first so that
    // setDirty's guard lets this call through.
    if (!value)
        setDirty(false);
    // Dirty() also reads m_parentUpdate, so Apply is resynced even when setDirty returned early on
    // an unchanged value.
    syncApply();
}

void ctrOSC::syncApply()
{
    m_apply->setEnabled(Dirty());
}

bool ctrOSC::save()
{
    // A handler refuses by setting this to true through the reference. With no handler connected,
    // the save counts as done.
    bool cancel = false;
    emit SaveChanges(cancel);
    return !cancel;
}

void ctrOSC::okClicked()
{
    if (Dirty()) {
        if (!save())
            return;
        setDirty(false);
    }
    emit CloseWindow();
}

void ctrOSC::cancelClicked()
{
    if (Dirty()) {
        // Without Verbose the changes are discarded without asking. Answering anything but Yes
        // keeps the window open with its changes.
        if (m_verbose
            && ShowMessage(QStringLiteral("Reject changes?"), QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::Question)
                != QMessageBox::Yes)
            return;
        setDirty(false);
        emit RejectChanges();
    }
    emit CloseWindow();
}

void ctrOSC::applyClicked()
{
    if (!save())
        return;
    setDirty(false);
    // After a successful Apply the focus returns to OK, unless OK is hidden.
    if (m_ok->isVisible())
        m_ok->setFocus();
}
