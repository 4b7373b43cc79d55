/*
 * Generates a recurring series of appointments from a master appointment chosen by setItemID.
 * request() turns the fields and the master's start and end into a SeriesRequest, and SeriesDates
 * walks the dates, calling back through a SeriesQuestions of four callbacks: a free-time check,
 * the creation of one appointment, a question on a collision and a progress notice. refreshPreview
 * runs it with only the check and an always-true question to list the first dates; generate runs
 * it with all four to add copies of the master to the chart and the store. OK closes only when
 * Update returns true. A clsStepScope and a GenerationScope bracket the generation, so it is one
 * undo step and one redraw.
 */
#include "editing/frm_series.h"

#include "common/date_picker.h"
#include "common/date_text.h"
#include "common/form_rows.h"
#include "common/input_field.h"
#include "common/message.h"
#include "common/placeholders.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "store/items.h"
#include "store/step_scope.h"
#include "timescale/date_format.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Source = QStringLiteral("Sub:frmSeries:Update");

// Used for the progress text in the status line.
QString shortDate(DateTime value)
{
    return FormatDate(value, QStringLiteral("Short Date"));
}

// Whatever way generating ends, the chart's items leave batch mode, redraw is on again and the
// pointer normal.
class GenerationScope
{
public:
    // Redraw and per-item work are held back while many appointments are added.
    explicit GenerationScope(TavoraChartCtl &chart) : m_chart(chart)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_chart.setAutomaticRedraw(false);
        m_chart.GanttItems()->BatchModeOn();
    }
    // As a destructor it also runs when generation throws; it undoes the constructor's settings in
    // reverse and redraws once.
    ~GenerationScope()
    {
        m_chart.GanttItems()->BatchModeOff();
        m_chart.setAutomaticRedraw(true);
        m_chart.Redraw();
        QApplication::restoreOverrideCursor();
    }
    // Not copyable, so the settings are undone exactly once.
    GenerationScope(const GenerationScope &) = delete;
    GenerationScope &operator=(const GenerationScope &) = delete;

private:
    TavoraChartCtl &m_chart;
};

} // namespace

frmSeries::frmSeries(TavoraChartCtl &chart, clsItems &items, QWidget *parent)
    : QDialog(parent), m_chart(chart), m_items(items)
{
    setWindowTitle(QStringLiteral("Appointment-Series"));
    createFields();
    // Before setItemID the key is empty, so this leaves the list empty.
    refreshPreview();
}

void frmSeries::createFields()
{
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("cmbType"));
    // The names listed here are the ones request() maps back to a kind.
    m_type->addItems(SeriesKindNames());
    m_interval = new QLineEdit(QStringLiteral("1"), this);
    m_interval->setObjectName(QStringLiteral("txInterval"));
    SetInputMode(m_interval, InputMode::Count);
    SetTypingLimit(m_interval, 2);
    m_count = new QLineEdit(this);
    m_count->setObjectName(QStringLiteral("txCount"));
    SetInputMode(m_count, InputMode::Count);
    SetTypingLimit(m_count, 3);
    m_until = new QLineEdit(this);
    m_until->setObjectName(QStringLiteral("txUntil"));
    SetInputMode(m_until, InputMode::Date);
    m_picker = new QToolButton(this);
    m_picker->setText(QStringLiteral("..."));
    // The picker writes the chosen date into m_until.
    AttachDatePicker(m_until, m_picker);
    auto *until = new QHBoxLayout;
    until->addWidget(m_until);
    until->addWidget(m_picker);

    auto *form = new QFormLayout;
    const auto addRow = [form](const QString &label, QWidget *field, QLayout *row = nullptr) {
        AddBuddyRow(*form, label, field, row);
    };
    addRow(QStringLiteral("&Type"), m_type);
    addRow(QStringLiteral("&Interval"), m_interval);
    addRow(QStringLiteral("&Count"), m_count);
    addRow(QStringLiteral("Up &to"), m_until, until);

    m_preview = new QListWidget(this);
    m_preview->setObjectName(QStringLiteral("lstPreview"));
    m_preview->setFocusPolicy(Qt::NoFocus);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));

    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    // The dialog closes only when Update returns true; on an input error it stays open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (Update())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_status);
    layout->addWidget(buttons);

    connect(m_type, &QComboBox::currentIndexChanged, this, &frmSeries::refreshPreview);
    // Every edit of a field or the type refreshes the preview.
    for (QLineEdit *field : {m_interval, m_count, m_until})
        connect(field, &QLineEdit::textChanged, this, &frmSeries::refreshPreview);
}

void frmSeries::setItemID(const QString &key)
{
    m_itemId = key;
    // The preview is recomputed for the new master.
    refreshPreview();
}

std::optional<SeriesRequest> frmSeries::request() const
{
    const auto master = m_items.Item(m_itemId);
    // Without a master there is no request; refreshPreview then shows nothing.
    if (!master)
        return std::nullopt;
    SeriesRequest series;
    // A type name that maps to no kind falls back to Daily.
    series.kind = SeriesKindFromName(m_type->currentText()).value_or(SeriesKind::Daily);
    // toLong gives 0 for empty or non-numeric text, so an empty count field is a count of 0.
    series.interval = m_interval->text().toLong();
    series.count = m_count->text().toLong();
    series.endDate = ReadDateText(m_until->text());
    series.masterStart = master->StartDate();
    series.masterEnd = master->EndDate();
    return series;
}

void frmSeries::refreshPreview()
{
    m_preview->clear();
    // An empty key skips the lookup altogether.
    const auto series = m_itemId.isEmpty() ? std::nullopt : request();
    // Inputs that SeriesInputError rejects leave the list empty.
    if (!series || SeriesInputError(*series))
        return;
    const auto master = m_items.Item(m_itemId);
    SeriesRequest firstDates = *series;
    // Only the first dates are listed: count 0 (end given by the date only) or 25 becomes 10,
    // count 3 stays 3.
    if (firstDates.count < 1 || firstDates.count > PreviewDates)
        firstDates.count = PreviewDates;
    const QString rowKey = master->RowKey();
    // Creation and progress are left empty, and the collision question always answers true, so the
    // walk goes on past occupied dates, which come back marked skipped.
    const auto dates = SeriesDates(
        firstDates, {[&](DateTime start, DateTime end) { return !m_chart.InConflict(start, end, rowKey); },
                     {},
                     [](DateTime) { return true; },
                     {}});
    for (const SeriesDate &date : dates)
        m_preview->addItem(FormatDate(date.start, QStringLiteral("General Date"))
                           + (date.skipped ? QStringLiteral("  (occupied)") : QString()));
}

bool frmSeries::Update()
{
    try {
        // The fields are normalised before they are read.
        NormaliseField(m_interval);
        NormaliseField(m_count);
        NormaliseField(m_until);
        // An until-date that cannot be read stops here and keeps the dialog open.
        if (RefuseUnreadableField({m_until}))
            return false;
        const auto master = m_items.Item(m_itemId);
        // Only interval, count and end date are filled, just for the input check; request() builds
        // the full request later.
        SeriesRequest series;
        series.interval = m_interval->text().toLong();
        series.count = m_count->text().toLong();
        series.endDate = ReadDateText(m_until->text());
        if (const auto message = SeriesInputError(series)) {
            ShowMessage(*message, QMessageBox::Ok, QMessageBox::Critical);
            (series.interval < 1 ? m_interval : m_count)->setFocus();
            return false;
        }
        if (!master) {
            ShowMessage(QStringLiteral("Master appointment not found!"), QMessageBox::Ok,
                        QMessageBox::Critical);
            // A missing master closes the dialog through reject; false keeps the OK handler from
            // accepting as well.
            reject();
            return false;
        }
        // The master was found above, so request() has a value here.
        generate(*request());
        return true;
    } catch (...) {
        ReportException(Source);
    }
    // After an exception is reported the result is true, so OK closes the dialog.
    return true;
}

void frmSeries::generate(const SeriesRequest &series)
{
    const auto master = m_items.Item(m_itemId);
    // The master's new series mark and every appointment made for it are one step.
    clsStepScope step(m_items, clsStepScope::Name(QStringLiteral("series"), master->Caption()));
    // Watched before its series mark is set, so undoing the step covers that mark too.
    step.Watch(*master);
    // The master gets a series key only the first time; later series of the same master share it.
    if (master->SeriesID().isEmpty()) {
        master->setSeriesID(NewGuidKey());
        m_items.UpdateItem(master, QString());
    }
    const QString rowKey = master->RowKey();
    // Created after the step scope and so destroyed before it: the chart redraws before the step
    // ends.
    GenerationScope scope(m_chart);
    const SeriesQuestions questions{
        [&](DateTime start, DateTime end) { return !m_chart.InConflict(start, end, rowKey); },
        [&](DateTime start, DateTime end) {
            const QString key = NewGuidKey();
            m_chart.GanttItems()->Add(master->Caption(), rowKey, start, end, key,
                                      master->StyleIndex(), master->Picture(),
                                      master->LayerIndex());
            // The copy is taken as the last entry, the one Add just appended.
            const auto copy = m_chart.GanttItems()->mp_oAt(m_chart.GanttItems()->Count());
            copy->setText(master->Text());
            copy->setTag(master->Tag());
            copy->setAllowedMovement(master->AllowedMovement());
            copy->setSeriesID(master->SeriesID());
            copy->setTaskAttributes(master->TaskAttributes());
            // Each copy is registered with the store with an empty origin.
            m_items.Add(copy, QString());
        },
        [&](DateTime start) {
            // OK goes on past the occupied date; only Cancel returns false.
            return ShowMessage(FillPlaceholders(
                                   QStringLiteral("Unable to store appointment for '%s' because "
                                                  "there is already an appointment for this date!"),
                                   {FormatDate(start, QStringLiteral("General Date"))}),
                               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Information)
                   != QMessageBox::Cancel;
        },
        [&](DateTime day) {
            // Progress is shown for each day checked.
            m_status->setText(QStringLiteral("checking appointments for ") + shortDate(day));
        }};
    (void)SeriesDates(series, questions);
}
