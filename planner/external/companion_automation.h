#pragma once

#include <QString>
#include <QVariant>

#include <memory>

// The companion workshop program's automation objects, as the planner calls them. An adapter
// binds these members to the program's own objects of the same names; every member may fail
// with a ChartError, as a call into another program can. Destroying a handle releases the
// object it stands for.
class iAutomationObject
{
public:
    virtual ~iAutomationObject() = default;

    // Members of the common object.
    [[nodiscard]] virtual std::unique_ptr<iAutomationObject> ZenoGlobal() = 0;
    [[nodiscard]] virtual std::unique_ptr<iAutomationObject> ZenoUser() = 0;

    // Members of the global object.
    virtual void InitRTM() = 0;
    [[nodiscard]] virtual bool SetupDone() = 0;

    // Members of the user object.
    [[nodiscard]] virtual long LogonMode() = 0;
    [[nodiscard]] virtual bool LoginSuccess() = 0;
    virtual bool Logon(const QString &userName, const QString &password) = 0;
    virtual bool CheckAccess(long area, long level) = 0;

    // Members of the vehicle object. `Choose` lets the user pick a record matching the search
    // text, which the program may rewrite; 1 means a record was picked.
    virtual long Choose(QString &search, bool flag) = 0;

    // Members of the customer object: true when the record with that identifier was found.
    virtual bool GetById(long id) = 0;

    // A field of the current record of a vehicle or customer object: a text, a number or a date.
    [[nodiscard]] virtual QVariant field(qint16 number) = 0;
};

class iCompanionAutomation
{
public:
    virtual ~iCompanionAutomation() = default;

    // Creates an object by its class name ("Zeno2_Layer1.clsZenoCommon"); fails (or gives
    // nothing) when the class is not there.
    [[nodiscard]] virtual std::unique_ptr<iAutomationObject> CreateObject(const QString &className) = 0;
};

// The automation of a desktop without the companion program: no class exists.
class NoCompanionAutomation final : public iCompanionAutomation
{
public:
    [[nodiscard]] std::unique_ptr<iAutomationObject> CreateObject(const QString &className) override;
};
