/*
 * Runs the appointment clean-up from a dialog. cmdOK_Click reads and checks the date, asks for
 * confirmation and calls DeleteAppointmentsUpTo with a callback, testing, that shows progress and
 * can stop the run. m_busy marks the run: while it is set, OK does nothing and reject only sets
 * m_stopRequested, which testing reads after letting pending events through. The whole deletion
 * sits inside one clsStepScope on the store.
 */
#include "config/dialogs/frm_clear_up.h"

#include "common/date_text.h"
#include "common/input_field.h"
#include "common/message.h"
#include "common/placeholders.h"
#include "config/dialogs/appointment_clean_up.h"
#include "config/dialogs/help_key_watch.h"
#include "model/gantt_items.h"
#include "store/step_scope.h"
#include "timescale/date_format.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

const QString ShortDate = QStringLiteral("Short Date");
const QString CleanUpSource = QStringLiteral("Function:frmClearUp:CleanUp");
// Pending input is processed between appointments, except at every tenth.
constexpr long QuietEvery = 10;

} // namespace

frmClearUp::frmClearUp(TavoraChartCtl &chart, clsItems &store, QWidget *parent)
    : QDialog(parent), m_chart(chart), m_store(store),
      m_date(new QLineEdit(this)),
      m_status(new QLabel(this)),
      m_progress(new QProgressBar(this)),
      m_ok(new QPushButton(QStringLiteral("&OK"), this)),
      m_back(new QPushButton(QStringLiteral("&Back"), this))
{
    setWindowTitle(QStringLiteral("Delete Appointments"));
    WatchHelpKeys(this);
    m_date->setObjectName(QStringLiteral("txDate"));
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_progress->setObjectName(QStringLiteral("prgTested"));
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_back->setObjectName(QStringLiteral("cmdBack"));
    SetInputMode(m_date, InputMode::Date);
    m_ok->setDefault(true);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    // Reserves room for "testing " plus a formatted date and four more characters, so the status
    // line has space for the longest text it shows.
    m_status->setMinimumWidth(m_status->fontMetrics().horizontalAdvance(
        QStringLiteral("testing ") + FormatDate(0, ShortDate) + QStringLiteral("0000")));

    auto *label = new QLabel(QStringLiteral("Delete appintments up to"), this);
    label->setBuddy(m_date);
    auto *layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_date, 0, 1);
    layout->addWidget(m_status, 1, 0);
    layout->addWidget(m_progress, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_back);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    connect(m_ok, &QPushButton::clicked, this, &frmClearUp::cmdOK_Click);
    connect(m_back, &QPushButton::clicked, this, &frmClearUp::reject);
}

void frmClearUp::reject()
{
    if (m_busy) {
        m_stopRequested = true;
        return;
    }
    QDialog::reject();
}

void frmClearUp::cmdOK_Click()
{
    // The clean-up lets input through while it runs; a second OK must not start another.
    if (m_busy)
        return;
    // On success the dialog closes. On a refusal or a failure it stays open with the status line
    // cleared.
    if (CleanUp()) {
        accept();
        return;
    }
    m_status->clear();
}

bool frmClearUp::CleanUp()
{
    NormaliseField(m_date);
    if (RefuseUnreadableField({m_date}))
        return false;
    const std::optional<DateTime> upTo = ReadDateText(m_date->text());
    // Text that reads as no date is refused with a message, and the focus goes back to the field
    // before anything is asked.
    if (!upTo) {
        ShowMessage(QStringLiteral("Please input a date!"), QMessageBox::Ok, QMessageBox::Critical);
        m_date->setFocus();
        return false;
    }
    const QString question = FillPlaceholders(QStringLiteral("Delete all appointments upto %s ?"),
                                              {FormatDate(*upTo, ShortDate)});
    // Any answer but Yes returns false without deleting anything.
    if (ShowMessage(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, {},
                    QMessageBox::No)
        != QMessageBox::Yes)
        return false;

    m_busy = true;
    // Reset here because a stop requested during an earlier run leaves the flag set, which would
    // otherwise end this run at its first check.
    m_stopRequested = false;
    // The scope lives until CleanUp returns, so it spans the whole deletion.
    const clsStepScope step(m_store, QStringLiteral("clean-up of old appointments"));
    const bool completed = DeleteAppointmentsUpTo(
        m_chart, m_store, *upTo, CleanUpSource,
        [this](long position, long count, const clsGanttItem &item) {
            // Only the item's start date is passed on; testing shows it in the status line.
            return testing(position, count, item.StartDate());
        });
    m_busy = false;
    return completed;
}

bool frmClearUp::testing(long position, long count, DateTime start)
{
    // Example: at position 25, events are processed and a stop is checked. At positions 10, 20 and
    // 30 this is skipped and only the display is updated.
    if (position % QuietEvery != 0) {
        QCoreApplication::processEvents();
        if (m_stopRequested)
            return false;
    }
    m_status->setText(QStringLiteral("testing ") + FormatDate(start, ShortDate));
    // Draws the label at once instead of waiting for the event loop, which runs only at some
    // positions.
    m_status->repaint();
    m_progress->setRange(0, int(count));
    // The bar fills as position falls. With count 40, position 40 shows 1 and position 1 shows 40.
    m_progress->setValue(int(count - position + 1));
    // Returning true lets the deletion go on to the next appointment.
    return true;
}
