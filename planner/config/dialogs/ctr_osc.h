#pragma once

#include <QWidget>

class QPushButton;

// The OK / Cancel / Apply strip of the settings dialogs. The host fills its fields with
// ParentUpdate set, marks every later edit with setDirty(true) and answers SaveChanges; the strip
// decides when to save, when to ask and when the window closes.
class ctrOSC : public QWidget
{
    Q_OBJECT

public:
    explicit ctrOSC(QWidget *parent = nullptr);

    // Unsaved changes; never while the host fills its fields or nothing may be saved.
    [[nodiscard]] bool Dirty() const { return m_dirty && !m_parentUpdate && !m_readOnly; }
    void setDirty(bool value);
    [[nodiscard]] bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool value);
    // While set, the host is filling its fields and their changes do not count.
    [[nodiscard]] bool ParentUpdate() const { return m_parentUpdate; }
    void setParentUpdate(bool value);
    // Ask "Reject changes?" before discarding changes.
    [[nodiscard]] bool Verbose() const { return m_verbose; }
    void setVerbose(bool value) { m_verbose = value; }

    [[nodiscard]] QPushButton *cmdOK() const { return m_ok; }
    [[nodiscard]] QPushButton *cmdCancel() const { return m_cancel; }
    [[nodiscard]] QPushButton *cmdApply() const { return m_apply; }

signals:
    // The host saves; setting Cancel keeps the dialog open with its changes.
    void SaveChanges(bool &Cancel);
    void CloseWindow();
    void RejectChanges();

private:
    void okClicked();
    void cancelClicked();
    void applyClicked();
    // "A&pply" is enabled exactly while there are unsaved changes.
    void syncApply();
    // Raises SaveChanges; true when the host saved.
    [[nodiscard]] bool save();

    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_apply;
    bool m_dirty = false;
    bool m_readOnly = false;
    bool m_parentUpdate = false;
    bool m_verbose = false;
};
