/*
 * Implements the style editor window. The constructor builds, lays out and wires the controls, and
 * FormLoad then fills the fixed lists and sets up the preview. SetMode must choose resources or
 * appointments before the window is shown: listing, adding, deleting and the closing notification
 * all do nothing without a known mode. The first show lists the styles of that usage, and each
 * later activation relists them. Selecting a style sets m_current, and ShowDetail copies it into
 * the controls under m_refreshing. Each control edit goes through changeCurrentStyle, which opens
 * an undo step, changes the chart's style and shows it again.
 */
#include "config/frm_styles.h"

#include "common/chart_lookup.h"
#include "common/help_keys.h"
#include "common/input_field.h"
#include "common/message.h"
#include "common/placeholders.h"
#include "common/report_step.h"
#include "config/style_preview.h"
#include "config/style_rules.h"
#include "config/style_usage.h"
#include "config/window_places.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"
#include "prompts/dialogs.h"
#include "render/colors.h"
#include "store/items.h"
#include "store/step_scope.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace {

namespace Source {
// The sources handed to RunStep, one per routine. chk_Click passes CheckClick to
// changeCurrentStyle so that a failing check-box edit is reported.
const QString FormLoad = QStringLiteral("Sub:frmStyles:Form_Load");
const QString ReadStyles = QStringLiteral("Sub:frmStyles:ReadStyles");
const QString StylesClick = QStringLiteral("Sub:frmStyles:cmbStyles_Click");
const QString ShowDetail = QStringLiteral("Sub:frmStyles:ShowDetail");
const QString CheckClick = QStringLiteral("Sub:frmStyles:chk_Click");
const QString SetMode = QStringLiteral("Sub:frmStyles:SetMode");
const QString ForceOneStyle = QStringLiteral("Sub:frmStyles:ForceOneStyle");
const QString AddNew = QStringLiteral("Function:frmStyles:AddNew");
const QString Delete = QStringLiteral("Function:frmStyles:Delete");
const QString Back = QStringLiteral("Sub:frmStyles:cmdOK_Click");
} // namespace Source

// The kinds of style the editor serves: the Usage it lists and gives new styles, its title and
// whether the appointment-only check boxes show.
struct ModeInfo {
    int mode;
    STE_Usage usage;
    const char *title;
    bool appointmentChecks;
};

// Looked up by mode value, not by index: ModeResources is 5 and ModeAppointments is 1.
constexpr ModeInfo Modes[] = {
    {frmStyles::ModeResources, STU_Row, "Styles - Resources", false},
    {frmStyles::ModeAppointments, STU_GantItem, "Styles - Appointments", true},
};

// A null result is how every caller detects that no valid mode is set yet; m_mode starts at 0,
// which matches no entry.
const ModeInfo *modeInfo(int mode)
{
    for (const ModeInfo &info : Modes) {
        if (info.mode == mode)
            return &info;
    }
    return nullptr;
}

// Indexed by the Check enum, so the entries must keep the order FocusCheck, DefaultCheck,
// FixedCheck. appointmentsOnly hides the last two in resource mode.
struct CheckInfo {
    const char *caption;
    const char *objectName;
    bool appointmentsOnly;
};

constexpr CheckInfo Checks[] = {
    {"Focus rectangle", "chkFocusRectangle", false},
    {"Defaul for new appointments", "chkDefaultStyle", true},
    {"Fix Appointments", "chkFixed", true},
};

// "change of style 'Fixed'"
QString styleStepName(const char *action, const QString &key)
{
    return QString::fromLatin1(action) + QStringLiteral(" of style '") + key + QLatin1Char('\'');
}

// The list entry of an alignment value 1..3; none for anything else.
int alignmentEntry(int value)
{
    // Alignment values are 1-based and list entries 0-based. Value 2 selects entry 1, while 0 or 4
    // give -1, which leaves the list with no current entry.
    return value >= 1 && value <= 3 ? value - 1 : -1;
}

QPushButton *button(QWidget *parent, const QString &text, const char *name,
                    const QString &toolTip = {})
{
    auto *result = new QPushButton(text, parent);
    result->setObjectName(QLatin1String(name));
    result->setToolTip(toolTip);
    // Not auto-default, so a focused button does not become the window's default button.
    result->setAutoDefault(false);
    return result;
}

QComboBox *list(QWidget *parent, const char *name, const QStringList &entries = {})
{
    auto *result = new QComboBox(parent);
    result->setObjectName(QLatin1String(name));
    result->addItems(entries);
    return result;
}

} // namespace

// The order matters: controls must exist before they are laid out and connected. When FormLoad
// fills the alignment and border lists, their index-change signals reach changeCurrentStyle, which
// does nothing because no style is current yet.
frmStyles::frmStyles(TavoraChartCtl &mainChart, clsItems &store, QWidget *parent, TodaySource today)
    : QWidget(parent, Qt::Window), m_chart(mainChart), m_store(store)
{
    setObjectName(QStringLiteral("frmStyles"));
    createControls();
    layoutControls();
    connectControls();
    // Without a source, the sample day is the current date-time rounded down to a whole value.
    FormLoad(today ? today : [] { return std::floor(currentDateTime()); });
    KeepOnScreenWhenShown(*this);
}

frmStyles::~frmStyles() = default;

// Made in the order the window is read, which is the order Tab takes.
void frmStyles::createControls()
{
    m_styles = list(this, "cmbStyles");
    m_styles->setAccessibleName(QStringLiteral("Style"));
    m_new = button(this, QStringLiteral("&New"), "cmdNew", QStringLiteral("Add a new style"));
    m_delete = button(this, QStringLiteral("De&lete"), "cmdDelete",
                      QStringLiteral("Delete current style"));
    m_preview = new TavoraChartCtl(this);
    m_preview->setObjectName(QStringLiteral("gntSample"));
    // The sample has one row: the preview grows in width only.
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_font = button(this, QStringLiteral("Font..."), "cmdFont");
    m_background = button(this, QStringLiteral("Background"), "cmdBackColor");
    m_foreground = button(this, QStringLiteral("Foreground"), "cmdForeColor");
    m_horizontal = list(this, "cmbAlignmentHorizontal");
    m_vertical = list(this, "cmbAlignmentVertical");
    m_border = list(this, "cmbBorder");
    // One check box per Check value; the Checks table gives its caption and object name by the
    // same index.
    for (int c = 0; c < CheckCount; ++c) {
        m_checks[c] = new QCheckBox(QString::fromLatin1(Checks[c].caption), this);
        m_checks[c]->setObjectName(QLatin1String(Checks[c].objectName));
    }
    m_back = button(this, QStringLiteral("&Back"), "cmdOK", QStringLiteral("Close window"));
}

// From top to bottom: the style row, the preview, the colour buttons beside the form of lists and
// check boxes, and Back at the right. The stretch before Back takes any extra height, so the
// controls do not grow.
void frmStyles::layoutControls()
{
    auto *styleRow = new QHBoxLayout;
    styleRow->addWidget(m_styles, 1);
    styleRow->addWidget(m_new);
    styleRow->addWidget(m_delete);

    auto *colours = new QVBoxLayout;
    colours->addWidget(m_font);
    colours->addWidget(m_background);
    colours->addWidget(m_foreground);
    colours->addStretch();

    auto *lists = new QFormLayout;
    // The lists keep their natural width instead of filling the form's field column.
    lists->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    lists->addRow(QStringLiteral("Horizontal Alignment"), m_horizontal);
    lists->addRow(QStringLiteral("Vertical alignment"), m_vertical);
    lists->addRow(QStringLiteral("Border"), m_border);
    for (QCheckBox *check : m_checks)
        lists->addRow(check);

    auto *settings = new QHBoxLayout;
    settings->addLayout(colours);
    settings->addLayout(lists, 1);

    auto *closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(m_back);

    auto *page = new QVBoxLayout(this);
    page->addLayout(styleRow);
    page->addWidget(m_preview);
    page->addLayout(settings);
    page->addStretch();
    page->addLayout(closing);
}

void frmStyles::connectControls()
{
    // Every change this code makes to m_styles is done under a QSignalBlocker, followed by an
    // explicit cmbStyles_Click. This connection therefore serves the user's own selection.
    connect(m_styles, &QComboBox::currentIndexChanged, this, [this] { cmbStyles_Click(); });
    connect(m_font, &QPushButton::clicked, this, [this] { chooseFont(); });
    connect(m_background, &QPushButton::clicked, this, [this] { chooseColour(true); });
    connect(m_foreground, &QPushButton::clicked, this, [this] { chooseColour(false); });
    for (int c = 0; c < CheckCount; ++c) {
        connect(m_checks[c], &QCheckBox::toggled, this,
                [this, c](bool ticked) { chk_Click(Check(c), ticked); });
    }
    // The lists cannot fail: they set a value of a known range.
    connect(m_horizontal, &QComboBox::currentIndexChanged, this, [this](int entry) {
        // A cleared or emptied list gives -1, which must not become alignment value 0.
        if (entry >= 0)
            changeCurrentStyle({}, [entry](clsStyle &style) {
                // Entry 0 maps back to alignment value 1, the inverse of alignmentEntry.
                style.setCaptionAlignmentHorizontal(GRE_HORIZONTALALIGNMENT(entry + 1));
            });
    });
    connect(m_vertical, &QComboBox::currentIndexChanged, this, [this](int entry) {
        if (entry >= 0)
            changeCurrentStyle({}, [entry](clsStyle &style) {
                style.setCaptionAlignmentVertical(GRE_VERTICALALIGNMENT(entry + 1));
            });
    });
    connect(m_border, &QComboBox::currentIndexChanged, this, [this](int entry) {
        changeCurrentStyle({}, [entry](clsStyle &style) { ApplyBorderEntry(style, entry); });
    });
    connect(m_new, &QPushButton::clicked, this, [this] { (void)AddNew(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { (void)Delete(); });
    connect(m_back, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // The filter sees Del on the style list before the combo box handles the key.
    m_styles->installEventFilter(this);
    // Lists and check boxes show the focus in the tool-tip colours.
    for (QComboBox *list : {m_styles, m_horizontal, m_vertical, m_border})
        HighlightOnFocus(list);
    for (QCheckBox *check : m_checks)
        HighlightOnFocus(check);
}

void frmStyles::FormLoad(const TodaySource &today)
{
    (void)RunStep(Source::FormLoad, [&] {
        const QSignalBlocker blocker(m_styles);
        m_styles->clear();
        StylePreview::SetUp(*m_preview, today());
        // These three lists are filled once here. The style list is refilled by ReadStyles
        // whenever styles are read again.
        m_horizontal->addItems(HorizontalAlignmentEntries());
        m_vertical->addItems(VerticalAlignmentEntries());
        m_border->addItems(BorderEntries());
    });
}

// Must run before the window is shown. The mode picks the usage that is listed and given to new
// styles, the title, and which check boxes are visible. An unknown mode leaves m_mode as it was.
void frmStyles::SetMode(int mode)
{
    (void)RunStep(Source::SetMode, [&] {
        const ModeInfo *info = modeInfo(mode);
        if (!info) {
            ShowMessage(QStringLiteral("Wrong parameter for 'SetMode'"), QMessageBox::Ok,
                        QMessageBox::Critical);
            return;
        }
        m_mode = mode;
        setWindowTitle(QString::fromLatin1(info->title));
        for (int c = 0; c < CheckCount; ++c)
            m_checks[c]->setVisible(!Checks[c].appointmentsOnly || info->appointmentChecks);
    });
}

// m_open is set on every show, so each opening owes exactly one closing notification. The styles
// are read on the first show only; later activations relist them in event().
void frmStyles::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_open = true;
    if (m_activated)
        return;
    m_activated = true;
    ReadStyles();
}

// Undo and redo in the main window may have changed, added or removed styles while the window
// was in the background: coming back to it shows them as they are.
bool frmStyles::event(QEvent *event)
{
    // Until the first show has read the styles, activations are ignored, so nothing is listed
    // before a mode can be set.
    if (event->type() == QEvent::WindowActivate && m_activated)
        relist();
    return QWidget::event(event);
}

void frmStyles::relist()
{
    // The selection is kept by name because ReadStyles rebuilds the list and selects entry 0.
    // Example: with 'Blue' selected, a redo adds 'Amber', so 'Blue' moves from entry 0 to 1 and is
    // selected again. If 'Blue' was removed, entry 0 stays selected.
    const QString current = m_styles->currentText();
    ReadStyles();
    const int entry = m_styles->findText(current, Qt::MatchFixedString);
    if (entry >= 0 && entry != m_styles->currentIndex())
        selectEntry(entry);
}

// The help keys, "Back" as the window's cancel button and Ins adding a style work from anywhere
// in the window: the controls leave these keys to it.
void frmStyles::keyPressEvent(QKeyEvent *event)
{
    if (HandleHelpKey(*event))
        return;
    // Only unmodified Esc and Ins are taken here; with a modifier they go on to QWidget.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        cmdOK_Click();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Insert) {
        (void)AddNew();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Del on the style list deletes the selected style.
bool frmStyles::eventFilter(QObject *watched, QEvent *event)
{
    // Del with a modifier, and every other key, reach the combo box as usual.
    if (watched == m_styles && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            (void)Delete();
            // Returning true keeps the Del press from the combo box.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmStyles::closeEvent(QCloseEvent *event)
{
    // Closing by any means tells the listeners, so that no window keeps offering a deleted style
    // and a changed "Fixed" reaches the appointments.
    if (m_open) {
        m_open = false;
        notifyStylesChanged();
    }
    // The main chart is redrawn on every close, even when no notification was owed.
    m_chart.Redraw();
    event->accept();
}

// Rebuilds the list from the chart's styles of the mode's usage, keeping it sorted through
// listKey; positions in the collection run from 1 to Count. If reading fails, the list keeps what
// it got and nothing is selected. An empty result creates a style, so the editor has one to show.
void frmStyles::ReadStyles()
{
    const ModeInfo *info = modeInfo(m_mode);
    if (!info)
        return;
    const bool completed = RunStep(Source::ReadStyles, [&] {
        const QSignalBlocker blocker(m_styles);
        m_styles->clear();
        clsStyles &styles = *m_chart.Styles();
        for (long p = 1; p <= styles.Count(); ++p) {
            const auto style = styles.mp_oAt(p);
            if (style->Usage() == info->usage)
                (void)listKey(style->Key());
        }
    });
    if (!completed)
        return;
    if (m_styles->count() == 0)
        ForceOneStyle();
    else
        selectEntry(0);
}

// Creates a style under the first free name with only the mode's usage, without new-style
// defaults, and selects it through addStyle.
void frmStyles::ForceOneStyle()
{
    (void)RunStep(Source::ForceOneStyle,
                  [&] { (void)addStyle(FirstFreeStyleName(*m_chart.Styles()), false); });
}

// The inner block ends the step scope before the key is listed and selected. The undo step thus
// covers the chart's new style with its usage or defaults, not the list.
bool frmStyles::addStyle(const QString &key, bool withDefaults)
{
    const ModeInfo *info = modeInfo(m_mode);
    if (!info)
        return false;
    clsStyles &styles = *m_chart.Styles();
    {
        clsStepScope step(m_store, styleStepName("addition", key));
        step.StyleCreated(key);
        styles.Add(key);
        // A refused key has been reported by the chart already.
        const auto style = FindStyle(styles, key);
        if (!style)
            return false;
        // Styles added with New get usage-specific defaults; the forced first style only gets its
        // usage.
        if (withDefaults)
            ApplyNewStyleDefaults(*style, info->usage);
        else
            style->setUsage(info->usage);
    }
    selectEntry(listKey(key));
    return true;
}

// Inserts after every entry that is equal or lower when case is ignored, which keeps the list
// sorted. Example: with entries 'Amber' and 'Green', the key 'blue' goes to position 1. Signals
// are blocked, so inserting loads nothing; callers select the entry themselves.
int frmStyles::listKey(const QString &key)
{
    int position = 0;
    while (position < m_styles->count()
           && m_styles->itemText(position).compare(key, Qt::CaseInsensitive) <= 0)
        ++position;
    const QSignalBlocker blocker(m_styles);
    m_styles->insertItem(position, key);
    return position;
}

// The index is set without signals and then cmbStyles_Click runs directly. The style is loaded
// once even when the index does not change.
void frmStyles::selectEntry(int index)
{
    {
        const QSignalBlocker blocker(m_styles);
        m_styles->setCurrentIndex(index);
    }
    cmbStyles_Click();
}

void frmStyles::cmbStyles_Click()
{
    (void)RunStep(Source::StylesClick, [&] {
        // No entry means no current style. Otherwise the style is looked up by the listed name,
        // and the result is null when the chart no longer has it.
        m_current = m_styles->currentIndex() < 0
                        ? nullptr
                        : FindStyle(*m_chart.Styles(), m_styles->currentText());
    });
    // With no current style, ShowDetail leaves the controls as they were.
    ShowDetail();
}

void frmStyles::ShowDetail()
{
    if (!m_current)
        return;
    // Held for the whole fill and reset on every exit, so the controls' change signals write
    // nothing back into the style.
    const QScopedValueRollback refreshing(m_refreshing, true);
    (void)RunStep(Source::ShowDetail, [&] {
        const clsStyle &style = *m_current;
        StylePreview::Show(style, *m_preview);
        m_border->setCurrentIndex(BorderEntryOf(style));
        m_horizontal->setCurrentIndex(alignmentEntry(style.CaptionAlignmentHorizontal()));
        m_vertical->setCurrentIndex(alignmentEntry(style.CaptionAlignmentVertical()));
        m_checks[FocusCheck]->setChecked(style.SelectionRectangleVisible());
        // In resource mode the default and Fixed boxes are hidden and left untouched.
        if (!appointmentMode())
            return;
        m_checks[DefaultCheck]->setChecked(
            StyleReference(style).isNamedBy(m_chart.DefaultItemStyle()));
        m_checks[FixedCheck]->setChecked(style.Fixed());
    });
}

void frmStyles::changeCurrentStyle(const QString &source,
                                   const std::function<void(clsStyle &)> &change)
{
    // Nothing is written while the controls are being filled or while no style is selected.
    if (m_refreshing || !m_current)
        return;
    // One step per edit, the default appointment style with it (a check box sets that).
    clsStepScope step(m_store, styleStepName("change", m_current->Key()));
    step.WatchStyle(*m_current);
    if (source.isEmpty()) {
        try {
            change(*m_current);
        } catch (...) {
            // Errors of the font, colour and list controls are ignored; the preview shows what
            // the style holds.
        }
    } else {
        (void)RunStep(source, [&] { change(*m_current); });
    }
    // The style is shown again even after a failed or cancelled edit. Controls the user already
    // moved then return to the values the style holds.
    ShowDetail();
}

void frmStyles::chk_Click(Check which, bool ticked)
{
    // DefaultCheck changes the chart's default name, not the style. Unticking clears the default
    // only when it names this style, so another style's default is kept.
    changeCurrentStyle(Source::CheckClick, [&](clsStyle &style) {
        switch (which) {
        case FocusCheck:
            ApplyFocusRectangle(style, ticked);
            break;
        case DefaultCheck:
            if (ticked)
                m_chart.setDefaultItemStyle(style.Key());
            else if (StyleReference(style).isNamedBy(m_chart.DefaultItemStyle()))
                m_chart.setDefaultItemStyle({});
            break;
        case FixedCheck:
            style.setFixed(ticked);
            break;
        // Never a real box; handled so that the switch covers every enumerator.
        case CheckCount:
            break;
        }
    });
}

void frmStyles::chooseFont()
{
    changeCurrentStyle({}, [this](clsStyle &style) {
        // A cancelled font dialog gives no value and leaves the style unchanged.
        if (const auto font = activeDialogs().chooseFont(this, style.Font()))
            style.setFont(*font);
    });
}

void frmStyles::chooseColour(bool background)
{
    changeCurrentStyle({}, [this, background](clsStyle &style) {
        // The dialog starts from the colour resolved for that slot, and the choice is stored as an
        // OLE colour value.
        const auto slot = background ? clsStyle::BackColourSlot : clsStyle::ForeColourSlot;
        const auto colour = activeDialogs().chooseColor(this, style.mp_oResolvedColor(slot));
        if (!colour)
            return;
        if (background)
            style.setBackColor(toOleColor(*colour));
        else
            style.setForeColor(toOleColor(*colour));
    });
}

// Cancelling gives an empty name, and the trimmed name is what gets checked. The Empty result ends
// without a message, while each refusal shows its message with the trimmed name filled into %s.
std::optional<QString> frmStyles::askNewStyleName()
{
    const auto answer = activeDialogs().inputText(this, ApplicationTitle(),
                                                  QStringLiteral("Name of this style"), QString());
    const QString name = answer.value_or(QString()).trimmed();
    const auto refuse = [&name](const char *message) {
        ShowMessage(FillPlaceholders(QString::fromLatin1(message), {name}), QMessageBox::Ok,
                    QMessageBox::Critical);
        return std::nullopt;
    };
    switch (CheckNewStyleName(*m_chart.Styles(), name)) {
    case StyleNameCheck::Empty:
        return std::nullopt;
    case StyleNameCheck::NotAllowed:
        return refuse("'%s' is not allowed!");
    case StyleNameCheck::InUse:
        return refuse("'%s' is already in use!");
    case StyleNameCheck::Good:
        break;
    }
    return name;
}

bool frmStyles::AddNew()
{
    std::optional<QString> name;
    bool added = false;
    // Asking and adding run as separate steps, so a failure while asking adds nothing. The result
    // is false after a cancel, a refused name, a failure or a key the chart refuses.
    if (RunStep(Source::AddNew, [&] { name = askNewStyleName(); }) && name)
        (void)RunStep(Source::AddNew, [&] { added = addStyle(*name, true); });
    return added;
}

bool frmStyles::Delete()
{
    // Without a valid mode no usage can be checked, so nothing is deleted.
    const ModeInfo *info = modeInfo(m_mode);
    if (!info)
        return false;
    bool deleted = false;
    (void)RunStep(Source::Delete, [&] {
        if (m_styles->currentIndex() < 0 || !m_current) {
            ShowMessage(QStringLiteral("There is no style selected!"), QMessageBox::Ok,
                        QMessageBox::Critical);
            return;
        }
        const QString key = m_styles->currentText();
        // A style still used for the mode's usage is kept and stays selected.
        if (IsStyleUsed(m_chart, *m_current, info->usage)) {
            ShowMessage(
                FillPlaceholders(QStringLiteral("Style '%s' is used and cannot be deleted!"), {key}),
                QMessageBox::Ok, QMessageBox::Critical);
            return;
        }
        if (ShowMessage(FillPlaceholders(QStringLiteral("Delete the style '%s'?"), {key}),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Question)
            != QMessageBox::Yes)
            return;
        {
            // One step covers the removal, the clearing of the default and the watched users of
            // the style.
            clsStepScope step(m_store, styleStepName("deletion", key));
            step.WatchStyle(*m_current);
            watchUsers(step, *m_current);
            if (StyleReference(*m_current).isNamedBy(m_chart.DefaultItemStyle()))
                m_chart.setDefaultItemStyle({});
            m_chart.Styles()->Remove(key);
        }
        deleted = true;
        // The current style is dropped before its entry goes; the next selection loads a fresh
        // one. An emptied list gets a new style, as in ReadStyles.
        m_current.reset();
        {
            const QSignalBlocker blocker(m_styles);
            m_styles->removeItem(m_styles->currentIndex());
        }
        if (m_styles->count() > 0)
            selectEntry(0);
        else
            ForceOneStyle();
    });
    return deleted;
}

// What the chart changes in other objects when a style goes: objects of the other kind may still
// name it and lose the name, and objects without a style lose their picture number. An undo
// gives both back.
void frmStyles::watchUsers(clsStepScope &step, const clsStyle &style)
{
    const StyleReference reference(style);
    // Example: a row with StyleIndex "0" and PictureIndex 3 is watched whichever style is deleted;
    // with PictureIndex 0 it is not.
    const auto affected = [&](const auto &object) {
        const QString &name = object.StyleIndex();
        return reference.isNamedBy(name)
               || (name == QLatin1String("0") && object.PictureIndex() != 0);
    };
    clsRows &rows = *m_chart.Rows();
    // Both collections are 1-based.
    for (long p = 1; p <= rows.Count(); ++p) {
        if (affected(*rows.mp_oAt(p)))
            step.WatchRow(*rows.mp_oAt(p));
    }
    clsGanttItems &items = *m_chart.GanttItems();
    for (long p = 1; p <= items.Count(); ++p) {
        if (affected(*items.mp_oAt(p)))
            step.Watch(*items.mp_oAt(p));
    }
}

void frmStyles::cmdOK_Click()
{
    // Closing runs closeEvent, which notifies the listeners and redraws the chart.
    close();
}

void frmStyles::notifyStylesChanged()
{
    // Without a valid mode the kind of style is unknown, so no listener is told.
    if (!modeInfo(m_mode))
        return;
    (void)RunStep(Source::Back, [&] {
        // Resource styles only tell the store; appointment styles also get an undo step of their
        // own.
        if (!appointmentMode()) {
            m_store.RowStylesChanged();
            return;
        }
        // Appointments whose style's "Fixed" changed change their movement now: a step of its own.
        const clsStepScope step(m_store, QStringLiteral("change of appointment styles"));
        m_store.ItemStylesChanged();
    });
}
