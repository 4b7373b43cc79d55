#include "common/clock.h"
#include "common/customer_lookup.h"
#include "common/date_picker.h"
#include "common/input_field.h"
#include "config/general_options.h"
#include "config/ini_file.h"
#include "planner/editing/date_item_fixture.h"
#include "editing/date_item_window.h"
#include "editing/frm_series.h"
#include "store/addon_data.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QImage>
#include "common/picture_preview.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

using namespace korvane::test;

namespace {

class FakeLookup final : public iCustomerLookup
{
public:
    explicit FakeLookup(QStringList &calls) : m_calls(calls) {}
    void Choose(const QString &search, QString &result, QString &vin) override
    {
        m_calls << search;
        result = QStringLiteral("Miller, Anna\r\n\r\nMain Street 4\r\n  \r\nSpringfield");
        vin = QStringLiteral("WVW123");
    }
    void ShowVehicle(const QString &) override {}

private:
    QStringList &m_calls;
};

} // namespace

// Every check of storing: its message with the error icon, the focus on the control to mend, and
// nothing added to the chart or the store; the dialog keeps what was typed.
TEST_F(DateItemTest, StoreRefusesIncompleteEntries)
{
    appointment(QStringLiteral("busy"), day(2024, 3, 4) + 9 * Hour, day(2024, 3, 4) + 11 * Hour);
    enum Focus { Resource, StartDate, EndDate, EndTime, Style, Unchanged, StartTime };
    const struct Case {
        const char *what;
        int resource;
        const char *startDate, *startTime, *endDate, *endTime;
        bool style;
        const char *message;
        Focus focus;
    } cases[] = {
        {"no resource", -1, "04/03/2024", "12:00", "04/03/2024", "13:00", true,
         "Please select a resource!", Resource},
        {"no start", 0, "", "12:00", "04/03/2024", "13:00", true, "Please input the start!",
         StartDate},
        {"start date unreadable", 0, "31.02.2026", "12:00", "04/03/2024", "13:00", true,
         "'31.02.2026' is not a valid date!", StartDate},
        {"start time unreadable", 0, "04/03/2024", "25:70", "04/03/2024", "13:00", true,
         "'25:70' is not a valid time!", StartTime},
        {"end time unreadable", -1, "04/03/2024", "12:00", "04/03/2024", "13:99", true,
         "'13:99' is not a valid time!", EndTime},
        {"no end", 0, "04/03/2024", "12:00", "", "13:00", true, "Please input the end!", EndDate},
        {"end before start", 0, "04/03/2024", "12:00", "03/03/2024", "13:00", true,
         "'Finish' must not be before 'Start'", EndTime},
        {"end equals start", 0, "04/03/2024", "10:00", "04/03/2024", "10:00", true,
         "'Finish' must not be before 'Start'", EndTime},
        {"no style", 0, "04/03/2024", "12:00", "04/03/2024", "13:00", false, "Select a style!",
         Style},
        {"overlaps another appointment", 0, "04/03/2024", "10:00", "04/03/2024", "12:00", true,
         // The second line names the appointment collided with.
         "There is a conflict wiht an existing appointment. Cannot update!\n"
         "Caption busy, 04-Mar-24 09:00 - 11:00",
         Unchanged},
    };
    open();
    QWidget *const focusFor[] = {dialog->resourceList(), line(0),  line(2),
                                 line(3),                dialog->styleList(), dialog->button("cmdOK"),
                                 line(1)};
    for (const Case &c : cases) {
        dialogRecorder().reset();
        dialog->InitItem();
        dialog->resourceList()->setCurrentIndex(c.resource);
        setFields(c.startDate, c.startTime, c.endDate, c.endTime);
        if (!c.style)
            dialog->styleList()->setCurrentIndex(-1);
        dialog->button("cmdOK")->setFocus();

        click("cmdOK");
        ASSERT_EQ(messageTexts(), QStringList{QString::fromUtf8(c.message)}) << c.what;
        EXPECT_EQ(dialogRecorder().messages[0].icon, QMessageBox::Critical) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), focusFor[c.focus]) << c.what;
        EXPECT_EQ(chart.GanttItems()->Count(), 1) << c.what;
        EXPECT_EQ(store.Count(), 1) << c.what;
        EXPECT_TRUE(dialog->Changed()) << c.what;
        EXPECT_TRUE(dialog->ItemKey().isEmpty()) << c.what;
    }
    // After a refusal the dialog still follows selections: it is not left storing.
    select(QStringLiteral("busy"));
    EXPECT_EQ(line(4)->text(), QStringLiteral("Caption busy"));
}

// A date or time that cannot be read stays as typed when the field is left: the field is marked
// and says what is wrong; mending the text takes the mark away, and the entry then stores.
TEST_F(DateItemTest, AnUnreadableDateIsKeptAndMarked)
{
    open(1);
    const QString plainTip = line(0)->toolTip();
    const QColor plainText = line(0)->palette().color(QPalette::Text);
    type(line(0), QStringLiteral("31.02.2026"));
    EXPECT_EQ(line(0)->text(), QStringLiteral("31.02.2026"));
    EXPECT_EQ(FieldProblem(line(0)), QStringLiteral("'31.02.2026' is not a valid date!"));
    EXPECT_EQ(line(0)->toolTip(), FieldProblem(line(0)));
    EXPECT_NE(line(0)->palette().color(QPalette::Text), plainText);
    EXPECT_TRUE(dialogRecorder().messages.empty()); // leaving the field asks nothing
    type(line(1), QStringLiteral("25:70"));
    EXPECT_EQ(line(1)->text(), QStringLiteral("25:70"));
    EXPECT_FALSE(FieldProblem(line(1)).isEmpty());

    click("cmdOK");
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("'31.02.2026' is not a valid date!")});
    EXPECT_EQ(chart.GanttItems()->Count(), 0);

    line(0)->selectAll();
    type(line(0), QStringLiteral("28.02.2026"));
    EXPECT_TRUE(FieldProblem(line(0)).isEmpty());
    EXPECT_EQ(line(0)->toolTip(), plainTip);
    EXPECT_EQ(line(0)->palette().color(QPalette::Text), plainText);
    line(1)->selectAll();
    type(line(1), QStringLiteral("10"));
    EXPECT_EQ(line(1)->text(), QStringLiteral("10:00"));
    line(2)->setText(line(0)->text());
    line(3)->setText(QStringLiteral("11:00"));
    click("cmdOK");
    EXPECT_EQ(chart.GanttItems()->Count(), 1);
}

// A new appointment takes every field; its changes reach the store with the dialog's own ID.
TEST_F(DateItemTest, StoresANewAppointmentUnderItsOwnId)
{
    LoggingListener listener(QStringLiteral("L"), log);
    store.AddMessenger(listener);
    open(2);
    EXPECT_EQ(dialog->ID().size(), 38);
    EXPECT_EQ(dialog->resourceList()->currentText(), QStringLiteral("Bay 2")); // the current row
    EXPECT_EQ(dialog->styleList()->currentText(), QStringLiteral("Appointment"));

    setFields(QStringLiteral("04/03/2024"), QStringLiteral("08:00"), QStringLiteral("04/03/2024"),
              QStringLiteral("09:00"));
    type(line(4), QStringLiteral("Brakes"));
    dialog->styleList()->setCurrentIndex(dialog->styleList()->findText(QStringLiteral("Fixed-Appointment")));
    dialog->lineField(frmDateItem::PictureField)->setText(QStringLiteral("  /photos/car.jpg "));
    dialog->lineField(frmDateItem::VehicleField)->setText(QStringLiteral("VIN9"));
    taskEntry(*dialog, QStringLiteral("Wash"))->setCheckState(Qt::Checked);
    taskEntry(*dialog, QStringLiteral("Oil"))->setCheckState(Qt::Checked);
    click("cmdOK");

    ASSERT_TRUE(dialogRecorder().messages.empty()) << messageTexts().join('|').toStdString();
    ASSERT_EQ(chart.GanttItems()->Count(), 1);
    const auto item = chart.GanttItems()->mp_oAt(1);
    EXPECT_EQ(item->Key(), dialog->ItemKey());
    EXPECT_EQ(item->Caption(), QStringLiteral("Brakes"));
    EXPECT_EQ(item->RowKey(), QStringLiteral("R2"));
    EXPECT_DOUBLE_EQ(item->StartDate(), day(2024, 3, 4) + 8 * Hour);
    // The first task checked measures from the start: 08:00 and 90 minutes of oil.
    EXPECT_DOUBLE_EQ(item->EndDate(), day(2024, 3, 4) + 9.5 * Hour);
    EXPECT_EQ(item->StyleIndex(), QStringLiteral("Fixed-Appointment"));
    EXPECT_EQ(item->AllowedMovement(), MT_MOVEMENTDISABLED);
    EXPECT_EQ(item->PhotoFile(), QStringLiteral("/photos/car.jpg"));
    EXPECT_TRUE(item->SeriesID().isEmpty());
    const clsAddOnData addOn(item->Tag());
    EXPECT_EQ(addOn.Value(QStringLiteral("$VIN")), QStringLiteral("VIN9"));
    EXPECT_EQ(addOn.Value(QStringLiteral("$TASKTX")), QStringLiteral("Wash\nOil"));
    EXPECT_EQ(addOn.Value(QStringLiteral("$TASKID")), QStringLiteral("1\t2")); // list order
    EXPECT_FALSE(dialog->Changed());
    EXPECT_TRUE(dialog->isVisible()); // OK leaves the dialog open

    const QString key = item->Key();
    EXPECT_TRUE(log.contains("L ItemAdded " + key + ' ' + dialog->ID()));
    EXPECT_TRUE(log.contains("L ItemChanged " + key + ' ' + dialog->ID()));
    store.RemoveMessenger(listener);
}

// An existing appointment is changed in place, and may move next to itself.
TEST_F(DateItemTest, StoresChangesOfAnExistingAppointment)
{
    appointment(QStringLiteral("A"), day(2024, 3, 4) + 8 * Hour, day(2024, 3, 4) + 9 * Hour);
    open();
    select(QStringLiteral("A"));
    EXPECT_EQ(line(0)->text(), QStringLiteral("04/03/2024"));
    EXPECT_EQ(line(1)->text(), QStringLiteral("08:00"));
    EXPECT_EQ(line(3)->text(), QStringLiteral("09:00"));
    EXPECT_EQ(dialog->resourceList()->currentText(), QStringLiteral("Bay 1"));
    EXPECT_FALSE(dialog->Changed());

    type(line(3), QStringLiteral("0930"));
    dialog->resourceList()->setCurrentIndex(1);
    click("cmdOK");
    ASSERT_TRUE(dialogRecorder().messages.empty());
    const auto item = chart.GanttItems()->Item(QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(item->EndDate(), day(2024, 3, 4) + 9.5 * Hour);
    EXPECT_EQ(item->RowKey(), QStringLiteral("R2"));
    EXPECT_EQ(chart.GanttItems()->Count(), 1);
    EXPECT_EQ(store.XArray().Value(0, clsItemTable::ColResource).toString(), QStringLiteral("Bay 2"));
}

// A failure while an appointment is shown is reported, and the dialog still hears the user
// afterwards: an edit marks it changed and OK stores it.
TEST_F(DateItemTest, FailureWhileShowingLeavesTheDialogListening)
{
#if defined(__SANITIZE_ADDRESS__)
    // The failure is thrown through Qt's text setter, which does not unwind cleanly: the string
    // it was building is lost, and the leak checker would report the injection, not the dialog.
    GTEST_SKIP() << "the injected failure unwinds through Qt";
#endif
    appointment(QStringLiteral("A"), day(2024, 3, 4) + 8 * Hour, day(2024, 3, 4) + 9 * Hour);
    appointment(QStringLiteral("B"), day(2024, 3, 5) + 8 * Hour, day(2024, 3, 5) + 9 * Hour);
    open();
    // The failure is injected where filling a field runs code: the caption's change handling.
    bool failing = true;
    QObject::connect(line(4), &QLineEdit::textChanged, dialog.get(), [&failing] {
        if (failing)
            throw std::runtime_error("injected failure");
    });
    select(QStringLiteral("A"));
    failing = false;
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_TRUE(dialogRecorder().messages[0].text.contains("Sub:frmDateItem:ShowItem"));

    select(QStringLiteral("B"));
    EXPECT_FALSE(dialog->Changed());
    type(line(3), QStringLiteral("0930"));
    EXPECT_TRUE(dialog->Changed());
    click("cmdOK");
    EXPECT_DOUBLE_EQ(chart.GanttItems()->Item(QStringLiteral("B"))->EndDate(),
                     day(2024, 3, 5) + 9.5 * Hour);
}

// The Part's edge cases of the dates: an end date without a time ends at the midnight after it;
// leaving the start time proposes an end one grid step later, in the grid's own unit.
TEST_F(DateItemTest, EndDateWithoutTimeAndTheProposedEnd)
{
    open(1);
    setFields(QStringLiteral("04/03/2024"), QStringLiteral("10:00"), QStringLiteral("05/03/2024"), {});
    click("cmdOK");
    ASSERT_EQ(chart.GanttItems()->Count(), 1);
    EXPECT_DOUBLE_EQ(chart.GanttItems()->mp_oAt(1)->EndDate(), day(2024, 3, 6));

    const struct Case {
        const char *grid;
        const char *endDate;
        const char *endTime;
    } cases[] = {
        {"15n", "04/03/2024", "10:15"},
        {"2h", "04/03/2024", "12:00"},
        {"2ww", "18/03/2024", "10:00"},
        {"1yyyy", "04/03/2025", "10:00"},
    };
    for (const Case &c : cases) {
        chart.setGridInterval(QLatin1String(c.grid));
        dialog->InitItem();
        type(line(0), QStringLiteral("04032024"));
        type(line(1), QStringLiteral("10"));
        EXPECT_EQ(line(1)->text(), QStringLiteral("10:00")) << c.grid;
        EXPECT_EQ(line(2)->text(), QLatin1String(c.endDate)) << c.grid;
        EXPECT_EQ(line(3)->text(), QLatin1String(c.endTime)) << c.grid;
    }
    // An end date already there is kept.
    dialog->InitItem();
    setFields(QStringLiteral("04/03/2024"), {}, QStringLiteral("07/03/2024"), {});
    type(line(1), QStringLiteral("10"));
    EXPECT_EQ(line(2)->text(), QStringLiteral("07/03/2024"));
    EXPECT_TRUE(line(3)->text().isEmpty());
}

// Checking a task of 90 minutes from 08:00 ends at 09:30 and appends its text; unchecking would
// end at 08:00, which is not after the start, so the end stays and only the text goes.
TEST_F(DateItemTest, TasksMoveTheEndAndFillTheTaskText)
{
    open(1);
    setFields(QStringLiteral("04/03/2024"), QStringLiteral("08:00"), {}, {});
    dialog->taskField()->setPlainText(QStringLiteral("Oil filter"));
    QListWidgetItem *oil = taskEntry(*dialog, QStringLiteral("Oil"));
    oil->setCheckState(Qt::Checked);
    EXPECT_EQ(line(2)->text(), QStringLiteral("04/03/2024"));
    EXPECT_EQ(line(3)->text(), QStringLiteral("09:30"));
    EXPECT_EQ(dialog->taskField()->toPlainText(), QStringLiteral("Oil filter\nOil"));

    oil->setCheckState(Qt::Unchecked);
    EXPECT_EQ(line(3)->text(), QStringLiteral("09:30"));
    EXPECT_EQ(dialog->taskField()->toPlainText(), QStringLiteral("Oil filter"));

    // Checked again, the end moves on from where it stands; unchecked, it comes back.
    oil->setCheckState(Qt::Checked);
    EXPECT_EQ(line(3)->text(), QStringLiteral("11:00"));
    oil->setCheckState(Qt::Unchecked);
    EXPECT_EQ(line(3)->text(), QStringLiteral("09:30"));

    // Without a start, a task starts the appointment now.
    const ClockOverride clock(QDateTime(QDate(2024, 5, 6), QTime(14, 0)));
    dialog->InitItem();
    taskEntry(*dialog, QStringLiteral("Oil"))->setCheckState(Qt::Checked);
    EXPECT_EQ(line(0)->text(), QStringLiteral("06/05/2024"));
    EXPECT_EQ(line(1)->text(), QStringLiteral("14:00"));
    EXPECT_EQ(line(3)->text(), QStringLiteral("15:30"));
    EXPECT_TRUE(dialog->Changed());
}

// The check marks follow the appointment's "$TASKID" list; showing them moves nothing.
TEST_F(DateItemTest, ShowsTheCheckedTasksOfAnAppointment)
{
    const auto item =
        appointment(QStringLiteral("A"), day(2024, 3, 4) + 8 * Hour, day(2024, 3, 4) + 9 * Hour);
    clsAddOnData addOn;
    addOn.setValue(QStringLiteral("$TASKID"), QStringLiteral("2"));
    addOn.setValue(QStringLiteral("$TASKTX"), QStringLiteral("Wash"));
    addOn.setValue(QStringLiteral("$VIN"), QStringLiteral("VIN1"));
    item->setTag(addOn.AddOnData());
    open();
    select(QStringLiteral("A"));
    EXPECT_EQ(taskEntry(*dialog, QStringLiteral("Oil"))->checkState(), Qt::Unchecked);
    EXPECT_EQ(taskEntry(*dialog, QStringLiteral("Wash"))->checkState(), Qt::Checked);
    EXPECT_EQ(dialog->taskField()->toPlainText(), QStringLiteral("Wash"));
    EXPECT_EQ(dialog->lineField(frmDateItem::VehicleField)->text(), QStringLiteral("VIN1"));
    EXPECT_EQ(line(3)->text(), QStringLiteral("09:00"));
    EXPECT_FALSE(dialog->Changed());

    // Tasks already started: a further task measures from the shown end.
    taskEntry(*dialog, QStringLiteral("Oil"))->setCheckState(Qt::Checked);
    EXPECT_EQ(line(3)->text(), QStringLiteral("10:30"));
}

// Unchecking "Is-Series" takes one appointment out of its series; the others keep theirs.
TEST_F(DateItemTest, UncheckingIsSeriesLeavesTheSeries)
{
    for (int d = 4; d <= 6; ++d) {
        const QString key = QStringLiteral("S%1").arg(d);
        appointment(key, day(2024, 3, d) + 8 * Hour, day(2024, 3, d) + 9 * Hour)->setSeriesID(QStringLiteral("{S}"));
    }
    appointment(QStringLiteral("single"), day(2024, 3, 7) + 8 * Hour, day(2024, 3, 7) + 9 * Hour);
    open();
    select(QStringLiteral("single"));
    EXPECT_TRUE(dialog->seriesBox()->isHidden());
    select(QStringLiteral("S5"));
    EXPECT_FALSE(dialog->seriesBox()->isHidden());
    EXPECT_TRUE(dialog->seriesBox()->isChecked());

    QTest::mouseClick(dialog->seriesBox(), Qt::LeftButton);
    EXPECT_TRUE(dialog->Changed());
    click("cmdOK");
    EXPECT_TRUE(dialogRecorder().messages.empty());
    EXPECT_TRUE(chart.GanttItems()->Item(QStringLiteral("S5"))->SeriesID().isEmpty());
    EXPECT_EQ(chart.GanttItems()->Item(QStringLiteral("S4"))->SeriesID(), QStringLiteral("{S}"));
    EXPECT_EQ(chart.GanttItems()->Item(QStringLiteral("S6"))->SeriesID(), QStringLiteral("{S}"));
}

// Outside edit mode everything is read-only, nothing is stored and closing asks nothing.
TEST_F(DateItemTest, ViewModeIsReadOnlyAndClosesWithoutAsking)
{
    appointment(QStringLiteral("A"), day(2024, 3, 4) + 8 * Hour, day(2024, 3, 4) + 9 * Hour);
    editMode = false;
    open();
    select(QStringLiteral("A"));
    for (int i = 0; i < frmDateItem::FieldCount; ++i) {
        if (QLineEdit *field = line(i)) {
            EXPECT_TRUE(field->isReadOnly()) << i;
        }
    }
    EXPECT_TRUE(dialog->textField()->isReadOnly());
    EXPECT_TRUE(dialog->taskField()->isReadOnly());
    EXPECT_FALSE(dialog->taskList()->isEnabled());
    for (const char *name : {"cmdOK", "cmdDelete", "cmdNew", "cmdDefineTasks", "cmdSeries"})
        EXPECT_FALSE(dialog->button(QLatin1String(name))->isEnabled()) << name;
    EXPECT_TRUE(dialog->button("cmdBack")->isEnabled());

    QTest::keyClicks(line(4), QStringLiteral("typed"));
    EXPECT_EQ(line(4)->text(), QStringLiteral("Caption A"));
    line(4)->setText(QStringLiteral("changed by code"));
    EXPECT_TRUE(dialog->close());
    EXPECT_TRUE(dialogRecorder().messages.empty());
    EXPECT_EQ(chart.GanttItems()->Item(QStringLiteral("A"))->Caption(), QStringLiteral("Caption A"));

    // Edit mode begun meanwhile is seen when the dialog becomes active again.
    editMode = true;
    open();
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(dialog.get());
    EXPECT_TRUE(dialog->button("cmdOK")->isEnabled());
    EXPECT_FALSE(dialog->button("cmdDelete")->isEnabled()); // nothing shown to delete
}

// Closing with changes asks "Save changes?": Yes stores, No discards, Cancel keeps the dialog.
TEST_F(DateItemTest, ClosingWithChangesAsks)
{
    appointment(QStringLiteral("A"), day(2024, 3, 4) + 8 * Hour, day(2024, 3, 4) + 9 * Hour);
    const struct Case {
        QMessageBox::StandardButton answer;
        bool closed;
        const char *caption;
    } cases[] = {
        {QMessageBox::Yes, true, "New caption"},
        {QMessageBox::No, true, "Caption A"},
        {QMessageBox::Cancel, false, "Caption A"},
    };
    for (const Case &c : cases) {
        chart.GanttItems()->Item(QStringLiteral("A"))->setCaption(QStringLiteral("Caption A"));
        dialogRecorder().reset();
        open();
        select(QStringLiteral("A"));
        type(line(4), QStringLiteral("New caption"));
        answer({c.answer});
        QTest::keyClick(dialog.get(), Qt::Key_Escape);

        ASSERT_EQ(dialogRecorder().messages.size(), 1u);
        const auto &asked = dialogRecorder().messages[0];
        EXPECT_EQ(asked.text, QStringLiteral("Save changes?"));
        EXPECT_EQ(asked.title, QStringLiteral("Appointment Details"));
        EXPECT_EQ(asked.icon, QMessageBox::Question);
        EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(dialog->isVisible(), !c.closed) << c.answer;
        EXPECT_EQ(chart.GanttItems()->Item(QStringLiteral("A"))->Caption(), QLatin1String(c.caption));
        if (!c.closed) {
            EXPECT_EQ(line(4)->text(), QStringLiteral("New caption"));
        }
    }
}

// The dialog follows the store: a selection elsewhere replaces what it shows (unsaved edits
// included), changes from elsewhere are shown, a deletion leaves it ready for a new appointment,
// its own selections change nothing; a closed dialog hears nothing and keeps its place.
TEST_F(DateItemTest, FollowsTheSelectionAndTheStore)
{
    appointment(QStringLiteral("A"), day(2024, 3, 4) + 8 * Hour, day(2024, 3, 4) + 9 * Hour);
    appointment(QStringLiteral("B"), day(2024, 3, 5) + 8 * Hour, day(2024, 3, 5) + 9 * Hour, QStringLiteral("R2"));
    open();
    select(QStringLiteral("A"));
    line(4)->setText(QStringLiteral("unsaved"));
    select(QStringLiteral("B"));
    EXPECT_EQ(dialog->ItemKey(), QStringLiteral("B"));
    EXPECT_EQ(line(4)->text(), QStringLiteral("Caption B"));
    EXPECT_EQ(dialog->resourceList()->currentText(), QStringLiteral("Bay 2"));
    EXPECT_FALSE(dialog->Changed());

    store.ItemSelected(store.Item(QStringLiteral("A")), dialog->ID());
    EXPECT_EQ(dialog->ItemKey(), QStringLiteral("B"));

    const auto b = chart.GanttItems()->Item(QStringLiteral("B"));
    b->setCaption(QStringLiteral("Moved elsewhere"));
    store.UpdateItem(b, QStringLiteral("{OTHER}"));
    EXPECT_EQ(line(4)->text(), QStringLiteral("Moved elsewhere"));

    chart.Rows()->Item(QStringLiteral("R2"))->setCaption(QStringLiteral("Lift"));
    store.RowsChanged();
    EXPECT_EQ(dialog->resourceList()->itemText(1), QStringLiteral("Lift"));

    ASSERT_TRUE(store.Delete(b, QStringLiteral("{OTHER}")));
    EXPECT_TRUE(dialog->ItemKey().isEmpty());
    EXPECT_TRUE(line(4)->text().isEmpty());
    EXPECT_FALSE(dialog->button("cmdDelete")->isEnabled());

    dialog->close();
    select(QStringLiteral("A"));
    EXPECT_TRUE(dialog->ItemKey().isEmpty());
    EXPECT_FALSE(ini.ReadProfileString(QStringLiteral("ScreenLayout"), QStringLiteral("DateItem"), {}).isEmpty());
}

// A selection made in another window (the chart's arrow keys among them) is shown and the
// dialog comes to the front, but the keyboard stays where the user works: the next arrow key
// must move the selection again, not step a date in the dialog.
TEST_F(DateItemTest, ASelectionElsewhereLeavesTheKeyboardThere)
{
    appointment(QStringLiteral("A"), day(2024, 3, 4) + 8 * Hour, day(2024, 3, 4) + 9 * Hour);
    open();
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));

    select(QStringLiteral("A"));
    QTest::qWait(50);
    EXPECT_EQ(dialog->ItemKey(), QStringLiteral("A"));
    EXPECT_EQ(QApplication::activeWindow(), &elsewhere);
}

// Delete asks through the store and removes the shown appointment with the dialog's ID.
TEST_F(DateItemTest, DeleteRemovesTheShownAppointment)
{
    appointment(QStringLiteral("A"), day(2024, 3, 4) + 8 * Hour, day(2024, 3, 4) + 9 * Hour);
    LoggingListener listener(QStringLiteral("L"), log);
    store.AddMessenger(listener);
    open();
    select(QStringLiteral("A"));
    answer({QMessageBox::Yes});
    click("cmdDelete");
    EXPECT_EQ(chart.GanttItems()->Count(), 0);
    EXPECT_TRUE(log.contains("L ItemDeleteAfter A " + dialog->ID()));
    EXPECT_TRUE(dialog->ItemKey().isEmpty());
    store.RemoveMessenger(listener);
}

// A description with line breaks comes back unchanged after storing, saving and reloading; a
// stored text with carriage returns is kept as it is while its field is left alone.
TEST_F(DateItemTest, MultiLineDescriptionSurvivesSaveAndReload)
{
    open(1);
    setFields(QStringLiteral("04/03/2024"), QStringLiteral("08:00"), QStringLiteral("04/03/2024"),
              QStringLiteral("09:00"));
    dialog->textField()->setFocus();
    QTest::keyClicks(dialog->textField(), QStringLiteral("First line"));
    QTest::keyClick(dialog->textField(), Qt::Key_Return);
    QTest::keyClicks(dialog->textField(), QStringLiteral("Second line"));
    EXPECT_FALSE(dialog->button("cmdOK")->isDefault()); // Enter makes a new line here
    click("cmdOK");
    ASSERT_EQ(chart.GanttItems()->Count(), 1);
    EXPECT_TRUE(dialog->button("cmdOK")->isDefault());
    const QString key = dialog->ItemKey();
    const QString stored = QStringLiteral("First line\nSecond line");
    EXPECT_EQ(chart.GanttItems()->Item(key)->Text(), stored);

    const QString file = dir.filePath(QStringLiteral("lines.rcd"));
    chart.WriteXML(file);
    TavoraChartCtl reloaded;
    ASSERT_TRUE(reloaded.ReadXML(file));
    EXPECT_EQ(reloaded.GanttItems()->Item(key)->Text(), stored);

    const auto item = chart.GanttItems()->Item(key);
    item->setText(QStringLiteral("a\r\nb"));
    dialog->InitItem();
    select(key);
    type(line(4), QStringLiteral("Caption only"));
    click("cmdOK");
    EXPECT_EQ(item->Text(), QStringLiteral("a\r\nb"));
    EXPECT_EQ(item->Caption(), QStringLiteral("Caption only"));
}

// New stores first (asking unless changes are saved automatically), then starts an empty entry.
TEST_F(DateItemTest, NewStoresThenStartsAnEmptyEntry)
{
    appointment(QStringLiteral("A"), day(2024, 3, 4) + 8 * Hour, day(2024, 3, 4) + 9 * Hour);
    options.setSaveAuto(false);
    open();
    select(QStringLiteral("A"));
    line(4)->setText(QStringLiteral("First"));
    answer({QMessageBox::Cancel});
    click("cmdNew");
    EXPECT_EQ(dialog->ItemKey(), QStringLiteral("A"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Save changes?")});

    dialogRecorder().reset();
    options.setSaveAuto(true);
    click("cmdNew");
    EXPECT_TRUE(dialogRecorder().messages.empty());
    EXPECT_EQ(chart.GanttItems()->Item(QStringLiteral("A"))->Caption(), QStringLiteral("First"));
    EXPECT_TRUE(dialog->ItemKey().isEmpty());
    EXPECT_TRUE(line(4)->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), dialog->resourceList());
}

// Define Tasks stores, closes the dialog and opens the task editor; Cancel keeps both as they are.
TEST_F(DateItemTest, DefineTasksClosesTheDialogFirst)
{
    open();
    line(4)->setText(QStringLiteral("typed"));
    answer({QMessageBox::Cancel});
    click("cmdDefineTasks");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(taskEditorOpened, 0);

    answer({QMessageBox::No});
    click("cmdDefineTasks");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(taskEditorOpened, 1);
}

// StartDate presets the start and the resource; presets are no change of the user's.
TEST_F(DateItemTest, StartDatePresetsANewAppointment)
{
    open();
    dialog->StartDate(day(2024, 3, 4) + 14.5 * Hour, QStringLiteral("r2"));
    EXPECT_EQ(line(0)->text(), QStringLiteral("04/03/2024"));
    EXPECT_EQ(line(1)->text(), QStringLiteral("14:30"));
    EXPECT_EQ(dialog->resourceList()->currentText(), QStringLiteral("Bay 2"));
    EXPECT_FALSE(dialog->Changed());

    dialog->InitItem();
    dialog->StartDate(day(2024, 3, 5), QString());
    EXPECT_EQ(line(0)->text(), QStringLiteral("05/03/2024"));
    EXPECT_TRUE(line(1)->text().isEmpty());
    EXPECT_EQ(dialog->resourceList()->currentText(), QStringLiteral("Bay 2")); // left as it was
}

// Ctrl+K in a date field opens the picker at its date; Enter takes the day and goes on to the
// time.
TEST_F(DateItemTest, DatePickerTakesADayAndMovesToTheTime)
{
    open();
    line(2)->setText(QStringLiteral("04/03/2024"));
    line(2)->setFocus();
    QTest::keyClick(line(2), Qt::Key_K, Qt::ControlModifier);
    QCalendarWidget *calendar = OpenDatePicker(line(2));
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 4));
    calendar->setSelectedDate(QDate(2024, 3, 8));
    emit calendar->activated(QDate(2024, 3, 8));
    EXPECT_EQ(line(2)->text(), QStringLiteral("08/03/2024"));
    EXPECT_EQ(QApplication::focusWidget(), line(3));
    EXPECT_TRUE(dialog->Changed());
}

// The picture search starts at the current path with the picture filter; the preview shows a
// picture and nothing for a missing file or a file that is no picture.
TEST_F(DateItemTest, PictureSearchAndPreview)
{
    const QString picture = dir.filePath(QStringLiteral("car.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    const QString text = dir.filePath(QStringLiteral("order.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();

    open();
    dialog->lineField(frmDateItem::PictureField)->setText(text);
    dialogRecorder().fileAnswers.push_back(picture);
    QTest::mouseClick(dialog->findChild<QToolButton *>(QStringLiteral("cmdPicture")), Qt::LeftButton);
    ASSERT_EQ(dialogRecorder().fileDialogs.size(), 1u);
    EXPECT_EQ(dialogRecorder().fileDialogs[0].title, QStringLiteral("Choose picture or document"));
    EXPECT_EQ(dialogRecorder().fileDialogs[0].folder, dir.path());
    EXPECT_TRUE(dialogRecorder().fileDialogs[0].filter.contains(QStringLiteral("*.gif")));
    EXPECT_EQ(dialog->lineField(frmDateItem::PictureField)->text(), picture);
    EXPECT_TRUE(dialog->preview()->hasPicture());

    for (const QString &nothing : {text, dir.filePath(QStringLiteral("missing.jpg")), QString()}) {
        dialog->lineField(frmDateItem::PictureField)->setText(nothing);
        EXPECT_FALSE(dialog->preview()->hasPicture()) << nothing.toStdString();
    }
}

// The vehicle field and its search show only with a companion interface; the search fills the
// vehicle, the caption and the text from the companion's answer.
TEST_F(DateItemTest, VehicleSearchFillsTheAppointment)
{
    open();
    EXPECT_TRUE(dialog->lineField(frmDateItem::VehicleField)->isHidden());

    options.setInterfaceAdr(1);
    QStringList searches;
    setCustomerLookupFactory([&] { return std::make_unique<FakeLookup>(searches); });
    open();
    EXPECT_FALSE(dialog->lineField(frmDateItem::VehicleField)->isHidden());
    dialog->lineField(frmDateItem::VehicleField)->setText(QStringLiteral("WVW"));
    dialog->SearchVehicle();
    setCustomerLookupFactory({});
    EXPECT_EQ(searches, QStringList{QStringLiteral("WVW")});
    EXPECT_EQ(dialog->lineField(frmDateItem::VehicleField)->text(), QStringLiteral("WVW123"));
    EXPECT_EQ(line(4)->text(), QStringLiteral("Miller, Anna"));
    EXPECT_EQ(dialog->textField()->toPlainText(), QStringLiteral("Main Street 4\nSpringfield"));
}

// The fixed texts of the window.
TEST_F(DateItemTest, CaptionsAndToolTips)
{
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Appointment Details"));
    EXPECT_EQ(dialog->styleList()->toolTip(), QStringLiteral("Select a style für this appointment"));
    EXPECT_EQ(dialog->resourceList()->toolTip(), QStringLiteral("Select the resource for this appointment"));
    EXPECT_EQ(dialog->button("cmdDefineTasks")->toolTip(), QStringLiteral("Creat new tasks"));
    EXPECT_EQ(dialog->button("cmdSeries")->text(), QStringLiteral("Ser&ies"));
    EXPECT_EQ(dialog->taskList()->count(), 2);
    // Appointment styles only, each with its colour.
    QStringList styles;
    for (int i = 0; i < dialog->styleList()->count(); ++i) {
        styles << dialog->styleList()->itemText(i);
        EXPECT_FALSE(dialog->styleList()->itemIcon(i).isNull());
    }
    EXPECT_EQ(styles, (QStringList{"Appointment", "Fixed-Appointment", "Break"}));
}

// Series from the dialog: the shown appointment is stored, the series generated from it, and
// the dialog shows it again afterwards; deleting a member with Yes takes the later ones too.
TEST_F(DateItemTest, SeriesThroughTheDialog)
{
    appointment(QStringLiteral("M"), day(2024, 3, 4) + 8 * Hour, day(2024, 3, 4) + 9 * Hour);
    open();
    select(QStringLiteral("M"));
    line(4)->setText(QStringLiteral("Service"));
    QTimer::singleShot(0, dialog.get(), [this] {
        auto *series = dialog->findChild<frmSeries *>();
        ASSERT_NE(series, nullptr);
        EXPECT_EQ(series->ItemID(), QStringLiteral("M"));
        series->typeList()->setCurrentText(QStringLiteral("Daily"));
        series->countField()->setText(QStringLiteral("3"));
        QTest::keyClick(series, Qt::Key_Return);
    });
    click("cmdSeries");

    const auto master = chart.GanttItems()->Item(QStringLiteral("M"));
    EXPECT_EQ(master->Caption(), QStringLiteral("Service")); // stored before generating
    ASSERT_FALSE(master->SeriesID().isEmpty());
    EXPECT_EQ(chart.GanttItems()->Count(), 4);
    EXPECT_EQ(dialog->ItemKey(), QStringLiteral("M"));
    EXPECT_EQ(line(4)->text(), QStringLiteral("Service"));
    EXPECT_TRUE(dialog->seriesBox()->isChecked());

    // The second member, deleted with Yes to both questions, takes the two after it along.
    long second = 0;
    for (long p = 1; p <= chart.GanttItems()->Count(); ++p)
        if (chart.GanttItems()->mp_oAt(p)->StartDate() == day(2024, 3, 5) + 8 * Hour)
            second = p;
    ASSERT_GT(second, 0);
    select(chart.GanttItems()->mp_oAt(second)->Key());
    answer({QMessageBox::Yes, QMessageBox::Yes});
    click("cmdDelete");
    EXPECT_EQ(chart.GanttItems()->Count(), 1);
    EXPECT_EQ(chart.GanttItems()->mp_oAt(1)->Key(), QStringLiteral("M"));
}

// One dialog at a time: a second request shows the same one; once closed, the next is new.
TEST_F(DateItemTest, OneDialogAtATime)
{
    QWidget owner;
    clsDateItemWindow window(DateItemHost{chart, store, options, ini, [] { return true; },
                                          [] { return 1L; }, {}},
                             &owner);
    frmDateItem &first = window.ShowNew(day(2024, 3, 4) + 9 * Hour, QStringLiteral("R2"));
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first.lineField(1)->text(), QStringLiteral("09:00"));
    EXPECT_EQ(first.resourceList()->currentText(), QStringLiteral("Bay 2"));
    EXPECT_EQ(&window.Show(), &first);
    EXPECT_EQ(first.lineField(1)->text(), QStringLiteral("09:00")); // shown as it stands

    const QString firstId = first.ID();
    ASSERT_TRUE(first.close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.Current(), nullptr);
    frmDateItem &second = window.Show();
    EXPECT_NE(second.ID(), firstId);
    EXPECT_EQ(second.resourceList()->currentText(), QStringLiteral("Bay 1")); // the current row
}
