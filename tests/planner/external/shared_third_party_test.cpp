#include "fake_companion.h"

#include "external/shared_third_party.h"
#include "external/vehicle_record.h"
#include "support/dialog_recorder.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

using korvane::test::dialogRecorder;

namespace {

const QString Connected = QStringLiteral(R"(
interface 1
class Zeno2_Layer1.clsZenoCommon
class Zeno2_Layer2a.clsSupRVehic
class Zeno2_Layer2a.clsSupCustomer
vehicle 1 WVW1
vehicle 15 Golf
)");

qsizetype countOf(const QStringList &lines, const QString &line)
{
    return lines.count(line);
}

// Every window's lookup goes to one link, made on first use and connected once.
TEST(SharedThirdParty, WindowsShareOneLinkMadeOnFirstUse)
{
    FakeCompanion companion(Connected);
    long interfaceAdr = 1;
    SharedThirdParty shared([&] { return interfaceAdr; }, companion.access());
    auto panel = MakeCustomerLookup();
    auto dialog = MakeCustomerLookup();
    ASSERT_TRUE(panel && dialog);
    EXPECT_EQ(shared.Current(), nullptr);
    EXPECT_TRUE(companion.transcript().isEmpty());

    QString result, vin;
    panel->Choose(QStringLiteral("Golf"), result, vin);
    EXPECT_EQ(vin, QStringLiteral("WVW1"));
    dialog->Choose(QStringLiteral("Golf"), result, vin);
    EXPECT_EQ(result, QStringLiteral("Golf\r\n\r\n\r\n"));
    ASSERT_NE(shared.Current(), nullptr);
    EXPECT_TRUE(shared.Current()->Connected());
    EXPECT_EQ(countOf(companion.transcript(), QStringLiteral("create Zeno2_Layer1.clsZenoCommon")), 1);
    EXPECT_EQ(countOf(companion.transcript(), QStringLiteral("clsSupRVehic.Choose \"Golf\" false -> 1")), 2);
}

// Closing the main window frees the link; the next use connects again.
TEST(SharedThirdParty, FreeReleasesAndTheNextUseConnectsAgain)
{
    FakeCompanion companion(Connected);
    SharedThirdParty shared([] { return 1L; }, companion.access());
    auto lookup = MakeCustomerLookup();
    QString result, vin;
    lookup->Choose(QStringLiteral("Golf"), result, vin);
    shared.Free();
    EXPECT_EQ(shared.Current(), nullptr);
    EXPECT_EQ(countOf(companion.transcript(), QStringLiteral("release clsSupRVehic")), 1);
    shared.Free();
    EXPECT_EQ(countOf(companion.transcript(), QStringLiteral("release clsSupRVehic")), 1);

    lookup->Choose(QStringLiteral("Golf"), result, vin);
    EXPECT_EQ(vin, QStringLiteral("WVW1"));
    EXPECT_EQ(countOf(companion.transcript(), QStringLiteral("create Zeno2_Layer1.clsZenoCommon")), 2);
}

// A new interface choice in the options frees the old link; the next use connects with it.
TEST(SharedThirdParty, ChangedInterfaceChoiceTakesEffectWithoutRestart)
{
    FakeCompanion companion(Connected);
    long interfaceAdr = 0;
    SharedThirdParty shared([&] { return interfaceAdr; }, companion.access());
    auto lookup = MakeCustomerLookup();
    QString result, vin;
    lookup->Choose(QStringLiteral("Golf"), result, vin);
    EXPECT_TRUE(result.isEmpty());
    EXPECT_TRUE(companion.transcript().isEmpty());

    interfaceAdr = 1;
    lookup->Choose(QStringLiteral("Golf"), result, vin);
    EXPECT_EQ(vin, QStringLiteral("WVW1"));
    EXPECT_EQ(shared.Current()->InterfaceAdr(), 1);

    interfaceAdr = 0;
    lookup->ShowVehicle(QStringLiteral("WVW1"));
    EXPECT_EQ(countOf(companion.transcript(), QStringLiteral("release clsZenoCommon")), 1);
    EXPECT_FALSE(companion.transcript().join(QLatin1Char('\n')).contains(QStringLiteral("windows ")));
    EXPECT_EQ(shared.Current()->InterfaceAdr(), 0);
}

// The lookup leaves with its owner; a window that still holds one gets nothing from it.
TEST(SharedThirdParty, LookupOutlivingItsOwnerDoesNothing)
{
    FakeCompanion companion(Connected);
    std::unique_ptr<iCustomerLookup> lookup;
    {
        SharedThirdParty shared([] { return 1L; }, companion.access());
        lookup = MakeCustomerLookup();
        QString result, vin;
        lookup->Choose(QStringLiteral("Golf"), result, vin);
    }
    EXPECT_EQ(MakeCustomerLookup(), nullptr);
    EXPECT_EQ(countOf(companion.transcript(), QStringLiteral("release clsZenoCommon")), 1);
    const qsizetype calls = companion.transcript().size();
    QString result = QStringLiteral("old"), vin = QStringLiteral("old");
    lookup->Choose(QStringLiteral("Golf"), result, vin);
    lookup->ShowVehicle(QStringLiteral("WVW1"));
    EXPECT_TRUE(result.isEmpty() && vin.isEmpty());
    EXPECT_EQ(companion.transcript().size(), calls);
}

// Notes the pointer shape while the program is asked for an object.
class PointerProbe final : public iCompanionAutomation
{
public:
    std::optional<Qt::CursorShape> shape;
    std::unique_ptr<iAutomationObject> CreateObject(const QString &) override
    {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        shape = cursor ? cursor->shape() : Qt::ArrowCursor;
        return nullptr;
    }
};

// The busy pointer shows while the program answers, and goes when it has.
TEST(SharedThirdParty, BusyPointerWhileTheProgramAnswers)
{
    auto probe = std::make_shared<PointerProbe>();
    CompanionAccess access = DefaultCompanionAccess();
    access.automation = probe;
    SharedThirdParty shared([] { return 1L; }, access);
    QString result, vin;
    MakeCustomerLookup()->Choose(QStringLiteral("Golf"), result, vin);
    EXPECT_EQ(probe->shape, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// On this platform no companion program is reachable: choosing it ends in the connection
// messages, and showing a vehicle finds no quick menu.
TEST(ThirdParty, PlatformAccessReachesNoProgram)
{
    clsThirdParty link(clsThirdParty::ZenoWin, DefaultCompanionAccess());
    EXPECT_FALSE(link.Connected());
    EXPECT_EQ(link.Version(), 0);
    link.ShowVehicle(QStringLiteral("WVW1"));
    const auto &messages = dialogRecorder().messages;
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("Cannot connect to server application")));
    EXPECT_EQ(messages[1].text, QStringLiteral("'ZENO-WIN': Software not running or missing Quick-Menu!"));
}

// Which field values name a customer: whole numbers that fit 32 bits, as numbers or texts.
TEST(VehicleRecord, CustomerIdentifiers)
{
    const struct {
        QVariant value;
        std::optional<qint32> expected;
    } cases[] = {
        {QVariant(4711), 4711},
        {QVariant(qlonglong(4711)), 4711},
        {QVariant(4711.0), 4711},
        {QVariant(QStringLiteral(" 42 ")), 42},
        {QVariant(QStringLiteral("-7")), -7},
        {QVariant(12.5), std::nullopt},
        {QVariant(qlonglong(1) << 31), std::nullopt},
        {QVariant(QStringLiteral("2147483648")), std::nullopt},
        {QVariant(QStringLiteral("K-4711")), std::nullopt},
        {QVariant(QStringLiteral("12 x")), std::nullopt},
        {QVariant(QString()), std::nullopt},
        {QVariant(), std::nullopt},
        {QVariant(QDate(2024, 1, 1)), std::nullopt},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(FieldCustomerId(entry.value), entry.expected) << entry.value.toString().toStdString();
}

// Dates come as dates, date-times or texts; anything else is no date. Years print with two digits.
TEST(VehicleRecord, DatesAsMonthAndYear)
{
    const struct {
        QVariant value;
        QString expected;
    } cases[] = {
        {QVariant(QDate(2019, 3, 1)), QStringLiteral("03/19")},
        {QVariant(QDateTime(QDate(2005, 12, 31), QTime(23, 59))), QStringLiteral("12/05")},
        {QVariant(QStringLiteral("2031-07-04")), QStringLiteral("07/31")},
        {QVariant(QDate(2100, 1, 15)), QStringLiteral("01/00")},
        {QVariant(QStringLiteral("soon")), QString()},
        {QVariant(QDate()), QString()},
        {QVariant(20190301), QString()},
        {QVariant(), QString()},
    };
    for (const auto &entry : cases) {
        const auto date = FieldDate(entry.value);
        EXPECT_EQ(date ? MonthYear(*date) : QString(), entry.expected)
            << entry.value.toString().toStdString();
    }
}

} // namespace
