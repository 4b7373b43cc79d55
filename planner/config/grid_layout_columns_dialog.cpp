/*
 * Shows the column-visibility dialog with two QListWidgets that mirror m_lists. Each move copies
 * the widgets' selections into m_lists, runs the move on a copy, and then either shows the refusal
 * or keeps the copy and refills both lists. Moves reach the grid only in apply(), which writes
 * m_lists into the grid's current layout through ApplyColumnLists. The Apply button's enabled
 * state is the only record of pending changes. An event filter routes F3 to F6 and letter typing
 * in either list.
 */
#include "config/grid_layout_columns_dialog.h"

#include "common/message.h"
#include "common/report_step.h"
#include "config/grid_layout_view.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct MoveButton {
    const char *name;
    const char *text;
    const char *toolTip;
    Qt::Key key;
    // Name of the step passed to RunStep when this move runs.
    const char *source;
};

// The move buttons in the order of their keys F3 to F6.
constexpr MoveButton MoveButtons[] = {
    {"cmdSelect", "F3", "Take selected items (User <Strg> to take all)", Qt::Key_F3,
     "frmGridCols:cmdSelect_Click"},
    {"cmdRemove", "F4", "Hide selected items. (Use <Ctrl> to hide all items)", Qt::Key_F4,
     "frmGridCols:cmdRemove_Click"},
    {"cmdUp", "F5", "Move checked items up", Qt::Key_F5, "frmGridCols:cmdUp_Click"},
    {"cmdDown", "F6", "Move checked items down", Qt::Key_F6, "frmGridCols:cmdDown_Click"},
};

QListWidget *makeList(QWidget *owner, const char *name)
{
    auto *list = new QListWidget(owner);
    list->setObjectName(QLatin1String(name));
    // Extended selection lets several entries be moved at once.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

QPushButton *makeButton(QWidget *owner, const char *name, const char *text, const char *toolTip)
{
    auto *button = new QPushButton(QString::fromLatin1(text), owner);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(QString::fromLatin1(toolTip));
    // With autoDefault off, Enter reaches the default OK button rather than a focused move button.
    button->setAutoDefault(false);
    return button;
}

void fill(QListWidget &list, const ColumnEntries &entries)
{
    list.clear();
    for (const ColumnEntry &entry : entries) {
        auto *item = new QListWidgetItem(entry.text(), &list);
        // The column index is kept on each item under Qt::UserRole.
        item->setData(Qt::UserRole, entry.column);
        // Restoring the selection keeps moved entries selected after each refill, so repeated F5
        // or F6 keeps moving the same entries.
        item->setSelected(entry.selected);
    }
}

void readInto(const QListWidget &list, ColumnEntries &entries)
{
    // Rows are matched to entries by index. This holds because fill made the rows from the same
    // entries in the same order.
    for (int i = 0; i < list.count() && i < static_cast<int>(entries.size()); ++i)
        entries[static_cast<std::size_t>(i)].selected = list.item(i)->isSelected();
}

} // namespace

frmGridCols::frmGridCols(QWidget *owner)
    : QDialog(owner), m_available(makeList(this, "lstAvailable")),
      m_visible(makeList(this, "lstVisible"))
{
    setObjectName(QStringLiteral("frmGridCols"));
    setWindowTitle(QStringLiteral("Visibilty of columns"));

    auto *moves = new QVBoxLayout;
    moves->addStretch();
    QPushButton *lastMove = nullptr;
    // Index i is cast to Move, so MoveButtons must list Show, Hide, Up and Down in the enum's
    // order.
    for (int i = 0; i < 4; ++i) {
        const MoveButton &entry = MoveButtons[i];
        QPushButton *button = makeButton(this, entry.name, entry.text, entry.toolTip);
        lastMove = button;
        const Move move = static_cast<Move>(i);
        connect(button, &QPushButton::clicked, this, [this, move] {
            // Ctrl held while clicking works on every entry
            run(move, QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
        });
        moves->addWidget(button);
    }
    moves->addStretch();
    // Tab takes the buttons where they stand, between the two lists.
    setTabOrder(lastMove, m_visible);

    auto *lists = new QGridLayout;
    const auto heading = [this](const QString &text, QWidget *list) {
        auto *label = new QLabel(text, this);
        label->setBuddy(list);
        return label;
    };
    lists->addWidget(heading(QStringLiteral("Available columns"), m_available), 0, 0);
    lists->addWidget(heading(QStringLiteral("Visible columns"), m_visible), 0, 2);
    lists->addWidget(m_available, 1, 0);
    lists->addLayout(moves, 1, 1);
    lists->addWidget(m_visible, 1, 2);

    m_ok = makeButton(this, "cmdOK", "&OK", "Close window, save changes");
    QPushButton *cancel = makeButton(this, "cmdCancel", "&Cancel", "Close window, do not save changes");
    m_apply = makeButton(this, "cmdApply", "A&pply", "Save changed settings");
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // OK applies only when something is pending, so confirming an unchanged dialog leaves the
        // grid's layout alone.
        if (changesPending())
            apply();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_apply, &QPushButton::clicked, this, &frmGridCols::apply);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_apply);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    // The filters let the dialog see F3 to F6 and letter keys before the lists handle them.
    m_available->installEventFilter(this);
    m_visible->installEventFilter(this);
    setPending(false);
}

void frmGridCols::Init(clsLayoutGrid &grid)
{
    m_grid = &grid;
    // The lists are rebuilt from the grid's layout on each Init, which discards any unapplied
    // moves.
    m_lists = ColumnListsOf(grid.Layout());
    showLists();
    setPending(false);
}

bool frmGridCols::changesPending() const
{
    return m_apply->isEnabled();
}

void frmGridCols::setPending(bool pending)
{
    m_apply->setEnabled(pending);
}

void frmGridCols::readSelections()
{
    readInto(*m_available, m_lists.available);
    readInto(*m_visible, m_lists.visible);
}

void frmGridCols::showLists()
{
    fill(*m_available, m_lists.available);
    fill(*m_visible, m_lists.visible);
}

void frmGridCols::run(Move move, bool all)
{
    const MoveButton &entry = MoveButtons[static_cast<int>(move)];
    (void)RunStep(QLatin1String(entry.source), [&] {
        readSelections();
        // Only the copy is edited, so a refused move leaves m_lists as just read, with the
        // widgets' selections.
        ColumnLists changed = m_lists;
        std::optional<QString> refused;
        switch (move) {
        case Move::Show:
            refused = ShowSelectedColumns(changed, all);
            break;
        case Move::Hide:
            refused = HideSelectedColumns(changed, all);
            break;
        case Move::Up:
            refused = MoveSelectedColumnsUp(changed.visible);
            break;
        case Move::Down:
            refused = MoveSelectedColumnsDown(changed.visible);
            break;
        }
        if (refused) {
            ShowMessage(*refused, QMessageBox::Ok, QMessageBox::Critical);
            return;
        }
        m_lists = std::move(changed);
        showLists();
        // Every accepted move marks the dialog pending, even if the order ends up unchanged.
        setPending(true);
    });
}

void frmGridCols::apply()
{
    if (!m_grid)
        return;
    // Starts from the grid's current layout, so only the columns' visibility and positions change.
    GridLayout layout = m_grid->Layout();
    ApplyColumnLists(m_lists, layout);
    m_grid->applyLayout(layout);
    setPending(false);
    m_ok->setFocus();
}

void frmGridCols::keyPressEvent(QKeyEvent *event)
{
    for (int i = 0; i < 4; ++i) {
        if (event->key() == MoveButtons[i].key) {
            // Ctrl held with the key works on every entry, the same as a Ctrl-click.
            run(static_cast<Move>(i), event->modifiers().testFlag(Qt::ControlModifier));
            return;
        }
    }
    // Other keys, such as Esc and Enter, keep QDialog's handling.
    QDialog::keyPressEvent(event);
}

bool frmGridCols::eventFilter(QObject *watched, QEvent *event)
{
    auto *list = qobject_cast<QListWidget *>(watched);
    if (!list || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Qt's F-key codes are consecutive, so this range covers exactly the four move keys.
    if (key->key() >= Qt::Key_F3 && key->key() <= Qt::Key_F6) {
        keyPressEvent(key);
        // Returning true keeps the list from also acting on the key.
        return true;
    }
    const QString text = key->text();
    // Only a single letter or digit without Ctrl or Alt triggers the jump; other keys reach the
    // list as usual.
    if (text.size() != 1 || !text.at(0).isLetterOrNumber()
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QDialog::eventFilter(watched, event);
    // typing a letter jumps to the next entry whose caption begins with it
    readSelections();
    // These entries built the rows of this list, so the index found is also a row.
    const ColumnEntries &entries = list == m_available ? m_lists.available : m_lists.visible;
    const int next = NextColumnStartingWith(entries, list->currentRow(), text.at(0));
    if (next >= 0) {
        list->clearSelection();
        list->setCurrentRow(next, QItemSelectionModel::ClearAndSelect);
    }
    // The key is consumed even without a match, so the list's own keyboard search never runs.
    return true;
}
