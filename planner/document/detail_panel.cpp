/*
 * Shows one chart appointment in a row of fields and writes them back. ShowDetail takes a 1-based
 * chart position, keeps the item and its add-on data, fills the fields and then applies the host's
 * edit mode. SaveChanges checks the date and time fields and the row for conflicts, then writes
 * inside one named step, emits itemSaved and redraws. The multi-line fields keep the stored text
 * beside what the field showed, so an untouched field saves the stored text as it was. An event
 * filter on the fields follows the focus to choose which button Enter presses.
 */
#include "document/detail_panel.h"

#include "common/chart_lookup.h"
#include "common/conflict_message.h"
#include "common/customer_lookup.h"
#include "common/date_text.h"
#include "common/input_field.h"
#include "common/message.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/styles.h"
#include "store/items.h"
#include "store/step_scope.h"
#include "timescale/date_format.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

namespace {

// Keys in the appointment's add-on data: the tasks text, and the value the vehicle button needs.
constexpr char TaskText[] = "$TASKTX";
constexpr char Vin[] = "$VIN";

struct FieldSpec {
    const char *name;
    const char *toolTip;
    InputMode mode;
    const char *spoken; // what a screen reader says: the time fields stand without a label
};

// Fields 0-3: start date, start time, end date, end time.
constexpr FieldSpec PanelDateTimeFields[] = {
    {"txtDetail0", "Calendar date of appointment (Start)", InputMode::Date, "Start date"},
    {"txtDetail1", "Time of day this appointment starts", InputMode::Time, "Start time"},
    {"txtDetail2", "Calendar date of appointment (Finish)", InputMode::Date, "End date"},
    {"txtDetail3", "Time of day this appointment ends", InputMode::Time, "End time"},
};

// With auto-default off, a button does not become the default when it gets the focus;
// setDefaultButton alone chooses it.
QPushButton *makeButton(const QString &name, const QString &text, const QString &toolTip)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    return button;
}

// Drops the time of day: 45000.75 becomes 45000.0, so adding a time read from a field cannot count
// the old time twice.
DateTime datePart(DateTime value)
{
    return std::floor(value);
}

} // namespace

// The fields must exist before the layout and the button calls touch them. The panel stays hidden
// until ShowDetail finds an item.
DetailPanel::DetailPanel(TavoraChartCtl &chart, clsItems &items, Host host, QWidget *parent)
    : QWidget(parent), m_chart(chart), m_items(items), m_host(std::move(host))
{
    setObjectName(QStringLiteral("DetailPanel"));
    createFields();
    layOutFields();
    setCustomerButtonsVisible(false);
    setDefaultButton(m_save);
    hide();
}

DetailPanel::~DetailPanel() = default;

void DetailPanel::createFields()
{
    // Built from PanelDateTimeFields in order, so m_dateTime[i] is field i of that table.
    for (int i = 0; i < 4; ++i) {
        auto *field = new QLineEdit;
        field->setObjectName(QLatin1String(PanelDateTimeFields[i].name));
        field->setToolTip(QLatin1String(PanelDateTimeFields[i].toolTip));
        field->setAccessibleName(QLatin1String(PanelDateTimeFields[i].spoken));
        SetInputMode(field, PanelDateTimeFields[i].mode);
        m_dateTime[i] = field;
    }
    m_caption = new QLineEdit;
    m_caption->setObjectName(QStringLiteral("txtDetail4"));
    m_caption->setToolTip(QStringLiteral("Caption/Title for this appointment"));
    SetInputMode(m_caption, InputMode::Text);

    const auto multiLine = [](const char *name, const char *toolTip, const char *spoken) {
        auto *field = new QPlainTextEdit;
        field->setObjectName(QLatin1String(name));
        field->setToolTip(QLatin1String(toolTip));
        field->setAccessibleName(QLatin1String(spoken));
        // Tab moves on to the next field instead of typing a tab character.
        field->setTabChangesFocus(true);
        SetInputMode(field, InputMode::Text);
        SetTypingLimit(field, MultiLineLimit);
        return field;
    };
    m_text = multiLine("txtDetail5", "Description of this appointment", "Description");
    m_tasks = multiLine("txtDetail6", "Tasks for this appointment", "Tasks");

    m_series = new QLabel(QStringLiteral("(S)"));
    m_series->setObjectName(QStringLiteral("lblSeries"));
    m_styles = new QComboBox;
    m_styles->setObjectName(QStringLiteral("cboStyle"));
    m_styles->setToolTip(QStringLiteral("Select a style für this appointment"));
    m_styles->setAccessibleName(QStringLiteral("Style"));

    m_save = makeButton(QStringLiteral("cmdDOK"), QStringLiteral("OK"),
                        QStringLiteral("Save changes"));
    m_customer = makeButton(QStringLiteral("cmdCustomer"), QStringLiteral("Transfer customer data"),
                            QStringLiteral("Transfer customer data"));
    m_vehicle = makeButton(QStringLiteral("cmdVeh"), QStringLiteral("Vehicle data"),
                           QStringLiteral("Vehicle data"));
    connect(m_save, &QPushButton::clicked, this, [this] { SaveChanges(); });
    connect(m_customer, &QPushButton::clicked, this, [this] { TransferCustomerData(); });
    connect(m_vehicle, &QPushButton::clicked, this, [this] { ShowVehicleData(); });

    // The buttons are not watched; only these widgets report focus and Enter to eventFilter.
    for (QWidget *field : {static_cast<QWidget *>(m_dateTime[0]), static_cast<QWidget *>(m_dateTime[1]),
                           static_cast<QWidget *>(m_dateTime[2]), static_cast<QWidget *>(m_dateTime[3]),
                           static_cast<QWidget *>(m_caption), static_cast<QWidget *>(m_text),
                           static_cast<QWidget *>(m_tasks), static_cast<QWidget *>(m_styles)})
        field->installEventFilter(this);
}

void DetailPanel::layOutFields()
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    const auto label = [](const QString &text, QWidget *buddy) {
        auto *shown = new QLabel(text);
        shown->setBuddy(buddy);
        return shown;
    };
    grid->addWidget(label(QStringLiteral("Start"), m_dateTime[0]), 0, 0);
    grid->addWidget(m_dateTime[0], 0, 1);
    grid->addWidget(m_dateTime[1], 0, 2);
    grid->addWidget(label(QStringLiteral("Ending"), m_dateTime[2]), 0, 3);
    grid->addWidget(m_dateTime[2], 0, 4);
    grid->addWidget(m_dateTime[3], 0, 5);
    grid->addWidget(m_series, 0, 6);
    grid->addWidget(m_styles, 0, 7);
    grid->addWidget(m_save, 0, 8);
    grid->addWidget(label(QStringLiteral("Caption"), m_caption), 1, 0);
    grid->addWidget(m_caption, 1, 1, 1, 6);
    grid->addWidget(m_customer, 1, 7);
    grid->addWidget(m_vehicle, 1, 8);
    grid->addWidget(m_text, 2, 0, 1, 5);
    grid->addWidget(m_tasks, 2, 5, 1, 4);
    // The fields take the width; the style list and the buttons keep their own.
    for (int column : {1, 2, 4, 5})
        grid->setColumnStretch(column, 1);
    // Three lines of the field's font plus 10 pixels.
    for (QPlainTextEdit *field : {m_text, m_tasks})
        field->setFixedHeight(field->fontMetrics().lineSpacing() * 3 + 10);
}

// Null once the item is no longer at its own position in the chart, even though m_item still holds
// it.
std::shared_ptr<clsGanttItem> DetailPanel::CurrentItem() const
{
    return GantItemIndex() > 0 ? m_item : nullptr;
}

// Checks that the chart still holds this very item at the position it reports.
long DetailPanel::GantItemIndex() const
{
    if (!m_item)
        return -1;
    const auto items = m_chart.GanttItems();
    const long index = m_item->Index();
    // Positions move when other items go; an item that left the chart is no longer shown.
    if (index < 1 || index > items->Count() || items->mp_oAt(index) != m_item)
        return -1;
    return index;
}

void DetailPanel::ShowDetail(long ganttItemIndex)
{
    try {
        const auto items = m_chart.GanttItems();
        // Any position out of range, -1 included, clears the item and its add-on data and hides
        // the panel.
        if (ganttItemIndex < 1 || ganttItemIndex > items->Count()) {
            m_item.reset();
            m_addOnData.Reset();
            hide();
            return;
        }
        m_item = std::static_pointer_cast<clsGanttItem>(items->mp_oAt(ganttItemIndex));
        // The add-on data is parsed from the item's Tag; it supplies the tasks and decides the
        // vehicle button.
        m_addOnData.setAddOnData(m_item->Tag());

        const QString shortDate = QStringLiteral("Short Date");
        const QString shortTime = QStringLiteral("Short Time");
        m_dateTime[0]->setText(FormatDate(m_item->StartDate(), shortDate));
        m_dateTime[1]->setText(FormatDate(m_item->StartDate(), shortTime));
        m_dateTime[2]->setText(FormatDate(m_item->EndDate(), shortDate));
        m_dateTime[3]->setText(FormatDate(m_item->EndDate(), shortTime));
        m_caption->setText(m_item->Caption());
        // Cursor at the start, so a long caption shows its beginning.
        m_caption->setCursorPosition(0);
        m_storedText = m_item->Text();
        showText(m_text, m_storedText, m_shownText);
        m_storedTasks = m_addOnData.Value(QLatin1String(TaskText));
        showText(m_tasks, m_storedTasks, m_shownTasks);
        m_series->setVisible(!m_item->SeriesID().isEmpty());
        // Case is ignored in the match; with no match the list keeps the entry it had.
        if (const int entry = m_styles->findText(m_item->StyleIndex(), Qt::MatchFixedString);
            entry >= 0)
            m_styles->setCurrentIndex(entry);
        show();
        // Run on every call, so calling ShowDetail again after the edit state changes updates the
        // fields' read-only state.
        applyMode();
    } catch (...) {
        ReportException(QStringLiteral("Sub:frmMain:ShowDetail"));
    }
}

// Records the text as the field gives it back, not as stored, so savedText later compares like
// with like.
void DetailPanel::showText(QPlainTextEdit *field, const QString &stored, QString &shown)
{
    field->setPlainText(stored);
    shown = field->toPlainText();
}

// If the field still returns exactly what it showed after loading, the stored text is returned
// unchanged; any edit returns the field's text.
QString DetailPanel::savedText(const QPlainTextEdit *field, const QString &stored,
                               const QString &shown) const
{
    const QString now = field->toPlainText();
    return now == shown ? stored : now;
}

void DetailPanel::applyMode()
{
    // A host without an editMode callback counts as view mode.
    const bool editMode = m_host.editMode && m_host.editMode();
    for (QLineEdit *field : m_dateTime)
        field->setReadOnly(!editMode);
    m_caption->setReadOnly(!editMode);
    m_text->setReadOnly(!editMode);
    m_tasks->setReadOnly(!editMode);
    // In view mode the style list is read-only too: a choice there could not be saved.
    m_styles->setEnabled(editMode);
    m_save->setEnabled(editMode);
    m_customer->setEnabled(editMode);
    // Follows whether a vehicle value is present, in either mode.
    m_vehicle->setEnabled(!m_addOnData.Value(QLatin1String(Vin)).isEmpty());
}

// Only styles used for appointments are listed; "Resources" is a row style and stays out. If the
// chosen key is gone, the list stays on the first entry it was given.
void DetailPanel::RefillStyles()
{
    const QString chosen = m_styles->currentText();
    m_styles->clear();
    const auto styles = m_chart.Styles();
    // The style collection is 1-based.
    for (long p = 1; p <= styles->Count(); ++p) {
        const auto style = std::static_pointer_cast<clsStyle>(styles->mp_oAt(p));
        if (style->Usage() == STU_GantItem)
            m_styles->addItem(style->Key());
    }
    if (const int entry = m_styles->findText(chosen, Qt::MatchFixedString); entry >= 0)
        m_styles->setCurrentIndex(entry);
}

bool DetailPanel::SaveChanges()
{
    // Nothing is saved when no item is shown or the shown item has left the chart.
    if (!CurrentItem())
        return false;
    try {
        // A missing setDirty callback refuses the save just as a false answer does.
        if (!m_host.setDirty || !m_host.setDirty())
            return false;
        // Enter may come while a field still holds what was typed: tidy it first.
        for (QLineEdit *field : m_dateTime)
            NormaliseField(field);
        // A field whose text cannot be read ends the save here, before anything is changed.
        if (RefuseUnreadableField(QList<QLineEdit *>(m_dateTime.begin(), m_dateTime.end())))
            return false;
        const auto startDate = ReadDateText(m_dateTime[0]->text());
        const auto startTime = ReadTimeText(m_dateTime[1]->text());
        const auto endDate = ReadDateText(m_dateTime[2]->text());
        const auto endTime = ReadTimeText(m_dateTime[3]->text());
        if (!startDate || !startTime || !endDate || !endTime) {
            ShowMessage(QStringLiteral("Enter start and finish"), QMessageBox::Ok,
                        QMessageBox::Critical);
            return false;
        }
        // Date and time add up in day units: date 45000.0 plus a time of 0.5 (noon) gives 45000.5.
        const DateTime start = KeepShownValue(datePart(*startDate) + *startTime, m_item->StartDate());
        const DateTime end = KeepShownValue(datePart(*endDate) + *endTime, m_item->EndDate());
        // Equal start and end are refused as well.
        if (start >= end) {
            ShowMessage(QStringLiteral("'Finish' must not be before 'Start'"), QMessageBox::Ok,
                        QMessageBox::Critical);
            return false;
        }
        if (RefuseConflict(m_chart, start, end, m_item->RowKey(), m_item->Index()))
            return false;
        // Taken before any setter runs, so receivers of itemSaved get the values from before the
        // save.
        const OldItemRecord before = OldItemRecordOf(*m_item);
        // A local copy of the pointer, so the rest of the save works on this item even if m_item
        // changes while it runs.
        const auto item = m_item;
        // The panel's OK and what the series rules carry over are one step.
        clsStepScope step(m_items, clsStepScope::Name(QStringLiteral("change"), item->Caption()));
        step.WatchWithSeries(*item);
        item->setStartDate(start);
        item->setEndDate(end);
        writeFields(item);
        // Emitted while `step` is still in scope, so what the receivers change joins the same
        // step.
        emit itemSaved(before, item);
        m_chart.Redraw();
        return true;
    } catch (...) {
        ReportException(QStringLiteral("Sub:frmMain:cmdDOK_Click"));
        return false;
    }
}

void DetailPanel::writeFields(const std::shared_ptr<clsGanttItem> &item)
{
    // An empty style list leaves the item's style and its movement as they were.
    const QString styleKey = m_styles->currentText();
    if (!styleKey.isEmpty()) {
        item->setStyleIndex(styleKey);
        const auto style = FindStyle(*m_chart.Styles(), styleKey);
        // A style that cannot be found counts as not fixed: movement unrestricted.
        item->setAllowedMovement(style && style->Fixed() ? MT_MOVEMENTDISABLED : MT_UNRESTRICTED);
    }
    item->setCaption(m_caption->text());
    item->setText(savedText(m_text, m_storedText, m_shownText));
    // The whole add-on data goes back into the Tag, so a vehicle value set by TransferCustomerData
    // is saved too.
    m_addOnData.setValue(QLatin1String(TaskText), savedText(m_tasks, m_storedTasks, m_shownTasks));
    item->setTag(m_addOnData.AddOnData());
    // Without an origin callback the change is recorded with an empty origin.
    m_items.UpdateItem(item, m_host.origin ? m_host.origin() : QString());
    // What the fields show is now what is stored.
    m_storedText = item->Text();
    m_shownText = m_text->toPlainText();
    m_storedTasks = m_addOnData.Value(QLatin1String(TaskText));
    m_shownTasks = m_tasks->toPlainText();
}

void DetailPanel::setCustomerButtonsVisible(bool visible)
{
    m_customerButtonsVisible = visible;
    m_customer->setVisible(visible);
    m_vehicle->setVisible(visible);
    // When the customer button is hidden while it is the default, the default moves to save, so
    // Enter never presses a hidden button.
    if (!visible && m_default == m_customer)
        setDefaultButton(m_save);
}

// Made on first use; when MakeCustomerLookup returns null, callers do nothing, and the next call
// tries again.
iCustomerLookup *DetailPanel::customerLookup()
{
    if (!m_lookup)
        m_lookup = MakeCustomerLookup();
    return m_lookup.get();
}

void DetailPanel::FreeCustomerLookup()
{
    m_lookup.reset();
}

void DetailPanel::TransferCustomerData()
{
    // Outside edit mode, or with no item shown, the button does nothing.
    if (!m_item || !(m_host.editMode && m_host.editMode()))
        return;
    iCustomerLookup *lookup = customerLookup();
    if (!lookup)
        return;
    QString result;
    QString vin;
    lookup->Choose(m_caption->text(), result, vin);
    // An empty result means nothing was chosen, and all fields keep their text.
    if (result.isEmpty())
        return;
    // Only the fields change; the appointment follows when the panel is saved.
    m_addOnData.setValue(QLatin1String(Vin), vin);
    m_vehicle->setEnabled(!vin.isEmpty());
    const CustomerText customer = SplitCustomerText(result);
    m_caption->setText(customer.caption);
    // The text field now differs from what it showed, so the next save writes this text instead of
    // the stored one.
    m_text->setPlainText(customer.text);
}

void DetailPanel::ShowVehicleData()
{
    const QString vin = m_addOnData.Value(QLatin1String(Vin));
    if (vin.isEmpty())
        return;
    try {
        if (iCustomerLookup *lookup = customerLookup())
            lookup->ShowVehicle(vin);
    } catch (...) {
        ReportException(QStringLiteral("cmdVeh_Click"), true);
    }
}

void DetailPanel::setDefaultButton(QPushButton *button)
{
    m_default = button;
    // Only save and customer can be the default; null clears both, so Enter then presses nothing.
    for (QPushButton *candidate : {m_save, m_customer})
        candidate->setDefault(candidate == button);
}

void DetailPanel::followFocus(QWidget *focused)
{
    // The customer button becomes the default only while it is shown.
    if (focused == m_caption && m_customerButtonsVisible)
        setDefaultButton(m_customer);
    else if (focused == m_text || focused == m_tasks)
        setDefaultButton(nullptr);
    else
        setDefaultButton(m_save);
}

bool DetailPanel::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn) {
        followFocus(field);
    } else if (event->type() == QEvent::FocusOut) {
        // Leaving a multi-line field makes the save button the default again.
        if (field == m_text || field == m_tasks || field == m_caption)
            setDefaultButton(m_save);
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Only a plain Enter is taken; with Shift or another modifier, or with no default button
        // as in the multi-line fields, the key reaches the field. Returning true keeps the field
        // from also handling it.
        if (enter && m_default && key->modifiers() == Qt::NoModifier) {
            m_default->click();
            return true;
        }
    }
    // Every other event goes on to the field as usual.
    return QWidget::eventFilter(watched, event);
}
