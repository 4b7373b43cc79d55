/*
 * Edits the program options: five check boxes, the number of days of backup copies and the
 * customer-management interface. The OptionBoxes table pairs each check box with a getter and
 * setter of clsGeneralOptions, so the constructor, Form_Load and SaveOptions walk the same index
 * over the table and m_checks. The constructor builds the controls and then runs Form_Load. Every
 * change sets the ctrOSC strip dirty; its SaveChanges calls SaveOptions, and its CloseWindow
 * accepts the dialog.
 */
#include "config/dialogs/frm_settings_general.h"

#include "common/input_field.h"
#include "common/leading_number.h"
#include "common/message.h"
#include "common/report_step.h"
#include "config/dialogs/ctr_osc.h"
#include "config/dialogs/help_key_watch.h"
#include "config/general_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// The field takes at most three characters; its width allows three digits plus four more.
constexpr int BackupDaysWidth = 3;
// Entries 2 and up stand for programs no interface supports yet.
constexpr int FurtherInterfaces = 11;

// The five check boxes, each with the option it edits.
struct OptionBox {
    const char *name;
    const char *caption;
    // Member pointers, called as (m_options.*get)() and (m_options.*set)(value).
    bool (clsGeneralOptions::*get)() const;
    void (clsGeneralOptions::*set)(bool);
};

// Index i here is index i of m_checks, and the loops run over m_checks.size(), so both must keep
// five entries.
const std::array<OptionBox, 5> OptionBoxes{{
    {"chkUseMostRecent", "Load last timetable at program start", &clsGeneralOptions::UseMostRecent,
     &clsGeneralOptions::setUseMostRecent},
    {"chkConfirmDelete", "Ask before deleting", &clsGeneralOptions::ConfirmDelete,
     &clsGeneralOptions::setConfirmDelete},
    {"chkConfirmQuit", "Ask befor quitting", &clsGeneralOptions::ConfirmQuit,
     &clsGeneralOptions::setConfirmQuit},
    {"chkSaveAuto", "Automatic save", &clsGeneralOptions::SaveAuto,
     &clsGeneralOptions::setSaveAuto},
    {"chkConfirmUndo", "Ask before 'Undo'", &clsGeneralOptions::ConfirmUndo,
     &clsGeneralOptions::setConfirmUndo},
}};

} // namespace

QStringList frmSettingsGeneral::InterfaceCaptions()
{
    // Entry 0 is no interface and entry 1 the one other supported entry. Entries 2 to 12 follow,
    // e.g. "Dealer system 2 (not available)", giving 13 in all.
    QStringList captions{QStringLiteral("-None-"), QStringLiteral("ZENO-WIN")};
    for (int n = SupportedInterfaces; n < SupportedInterfaces + FurtherInterfaces; ++n)
        captions.append(QStringLiteral("Dealer system %1 (not available)").arg(n));
    return captions;
}

frmSettingsGeneral::frmSettingsGeneral(clsGeneralOptions &options, QWidget *parent)
    : QDialog(parent), m_options(options),
      m_backupDays(new QLineEdit(this)),
      m_interface(new QComboBox(this)),
      m_osc(new ctrOSC(this))
{
    setWindowTitle(QStringLiteral("General Settings"));
    WatchHelpKeys(this);
    m_osc->setObjectName(QStringLiteral("ctrOSC"));
    auto *layout = new QVBoxLayout(this);
    for (std::size_t i = 0; i < m_checks.size(); ++i) {
        auto *check = new QCheckBox(QLatin1String(OptionBoxes[i].caption), this);
        check->setObjectName(QLatin1String(OptionBoxes[i].name));
        HighlightOnFocus(check);
        layout->addWidget(check);
        m_checks[i] = check;
        // The strip is the connection's context object, so the connection ends when the strip is
        // destroyed.
        connect(check, &QCheckBox::toggled, m_osc, [this] { m_osc->setDirty(true); });
    }

    m_backupDays->setObjectName(QStringLiteral("txBackupDays"));
    m_backupDays->setMaxLength(BackupDaysWidth);
    m_backupDays->setMaximumWidth(
        m_backupDays->fontMetrics().horizontalAdvance(QStringLiteral("0")) * (BackupDaysWidth + 4));
    SetInputMode(m_backupDays, InputMode::Count);
    auto *days = new QHBoxLayout;
    auto *daysLabel = new QLabel(QStringLiteral("days of backup copies"), this);
    daysLabel->setBuddy(m_backupDays);
    days->addWidget(m_backupDays);
    days->addWidget(daysLabel);
    days->addStretch();
    layout->addLayout(days);

    m_interface->setObjectName(QStringLiteral("cboInterface"));
    m_interface->addItems(InterfaceCaptions());
    // No interface stands behind the further entries: they are shown, but cannot be picked.
    if (auto *model = qobject_cast<QStandardItemModel *>(m_interface->model())) {
        // Rows 2 and up stay in the list, so index n still matches InterfaceAdr n.
        for (int row = SupportedInterfaces; row < model->rowCount(); ++row)
            model->item(row)->setEnabled(false);
    }
    HighlightOnFocus(m_interface);
    auto *interfaceLabel = new QLabel(QStringLiteral("Interface customer management"), this);
    interfaceLabel->setBuddy(m_interface);
    layout->addWidget(interfaceLabel);
    layout->addWidget(m_interface);
    layout->addStretch();
    layout->addWidget(m_osc);

    connect(m_backupDays, &QLineEdit::textChanged, m_osc, [this] { m_osc->setDirty(true); });
    connect(m_interface, &QComboBox::currentIndexChanged, m_osc, [this] { m_osc->setDirty(true); });
    connect(m_osc, &ctrOSC::SaveChanges, this, [this](bool &cancel) { cancel = !SaveOptions(); });
    connect(m_osc, &ctrOSC::CloseWindow, this, &QDialog::accept);
    Form_Load();
}

void frmSettingsGeneral::Form_Load()
{
    (void)RunStep(QStringLiteral("Sub:frmSettingsGeneral:Form_Load"), [this] {
        m_osc->setParentUpdate(true);
        for (std::size_t i = 0; i < m_checks.size(); ++i)
            m_checks[i]->setChecked((m_options.*OptionBoxes[i].get)());
        m_backupDays->setText(QString::number(m_options.BackupDays()));
        // A stored number beyond the list shows no entry and is kept unless the user picks one.
        const long stored = m_options.InterfaceAdr();
        // For example, a stored 1 selects "ZENO-WIN", while a negative value or one of 13 or more
        // selects nothing (-1).
        m_interface->setCurrentIndex(stored >= 0 && stored < m_interface->count() ? int(stored) : -1);
        m_osc->setParentUpdate(false);
    });
}

bool frmSettingsGeneral::SaveOptions()
{
    NormaliseField(m_backupDays);
    const long backupDays = LeadingInteger(m_backupDays->text());
    // The text is normalised before it is read. A value outside MinBackupDays to MaxBackupDays
    // shows the message, gives the field focus and writes nothing.
    if (backupDays < clsGeneralOptions::MinBackupDays || backupDays > clsGeneralOptions::MaxBackupDays) {
        ShowMessage(QStringLiteral("The days of backup copies must be a number from %1 to %2.")
                        .arg(clsGeneralOptions::MinBackupDays)
                        .arg(clsGeneralOptions::MaxBackupDays),
                    QMessageBox::Ok, QMessageBox::Warning);
        m_backupDays->setFocus();
        return false;
    }
    // Saving the options goes on past a failing one.
    for (std::size_t i = 0; i < m_checks.size(); ++i) {
        try {
            (m_options.*OptionBoxes[i].set)(m_checks[i]->isChecked());
        } catch (...) {
        }
    }
    // One try covers both setters: if setBackupDays throws, the interface is not written either.
    try {
        m_options.setBackupDays(backupDays);
        // Index -1 writes nothing, so a stored number the list lacks survives saving.
        if (m_interface->currentIndex() >= 0)
            m_options.setInterfaceAdr(m_interface->currentIndex());
    } catch (...) {
    }
    // Returns true even when a setter threw, since every failure above is swallowed.
    return true;
}
