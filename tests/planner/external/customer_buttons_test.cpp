#include "fake_companion.h"

#include "app/companion_link.h"
#include "document/detail_panel.h"
#include "document_fixture.h"
#include "store/addon_data.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace korvane::test {
namespace {

const QString Companion = GolfCompanionScript(QStringLiteral(R"(
vehicle 9 #2019-03-01#
vehicle 10 #2025-11-30#
window ThunderRT6FormDC Quick menu
child ThunderRT6CommandButton Vehicles
activate Werkstattfahrzeuge
)"));

constexpr char Vin[] = "WVWZZZ1JZXW000001";

// The main window with the companion link installed over a scripted companion program.
class CustomerButtonsTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        InstallCompanionLookup(*window, companion.access());
    }

    QString loadPlan()
    {
        const QString plan = path(QStringLiteral("plan.rcd"));
        writeTimetable(plan, {{QStringLiteral("Oil change"), Morning, Morning.addSecs(3600)}});
        load(plan);
        window->show();
        window->Activate();
        return plan;
    }

    void startEditing()
    {
        ASSERT_TRUE(multiUser->TransactionBeginn());
        window->RefreshState();
    }

    [[nodiscard]] DetailPanel &panel() const { return window->detailPanel(); }
    [[nodiscard]] QString storedVin() const
    {
        return clsAddOnData(chart().GanttItems()->Item(QStringLiteral("1"))->Tag())
            .Value(QStringLiteral("$VIN"));
    }
    [[nodiscard]] bool called(const QString &line) { return companion.transcript().contains(line); }

    FakeCompanion companion{Companion};
};

// Transfer fills caption and text; saving the panel keeps the VIN with the appointment, in the
// timetable file too; "Vehicle data" then types that VIN into the program's vehicle window.
TEST_F(CustomerButtonsTest, TransferSaveReloadShowVehicle)
{
    options->setInterfaceAdr(1);
    const QString plan = loadPlan();
    startEditing();
    window->setGantItemIndex(1);
    ASSERT_FALSE(panel().customerButton()->isHidden());
    ASSERT_TRUE(panel().customerButton()->isEnabled());
    EXPECT_FALSE(panel().vehicleButton()->isEnabled());

    QTest::mouseClick(panel().customerButton(), Qt::LeftButton);
    EXPECT_TRUE(called(QStringLiteral("clsSupRVehic.Choose \"Oil change\" false -> 1")));
    EXPECT_EQ(panel().captionField()->text(), QStringLiteral("Golf IV Variant"));
    EXPECT_EQ(panel().textField()->toPlainText(),
              QStringLiteral("VW Golf 1.6\nB-KV 123 Registration:03/19 HU:11/25\nPhone: 030 1234567"));
    EXPECT_TRUE(panel().vehicleButton()->isEnabled());
    // Nothing reaches the appointment before the panel is saved.
    EXPECT_EQ(chart().GanttItems()->Item(QStringLiteral("1"))->Caption(), QStringLiteral("Oil change"));
    EXPECT_TRUE(storedVin().isEmpty());

    QTest::mouseClick(panel().saveButton(), Qt::LeftButton);
    EXPECT_EQ(storedVin(), QLatin1String(Vin));
    EXPECT_EQ(chart().GanttItems()->Item(QStringLiteral("1"))->Caption(),
              QStringLiteral("Golf IV Variant"));
    ASSERT_TRUE(window->DoSave(false));

    load(plan);
    EXPECT_EQ(storedVin(), QLatin1String(Vin));
    window->setGantItemIndex(1);
    // Outside edit mode the lookup is closed, while the vehicle can still be shown.
    EXPECT_FALSE(panel().customerButton()->isEnabled());
    ASSERT_TRUE(panel().vehicleButton()->isEnabled());
    QTest::mouseClick(panel().vehicleButton(), Qt::LeftButton);
    const QStringList transcript = companion.transcript();
    const qsizetype alt = transcript.indexOf(QStringLiteral("key Alt+I"));
    ASSERT_GE(alt, 0);
    QStringList typed;
    for (const QChar c : QLatin1String(Vin))
        typed << QStringLiteral("char ") + quoted(QString(c));
    typed << QStringLiteral("key Enter");
    EXPECT_EQ(transcript.mid(alt + 1), typed);
    // One link served both buttons; closing the main window frees it.
    EXPECT_EQ(transcript.count(QStringLiteral("create Zeno2_Layer1.clsZenoCommon")), 1);
    EXPECT_FALSE(called(QStringLiteral("release clsZenoCommon")));
    window->close();
    EXPECT_TRUE(called(QStringLiteral("release clsZenoCommon")));
}

// Without an interface the buttons are hidden and the program is never called; choosing the
// interface in the options takes effect at the next activation, without a restart.
TEST_F(CustomerButtonsTest, InterfaceChoiceShowsButtons)
{
    options->setInterfaceAdr(0);
    loadPlan();
    startEditing();
    window->setGantItemIndex(1);
    EXPECT_TRUE(panel().customerButton()->isHidden());
    EXPECT_TRUE(panel().vehicleButton()->isHidden());
    panel().TransferCustomerData();
    EXPECT_TRUE(companion.transcript().isEmpty());

    options->setInterfaceAdr(1);
    window->Activate();
    EXPECT_FALSE(panel().customerButton()->isHidden());
    QTest::mouseClick(panel().customerButton(), Qt::LeftButton);
    EXPECT_EQ(panel().captionField()->text(), QStringLiteral("Golf IV Variant"));
}

} // namespace
} // namespace korvane::test
