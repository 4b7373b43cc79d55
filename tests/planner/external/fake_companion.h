#pragma once

#include "external/third_party.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

// A companion workshop program that lives in a small script, standing behind both the automation
// and the windows interfaces. Every call it receives is written to one transcript, together with
// the planner's messages in the order they came.
//
// Script lines (blank lines and lines starting with "#" are skipped):
//   interface N                 the InterfaceAdr the link is made with
//   class NAME                  an automation class that exists
//   answer MEMBER VALUE         what a member answers ("fail" makes it fail); defaults: SetupDone
//                               true, LogonMode 0, LoginSuccess true, Logon true, CheckAccess
//                               true, Choose 1, ZenoGlobal and ZenoUser object ("none"
//                               gives no object)
//   vehicle N VALUE             field N of the vehicle the user picks
//   customer ID N VALUE         field N of customer ID
//   window CLASS CAPTION        a top-level window; "child CLASS CAPTION" lines below it are its
//   child CLASS CAPTION         children
//   activate TITLE              a window title that can be activated
//   reply BUTTON                the answer to the next message box (Abort, Retry, Ignore, Ok)
//   do Choose TEXT | do ShowVehicle TEXT | do Free   what the planner is asked, in order
// Field values: "#2019-03-01#" is a date, "fail" a failing read, anything else a text. In the
// texts of "do" lines "\n", "\r" and "\t" stand for those characters.
class FakeCompanion
{
public:
    explicit FakeCompanion(const QString &script);

    [[nodiscard]] CompanionAccess access();
    [[nodiscard]] long interfaceAdr() const { return m_interfaceAdr; }

    // Makes a link, runs the script's requests and gives the transcript.
    [[nodiscard]] QString run();
    // What was called and shown so far, one entry a line.
    [[nodiscard]] QStringList transcript();

    struct Data;

private:
    std::shared_ptr<Data> m_data;
    long m_interfaceAdr = 0;
};

// A text with its line breaks and tabs shown as "\r", "\n", "\t", in quotes.
[[nodiscard]] QString quoted(const QString &text);

// The script of a companion on interface 1 with the automation classes of vehicles and customers,
// whose user picks a Golf (VIN WVWZZZ1JZXW000001, plate B-KV 123) of customer 4711 with the
// office phone 030 1234567; `more` adds lines of a test's own.
[[nodiscard]] QString GolfCompanionScript(const QString &more = {});
