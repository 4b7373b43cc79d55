#include "config/dialogs/frm_clear_up.h"
#include "dialog_test_support.h"
#include "timescale/date_time.h"
#include "undo/undo_history.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace korvane::test;

namespace {

const DateTime March10 = DateTime(dayNumberFromCivil(2025, 3, 10));

class ClearUpTest : public ChartDialogTest
{
protected:
    ClearUpTest()
    {
        store.AddMessenger(listener);
        activate(dialog);
    }

    // An appointment of two hours that ends at `end`.
    void addEndingAt(const QString &key, DateTime end)
    {
        store.Add(addItem(key, "R1", end - Hours(2), end), {});
    }

    // Every key the chart and the store hold still finds its own item.
    void expectKeyLookupsHold()
    {
        for (long p = 1; p <= chart.GanttItems()->Count(); ++p) {
            const QString key = chart.GanttItems()->mp_oAt(p)->Key();
            auto found = chart.GanttItems()->Item(key);
            ASSERT_TRUE(found) << key.toStdString();
            EXPECT_EQ(found->Key(), key);
            EXPECT_EQ(found->Index(), p);
            EXPECT_GE(store.GetItemIndex(key), 0) << key.toStdString();
        }
        EXPECT_EQ(store.Count(), chart.GanttItems()->Count());
    }

    QPushButton *ok() { return child<QPushButton>(dialog, "cmdOK"); }

    LoggingListener listener{"L", log};
    frmClearUp dialog{chart, store};
};

} // namespace

// D = 10 March: an appointment ending that day at 23:00 goes, one ending at midnight after it
// stays; the listeners are asked and told with an empty origin.
TEST_F(ClearUpTest, DeletesWhatEndedByTheDay)
{
    addEndingAt("A", March10 + Hours(23));
    addEndingAt("B", March10 + 1);
    addEndingAt("C", March10 - 20);
    log.clear();
    dialogRecorder().answers.push_back(QMessageBox::Yes);
    typeInto(dialog.dateField(), "100325");
    click(ok());

    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    const auto &question = dialogRecorder().messages[0];
    EXPECT_EQ(question.text, "Delete all appointments upto 10/03/2025 ?");
    EXPECT_EQ(question.icon, QMessageBox::Question);
    EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question.defaultButton, QMessageBox::No);
    EXPECT_EQ(chartKeys(), "B");
    EXPECT_EQ(tableKeys(), "B");
    EXPECT_EQ(log, (QStringList{"L ItemDeleteBefore C", "L ItemDeleteAfter C", "L ItemDeleteBefore A",
                                "L ItemDeleteAfter A"}));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(chart.AutomaticRedraw());
    EXPECT_EQ(dialog.progressBar()->value(), 3);
    expectKeyLookupsHold();
}

// The clean-up run by hand is one undo step, however many it deleted; undo brings them all back
// and every key finds its item again.
TEST_F(ClearUpTest, ACleanUpByHandIsOneStep)
{
    clsUndoHistory history(chart, store);
    addEndingAt("A", March10 + Hours(23));
    addEndingAt("B", March10 + 1);
    addEndingAt("C", March10 - 20);
    dialogRecorder().answers.push_back(QMessageBox::Yes);
    typeInto(dialog.dateField(), "100325");
    click(ok());
    ASSERT_EQ(chartKeys(), "B");
    ASSERT_EQ(history.Stack().count(), 1);
    EXPECT_EQ(history.Stack().undoText(), "clean-up of old appointments");

    history.Stack().undo();
    EXPECT_EQ(chart.GanttItems()->Count(), 3);
    expectKeyLookupsHold();
}

TEST_F(ClearUpTest, NoDeletesNothingAndKeepsTheDialog)
{
    addEndingAt("A", March10 - 1);
    dialogRecorder().answers.push_back(QMessageBox::No);
    typeInto(dialog.dateField(), "100325");
    click(ok());
    EXPECT_EQ(chartKeys(), "A");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.statusLine()->text().isEmpty());
}

// An empty field asks for a date; a text that is no date is kept and refused with its reason.
TEST_F(ClearUpTest, NonDateAsksForADate)
{
    addEndingAt("A", March10 - 1);
    const struct {
        const char *typed;
        const char *message;
    } cases[] = {{"", "Please input a date!"}, {"99", "'99' is not a valid date!"}};
    for (const auto &c : cases) {
        dialogRecorder().reset();
        dialog.dateField()->clear();
        typeInto(dialog.dateField(), c.typed);
        click(ok());
        ASSERT_EQ(dialogRecorder().messages.size(), 1u) << c.typed;
        EXPECT_EQ(dialogRecorder().messages[0].text, c.message);
        EXPECT_EQ(dialogRecorder().messages[0].icon, QMessageBox::Critical);
        EXPECT_EQ(dialog.dateField()->text(), c.typed);
        EXPECT_EQ(chartKeys(), "A");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.dateField()->hasFocus());
    }
}

// Closing the dialog while it deletes stops the clean-up: what was deleted stays deleted, the
// rest stays, and the dialog closes once the walk has ended.
TEST_F(ClearUpTest, ClosingWhileBusyStops)
{
    for (int i = 1; i <= 40; ++i)
        addEndingAt(QStringLiteral("K%1").arg(i), March10 - i);
    int deleted = 0;
    listener.hook = [&](const QString &member) {
        if (member == "ItemDeleteAfter" && ++deleted == 5) {
            EXPECT_TRUE(dialog.Busy());
            dialog.close();
            EXPECT_TRUE(dialog.isVisible()) << "a busy dialog stays open";
        }
    };
    dialogRecorder().answers.push_back(QMessageBox::Yes);
    typeInto(dialog.dateField(), "100325");
    click(ok());

    EXPECT_FALSE(dialog.isVisible());
    // The stop is seen at the next appointment tested.
    EXPECT_EQ(chart.GanttItems()->Count(), 35);
    EXPECT_EQ(chart.GanttItems()->mp_oAt(35)->Key(), "K35");
    EXPECT_TRUE(chart.AutomaticRedraw());
    expectKeyLookupsHold();
}
