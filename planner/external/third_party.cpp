/*
 * Connects once, when a clsThirdParty is made, to the companion program's automation objects, and
 * reads vehicle and customer records through them. It opens the program's vehicle window by
 * driving windows through CompanionAccess. Get3PartyInterface checks the option and calls
 * ZenoLogon to create the common, global, user, vehicle and customer objects of the newest
 * generation available. m_connected is set only when a vehicle object comes out of that. Choose
 * checks access on each call and reads a record in lookUp, while ShowVehicle relies on window
 * classes and captions alone.
 */
#include "external/third_party.h"

#include "common/message.h"
#include "common/report_step.h"
#include "external/vehicle_record.h"

#include <QThread>

namespace {

// Failures the link raises itself, in the range of errors defined by a program.
constexpr long InterfaceError = -2147221504 + 513;
constexpr long ObjectNotSet = 91;

const QString ConnectSource = QStringLiteral("Function:bsHelper:Get3PartyInterface");
const QString ChooseSource = QStringLiteral("Function:clsThirdParty:Choose");
const QString ShowVehicleSource = QStringLiteral("clsThirdParty:ShowVehicle");

// The two generations of the program's automation classes, the newer first.
struct Generation {
    int version;
    const char *prefix;
};
constexpr Generation Generations[] = {{2, "Zeno2_"}, {1, "Zeno_"}};

// A version missing from Generations gives an empty class name.
QString className(int version, const char *name)
{
    for (const Generation &generation : Generations) {
        if (generation.version == version)
            return QLatin1String(generation.prefix) + QLatin1String(name);
    }
    return {};
}

constexpr char CommonClass[] = "Layer1.clsZenoCommon";
constexpr char VehicleClass[] = "Layer2a.clsSupRVehic";
constexpr char CustomerClass[] = "Layer2a.clsSupCustomer";

// The user the planner logs on as when the program asks for a logon.
constexpr char LogonUser[] = "CRM";

constexpr char QuickMenuWindowClass[] = "ThunderRT6FormDC";
constexpr char QuickMenuButtonClass[] = "ThunderRT6CommandButton";
constexpr char QuickMenuButtonCaption[] = "Vehicles";
constexpr char VehicleWindowTitle[] = "Werkstattfahrzeuge";
constexpr QChar VehicleSearchKey = QLatin1Char('I');
constexpr std::chrono::milliseconds ClickGap{10};

// A member that handed back no object becomes the ObjectNotSet failure here instead of a null
// dereference.
iAutomationObject &required(const std::unique_ptr<iAutomationObject> &object)
{
    if (!object)
        throw ChartError(ObjectNotSet, QStringLiteral("Object variable not set"));
    return *object;
}

void showError(const QString &text)
{
    ShowMessage(text, QMessageBox::Ok, QMessageBox::Critical);
}

// A control character typed into the program's window would act as a key there (a line break
// presses Enter, a tab moves the focus), so such a number is not typed at all.
bool holdsControlCharacter(const QString &text)
{
    for (const char32_t character : text.toUcs4()) {
        if (QChar::category(character) == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

CompanionAccess DefaultCompanionAccess()
{
    return {std::make_shared<NoCompanionAutomation>(), std::make_shared<NoCompanionWindows>(),
            [](std::chrono::milliseconds pause) { QThread::msleep(pause.count()); }};
}

clsThirdParty::clsThirdParty(long interfaceAdr, CompanionAccess access)
    : m_interfaceAdr(interfaceAdr), m_access(std::move(access))
{
    Get3PartyInterface();
}

clsThirdParty::~clsThirdParty()
{
    Free();
}

void clsThirdParty::Get3PartyInterface()
{
    // The option 0 attempts nothing: the link stays unconnected and no error is shown.
    if (m_interfaceAdr == NoInterface)
        return;
    // Any option other than 0 and 1 fails here as an unsupported interface, and failures raised
    // inside ZenoLogon end up in this same step.
    const bool goOn = RunStep(ConnectSource, [this] {
        if (m_interfaceAdr != ZenoWin)
            throw ChartError(InterfaceError,
                             QStringLiteral("Unknow or unsupported interface-ID for 3rd party data!"),
                             QStringLiteral("Get3PartyInterface"));
        ZenoLogon();
    });
    // When the first step does not let the work go on, the second check is skipped.
    if (!goOn)
        return;
    (void)RunStep(ConnectSource, [this] {
        // ZenoLogon returns early without a vehicle object when no generation exists, when setup
        // is missing or when the logon fails, so each of these also ends here as a failed
        // connection.
        if (!m_vehicle)
            throw ChartError(InterfaceError, QStringLiteral("Cannot connect to server application"),
                             QStringLiteral("Get3PartyInterface"));
    });
}

// Swallowing the failure lets ZenoLogon fall through to the older generation, and a missing
// vehicle or customer class just leaves that object empty.
std::unique_ptr<iAutomationObject> clsThirdParty::createObject(const QString &name) const
{
    try {
        return m_access.automation->CreateObject(name);
    } catch (...) {
        return nullptr;
    }
}

void clsThirdParty::ZenoLogon()
{
    m_version = 0;
    // Generation 2 is tried before 1. m_version records the one whose common object could be made,
    // and the vehicle and customer classes below use the same prefix.
    for (const Generation &generation : Generations) {
        m_common = createObject(className(generation.version, CommonClass));
        if (m_common) {
            m_version = generation.version;
            break;
        }
    }
    if (!m_common)
        return;

    m_global = m_common->ZenoGlobal();
    required(m_global).InitRTM();
    bool setupDone = false;
    try {
        setupDone = m_global->SetupDone();
    } catch (...) {
        // An unreadable answer counts as a program that was never set up.
    }
    if (!setupDone) {
        showError(QStringLiteral("Please install/configure ZENO software first!"));
        return;
    }

    m_user = m_common->ZenoUser();
    iAutomationObject &user = required(m_user);
    // A logon is attempted only when the logon mode is not 0 and LoginSuccess is false. It uses
    // the fixed user with an empty password.
    if (user.LogonMode() != 0 && !user.LoginSuccess() &&
        !user.Logon(QLatin1String(LogonUser), QString())) {
        showError(QStringLiteral("User '%1' cannot login").arg(QLatin1String(LogonUser)));
        return;
    }

    m_vehicle = createObject(className(m_version, VehicleClass));
    m_customer = createObject(className(m_version, CustomerClass));
    // Without a vehicle object there is nothing to look up.
    m_connected = m_vehicle != nullptr;
}

void clsThirdParty::Choose(const QString &pStrIdMatch, QString &result, QString &VIN)
{
    result.clear();
    VIN.clear();
    // Access is checked on every call, not once at connection; a denial leaves both outputs empty.
    if (!m_connected || !accessGranted())
        return;
    (void)RunStep(ChooseSource, [&] { lookUp(pStrIdMatch, result, VIN); });
}

bool clsThirdParty::accessGranted()
{
    try {
        // Both a refusal and a failing check are reported, and either one gives false.
        if (required(m_user).CheckAccess(1, 1))
            return true;
        ReportException(ErrorInfo{InterfaceError, 0,
                                  QStringLiteral("'ZENO-WIN': No access to vehicle data"),
                                  QStringLiteral("CheckAccess")},
                        ChooseSource, true);
    } catch (...) {
        ReportException(ChooseSource, true);
    }
    return false;
}

void clsThirdParty::lookUp(const QString &search, QString &result, QString &vin)
{
    // Nothing is handed out until the whole record was read: a failure midway leaves both empty.
    result.clear();
    vin.clear();
    iAutomationObject &vehicle = required(m_vehicle);
    // A copy, so the program may rewrite the search text without touching the caller's.
    QString searchText = search;
    if (vehicle.Choose(searchText, false) != 1)
        return;
    const QString foundVin = FieldText(vehicle.field(VehicleField::Vin));
    QString text = VehicleLines(vehicle);
    const auto customerId = FieldCustomerId(vehicle.field(VehicleField::CustomerId));
    // The customer's lines are added only when the vehicle names a customer, a customer object
    // exists and the record was found. Otherwise the result holds the three vehicle lines alone.
    if (customerId && m_customer && m_customer->GetById(*customerId))
        text += CustomerLines(*m_customer);
    result = text;
    vin = foundVin;
}

void clsThirdParty::ShowVehicle(const QString &pStrVIN)
{
    // Only the option is checked, not m_connected, so this works even when the logon failed.
    if (m_interfaceAdr != ZenoWin)
        return;
    try {
        // The number is checked before any window is touched, so a refused number clicks nothing.
        if (holdsControlCharacter(pStrVIN)) {
            showError(QStringLiteral("The vehicle identification number holds a control character "
                                     "and cannot be typed into 'ZENO-WIN'."));
            return;
        }
        const auto button = findQuickMenuButton();
        if (!button) {
            showError(QStringLiteral("'ZENO-WIN': Software not running or missing Quick-Menu!"));
            return;
        }
        iCompanionWindows &windows = *m_access.windows;
        // The button gets two clicks with ClickGap between them; the pause comes from
        // CompanionAccess::wait.
        windows.Click(*button);
        m_access.wait(ClickGap);
        windows.Click(*button);
        if (!windows.ActivateWindow(QLatin1String(VehicleWindowTitle))) {
            showError(QStringLiteral("Unable to open program window"));
            return;
        }
        windows.PressAltKey(VehicleSearchKey);
        for (const char32_t character : pStrVIN.toUcs4())
            windows.TypeCharacter(character);
        windows.PressEnter();
    } catch (...) {
        ReportException(ShowVehicleSource, true);
    }
}

std::optional<iCompanionWindows::Handle> clsThirdParty::findQuickMenuButton()
{
    iCompanionWindows &windows = *m_access.windows;
    // The first matching button wins. Top-level windows come in the window system's order and
    // their buttons in the order given, and the caption may match anywhere, ignoring case.
    for (const auto top : windows.TopLevelWindows(QLatin1String(QuickMenuWindowClass))) {
        for (const auto &child : windows.ChildWindows(top, QLatin1String(QuickMenuButtonClass))) {
            if (child.caption.contains(QLatin1String(QuickMenuButtonCaption), Qt::CaseInsensitive))
                return child.handle;
        }
    }
    return std::nullopt;
}

void clsThirdParty::Free()
{
    // Released in the reverse order of their making.
    m_customer.reset();
    m_vehicle.reset();
    m_user.reset();
    m_global.reset();
    m_common.reset();
    m_connected = false;
}
