#include "fake_companion.h"

#include "external/shared_third_party.h"
#include "planner/editing/date_item_fixture.h"

#include <QToolButton>

namespace korvane::test {
namespace {

const QString Companion =
    GolfCompanionScript(QStringLiteral("customer 4711 59 0171 7654321\n"));

// The appointment dialog's vehicle search over the shared link and a scripted companion.
class VehicleSearchTest : public DateItemTest
{
protected:
    FakeCompanion companion{Companion};
    SharedThirdParty link{[this] { return options.InterfaceAdr(); }, companion.access()};

    [[nodiscard]] QToolButton *searchButton() const
    {
        return dialog->findChild<QToolButton *>(QStringLiteral("cmdVehicle"));
    }
};

// The search button and Ctrl+K in the vehicle field fill the vehicle, the caption and the
// text alike; the appointment changes only when the dialog is saved.
TEST_F(VehicleSearchTest, SearchFillsVehicleCaptionAndText)
{
    options.setInterfaceAdr(1);
    const auto item = appointment(QStringLiteral("M"), day(2024, 3, 4) + 8 * Hour,
                                  day(2024, 3, 4) + 9 * Hour);
    open();
    select(QStringLiteral("M"));
    QLineEdit *vehicle = line(frmDateItem::VehicleField);
    ASSERT_FALSE(vehicle->isHidden());
    ASSERT_TRUE(searchButton()->isEnabled());

    vehicle->setText(QStringLiteral("Golf"));
    QTest::mouseClick(searchButton(), Qt::LeftButton);
    EXPECT_TRUE(companion.transcript().contains(QStringLiteral("clsSupRVehic.Choose \"Golf\" false -> 1")));
    EXPECT_EQ(vehicle->text(), QStringLiteral("WVWZZZ1JZXW000001"));
    EXPECT_EQ(line(4)->text(), QStringLiteral("Golf IV Variant"));
    EXPECT_EQ(dialog->textField()->toPlainText(),
              QStringLiteral("VW Golf 1.6\nB-KV 123\nPhone: 030 1234567\nPhone: 0171 7654321"));
    EXPECT_NE(item->Caption(), QStringLiteral("Golf IV Variant"));

    vehicle->setText(QStringLiteral("Passat"));
    vehicle->setFocus();
    QTest::keyClick(vehicle, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(companion.transcript().contains(QStringLiteral("clsSupRVehic.Choose \"Passat\" false -> 1")));
    EXPECT_EQ(vehicle->text(), QStringLiteral("WVWZZZ1JZXW000001"));
    EXPECT_EQ(companion.transcript().count(QStringLiteral("create Zeno2_Layer1.clsZenoCommon")), 1);
}

// Outside edit mode the search is closed, by button and by key; without an interface the field
// and its button are hidden.
TEST_F(VehicleSearchTest, SearchClosedOutsideEditModeAndWithoutInterface)
{
    options.setInterfaceAdr(1);
    editMode = false;
    appointment(QStringLiteral("M"), day(2024, 3, 4) + 8 * Hour, day(2024, 3, 4) + 9 * Hour);
    open();
    select(QStringLiteral("M"));
    EXPECT_FALSE(searchButton()->isEnabled());
    QTest::keyClick(line(frmDateItem::VehicleField), Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(companion.transcript().isEmpty());

    options.setInterfaceAdr(0);
    open();
    EXPECT_TRUE(line(frmDateItem::VehicleField)->isHidden());
    EXPECT_TRUE(searchButton()->isHidden());
}

} // namespace
} // namespace korvane::test
