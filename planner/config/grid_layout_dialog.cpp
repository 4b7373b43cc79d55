/*
 * Shows the layout-settings dialog with General, Columns and Navigation tabs. Most controls (the
 * three combos, alternating rows, all colours and fonts, caption and format) edit the grid's live
 * layout at once through change(). The sizing and moving check boxes and the navigation options
 * only mark the dialog pending and reach the grid in apply(). Init keeps the grid's layout and
 * name as a working copy. done() and closeEvent() reapply that copy once, which undoes live edits
 * made since the last Init. apply() calls Init again, so what was applied becomes the new copy.
 */
#include "config/grid_layout_dialog.h"

#include "common/report_step.h"
#include "config/grid_layout_view.h"
#include "prompts/dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Used as the object name and as the prefix of the step names passed to RunStep.
const QString DialogName = QStringLiteral("frmGridLayoutN");
const QString ButtonSource = QStringLiteral("GridLayOut");

QComboBox *makeCombo(QWidget *owner, const char *name, const QStringList &entries)
{
    auto *combo = new QComboBox(owner);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(entries);
    return combo;
}

QCheckBox *makeCheck(QWidget *owner, const char *name, const char *text)
{
    auto *check = new QCheckBox(QString::fromLatin1(text), owner);
    check->setObjectName(QLatin1String(name));
    return check;
}

QPushButton *makeButton(QWidget *owner, const char *name, const char *text)
{
    auto *button = new QPushButton(QString::fromLatin1(text), owner);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

QGroupBox *makeOptions(QWidget *owner, const char *title, const char *namePrefix,
                       const QStringList &entries, QButtonGroup *group)
{
    auto *box = new QGroupBox(QString::fromLatin1(title), owner);
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < entries.size(); ++i) {
        auto *option = new QRadioButton(entries[i], box);
        option->setObjectName(QLatin1String(namePrefix) + QString::number(i));
        // The button id is the entry's index, so checkedId() and checkButton use the stored enum
        // value directly.
        group->addButton(option, i);
        layout->addWidget(option);
    }
    layout->addStretch();
    return box;
}

void checkButton(QButtonGroup *group, int id)
{
    // An id with no button, such as an out-of-range stored value, leaves nothing checked.
    if (QAbstractButton *button = group->button(id))
        button->setChecked(true);
}

} // namespace

frmGridLayoutN::frmGridLayoutN(QWidget *owner) : QDialog(owner)
{
    setObjectName(DialogName);
    setWindowTitle(QStringLiteral("Layout Settings"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabLayout"));
    m_tabs->addTab(createGeneralPage(), QStringLiteral("&General"));
    m_tabs->addTab(createColumnsPage(), QStringLiteral("&Columns"));
    m_tabs->addTab(createNavigationPage(), QStringLiteral("&Navigation"));

    m_ok = makeButton(this, "cmdOK", "&OK");
    m_ok->setToolTip(QStringLiteral("Close window, changes are stored"));
    m_ok->setDefault(true);
    QPushButton *cancel = makeButton(this, "cmdCancel", "&Cancel");
    cancel->setToolTip(QStringLiteral("Close window, changes are dismissed"));
    m_apply = makeButton(this, "cmdApply", "&Apply");
    m_apply->setToolTip(QStringLiteral("Save data"));
    // apply() ends in Init, so the done() that accept() leads to reapplies a working copy equal to
    // what was just applied.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        apply();
        accept();
    });
    // The pending flag is cleared before reject(); the done() it leads to then restores the
    // working copy and undoes live edits.
    connect(cancel, &QPushButton::clicked, this, [this] {
        setPending(false);
        reject();
    });
    connect(m_apply, &QPushButton::clicked, this, &frmGridLayoutN::apply);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_apply);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    setPending(false);
}

QWidget *frmGridLayoutN::createGeneralPage()
{
    // Made in the order the page is read, which is the order Tab takes: the lists, then the
    // column of check boxes beside them.
    auto *page = new QWidget(this);
    // The entry order must follow the enum values, because the combo index is stored as the value.
    m_multipleLines = makeCombo(page, "cboMultipleLines", {"No", "Variable", "Fixed"});
    m_rowDivider = makeCombo(page, "cboRowDivider",
                             {"No dividers", "Black line", "Dark gray line", "Raised", "Inset",
                              "Forecolor", "Light gray line"});
    m_marquee = makeCombo(page, "cboMarquee",
                          {"Dotted cell border", "Solid cell border", "Highlight cell",
                           "Highlight row", "Highlight row, raise cell", "No marquee",
                           "Floating Editor", "Dotted row border"});
    m_alternating = makeCheck(page, "chkAlternatingRows", "Alternating row colours");
    m_columnSizing = makeCheck(page, "chkColumnSizing", "Allow colums sizing");
    m_rowSizing = makeCheck(page, "chkRowSizing", "Allow row sizing");
    m_columnMoving = makeCheck(page, "chkColumnMoving", "Allow column movement");
    QPushButton *font = makeButton(page, "cmdFont", "Font");

    // The pointer to member lets one connection serve all three combos.
    const auto onIndex = [this](QComboBox *combo, int GridLayout::*member) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, member](int index) {
            // The inner lambda captures index and member by reference, which holds because
            // change() runs edit before returning.
            change([&](GridLayout &layout) { layout.*member = index; });
        });
    };
    onIndex(m_multipleLines, &GridLayout::multipleLines);
    onIndex(m_rowDivider, &GridLayout::rowDividerStyle);
    onIndex(m_marquee, &GridLayout::marqueeStyle);
    connect(m_alternating, &QCheckBox::toggled, this, [this](bool on) {
        change([on](GridLayout &layout) { layout.alternatingRows = on; });
        // Switching alternating rows swaps which colour buttons can be used.
        enableColourButtons();
    });
    // these three reach the grid with "&Apply"
    for (QCheckBox *check : {m_columnSizing, m_rowSizing, m_columnMoving})
        connect(check, &QCheckBox::toggled, this, [this] { setPending(true); });
    connect(font, &QPushButton::clicked, this, &frmGridLayoutN::chooseGridFont);

    auto *colours = new QGroupBox(QStringLiteral("Colours"), page);
    auto *colourGrid = new QGridLayout(colours);
    m_background = colourButton("cmdBackColor", "Background", &GridLayout::backColor);
    m_foreground = colourButton("cmdForeColor", "Foreground", &GridLayout::foreColor);
    QPushButton *selectionBack =
        colourButton("cmdSelBackColor", "Selection Background", &GridLayout::selectionBackColor);
    QPushButton *selectionFore =
        colourButton("cmdSelForeColor", "Selection Foreground", &GridLayout::selectionForeColor);
    m_rowColourButtons = {
        colourButton("cmdEvenBackColor", "Even Rows Backgr.", &GridLayout::evenBackColor),
        colourButton("cmdEvenForeColor", "Even Rows Foregr.", &GridLayout::evenForeColor),
        colourButton("cmdOddBackColor", "Odd Rows Backgr.", &GridLayout::oddBackColor),
        colourButton("cmdOddForeColor", "Odd Rows Foregr.", &GridLayout::oddForeColor),
    };
    const std::vector<QPushButton *> all{m_background, m_foreground, selectionBack, selectionFore,
                                         m_rowColourButtons[0], m_rowColourButtons[1],
                                         m_rowColourButtons[2], m_rowColourButtons[3]};
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        // The buttons are made with the dialog as parent and then moved into the Colours box.
        all[static_cast<std::size_t>(i)]->setParent(colours);
        // Two buttons per row: button 5 (even rows foreground) goes to row 2, column 1.
        colourGrid->addWidget(all[static_cast<std::size_t>(i)], i / 2, i % 2);
    }

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Multiple lines "), m_multipleLines);
    form->addRow(QStringLiteral("Row divider style"), m_rowDivider);
    form->addRow(QStringLiteral("Marquee style"), m_marquee);
    auto *checks = new QVBoxLayout;
    for (QWidget *widget : {static_cast<QWidget *>(m_alternating), static_cast<QWidget *>(m_columnSizing),
                            static_cast<QWidget *>(m_rowSizing), static_cast<QWidget *>(m_columnMoving),
                            static_cast<QWidget *>(font)})
        checks->addWidget(widget);
    checks->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addLayout(checks);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(colours);
    layout->addStretch();
    return page;
}

QPushButton *frmGridLayoutN::colourButton(const char *name, const char *text,
                                          QColor GridLayout::*member)
{
    QPushButton *button = makeButton(this, name, text);
    connect(button, &QPushButton::clicked, this, [this, member] {
        // Without a grid from Init, there is no colour to start from and nothing to change.
        if (!m_grid)
            return;
        (void)RunStep(ButtonSource, [&] {
            const std::optional<QColor> chosen =
                activeDialogs().chooseColor(this, m_grid->Layout().*member);
            // A cancelled colour dialog gives no value and changes nothing.
            if (chosen)
                change([&](GridLayout &layout) { layout.*member = *chosen; });
        });
    });
    return button;
}

QWidget *frmGridLayoutN::createColumnsPage()
{
    auto *page = new QWidget(this);
    m_columns = new QListWidget(page);
    m_columns->setObjectName(QStringLiteral("lstCols"));
    m_columns->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QPushButton *font = makeButton(page, "cmdColFont", "Font");
    QPushButton *back = makeButton(page, "cmdColBackColor", "Backcolour");
    QPushButton *fore = makeButton(page, "cmdColForeColor", "Forecolour");
    m_caption = new QLineEdit(page);
    m_caption->setObjectName(QStringLiteral("txCaption"));
    m_format = new QLineEdit(page);
    m_format->setObjectName(QStringLiteral("txFormat"));

    // Keeps the Caption and Format fields on the current row's column.
    connect(m_columns, &QListWidget::currentRowChanged, this, [this](int row) {
        (void)RunStep(QStringLiteral("GridLayout:lstCols:Click"), [&] { showColumn(row); });
    });
    connect(font, &QPushButton::clicked, this, &frmGridLayoutN::chooseColumnFont);
    connect(back, &QPushButton::clicked, this, [this] { chooseColumnColour(true); });
    connect(fore, &QPushButton::clicked, this, [this] { chooseColumnColour(false); });
    const auto onText = [this](QLineEdit *field, const QString &source,
                               QString GridColumnLayout::*member) {
        // textEdited fires only for user typing, not for setText in showColumn, so filling the
        // fields does not write back.
        connect(field, &QLineEdit::textEdited, this, [this, source, member](const QString &text) {
            // Row and column index agree because showSettings adds one row per column in order.
            const int column = m_columns->currentRow();
            if (column < 0)
                return;
            (void)RunStep(source, [&] {
                // at() throws for a row beyond the layout's columns instead of writing past the
                // end.
                change([&](GridLayout &layout) { layout.columns.at(column).*member = text; });
                // Only a caption edit renames the list row; a format edit does not.
                if (member == &GridColumnLayout::caption)
                    m_columns->item(column)->setText(text);
            });
        });
    };
    onText(m_caption, DialogName + QStringLiteral(":txCaption:Change"), &GridColumnLayout::caption);
    onText(m_format, DialogName + QStringLiteral(":txFormat:Change"), &GridColumnLayout::format);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Caption"), m_caption);
    fields->addRow(QStringLiteral("Format"), m_format);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(font);
    buttons->addWidget(back);
    buttons->addWidget(fore);
    buttons->addLayout(fields);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(m_columns, 1);
    layout->addLayout(buttons, 1);
    return page;
}

QWidget *frmGridLayoutN::createNavigationPage()
{
    auto *page = new QWidget(this);
    m_tabKey = new QButtonGroup(page);
    m_multiSelect = new QButtonGroup(page);
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(makeOptions(page, "Tab key", "optTabKey",
                                  {"Control Navigation", "Column Navigation", "Grid Navigation"},
                                  m_tabKey));
    layout->addWidget(makeOptions(page, "Multiline selection", "optMultiSelect",
                                  {"None", "Mouse only", "Keyboard and mouse"}, m_multiSelect));
    for (QButtonGroup *group : {m_tabKey, m_multiSelect})
        connect(group, &QButtonGroup::idClicked, this, [this] { setPending(true); });
    return page;
}

void frmGridLayoutN::Init(clsLayoutGrid &grid)
{
    m_grid = &grid;
    // Clearing the flag lets the next close restore this new working copy.
    m_restored = false;
    m_layoutName = grid.LayoutName();
    // The working copy stays in memory: the grid's layout file may be the standard one, which
    // the planner never writes.
    m_workingCopy = grid.Layout();
    showSettings();
    // Filling the widgets can fire toggled signals that set pending, so the flag is cleared
    // afterwards.
    setPending(false);
}

void frmGridLayoutN::showSettings()
{
    // While set, change() ignores the signals that setCurrentIndex and setChecked emit, so filling
    // does not write to the grid.
    m_filling = true;
    const GridLayout &layout = m_workingCopy;
    m_multipleLines->setCurrentIndex(layout.multipleLines);
    m_alternating->setChecked(layout.alternatingRows);
    m_columnSizing->setChecked(layout.allowColumnSizing);
    m_rowSizing->setChecked(layout.allowRowSizing);
    m_columnMoving->setChecked(layout.allowColumnMoving);
    m_rowDivider->setCurrentIndex(layout.rowDividerStyle);
    m_marquee->setCurrentIndex(layout.marqueeStyle);
    checkButton(m_tabKey, layout.tabAction);
    checkButton(m_multiSelect, layout.multiSelect);
    m_columns->clear();
    for (const GridColumnLayout &column : layout.columns)
        m_columns->addItem(column.caption);
    // After clear() the current row is -1, so choosing row 0 emits currentRowChanged.
    if (m_columns->count() > 0)
        m_columns->setCurrentRow(0);
    // With no columns, showColumn returns early and the Caption and Format fields keep their
    // earlier text.
    showColumn(0);
    enableColourButtons();
    m_filling = false;
}

void frmGridLayoutN::showColumn(int column)
{
    if (!m_grid)
        return;
    // Reads the grid's live layout, so fields show edits made since Init.
    const GridLayout layout = m_grid->Layout();
    if (column < 0 || column >= static_cast<int>(layout.columns.size()))
        return;
    m_caption->setText(layout.columns[column].caption);
    m_format->setText(layout.columns[column].format);
}

void frmGridLayoutN::enableColourButtons()
{
    // With alternating rows, the even and odd buttons are enabled and the plain background and
    // foreground buttons are disabled; without it, the reverse.
    const bool alternating = m_alternating->isChecked();
    for (QPushButton *button : m_rowColourButtons)
        button->setEnabled(alternating);
    m_background->setEnabled(!alternating);
    m_foreground->setEnabled(!alternating);
}

bool frmGridLayoutN::changesPending() const
{
    return m_apply->isEnabled();
}

void frmGridLayoutN::setPending(bool pending)
{
    m_apply->setEnabled(pending);
}

void frmGridLayoutN::change(const std::function<void(GridLayout &)> &edit)
{
    // Without a grid, or while showSettings fills the widgets, nothing is written.
    if (!m_grid || m_filling)
        return;
    // Each edit starts from the grid's current layout, so successive live edits build on one
    // another.
    GridLayout layout = m_grid->Layout();
    edit(layout);
    m_grid->applyLayout(layout);
    setPending(true);
}

std::vector<int> frmGridLayoutN::selectedColumns() const
{
    std::vector<int> columns;
    // Row numbers equal column indices, as filled by showSettings.
    for (int row = 0; row < m_columns->count(); ++row) {
        if (m_columns->item(row)->isSelected())
            columns.push_back(row);
    }
    return columns;
}

void frmGridLayoutN::chooseGridFont()
{
    if (!m_grid)
        return;
    (void)RunStep(ButtonSource, [&] {
        const std::optional<QFont> chosen = activeDialogs().chooseFont(this, m_grid->Layout().font);
        if (!chosen)
            return; // a cancelled font dialog is no failure
        // the grid's font is every column's font
        change([&](GridLayout &layout) {
            // Every column takes the new font as its own, replacing fonts chosen per column.
            layout.font = *chosen;
            for (GridColumnLayout &column : layout.columns)
                column.font = *chosen;
        });
    });
}

void frmGridLayoutN::chooseColumnFont()
{
    const std::vector<int> columns = selectedColumns();
    if (!m_grid || columns.empty())
        return;
    (void)RunStep(DialogName + QStringLiteral(":SetColsFonts"), [&] {
        const GridLayout current = m_grid->Layout();
        // The dialog starts from the first selected column's font, or the grid font when that
        // column has none.
        const QFont initial = current.columns[columns.front()].font.value_or(current.font);
        const std::optional<QFont> chosen = activeDialogs().chooseFont(this, initial);
        if (!chosen)
            return;
        change([&](GridLayout &layout) {
            for (int column : columns)
                layout.columns[column].font = *chosen;
        });
    });
}

void frmGridLayoutN::chooseColumnColour(bool background)
{
    const std::vector<int> columns = selectedColumns();
    if (!m_grid || columns.empty())
        return;
    QColor GridColumnLayout::*member =
        background ? &GridColumnLayout::backColor : &GridColumnLayout::foreColor;
    const QString source =
        DialogName + (background ? QStringLiteral(":SetColsBackColor") : QStringLiteral(":SetColsForeColor"));
    (void)RunStep(source, [&] {
        const std::optional<QColor> chosen =
            activeDialogs().chooseColor(this, m_grid->Layout().columns[columns.front()].*member);
        if (!chosen)
            return;
        change([&](GridLayout &layout) {
            for (int column : columns)
                layout.columns[column].*member = *chosen;
        });
    });
}

void frmGridLayoutN::apply()
{
    if (!m_grid)
        return;
    // Starts from the live layout, so edits already applied through change() are kept.
    GridLayout layout = m_grid->Layout();
    layout.multipleLines = m_multipleLines->currentIndex();
    layout.alternatingRows = m_alternating->isChecked();
    layout.allowColumnSizing = m_columnSizing->isChecked();
    layout.allowRowSizing = m_rowSizing->isChecked();
    layout.allowColumnMoving = m_columnMoving->isChecked();
    // checkedId() is -1 when no option is checked, for example after an out-of-range stored value;
    // that case is stored as 0.
    layout.tabAction = std::max(m_tabKey->checkedId(), 0);
    layout.multiSelect = std::max(m_multiSelect->checkedId(), 0);
    m_grid->applyLayout(layout);
    // Init makes the applied layout the new working copy and clears pending.
    Init(*m_grid);
    m_ok->setFocus();
}

void frmGridLayoutN::restoreWorkingCopy()
{
    // done() and closeEvent() can both run for one close; the flag makes the second call do
    // nothing.
    if (!m_grid || m_restored)
        return;
    m_restored = true;
    m_grid->applyLayout(m_workingCopy);
    // The layout name taken in Init is set back together with the layout.
    m_grid->setLayoutName(m_layoutName);
}

void frmGridLayoutN::done(int result)
{
    // Restoring here covers OK, Cancel and any other way that ends the dialog through done().
    restoreWorkingCopy();
    QDialog::done(result);
}

void frmGridLayoutN::closeEvent(QCloseEvent *event)
{
    // Covers closing through the window frame before QDialog handles the close.
    restoreWorkingCopy();
    QDialog::closeEvent(event);
}
