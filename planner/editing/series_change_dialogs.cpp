/*
 * Builds the two modal windows of a series change. SeriesChangeDialog lays out one check box per
 * change flag and one radio button per scope from the two tables below. It presets them from a
 * proposal and reads the choice back by walking the same tables, so each table's order is its
 * widgets' order. SeriesConflictsDialog lists the colliding appointments in a read-only table,
 * together with a check box whose state is the answer. The static ask and moveOthers run each
 * dialog modally and return what it gives.
 */
#include "editing/series_change_dialogs.h"

#include "config/window_places.h"
#include "timescale/date_format.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

struct FlagBox {
    int flag;
    const char *caption;
};

// The boxes in the order the dialog shows them.
constexpr std::array<FlagBox, 7> FlagBoxes{{
    {ChangeResource, "Resource"},
    {ChangeStartAndEnd, "Start and End"},
    {ChangeCaption, "Caption"},
    {ChangeStyle, "Style"},
    {ChangePicture, "Picture/Document"},
    {ChangeText, "Text"},
    {ChangeOther, "Other"},
}};

struct ScopeButton {
    SeriesScope scope;
    const char *caption;
};

// Entry i belongs to m_scopes[i], just as FlagBoxes[i] belongs to m_flags[i]; the sizes 3 and 7
// must match those arrays.
constexpr std::array<ScopeButton, 3> ScopeButtons{{
    {SeriesScope::Earlier, "Earlier appointments"},
    {SeriesScope::All, "All appointments"},
    {SeriesScope::Subsequent, "Subsequent appointments"},
}};

// Connects the standard accepted and rejected signals to the dialog's accept and reject. The box
// is parented to the dialog, which then owns it.
QDialogButtonBox *okCancel(QDialog *dialog, QDialogButtonBox::StandardButtons buttons)
{
    auto *box = new QDialogButtonBox(buttons, dialog);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

QString generalDate(DateTime value)
{
    return FormatDate(value, QStringLiteral("General Date"));
}

} // namespace

SeriesChangeDialog::SeriesChangeDialog(const SeriesChange &proposal, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Changing Series Appointments"));
    auto *layout = new QVBoxLayout(this);
    auto *flags = new QGroupBox(this);
    auto *flagLayout = new QVBoxLayout(flags);
    for (size_t i = 0; i < FlagBoxes.size(); ++i) {
        m_flags[i] = new QCheckBox(QString::fromLatin1(FlagBoxes[i].caption), flags);
        // A flag set in the proposal checks its box; flag bits that have no box are ignored.
        m_flags[i]->setChecked((proposal.flags & FlagBoxes[i].flag) != 0);
        flagLayout->addWidget(m_flags[i]);
    }
    auto *scopes = new QGroupBox(this);
    auto *scopeLayout = new QVBoxLayout(scopes);
    for (size_t i = 0; i < ScopeButtons.size(); ++i) {
        m_scopes[i] = new QRadioButton(QString::fromLatin1(ScopeButtons[i].caption), scopes);
        // If the proposal's scope matches no button, none is checked, and change() keeps the
        // default Subsequent.
        m_scopes[i]->setChecked(ScopeButtons[i].scope == proposal.scope);
        scopeLayout->addWidget(m_scopes[i]);
    }
    // What and where side by side, the scopes at the top of their column.
    auto *choices = new QHBoxLayout;
    choices->addWidget(flags);
    choices->addWidget(scopes, 0, Qt::AlignTop);
    layout->addLayout(choices);
    layout->addWidget(okCancel(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    setMinimumWidth(UsableSize(*this).width());
}

SeriesChange SeriesChangeDialog::change() const
{
    // Flags start at 0, so an unchecked box clears its flag even when it was proposed.
    SeriesChange chosen;
    for (size_t i = 0; i < FlagBoxes.size(); ++i)
        if (m_flags[i]->isChecked())
            chosen.flags |= FlagBoxes[i].flag;
    for (size_t i = 0; i < ScopeButtons.size(); ++i)
        if (m_scopes[i]->isChecked())
            chosen.scope = ScopeButtons[i].scope;
    return chosen;
}

// Looks the widget up through the table. It returns null for any value not listed in FlagBoxes,
// including combined flags such as ChangeResource | ChangeStartAndEnd.
QCheckBox *SeriesChangeDialog::flagBox(int flag) const
{
    for (size_t i = 0; i < FlagBoxes.size(); ++i)
        if (FlagBoxes[i].flag == flag)
            return m_flags[i];
    return nullptr;
}

QRadioButton *SeriesChangeDialog::scopeButton(SeriesScope scope) const
{
    for (size_t i = 0; i < ScopeButtons.size(); ++i)
        if (ScopeButtons[i].scope == scope)
            return m_scopes[i];
    return nullptr;
}

std::optional<SeriesChange> SeriesChangeDialog::ask(QWidget *parent, const SeriesChange &proposal)
{
    SeriesChangeDialog dialog(proposal, parent);
    // Rejecting or closing the window gives no change. The dialog lives on the stack, so its
    // widgets are gone once this returns.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.change();
}

SeriesConflictsDialog::SeriesConflictsDialog(const std::vector<SeriesConflict> &conflicts,
                                             QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Appointments with Conflicts"));
    auto *layout = new QVBoxLayout(this);
    // One table row per conflict, with four columns.
    m_table = new QTableWidget(int(conflicts.size()), 4, this);
    m_table->setAccessibleName(windowTitle());
    m_table->setHorizontalHeaderLabels({QStringLiteral("Resource"), QStringLiteral("Start"),
                                        QStringLiteral("End"), QStringLiteral("Caption")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows walk the list; Tab goes on to the choice below it.
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    for (int row = 0; row < int(conflicts.size()); ++row) {
        const SeriesConflict &conflict = conflicts[size_t(row)];
        const QStringList cells{conflict.resource, generalDate(conflict.start),
                                generalDate(conflict.end), conflict.caption};
        for (int column = 0; column < cells.size(); ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_table->resizeColumnsToContents();
    m_moveOthers = new QCheckBox(QStringLiteral("Move other appointments"), this);
    // Preset on, so accepting without touching the box lets the others move.
    m_moveOthers->setChecked(true);
    layout->addWidget(m_table);
    layout->addWidget(m_moveOthers);
    // Only an OK button, because the window's one answer is the check box.
    layout->addWidget(okCancel(this, QDialogButtonBox::Ok));
    setMinimumWidth(UsableSize(*this).width());
}

bool SeriesConflictsDialog::moveOthers(QWidget *parent,
                                       const std::vector<SeriesConflict> &conflicts)
{
    SeriesConflictsDialog dialog(conflicts, parent);
    // The result of exec is ignored: however the window closes, the answer is the box's state.
    dialog.exec();
    return dialog.m_moveOthers->isChecked();
}
