/*
 * Implements the appointment dialog. It builds the fields and buttons, fills the resource and
 * style lists from the chart, shows the appointment the store names, and follows the store's
 * notifications as one of its messengers. m_loading, set through FlagScope whenever the code
 * itself fills fields, keeps fieldChanged from setting m_changed, so only the user's edits count
 * as changes. Edit mode comes from the host and is applied again each time an item is shown or the
 * window is activated. The dialog's own id, m_id, is the origin it ignores in selection and change
 * notifications.
 */
#include "editing/frm_date_item.h"

#include "common/chart_lookup.h"
#include "common/customer_lookup.h"
#include "common/date_picker.h"
#include "common/date_text.h"
#include "common/flag_scope.h"
#include "common/input_field.h"
#include "common/picture_preview.h"
#include "common/message.h"
#include "common/placeholders.h"
#include "common/search_key.h"
#include "config/general_options.h"
#include "config/settings_keys.h"
#include "config/window_places.h"
#include "control/tavora_chart_ctl.h"
#include "editing/date_item_entry.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"
#include "store/items.h"
#include "timescale/date_format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Settings key under which the window position is restored.
const QString PlaceKey = QLatin1String(WindowKeys::DateItem);
// Format names passed to FormatDate for the date fields and the time fields.
const QString ShortDate = QStringLiteral("Short Date");
const QString ShortTime = QStringLiteral("Short Time");

// One date or time line edit: its object name, tool tip, input mode and spoken name.
struct FieldSpec {
    const char *name;
    const char *toolTip;
    InputMode mode;
    const char *spoken; // what a screen reader says: the time fields stand without a label
};

// Fields 0-3: the start's and the end's date and time.
constexpr FieldSpec DateTimeSpecs[] = {
    {"txtItem0", "Calendar date of appointment (Start)", InputMode::Date, "Start date"},
    {"txtItem1", "Time of day this appointment starts", InputMode::Time, "Start time"},
    {"txtItem2", "Calendar date of appointment (Finish)", InputMode::Date, "End date"},
    {"txtItem3", "Time of day this appointment ends", InputMode::Time, "End time"},
};

// The small "..." button placed beside a field; its callers connect the click themselves.
QToolButton *searchButton(const QString &name, const QString &toolTip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QStringLiteral("..."));
    button->setToolTip(toolTip);
    return button;
}

// Tab moves the focus instead of inserting a tab character, and typing stops at MultiLineLimit.
QPlainTextEdit *multiLineField(const QString &name, const QString &toolTip, QWidget *parent)
{
    auto *field = new QPlainTextEdit(parent);
    field->setObjectName(name);
    field->setToolTip(toolTip);
    field->setTabChangesFocus(true);
    SetInputMode(field, InputMode::Text);
    SetTypingLimit(field, frmDateItem::MultiLineLimit);
    return field;
}

// A 16 by 12 pixel icon filled with the style's colour; drawing to width - 1 and height - 1 keeps
// the black outline inside the pixmap.
QIcon swatch(const QColor &color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

// Runs a routine under the error-report convention; the report's answer is not needed here.
template <typename Body>
void reported(const QString &source, Body &&body)
{
    // Exceptions are reported under `source` and not rethrown, so the caller goes on after a
    // failed routine.
    try {
        body();
    } catch (...) {
        ReportException(source);
    }
}

} // namespace

// NewGuidKey gives each dialog its own id, which the notification handlers compare against the
// origin.
frmDateItem::frmDateItem(DateItemHost host, QWidget *parent)
    : QDialog(parent), m_host(std::move(host)), m_id(NewGuidKey())
{
    setObjectName(QStringLiteral("frmDateItem"));
    setWindowTitle(QStringLiteral("Appointment Details"));
    setModal(false);
    {
        // Everything filled while the dialog is built counts as loading, so a new dialog starts
        // unchanged.
        const FlagScope loading(m_loading);
        createFields();
        createButtons();
        layOutControls();
        watchChanges();
        RestoreWindowPosition(m_host.iniFile, *this, PlaceKey);
        LoadRows();
        LoadStyles();
        LoadTasks();
        // currentRow is optional in the host; without it no resource is selected. Its value is a
        // 1-based row position.
        selectResource(m_host.currentRow ? m_host.currentRow() : -1);
    }
    // From here on the store's notifications reach this dialog; the destructor removes it again.
    m_host.items.AddMessenger(*this);
    InitItem();
}

frmDateItem::~frmDateItem()
{
    // Closing unregisters already; a dialog destroyed without closing must not stay a listener.
    m_host.items.RemoveMessenger(*this);
}

// ---- Construction ----------------------------------------------------------------------------

void frmDateItem::createFields()
{
    m_resources = new QComboBox(this);
    m_resources->setObjectName(QStringLiteral("cboResource"));
    m_resources->setToolTip(QStringLiteral("Select the resource for this appointment"));

    // Built from DateTimeSpecs; only the two date fields get a typing limit. All four get the
    // event filter, but it acts only on the start time (index 1).
    for (int i = 0; i < 4; ++i) {
        auto *field = new QLineEdit(this);
        field->setObjectName(QLatin1String(DateTimeSpecs[i].name));
        field->setToolTip(QLatin1String(DateTimeSpecs[i].toolTip));
        field->setAccessibleName(QLatin1String(DateTimeSpecs[i].spoken));
        SetInputMode(field, DateTimeSpecs[i].mode);
        m_dateTime[i] = field;
        if (DateTimeSpecs[i].mode == InputMode::Date)
            SetTypingLimit(field, DateLimit);
        field->installEventFilter(this);
    }
    m_startPicker = searchButton(QStringLiteral("cmdStartDate"), {}, this);
    m_endPicker = searchButton(QStringLiteral("cmdEndDate"), {}, this);
    // Ctrl+K reaches the pickers from the keyboard; Tab goes from a date to its time.
    m_startPicker->setFocusPolicy(Qt::NoFocus);
    // The date pickers take input from the field before them and the time field after them.
    m_endPicker->setFocusPolicy(Qt::NoFocus);
    AttachDatePicker(m_dateTime[0], m_startPicker, m_dateTime[1]);
    AttachDatePicker(m_dateTime[2], m_endPicker, m_dateTime[3]);

    m_series = new QCheckBox(QStringLiteral("Is-Series"), this);
    m_series->setObjectName(QStringLiteral("chkSeries"));

    m_caption = new QLineEdit(this);
    m_caption->setObjectName(QStringLiteral("txtItem4"));
    m_caption->setToolTip(QStringLiteral("Caption/Title for this appointment"));
    SetInputMode(m_caption, InputMode::Text);

    m_styles = new QComboBox(this);
    m_styles->setObjectName(QStringLiteral("cboStyle"));
    m_styles->setToolTip(QStringLiteral("Select a style für this appointment"));

    m_text = multiLineField(QStringLiteral("txtItem5"),
                            QStringLiteral("Description of this appointment"), this);

    m_picture = new QLineEdit(this);
    m_picture->setObjectName(QStringLiteral("txtItem6"));
    SetInputMode(m_picture, InputMode::Text);
    m_pictureSearch = searchButton(QStringLiteral("cmdPicture"),
                                   QStringLiteral("Select picture or document"), this);
    m_preview = new PicturePreview(this);
    m_preview->setObjectName(QStringLiteral("imgPreview"));
    m_preview->setFixedSize(48, 36);
    m_preview->setFrameShape(QFrame::StyledPanel);

    m_vehicle = new QLineEdit(this);
    m_vehicle->setObjectName(QStringLiteral("txtItem7"));
    m_vehicle->setToolTip(QStringLiteral("Vehicle-Identification-Number (VIN)"));
    SetInputMode(m_vehicle, InputMode::Text);
    m_vehicleSearch = searchButton(QStringLiteral("cmdVehicle"),
                                   QStringLiteral("Search customer/vehicle"), this);
    AttachSearchKey(m_vehicle, m_vehicleSearch);

    m_tasks = new QListWidget(this);
    m_tasks->setObjectName(QStringLiteral("lstTasks"));
    m_tasks->setToolTip(QStringLiteral("Select tasks for this appointment"));
    m_taskText = multiLineField(QStringLiteral("txtItem8"),
                                QStringLiteral("Tasks for this appointment"), this);
    m_taskText->setAccessibleName(QStringLiteral("Task notes"));

    // The filter switches the OK default off while one of these has the focus.
    for (QWidget *multiLine : {static_cast<QWidget *>(m_text), static_cast<QWidget *>(m_taskText)})
        multiLine->installEventFilter(this);
}

void frmDateItem::createButtons()
{
    const auto make = [this](const char *name, const char *text, auto command) {
        auto *button = new QPushButton(QString::fromUtf8(text), this);
        button->setObjectName(QLatin1String(name));
        // With autoDefault off, a button does not become the default when it takes the focus, so
        // Enter reaches only the button marked default.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, command);
        return button;
    };
    m_ok = make("cmdOK", "&OK", &frmDateItem::OkCommand);
    m_delete = make("cmdDelete", "De&lete", &frmDateItem::DeleteCommand);
    m_new = make("cmdNew", "&New", &frmDateItem::NewCommand);
    // Back is QDialog::reject, the same as the Escape key.
    m_back = make("cmdBack", "&Back", &frmDateItem::reject);
    m_defineTasks = make("cmdDefineTasks", "Define Tasks", &frmDateItem::DefineTasksCommand);
    m_defineTasks->setToolTip(QStringLiteral("Creat new tasks"));
    m_seriesButton = make("cmdSeries", "Ser&ies", &frmDateItem::SeriesCommand);
    setOkDefault(true);

    connect(m_pictureSearch, &QToolButton::clicked, this, &frmDateItem::SearchPicture);
    connect(m_vehicleSearch, &QToolButton::clicked, this, &frmDateItem::SearchVehicle);
}

void frmDateItem::layOutControls()
{
    auto *grid = new QGridLayout;
    // Column 1, the fields, takes all the width the window gains.
    grid->setColumnStretch(1, 1);
    int row = 0;
    // One line per field: its label (the buddy takes the mnemonic) and the field with what
    // stands beside it; a `stretch` line takes a share of the height the window gains.
    const auto addRow = [&](const char *label, QWidget *buddy, QLayout *line, int stretch = 0) {
        auto *caption = new QLabel(QString::fromUtf8(label), this);
        caption->setBuddy(buddy);
        grid->addWidget(caption, row, 0, stretch ? Qt::AlignTop : Qt::AlignVCenter);
        grid->addLayout(line, row, 1);
        grid->setRowStretch(row, stretch);
        ++row;
        return caption;
    };
    // With stretchAt at -1, a trailing stretch keeps the widgets at their natural size; otherwise
    // the widget at stretchAt takes the spare width.
    const auto line = [](std::initializer_list<QWidget *> widgets, int stretchAt = -1) {
        auto *row = new QHBoxLayout;
        for (QWidget *widget : widgets)
            row->addWidget(widget);
        if (stretchAt < 0)
            row->addStretch(1);
        else
            row->setStretch(stretchAt, 1);
        return row;
    };
    // All four date and time fields share one fixed width: the width of the digit 0 times
    // (DateLimit + 2).
    const int dateWidth = m_dateTime[0]->fontMetrics().horizontalAdvance(QLatin1Char('0'))
                          * (DateLimit + 2);
    for (QLineEdit *field : m_dateTime)
        field->setFixedWidth(dateWidth);
    // At least three text lines plus 10 pixels; the task list takes the same minimum height as the
    // description.
    for (QPlainTextEdit *field : {m_text, m_taskText})
        field->setMinimumHeight(field->fontMetrics().lineSpacing() * 3 + 10);
    m_tasks->setMinimumHeight(m_text->minimumHeight());

    addRow("&Resource", m_resources, line({m_resources}, 0));
    addRow("&Start", m_dateTime[0], line({m_dateTime[0], m_startPicker, m_dateTime[1]}));
    addRow("&End", m_dateTime[2], line({m_dateTime[2], m_endPicker, m_dateTime[3], m_series}));
    addRow("&Caption", m_caption, line({m_caption}, 0));
    addRow("&Style", m_styles, line({m_styles}, 0));
    // Rows with stretch 2 (text) and 1 (tasks) share the extra height in a 2 to 1 ratio.
    addRow("Te&xt", m_text, line({m_text}, 0), 2);
    addRow("Picture/&Document", m_picture, line({m_picture, m_pictureSearch, m_preview}, 0));
    m_vehicleLabel = addRow("&Vehicle", m_vehicle, line({m_vehicle, m_vehicleSearch}, 0));
    auto *tasks = line({m_tasks, m_taskText}, 0);
    // Together with the stretch that line() gave the list, both the list and the notes have
    // stretch 1, so they share the width equally.
    tasks->setStretch(1, 1);
    addRow("&Tasks", m_tasks, tasks, 1);
    // The companion program's vehicle field only when an interface is configured.
    const bool vehicles = m_host.options.InterfaceAdr() != 0;
    for (QWidget *widget : {static_cast<QWidget *>(m_vehicleLabel), static_cast<QWidget *>(m_vehicle),
                            static_cast<QWidget *>(m_vehicleSearch)})
        widget->setVisible(vehicles);

    // OK, Delete, New and Back sit on the left; the task and series buttons are pushed to the
    // right.
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_ok, m_delete, m_new, m_back})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_defineTasks);
    buttons->addWidget(m_seriesButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
}

void frmDateItem::watchChanges()
{
    // Each editable control reports to fieldChanged. The picture field also refreshes the preview,
    // and checking a task goes to taskChecked.
    for (QLineEdit *field : {m_dateTime[0], m_dateTime[1], m_dateTime[2], m_dateTime[3],
                             m_caption, m_picture, m_vehicle})
        connect(field, &QLineEdit::textChanged, this, &frmDateItem::fieldChanged);
    for (QPlainTextEdit *field : {m_text, m_taskText})
        connect(field, &QPlainTextEdit::textChanged, this, &frmDateItem::fieldChanged);
    for (QComboBox *list : {m_resources, m_styles})
        connect(list, &QComboBox::currentIndexChanged, this, &frmDateItem::fieldChanged);
    connect(m_series, &QCheckBox::toggled, this, &frmDateItem::fieldChanged);
    connect(m_picture, &QLineEdit::textChanged, this, &frmDateItem::updatePreview);
    connect(m_tasks, &QListWidget::itemChanged, this, &frmDateItem::taskChecked);
}

// TextField and TaskField are the two multi-line fields; every other index goes through lineField.
QWidget *frmDateItem::field(int index) const
{
    switch (index) {
    case TextField: return m_text;
    case TaskField: return m_taskText;
    default: return lineField(index);
    }
}

// 0-3 are date and time, 4 is the caption, then PictureField and VehicleField. Any other index
// gives null, which the loops over FieldCount skip.
QLineEdit *frmDateItem::lineField(int index) const
{
    switch (index) {
    case 0:
    case 1:
    case 2:
    case 3: return m_dateTime[std::size_t(index)];
    case 4: return m_caption;
    case PictureField: return m_picture;
    case VehicleField: return m_vehicle;
    default: return nullptr;
    }
}

// Looks the button up by object name, for example "cmdOK"; null if there is none.
QPushButton *frmDateItem::button(const QString &objectName) const
{
    return findChild<QPushButton *>(objectName);
}

// ---- The lists ------------------------------------------------------------------------------

void frmDateItem::LoadRows()
{
    // Any failure while filling is reported, and the dialog stays open with whatever the list
    // holds.
    reported(QStringLiteral("Sub:frmDateItem:LoadRows"), [&] {
        // Signals are blocked, so clearing and refilling the list never reach fieldChanged. The
        // list ends with no selection.
        const QSignalBlocker quiet(m_resources);
        m_resources->clear();
        const auto rows = m_host.chart.Rows();
        // Chart rows are numbered from 1, so list index p - 1 holds row p; selectResource relies
        // on this.
        for (long p = 1; p <= rows->Count(); ++p)
            m_resources->addItem(rows->mp_oAt(p)->Caption());
        m_resources->setCurrentIndex(-1);
    });
}

void frmDateItem::LoadStyles()
{
    // Only styles with usage STU_GantItem are listed, and each entry keeps its key as both text
    // and data. List indices therefore do not match style positions, and selection goes by
    // findData.
    reported(QStringLiteral("Sub:frmDateItem:LoadStyles"), [&] {
        const QSignalBlocker quiet(m_styles);
        m_styles->clear();
        const auto styles = m_host.chart.Styles();
        for (long p = 1; p <= styles->Count(); ++p) {
            const auto style = styles->mp_oAt(p);
            if (style->Usage() == STU_GantItem)
                m_styles->addItem(swatch(m_host.chart.mp_ConvertColor(style->BackColor())),
                                  style->Key(), style->Key());
        }
        m_styles->setCurrentIndex(-1);
    });
}

// Row position p becomes index p - 1: position 3 of 5 gives index 2. Zero, negatives and positions
// past the end clear the selection.
void frmDateItem::selectResource(long rowPosition)
{
    m_resources->setCurrentIndex(rowPosition >= 1 && rowPosition <= m_resources->count()
                                     ? int(rowPosition - 1)
                                     : -1);
}

void frmDateItem::selectStyle(const QString &styleIndex)
{
    const auto style = FindStyle(*m_host.chart.Styles(), styleIndex);
    // A style that is not found, or not in the list because of its usage, leaves the list with no
    // selection.
    m_styles->setCurrentIndex(style ? m_styles->findData(style->Key()) : -1);
}

// Reloads the resources and keeps the chosen one by caption. MatchFixedString compares without
// regard to letter case; a caption that is gone leaves no selection.
void frmDateItem::RowsChanged()
{
    const QString chosen = m_resources->currentText();
    const FlagScope loading(m_loading);
    LoadRows();
    // Under m_loading, because this setCurrentIndex is not blocked and would otherwise count as
    // the user's change.
    m_resources->setCurrentIndex(m_resources->findText(chosen, Qt::MatchFixedString));
}

// Reloads the styles and keeps the chosen one by key, again under m_loading.
void frmDateItem::ItemStylesChanged()
{
    const QString chosen = m_styles->currentData().toString();
    const FlagScope loading(m_loading);
    LoadStyles();
    m_styles->setCurrentIndex(m_styles->findData(chosen));
}

// ---- Showing ---------------------------------------------------------------------------------

void frmDateItem::clearFields()
{
    // Only line edits come back from lineField; the multi-line fields are reset through their
    // shown-text holders below.
    for (int i = 0; i < FieldCount; ++i) {
        if (QLineEdit *line = lineField(i))
            line->clear();
    }
    m_shownText.show(m_text, {});
    m_shownTasks.show(m_taskText, {});
    m_series->setChecked(false);
    // A new item is not in a series; showAppointment shows the mark only for items with a series
    // ID.
    m_series->hide();
    for (int i = 0; i < m_tasks->count(); ++i)
        m_tasks->item(i)->setCheckState(Qt::Unchecked);
}

void frmDateItem::InitItem()
{
    // Resets the dialog to a new, empty appointment with the chart's default style.
    reported(QStringLiteral("Sub:frmDateItem:InitItem"), [&] {
        {
            const FlagScope loading(m_loading);
            m_itemKey.clear();
            m_addOnData.Reset();
            clearFields();
            selectStyle(m_host.chart.DefaultItemStyle());
            m_tasksStarted = false;
        }
        // Cleared after the loading scope, so the reset itself leaves the dialog unchanged.
        m_changed = false;
        applyEditMode();
    });
}

void frmDateItem::StartDate(DateTime date, const QString &pStrRowKey)
{
    // A preset is no change of the user's: closing right away asks nothing.
    const FlagScope loading(m_loading);
    m_dateTime[0]->setText(FormatDate(date, ShortDate));
    // The time is filled only when the date has a fractional part. A whole value is midnight and
    // leaves the time empty, which CheckDateItemEntry also reads as midnight.
    if (date != std::floor(date))
        m_dateTime[1]->setText(FormatDate(date, ShortTime));
    // An empty key, or one with no matching row, leaves the resource as it is.
    if (!pStrRowKey.isEmpty()) {
        if (const auto row = FindByKey(*m_host.chart.Rows(), pStrRowKey))
            selectResource(row->Index());
    }
}

void frmDateItem::ShowItem()
{
    // While this dialog stores, notifications caused by its own store do not refill the fields.
    if (m_storing)
        return;
    reported(QStringLiteral("Sub:frmDateItem:ShowItem"), [&] {
        // No key, or a key the store no longer has, shows a new empty item instead.
        const auto item = m_itemKey.isEmpty() ? nullptr : m_host.items.Item(m_itemKey);
        if (!item) {
            InitItem();
            return;
        }
        {
            // Put back on every way out: a failure while filling the fields must not leave the
            // dialog deaf to the user's edits.
            const FlagScope loading(m_loading);
            showAppointment(item);
        }
        m_changed = false;
        applyEditMode();
    });
}

void frmDateItem::showSpan(DateTime start, DateTime end)
{
    m_dateTime[0]->setText(FormatDate(start, ShortDate));
    m_dateTime[1]->setText(FormatDate(start, ShortTime));
    m_dateTime[2]->setText(FormatDate(end, ShortDate));
    m_dateTime[3]->setText(FormatDate(end, ShortTime));
}

void frmDateItem::showAppointment(const std::shared_ptr<clsGanttItem> &item)
{
    // A row key that is not found leaves no resource selected.
    const auto row = FindByKey(*m_host.chart.Rows(), item->RowKey());
    selectResource(row ? row->Index() : -1);
    showSpan(item->StartDate(), item->EndDate());
    m_caption->setText(item->Caption());
    // Keeps the start of a long caption in view.
    m_caption->setCursorPosition(0);
    m_shownText.show(m_text, item->Text());
    m_picture->setText(item->PhotoFile());
    const bool inSeries = !item->SeriesID().isEmpty();
    m_series->setChecked(inSeries);
    m_series->setVisible(inSeries);
    selectStyle(item->StyleIndex());
    // The item's Tag carries the add-on data; the VIN and the task notes are read from it.
    m_addOnData.setAddOnData(item->Tag());
    m_vehicle->setText(m_addOnData.Value(QLatin1String(AddOnNames::Vin)));
    m_shownTasks.show(m_taskText, m_addOnData.Value(QLatin1String(AddOnNames::TaskText)));
    showTasks();
}

void frmDateItem::applyEditMode()
{
    const bool editing = editMode();
    for (QPushButton *button : {m_ok, m_new, m_defineTasks, m_seriesButton})
        button->setEnabled(editing);
    // Delete needs edit mode and a stored item; a new item has an empty key.
    m_delete->setEnabled(editing && !m_itemKey.isEmpty());
    for (QToolButton *search : {m_startPicker, m_endPicker, m_pictureSearch, m_vehicleSearch})
        search->setEnabled(editing);
    m_tasks->setEnabled(editing);
    for (int i = 0; i < FieldCount; ++i) {
        if (QLineEdit *line = lineField(i))
            line->setReadOnly(!editing);
    }
    m_text->setReadOnly(!editing);
    m_taskText->setReadOnly(!editing);
    // The lists and the series mark are fields too: a choice made outside edit mode could not
    // be stored.
    m_resources->setEnabled(editing);
    m_styles->setEnabled(editing);
    m_series->setEnabled(editing);
}

bool frmDateItem::editMode() const
{
    // A host without an editMode function counts as not editing.
    return m_host.editMode && m_host.editMode();
}

void frmDateItem::fieldChanged()
{
    if (!m_loading)
        m_changed = true;
}

void frmDateItem::proposeEnd()
{
    // Only an empty end date gets a proposal, so an end the user typed is never overwritten.
    if (!m_dateTime[2]->text().isEmpty())
        return;
    NormaliseField(m_dateTime[1]);
    const auto date = ReadDateText(m_dateTime[0]->text());
    const auto time = ReadTimeText(m_dateTime[1]->text());
    // Nothing is proposed unless both the start date and the start time can be read.
    if (!date || !time)
        return;
    reported(QStringLiteral("Sub:frmDateItem:txtItem_LostFocus"), [&] {
        // Example: start 08:00 with grid "15n" gives an end of 08:15 on the same day.
        const DateTime end = ProposedEnd(m_host.chart, std::floor(*date) + *time);
        m_dateTime[2]->setText(FormatDate(end, ShortDate));
        m_dateTime[3]->setText(FormatDate(end, ShortTime));
    });
}

void frmDateItem::setOkDefault(bool isDefault)
{
    m_ok->setDefault(isDefault);
}

void frmDateItem::focusControl(DateItemControl control)
{
    switch (control) {
    case DateItemControl::Resource: m_resources->setFocus(); break;
    case DateItemControl::StartDate: m_dateTime[0]->setFocus(); break;
    case DateItemControl::EndDate: m_dateTime[2]->setFocus(); break;
    case DateItemControl::EndTime: m_dateTime[3]->setFocus(); break;
    case DateItemControl::Style: m_styles->setFocus(); break;
    }
}

bool frmDateItem::event(QEvent *event)
{
    // Edit mode may have begun or ended while another window was active.
    if (event->type() == QEvent::WindowActivate)
        applyEditMode();
    return QDialog::event(event);
}

bool frmDateItem::eventFilter(QObject *watched, QEvent *event)
{
    // In the multi-line fields, Enter must make a new line, so OK stops being the default while
    // they hold the focus.
    const bool multiLine = watched == m_text || watched == m_taskText;
    if (multiLine && event->type() == QEvent::FocusIn)
        setOkDefault(false); // Enter makes a new line there
    else if (multiLine && event->type() == QEvent::FocusOut)
        setOkDefault(true);
    else if (watched == m_dateTime[1] && event->type() == QEvent::FocusOut && !m_loading)
        proposeEnd();
    // The filter never consumes an event; every event goes on to its field.
    return QDialog::eventFilter(watched, event);
}

// ---- The store's notifications --------------------------------------------------------------

void frmDateItem::ItemSelected(const QString &pStrItemID, const QString &pStrOrigin)
{
    // A selection this dialog made itself is ignored.
    if (pStrOrigin == m_id)
        return;
    m_itemKey = pStrItemID;
    ShowItem();
    // To the front, but the keyboard stays in the window that selected: the chart's arrow keys
    // go on moving the selection instead of landing in this dialog's fields.
    raise();
}

void frmDateItem::ItemChanged(const QString &pStrItemID, const QString &pStrOrigin)
{
    // Item keys compare without regard to letter case; changes this dialog made are ignored.
    if (pStrOrigin != m_id && pStrItemID.compare(m_itemKey, Qt::CaseInsensitive) == 0)
        ShowItem();
}

void frmDateItem::ItemDeleteAfter(const QString &pStrItemID, const QString &)
{
    // The origin is not checked, so a delete made from this dialog clears it as well.
    if (m_itemKey.isEmpty() || pStrItemID.compare(m_itemKey, Qt::CaseInsensitive) != 0)
        return;
    m_itemKey.clear();
    ShowItem();
}

void frmDateItem::ItemsChanged()
{
    // Unsaved edits are dropped: the resources are reloaded, and the current item is shown again,
    // or a new one if it is gone.
    m_changed = false;
    RowsChanged();
    ShowItem();
}
