#include "document_fixture.h"
#include "model/rows.h"
#include "app/date_item_windows.h"
#include "store/items.h"

#include <QComboBox>
#include <QLineEdit>

#include <QSignalSpy>
#include <QTest>

using namespace korvane::test;

namespace {

// A loaded timetable with one resource "Bay 1" (key "K1") shown from 08:00.
class AddItemTest : public DocumentTest
{
protected:
    void loadPlan()
    {
        const QString plan = path(QStringLiteral("plan.rcd"));
        writeTimetable(plan);
        load(plan);
        window->resize(1200, 700);
        window->show();
        chart().PositionTimeLine(dt(Morning.addSecs(-2 * 3600)));
        chart().Redraw();
    }

    [[nodiscard]] static QString text(const QList<QVariant> &request, int argument)
    {
        return request.at(argument).toString();
    }

    // The pointer comes to the place, clicks and double clicks there, as a user's hand does.
    void doubleClick(QPoint at)
    {
        QTest::mouseMove(&chart(), at);
        QTest::mousePress(&chart(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(&chart(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(&chart(), Qt::LeftButton, Qt::NoModifier, at);
    }
};

} // namespace

// Without any resource no dialog is asked for, and the user is told to add one; New Appointment
// checks that before it asks for edit mode.
TEST_F(AddItemTest, NeedsAResource)
{
    QSignalSpy requests(window.get(), &frmMain::appointmentDialogRequested);
    ASSERT_TRUE(multiUser->TransactionBeginn());
    window->AddItem(dt(Morning), QString());
    window->NewAppointmentCommand();
    EXPECT_EQ(requests.count(), 0);
    ASSERT_EQ(recorder().messages.size(), 2u);
    EXPECT_EQ(recorder().messages[0].text, QStringLiteral("Pleas add at least on resource!"));
    EXPECT_EQ(recorder().messages[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(window->Dirty());
}

// AddItem asks for the dialog of a new appointment at its moment and resource; New Appointment
// does so for the active date in edit mode only.
TEST_F(AddItemTest, AsksForTheDialogOfANewAppointment)
{
    loadPlan();
    QSignalSpy requests(window.get(), &frmMain::appointmentDialogRequested);
    window->AddItem(dt(Morning), QStringLiteral("K1"));
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests[0][0].toLongLong(), -1);
    EXPECT_DOUBLE_EQ(requests[0][1].toDouble(), dt(Morning));
    EXPECT_EQ(text(requests[0], 2), QStringLiteral("K1"));

    window->NewAppointmentCommand(); // view mode
    EXPECT_EQ(requests.count(), 1);

    ASSERT_TRUE(multiUser->TransactionBeginn());
    window->NewAppointmentCommand();
    ASSERT_EQ(requests.count(), 2);
    EXPECT_DOUBLE_EQ(requests[1][1].toDouble(), window->ActDate());
    EXPECT_TRUE(text(requests[1], 2).isEmpty());
    EXPECT_TRUE(recorder().messages.empty());
}

// A double click on empty chart space asks for a new appointment there, on the row under it.
TEST_F(AddItemTest, DoubleClickOnEmptySpace)
{
    loadPlan();
    QSignalSpy requests(window.get(), &frmMain::appointmentDialogRequested);
    const auto row = chart().Rows()->mp_oAt(1);
    const QPoint at(int(chart().mp_lGetXCoordinateFromDate(dt(Morning.addSecs(3 * 3600)))),
                    int((row->Top() + row->Bottom()) / 2));
    doubleClick(at);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests[0][0].toLongLong(), -1);
    EXPECT_NEAR(requests[0][1].toDouble(), dt(Morning.addSecs(3 * 3600)), 1.0 / 24);
    EXPECT_EQ(text(requests[0], 2), QStringLiteral("K1"));
}

// Below the last row there is no resource: a double click there opens the dialog of a new
// appointment at that moment, with no resource named, and the chart keeps no item.
TEST_F(AddItemTest, DoubleClickBelowTheLastRow)
{
    loadPlan();
    window->Activate();
    auto *windows = new clsDateItemWindows(*window);
    QSignalSpy requests(window.get(), &frmMain::appointmentDialogRequested);
    const long items = chart().GanttItems()->Count();
    const auto last = chart().Rows()->mp_oAt(chart().Rows()->Count());
    const QPoint at(int(chart().mp_lGetXCoordinateFromDate(dt(Morning.addSecs(3 * 3600)))),
                    int(last->Bottom()) + 40);
    ASSERT_LT(at.y(), chart().height() - 40);
    doubleClick(at);

    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests[0][0].toLongLong(), -1);
    EXPECT_NEAR(requests[0][1].toDouble(), dt(Morning.addSecs(3 * 3600)), 1.0 / 24);
    EXPECT_TRUE(text(requests[0], 2).isEmpty());
    frmDateItem *dialog = windows->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->ItemKey().isEmpty());
    EXPECT_FALSE(dialog->lineField(0)->text().isEmpty());
    EXPECT_EQ(chart().GanttItems()->Count(), items);
    EXPECT_TRUE(recorder().messages.empty());

    // Left of the time area, below the rows, there is no moment: nothing opens.
    doubleClick({5, at.y()});
    EXPECT_EQ(requests.count(), 1);
}

// The program's wiring: a double click on empty space opens the dialog for a new appointment
// there; a double click on an appointment, and Appointments Details, show that appointment; the
// dialog stays one and goes with the window.
TEST_F(AddItemTest, DoubleClicksOpenTheAppointmentDialog)
{
    loadPlan();
    window->Activate();
    auto *windows = new clsDateItemWindows(*window);
    const auto row = chart().Rows()->mp_oAt(1);
    const int y = int((row->Top() + row->Bottom()) / 2);
    const auto x = [&](int hours) {
        return int(chart().mp_lGetXCoordinateFromDate(dt(Morning.addSecs(hours * 3600))));
    };

    doubleClick({x(3), y});
    frmDateItem *dialog = windows->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->ItemKey().isEmpty());
    EXPECT_EQ(dialog->resourceList()->currentText(), QStringLiteral("Bay 1"));
    EXPECT_FALSE(dialog->lineField(0)->text().isEmpty());

    chart().GanttItems()->Add(QStringLiteral("Oil change"), QStringLiteral("K1"),
                              dt(Morning.addSecs(5 * 3600)), dt(Morning.addSecs(6 * 3600)),
                              QStringLiteral("oil"), QStringLiteral("Appointment"));
    window->Items().ReadItems();
    chart().Redraw();
    doubleClick({(x(5) + x(6)) / 2, y});
    EXPECT_EQ(windows->dialog(), dialog);
    EXPECT_EQ(dialog->ItemKey(), QStringLiteral("oil"));
    EXPECT_EQ(dialog->lineField(4)->text(), QStringLiteral("Oil change"));

    dialog->InitItem();
    windows->ShowDetails();
    EXPECT_EQ(dialog->ItemKey(), QStringLiteral("oil"));

    emit window->unloading();
    EXPECT_EQ(windows->dialog(), nullptr);
}
