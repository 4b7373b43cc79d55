/*
 * Tests a panel that shows one chart appointment in editable fields and writes accepted changes
 * back to the appointment and to the item store. The fixture builds the chart, the options, the
 * store and the panel, adds appointments A and B, reads them into the store and attaches a
 * listener, so each test can check the chart, the store's table and the store's change notices
 * together. The panel gets three callbacks: two answer with editMode, one of them also counting
 * its calls, and the third gives the window ID used as origin. The tests cover display, good and
 * refused saves, view mode, the Enter key, long texts and customer lookup.
 */
#include "common/customer_lookup.h"
#include "common/date_text.h"
#include "config/general_options.h"
#include "config/ini_file.h"
#include "control/tavora_chart_ctl.h"
#include "document/detail_panel.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"
#include "store/items.h"
#include "support/dialog_recorder.h"
#include "timescale/date_time.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using korvane::test::dialogRecorder;

namespace {

// The origin the panel reports with each change; a good save must produce "ItemChanged A" followed
// by this ID.
constexpr char Origin[] = "{PANEL-WINDOW}";

// Hears the store and writes "Member item origin".
class Listener final : public iMessenger
{
public:
    // Only changes are logged; the other notices are ignored, so an empty log means no save
    // reached the store.
    QStringList log;
    [[nodiscard]] QString ID() const override { return QStringLiteral("{LISTENER}"); }
    void ItemAdded(const QString &, const QString &) override {}
    void ItemChanged(const QString &item, const QString &origin) override
    {
        log << QStringLiteral("ItemChanged ") + item + QLatin1Char(' ') + origin;
    }
    void ItemDeleteBefore(const QString &, bool &, const QString &) override {}
    void ItemDeleteAfter(const QString &, const QString &) override {}
    void ItemsChanged() override {}
    void ItemSelected(const QString &, const QString &) override {}
    void RowsChanged() override {}
    void RowStylesChanged() override {}
    void ItemStylesChanged() override {}
};

// Records each call in calls, which must point to a list before Choose or ShowVehicle runs.
class FakeLookup final : public iCustomerLookup
{
public:
    QStringList *calls = nullptr;
    void Choose(const QString &search, QString &result, QString &vin) override
    {
        *calls << QStringLiteral("Choose ") + search;
        // CRLF lines with an empty line and a line of spaces; CustomerData expects the first line
        // as caption and the rest, without the blank lines, as text.
        result = QStringLiteral("Miller, Anna\r\n\r\nMain Street 4\r\n  \r\nSpringfield");
        vin = QStringLiteral("WVW123");
    }
    void ShowVehicle(const QString &vin) override { *calls << QStringLiteral("ShowVehicle ") + vin; }
};

class DetailPanelTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so dir precedes ini (whose file lives in it) and
    // panel, declared last, finds chart and store ready.
    DetailPanelTest()
        : ini(dir.filePath(QStringLiteral("VIREVI.INI"))), options(ini), store(chart, options),
          panel(chart, store,
                {[this] { return editMode; },
                 [this] {
                     ++dirtyCalls;
                     return editMode;
                 },
                 [] { return QString::fromLatin1(Origin); }})
    {
        // German locale: dates show as 04.03.2024 and the collision message names the month
        // "März".
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        chart.setErrorReports(RE_RAISEEVENT);
        chart.Rows()->Add(QStringLiteral("R1"), QStringLiteral("Bay 1"));
        // Two appointment styles; RowStyle has row usage, so the style list counts 2.
        for (const char *key : {"Normal", "Fixed"}) {
            chart.Styles()->Add(QLatin1String(key));
            chart.Styles()->Item(QLatin1String(key))->setUsage(STU_GantItem);
        }
        // Saving with this style makes the appointment unmovable (MT_MOVEMENTDISABLED).
        chart.Styles()->Item(QStringLiteral("Fixed"))->setFixed(true);
        chart.Styles()->Add(QStringLiteral("RowStyle"));
        chart.Styles()->Item(QStringLiteral("RowStyle"))->setUsage(STU_Row);
        // Day fractions: +0.25 is 06:00 and +0.5 is 12:00. B has the same hours one day later, so
        // a save ending 05.03 07:00 overlaps it.
        addAppointment(QStringLiteral("A"), day(2024, 3, 4) + 0.25, day(2024, 3, 4) + 0.5);
        addAppointment(QStringLiteral("B"), day(2024, 3, 5) + 0.25, day(2024, 3, 5) + 0.5);
        // The store reads the chart's appointments before the listener is attached, so each test's
        // log starts empty.
        store.ReadItems();
        store.AddMessenger(listener);
        panel.RefillStyles();
        panel.show();
        // An active window lets focus changes and simulated keys reach the panel's fields.
        QApplication::setActiveWindow(&panel);
    }
    // Undoes global state (messenger, lookup factory, default locale) so later tests start clean.
    ~DetailPanelTest() override
    {
        store.RemoveMessenger(listener);
        setCustomerLookupFactory({});
        QLocale::setDefault(QLocale::c());
    }

    static DateTime day(int year, int month, int d)
    {
        return static_cast<DateTime>(dayNumberFromCivil(year, month, d));
    }
    void addAppointment(const QString &key, DateTime start, DateTime end)
    {
        chart.GanttItems()->Add(QStringLiteral("Caption ") + key, QStringLiteral("R1"), start, end,
                                key, QStringLiteral("Normal"));
    }
    std::shared_ptr<clsGanttItem> item(const QString &key)
    {
        return chart.GanttItems()->Item(key);
    }
    // Field indexes 0 to 3 are start date, start time, end date and end time.
    void setFields(const QString &startDate, const QString &startTime, const QString &endDate,
                   const QString &endTime)
    {
        panel.dateTimeField(0)->setText(startDate);
        panel.dateTimeField(1)->setText(startTime);
        panel.dateTimeField(2)->setText(endDate);
        panel.dateTimeField(3)->setText(endTime);
    }
    // An empty string when no message was recorded.
    [[nodiscard]] static QString lastMessage()
    {
        const auto &messages = dialogRecorder().messages;
        return messages.empty() ? QString() : messages.back().text;
    }

    QTemporaryDir dir;
    clsIniFile ini;
    clsGeneralOptions options;
    TavoraChartCtl chart;
    clsItems store;
    Listener listener;
    // The callbacks read this on each call, so a test can switch modes between ShowDetail calls.
    bool editMode = true;
    int dirtyCalls = 0;
    DetailPanel panel;
};

// The fields show the appointment in the short forms; the mode decides what may be changed.
TEST_F(DetailPanelTest, ShowsTheAppointment)
{
    item(QStringLiteral("A"))->setSeriesID(QStringLiteral("{S}"));
    // The tag carries a $TASKTX value in the add-on data form; the tasks field must show it as
    // "oil".
    item(QStringLiteral("A"))->setTag(QString(QChar(0xFF)) + "$TASKTX" + QChar(0xFE) + "oil");
    // Index 1 is A and 2 is B, in the order they were added; -1 hides the panel and clears the
    // current item.
    panel.ShowDetail(1);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.dateTimeField(0)->text(), QStringLiteral("04.03.2024"));
    EXPECT_EQ(panel.dateTimeField(1)->text(), QStringLiteral("06:00"));
    EXPECT_EQ(panel.dateTimeField(3)->text(), QStringLiteral("12:00"));
    EXPECT_EQ(panel.captionField()->text(), QStringLiteral("Caption A"));
    EXPECT_EQ(panel.tasksField()->toPlainText(), QStringLiteral("oil"));
    EXPECT_FALSE(panel.seriesMark()->isHidden());
    EXPECT_EQ(panel.styleList()->count(), 2); // appointment styles only
    EXPECT_EQ(panel.styleList()->currentText(), QStringLiteral("Normal"));
    EXPECT_FALSE(panel.dateTimeField(0)->isReadOnly());
    EXPECT_TRUE(panel.saveButton()->isEnabled());

    editMode = false;
    // B has no series ID, so the series mark is hidden as well.
    panel.ShowDetail(2);
    EXPECT_TRUE(panel.seriesMark()->isHidden());
    EXPECT_TRUE(panel.dateTimeField(0)->isReadOnly());
    EXPECT_TRUE(panel.textField()->isReadOnly());
    EXPECT_FALSE(panel.styleList()->isEnabled());
    EXPECT_FALSE(panel.saveButton()->isEnabled());

    panel.ShowDetail(-1);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.CurrentItem(), nullptr);
}

// A good save writes every field into the appointment and tells the store with the window's ID.
TEST_F(DetailPanelTest, SaveUpdatesItemAndStore)
{
    panel.ShowDetail(1);
    std::vector<OldItemRecord> saved;
    // The signal carries the appointment as it was before the save, hence the old caption and
    // start below.
    QObject::connect(&panel, &DetailPanel::itemSaved,
                     [&](const OldItemRecord &before, const auto &) { saved.push_back(before); });
    // Short forms: "060324" reads as 06.03.2024, "7" as 07:00 and "9.5" as 09:30, which is 9.5/24
    // of a day.
    setFields(QStringLiteral("060324"), QStringLiteral("7"), QStringLiteral("06.03.2024"),
              QStringLiteral("9.5"));
    panel.captionField()->setText(QStringLiteral("Brakes"));
    panel.styleList()->setCurrentIndex(panel.styleList()->findText(QStringLiteral("Fixed")));
    panel.tasksField()->setPlainText(QStringLiteral("pads"));

    ASSERT_TRUE(panel.SaveChanges());
    const auto a = item(QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(a->StartDate(), day(2024, 3, 6) + 7.0 / 24);
    EXPECT_DOUBLE_EQ(a->EndDate(), day(2024, 3, 6) + 9.5 / 24);
    EXPECT_EQ(a->Caption(), QStringLiteral("Brakes"));
    EXPECT_EQ(a->StyleIndex(), QStringLiteral("Fixed"));
    EXPECT_EQ(a->AllowedMovement(), MT_MOVEMENTDISABLED);
    EXPECT_EQ(clsAddOnData(a->Tag()).Value(QStringLiteral("$TASKTX")), QStringLiteral("pads"));
    EXPECT_EQ(listener.log, QStringList{QStringLiteral("ItemChanged A ") + Origin});
    const long row = store.GetItemIndex(QStringLiteral("A"));
    EXPECT_EQ(store.XArray().Value(row, clsItemTable::ColCaption).toString(), QStringLiteral("Brakes"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].caption, QStringLiteral("Caption A"));
    EXPECT_DOUBLE_EQ(saved[0].startDate, day(2024, 3, 4) + 0.25);
    // One good save asks the counting callback exactly once.
    EXPECT_EQ(dirtyCalls, 1);
}

// Every refused save leaves the appointment and the store as they were.
TEST_F(DetailPanelTest, RefusedSavesChangeNothing)
{
    struct Case {
        const char *endTime;
        const char *endDate;
        const char *message;
        // The second line of the message: the appointment collided with.
        const char *collision;
    };
    const Case cases[] = {
        {"", "04.03.2024", "Enter start and finish", ""},
        {"05:00", "04.03.2024", "'Finish' must not be before 'Start'", ""},
        {"07:00", "05.03.2024", // runs into appointment B
         "There is a conflict wiht an existing appointment. Cannot update!",
         "Caption B, 05-März-24 06:00 - 12:00"},
    };
    for (const auto &c : cases) {
        // Reset per case so lastMessage belongs to this case only.
        dialogRecorder().reset();
        panel.ShowDetail(1);
        setFields(QStringLiteral("04.03.2024"), QStringLiteral("06:00"),
                  QString::fromLatin1(c.endDate), QString::fromLatin1(c.endTime));
        panel.captionField()->setText(QStringLiteral("changed"));
        EXPECT_FALSE(panel.SaveChanges()) << c.message;
        // A collision message holds the reason and, on a second line, the appointment hit.
        const QString expected = *c.collision
                                     ? QString::fromUtf8(c.message) + QLatin1Char('\n')
                                           + QString::fromUtf8(c.collision)
                                     : QString::fromUtf8(c.message);
        EXPECT_EQ(lastMessage(), expected);
        EXPECT_EQ(dialogRecorder().messages.back().icon, QMessageBox::Critical);
        EXPECT_DOUBLE_EQ(item(QStringLiteral("A"))->EndDate(), day(2024, 3, 4) + 0.5);
        EXPECT_EQ(item(QStringLiteral("A"))->Caption(), QStringLiteral("Caption A"));
    }
    // No refused case may notify the store.
    EXPECT_TRUE(listener.log.isEmpty());
}

// In view mode Enter and the save button change nothing, and nothing is asked.
TEST_F(DetailPanelTest, ViewModeSavesNothing)
{
    editMode = false;
    panel.ShowDetail(1);
    panel.captionField()->setFocus();
    panel.captionField()->setText(QStringLiteral("changed"));
    // Return in view mode must neither save nor open a dialog.
    QTest::keyClick(panel.captionField(), Qt::Key_Return);
    EXPECT_FALSE(panel.SaveChanges());
    EXPECT_EQ(item(QStringLiteral("A"))->Caption(), QStringLiteral("Caption A"));
    EXPECT_TRUE(listener.log.isEmpty());
    EXPECT_TRUE(dialogRecorder().messages.empty());
}

// Enter outside the multi-line fields saves; inside them it starts a new line. The 255-character
// limit stops typing but a longer stored text is shown whole and saved unchanged.
TEST_F(DetailPanelTest, EnterAndLongTexts)
{
    // 400 characters plus a second line, well past the 255-character typing limit.
    const QString longText = QString(400, QLatin1Char('x')) + QStringLiteral("\r\nend");
    item(QStringLiteral("A"))->setText(longText);
    panel.ShowDetail(1);
    const QString shown = panel.textField()->toPlainText();
    EXPECT_TRUE(shown.startsWith(QString(400, QLatin1Char('x'))) && shown.endsWith("end"));

    panel.textField()->setFocus();
    // With a multi-line field focused there is no default button, so Return inserts a line break.
    EXPECT_EQ(panel.defaultButton(), nullptr);
    QCoreApplication::processEvents(); // the focus selects the whole text; typing would replace it
    panel.textField()->moveCursor(QTextCursor::End);
    // The text is already over the limit, so the typed character is refused and the text stays as
    // shown.
    QTest::keyClick(panel.textField(), Qt::Key_A);
    EXPECT_EQ(panel.textField()->toPlainText(), shown);

    panel.tasksField()->setFocus();
    QTest::keyClicks(panel.tasksField(), QStringLiteral("a"));
    QTest::keyClick(panel.tasksField(), Qt::Key_Return);
    QTest::keyClicks(panel.tasksField(), QStringLiteral("b"));
    EXPECT_EQ(panel.tasksField()->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_TRUE(listener.log.isEmpty());

    panel.captionField()->setFocus();
    // In the caption field the save button is the default, so Return saves once.
    EXPECT_EQ(panel.defaultButton(), panel.saveButton());
    QTest::keyClicks(panel.captionField(), QStringLiteral("!"));
    QTest::keyClick(panel.captionField(), Qt::Key_Return);
    EXPECT_EQ(listener.log.size(), 1);
    // The long text, never edited, is saved back exactly as stored.
    EXPECT_EQ(item(QStringLiteral("A"))->Text(), longText);
    EXPECT_EQ(clsAddOnData(item(QStringLiteral("A"))->Tag()).Value(QStringLiteral("$TASKTX")),
              QStringLiteral("a\nb"));
}

// The companion program's data fills caption and text; the appointment changes on saving only.
TEST_F(DetailPanelTest, CustomerData)
{
    QStringList calls;
    // Each lookup is a fresh FakeLookup logging into calls.
    setCustomerLookupFactory([&calls] {
        auto lookup = std::make_unique<FakeLookup>();
        lookup->calls = &calls;
        return lookup;
    });
    panel.setCustomerButtonsVisible(true);
    panel.ShowDetail(1);
    // The vehicle button stays disabled until a lookup has given a VIN.
    EXPECT_FALSE(panel.vehicleButton()->isEnabled());
    panel.captionField()->setFocus();
    // With the customer buttons shown, Return in the caption runs the lookup with the caption as
    // the search text.
    EXPECT_EQ(panel.defaultButton(), panel.customerButton());
    QTest::keyClick(panel.captionField(), Qt::Key_Return);
    EXPECT_EQ(panel.captionField()->text(), QStringLiteral("Miller, Anna"));
    EXPECT_EQ(panel.textField()->toPlainText(), QStringLiteral("Main Street 4\nSpringfield"));
    EXPECT_TRUE(panel.vehicleButton()->isEnabled());
    // The lookup fills only the fields; the appointment keeps its caption until saved.
    EXPECT_EQ(item(QStringLiteral("A"))->Caption(), QStringLiteral("Caption A"));

    panel.vehicleButton()->click();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("Choose Caption A"),
                                  QStringLiteral("ShowVehicle WVW123")}));
    ASSERT_TRUE(panel.SaveChanges());
    // The VIN from the lookup is saved into the tag under $VIN.
    EXPECT_EQ(clsAddOnData(item(QStringLiteral("A"))->Tag()).Value(QStringLiteral("$VIN")),
              QStringLiteral("WVW123"));
}

} // namespace
