#pragma once

#include <QString>

#include <functional>
#include <memory>

// The companion workshop program's customer and vehicle lookup, as the planner's windows use it.
// The external-interface layer implements it; the windows never see how it connects. Every
// window's lookup leads to the one link of the process, so connecting happens once.
class iCustomerLookup
{
public:
    virtual ~iCustomerLookup() = default;

    // Lets the user pick a vehicle and its customer matching `search`. Fills `result` with the
    // customer's text, one line per item (the first line is the caption an appointment takes),
    // and `vin` with the vehicle identification number. An empty result: nothing was chosen.
    virtual void Choose(const QString &search, QString &result, QString &vin) = 0;
    // Shows the vehicle with that identification number in the companion program.
    virtual void ShowVehicle(const QString &vin) = 0;
};

// The customer text `Choose` returns, as an appointment takes it: the first line is the caption,
// the other non-blank lines make the text, one per line.
struct CustomerText {
    QString caption;
    QString text;
};
[[nodiscard]] CustomerText SplitCustomerText(const QString &result);

// Makes the lookup when a window first needs it; the window frees it when it closes.
using CustomerLookupFactory = std::function<std::unique_ptr<iCustomerLookup>()>;

// The factory in use; without one no lookup is made and the buttons that need it do nothing.
void setCustomerLookupFactory(CustomerLookupFactory factory);
[[nodiscard]] std::unique_ptr<iCustomerLookup> MakeCustomerLookup();
