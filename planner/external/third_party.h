#pragma once

#include "common/customer_lookup.h"
#include "external/companion_automation.h"
#include "external/companion_windows.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// What the planner reaches the companion workshop program through.
struct CompanionAccess {
    std::shared_ptr<iCompanionAutomation> automation;
    std::shared_ptr<iCompanionWindows> windows;
    // The pause between the two clicks on the program's quick-menu button.
    std::function<void(std::chrono::milliseconds)> wait;
};

// This platform's access: no automation object can be created, no window is found, a wait
// sleeps.
[[nodiscard]] CompanionAccess DefaultCompanionAccess();

// The link to the companion workshop program: looks vehicles and their customers up through the
// program's automation objects and opens its vehicle window by driving its windows.
//
// It connects when it is made and never again: a failed connection leaves it unconnected, and
// `Choose` then gives nothing. `ShowVehicle` only drives windows and works without a connection.
class clsThirdParty final : public iCustomerLookup
{
public:
    // Values of the program option InterfaceAdr.
    static constexpr long NoInterface = 0;
    static constexpr long ZenoWin = 1;

    clsThirdParty(long interfaceAdr, CompanionAccess access);
    ~clsThirdParty() override;
    clsThirdParty(const clsThirdParty &) = delete;
    clsThirdParty &operator=(const clsThirdParty &) = delete;

    // Lets the user pick a vehicle matching the search text in the program. `result` gets the
    // vehicle's three lines and its customer's phone lines, `VIN` the vehicle identification
    // number; both stay empty when nothing was picked or the lookup failed.
    void Choose(const QString &pStrIdMatch, QString &result, QString &VIN) override;
    // Opens the program's vehicle window and types the identification number into it.
    void ShowVehicle(const QString &pStrVIN) override;
    // Releases the program's objects; the link stays unconnected afterwards.
    void Free();

    [[nodiscard]] long InterfaceAdr() const { return m_interfaceAdr; }
    [[nodiscard]] bool Connected() const { return m_connected; }
    // 2 or 1 for the generation of automation objects found, 0 for none.
    [[nodiscard]] int Version() const { return m_version; }

private:
    void Get3PartyInterface();
    void ZenoLogon();
    [[nodiscard]] std::unique_ptr<iAutomationObject> createObject(const QString &name) const;
    [[nodiscard]] bool accessGranted();
    void lookUp(const QString &search, QString &result, QString &vin);
    [[nodiscard]] std::optional<iCompanionWindows::Handle> findQuickMenuButton();

    long m_interfaceAdr;
    CompanionAccess m_access;
    bool m_connected = false;
    int m_version = 0;
    std::unique_ptr<iAutomationObject> m_common;
    std::unique_ptr<iAutomationObject> m_global;
    std::unique_ptr<iAutomationObject> m_user;
    std::unique_ptr<iAutomationObject> m_vehicle;
    std::unique_ptr<iAutomationObject> m_customer;
};
