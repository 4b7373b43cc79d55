/*
 * Plays the companion program for tests from a line script: the constructor parses keyword lines
 * into a shared Data, and access() hands out automation, window and pause interfaces that all read
 * that Data and add one line per call to its transcript. FakeAutomation creates a FakeObject for
 * each accepted class name; each object acts in one Role and rejects the members of other roles.
 * FakeWindows answers window queries from the scripted window tree and records clicks and
 * keystrokes. Before each recorded line, the message boxes the planner showed through
 * dialogRecorder are copied in, so calls and messages stay in the order they happened; run()
 * drives a clsThirdParty through the scripted requests and returns the transcript.
 */
#include "fake_companion.h"

#include "model/chart_error.h"
#include "support/dialog_recorder.h"

#include <QDate>
#include <QRegularExpression>

using korvane::test::dialogRecorder;

namespace {

// Codes of the ChartError thrown for a member scripted to fail and for a member called on an
// object of the wrong role.
constexpr long AutomationError = 440;
constexpr long MemberNotSupported = 438;

// The role decides which members a FakeObject answers and the label its transcript lines start
// with.
enum class Role { Common, Global, User, Vehicle, Customer };

struct RoleName {
    Role role;
    const char *label;
};
// Each of the five roles has an entry, so labelOf always finds a label.
constexpr RoleName RoleNames[] = {{Role::Common, "clsZenoCommon"}, {Role::Global, "ZenoGlobal"},
                                  {Role::User, "ZenoUser"},        {Role::Vehicle, "clsSupRVehic"},
                                  {Role::Customer, "clsSupCustomer"}};

QString labelOf(Role role)
{
    for (const RoleName &name : RoleNames) {
        if (name.role == role)
            return QLatin1String(name.label);
    }
    return {};
}

// Matches only a dot followed by the label at the end of the name, so "Zeno2_Layer1.clsZenoCommon"
// gives Common while a bare "clsZenoCommon" gives no role.
std::optional<Role> roleOfClass(const QString &className)
{
    for (const RoleName &name : RoleNames) {
        if (className.endsWith(QLatin1Char('.') + QLatin1String(name.label)))
            return name.role;
    }
    return std::nullopt;
}

// Turns the two-character sequences backslash-n, backslash-r and backslash-t in a do line into
// control characters, since one script line cannot hold a line break.
QString unescaped(QString text)
{
    return text.replace(QStringLiteral("\\n"), QStringLiteral("\n"))
        .replace(QStringLiteral("\\r"), QStringLiteral("\r"))
        .replace(QStringLiteral("\\t"), QStringLiteral("\t"));
}

struct ButtonName {
    QMessageBox::StandardButton button;
    const char *name;
};
// Table order fixes the order of the names in buttonsText, e.g. Ok with Cancel shows as
// "Ok|Cancel"; buttons absent from the table are left out.
constexpr ButtonName ButtonNames[] = {{QMessageBox::Ok, "Ok"},       {QMessageBox::Abort, "Abort"},
                                      {QMessageBox::Retry, "Retry"}, {QMessageBox::Ignore, "Ignore"},
                                      {QMessageBox::Cancel, "Cancel"}};

QString buttonsText(QMessageBox::StandardButtons buttons)
{
    QStringList names;
    for (const ButtonName &entry : ButtonNames) {
        if (buttons.testFlag(entry.button))
            names << QLatin1String(entry.name);
    }
    return names.join(QLatin1Char('|'));
}

// An unknown name in a reply line throws, so a misspelt button fails the script instead of being
// ignored.
QMessageBox::StandardButton buttonNamed(const QString &name)
{
    for (const ButtonName &entry : ButtonNames) {
        if (name == QLatin1String(entry.name))
            return entry.button;
    }
    throw std::runtime_error("unknown button " + name.toStdString());
}

QString iconText(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical:
        return QStringLiteral("Critical");
    case QMessageBox::Warning:
        return QStringLiteral("Warning");
    case QMessageBox::Information:
        return QStringLiteral("Information");
    case QMessageBox::Question:
        return QStringLiteral("Question");
    default:
        return QStringLiteral("NoIcon");
    }
}

// The first word of a text and the rest after one blank.
std::pair<QString, QString> firstWord(const QString &text)
{
    // Splits only at the first blank, so "15 Golf IV Variant" gives "15" and "Golf IV Variant";
    // text without a blank comes back whole with an empty rest.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {text, {}};
    return {text.left(blank), text.mid(blank + 1)};
}

} // namespace

// Backslashes are doubled before the control characters are replaced, so a literal backslash
// followed by n shows as two backslashes and an n and cannot be read as an escaped newline.
QString quoted(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// State shared by every object made from one FakeCompanion: the parsed script, the transcript and
// how many recorder messages the transcript already holds.
struct FakeCompanion::Data {
    struct Window {
        // Handles come from the constructor's counter, starting at 1 and unique across top-level
        // and child windows.
        iCompanionWindows::Handle handle = 0;
        QString windowClass;
        QString caption;
        QList<Window> children;
    };

    // Full class names CreateObject accepts, taken from class lines.
    QStringList classes;
    // Answers keyed by member name; answer lines replace them, "fail" makes the member throw, and
    // "none" for ZenoGlobal or ZenoUser makes the child call return null.
    QHash<QString, QString> answers{{QStringLiteral("SetupDone"), QStringLiteral("true")},
                                    {QStringLiteral("LogonMode"), QStringLiteral("0")},
                                    {QStringLiteral("LoginSuccess"), QStringLiteral("true")},
                                    {QStringLiteral("Logon"), QStringLiteral("true")},
                                    {QStringLiteral("CheckAccess"), QStringLiteral("true")},
                                    {QStringLiteral("Choose"), QStringLiteral("1")},
                                    {QStringLiteral("ZenoGlobal"), QStringLiteral("object")},
                                    {QStringLiteral("ZenoUser"), QStringLiteral("object")}};
    // Field number to value for the single vehicle; customers holds such a map for each customer
    // id.
    QMap<qint16, QString> vehicle;
    QMap<long, QMap<qint16, QString>> customers;
    QList<Window> windows;
    // Window titles ActivateWindow reports as found.
    QStringList activatable;
    // Requests run() sends to the link, in script order, after unescaping.
    QStringList requests;
    // Buttons handed to the recorder for the planner's dialogs when run() starts.
    QList<QMessageBox::StandardButton> replies;

    QStringList transcript;
    // Index of the first recorder message not yet copied, so each message enters the transcript
    // once.
    std::size_t messagesSeen = 0;

    // The planner's messages go into the transcript where they came, before the next call.
    void flushMessages()
    {
        const auto &messages = dialogRecorder().messages;
        for (; messagesSeen < messages.size(); ++messagesSeen) {
            const auto &message = messages[messagesSeen];
            transcript << QStringLiteral("message %1 %2 %3")
                              .arg(iconText(message.icon), buttonsText(message.buttons),
                                   quoted(message.text));
        }
    }

    void record(const QString &line)
    {
        flushMessages();
        transcript << line;
    }

    // A member call with its scripted answer; "fail" makes it fail.
    QString call(const QString &what, const QString &member)
    {
        // A member with no answer yields an empty string and is recorded without an arrow; e.g.
        // InitRTM returns an empty string unless scripted, and LogonMode's default "0" becomes 0
        // in its caller.
        const QString answer = answers.value(member);
        if (answer == QLatin1String("fail")) {
            record(what + QStringLiteral(" -> fails"));
            throw ChartError(AutomationError, member + QStringLiteral(" failed"));
        }
        record(answer.isEmpty() ? what : what + QStringLiteral(" -> ") + answer);
        return answer;
    }

    bool callBool(const QString &what, const QString &member)
    {
        // Only the exact answer "true" counts; any other answer, empty included, is false.
        return call(what, member) == QLatin1String("true");
    }

    // Declared noreturn, so callers such as field() need no value after it.
    [[noreturn]] void unsupported(const QString &label, const QString &member)
    {
        record(label + QLatin1Char('.') + member + QStringLiteral(" -> not supported"));
        throw ChartError(MemberNotSupported, QStringLiteral("Object doesn't support this property or method"));
    }

    QVariant fieldValue(const QString &what, const QMap<qint16, QString> &fields, qint16 number)
    {
        // A field the script never set is recorded as empty and returned as a null QVariant rather
        // than an empty string.
        if (!fields.contains(number)) {
            record(what + QStringLiteral(" -> empty"));
            return {};
        }
        const QString value = fields.value(number);
        if (value == QLatin1String("fail")) {
            record(what + QStringLiteral(" -> fails"));
            throw ChartError(AutomationError, QStringLiteral("field failed"));
        }
        // A value wrapped in # signs, such as "#2019-03-01#", is returned as a QDate; the size
        // check keeps "##" a plain string.
        if (value.size() > 2 && value.startsWith(QLatin1Char('#')) && value.endsWith(QLatin1Char('#'))) {
            const QDate date = QDate::fromString(value.mid(1, value.size() - 2), Qt::ISODate);
            record(what + QStringLiteral(" -> date ") + date.toString(Qt::ISODate));
            return date;
        }
        record(what + QStringLiteral(" -> ") + quoted(value));
        return value;
    }

    // Searches top-level windows and their direct children only, the two levels a script can
    // build; the pointer refers into windows and is null for an unknown handle.
    const Window *findWindow(iCompanionWindows::Handle handle) const
    {
        for (const Window &top : windows) {
            if (top.handle == handle)
                return &top;
            for (const Window &child : top.children) {
                if (child.handle == handle)
                    return &child;
            }
        }
        return nullptr;
    }
};

namespace {

using Data = FakeCompanion::Data;

// All objects share one Data, so calls made through any of them land in the same transcript.
class FakeObject final : public iAutomationObject
{
public:
    FakeObject(std::shared_ptr<Data> data, Role role) : m_data(std::move(data)), m_role(role) {}
    // Recording the release shows when the planner drops an object, e.g. the Common object when
    // the main window closes.
    ~FakeObject() override { m_data->record(QStringLiteral("release ") + label()); }

    // Only a Common object hands out Global and User objects; see child().
    std::unique_ptr<iAutomationObject> ZenoGlobal() override { return child(Role::Global); }
    std::unique_ptr<iAutomationObject> ZenoUser() override { return child(Role::User); }

    void InitRTM() override
    {
        expect(Role::Global, QStringLiteral("InitRTM"));
        m_data->call(label() + QStringLiteral(".InitRTM"), QStringLiteral("InitRTM"));
    }
    bool SetupDone() override { return member(Role::Global, QStringLiteral("SetupDone")); }
    long LogonMode() override
    {
        expect(Role::User, QStringLiteral("LogonMode"));
        return m_data->call(label() + QStringLiteral(".LogonMode"), QStringLiteral("LogonMode")).toLong();
    }
    bool LoginSuccess() override { return member(Role::User, QStringLiteral("LoginSuccess")); }
    bool Logon(const QString &userName, const QString &password) override
    {
        expect(Role::User, QStringLiteral("Logon"));
        return m_data->callBool(label() + QStringLiteral(".Logon ") + quoted(userName) +
                                    QLatin1Char(' ') + quoted(password),
                                QStringLiteral("Logon"));
    }
    bool CheckAccess(long area, long level) override
    {
        expect(Role::User, QStringLiteral("CheckAccess"));
        return m_data->callBool(
            label() + QStringLiteral(".CheckAccess %1 %2").arg(area).arg(level),
            QStringLiteral("CheckAccess"));
    }
    // The search text is only recorded; the result is the Choose answer as a number, 1 by default.
    long Choose(QString &search, bool flag) override
    {
        expect(Role::Vehicle, QStringLiteral("Choose"));
        return m_data
            ->call(label() + QStringLiteral(".Choose ") + quoted(search) +
                       (flag ? QStringLiteral(" true") : QStringLiteral(" false")),
                   QStringLiteral("Choose"))
            .toLong();
    }
    // Remembers the found id for later field() calls; an unknown id clears it, so fields then read
    // as empty.
    bool GetById(long id) override
    {
        expect(Role::Customer, QStringLiteral("GetById"));
        const bool found = m_data->customers.contains(id);
        m_data->record(label() + QStringLiteral(".GetById %1 -> %2")
                                     .arg(id)
                                     .arg(found ? QStringLiteral("true") : QStringLiteral("false")));
        m_customer = found ? std::optional<long>(id) : std::nullopt;
        return found;
    }
    QVariant field(qint16 number) override
    {
        const QString what = label() + QStringLiteral(".field %1").arg(number);
        // A Vehicle object reads the single vehicle map and a Customer the customer chosen by
        // GetById, or an empty map if none; any other role is unsupported.
        if (m_role == Role::Vehicle)
            return m_data->fieldValue(what, m_data->vehicle, number);
        if (m_role == Role::Customer && m_customer)
            return m_data->fieldValue(what, m_data->customers.value(*m_customer), number);
        if (m_role == Role::Customer)
            return m_data->fieldValue(what, {}, number);
        m_data->unsupported(label(), QStringLiteral("field"));
    }

private:
    [[nodiscard]] QString label() const { return labelOf(m_role); }

    // The role check runs before any answer is consulted, so a member called on the wrong object
    // is recorded as not supported and throws, whatever the script answers.
    void expect(Role role, const QString &member)
    {
        if (m_role != role)
            m_data->unsupported(label(), member);
    }

    bool member(Role role, const QString &name)
    {
        expect(role, name);
        return m_data->callBool(label() + QLatin1Char('.') + name, name);
    }

    std::unique_ptr<iAutomationObject> child(Role role)
    {
        const QString member = labelOf(role);
        expect(Role::Common, member);
        // Each call creates a new object in the child role over the same Data.
        if (m_data->call(label() + QLatin1Char('.') + member, member) == QLatin1String("none"))
            return nullptr;
        return std::make_unique<FakeObject>(m_data, role);
    }

    std::shared_ptr<Data> m_data;
    Role m_role;
    std::optional<long> m_customer;
};

class FakeAutomation final : public iCompanionAutomation
{
public:
    explicit FakeAutomation(std::shared_ptr<Data> data) : m_data(std::move(data)) {}

    // A class must be listed by a class line and end in a known label; otherwise creation is
    // recorded as failing and throws with code 429.
    std::unique_ptr<iAutomationObject> CreateObject(const QString &className) override
    {
        const auto role = roleOfClass(className);
        if (!m_data->classes.contains(className) || !role) {
            m_data->record(QStringLiteral("create ") + className + QStringLiteral(" -> fails"));
            throw ChartError(429, QStringLiteral("Cannot create the object"));
        }
        m_data->record(QStringLiteral("create ") + className);
        return std::make_unique<FakeObject>(m_data, *role);
    }

private:
    std::shared_ptr<Data> m_data;
};

class FakeWindows final : public iCompanionWindows
{
public:
    explicit FakeWindows(std::shared_ptr<Data> data) : m_data(std::move(data)) {}

    // With "answer TopLevelWindows fail" scripted this throws; otherwise it returns the handles of
    // top-level windows of exactly that class, recorded as "none" when there are none.
    QList<Handle> TopLevelWindows(const QString &windowClass) override
    {
        failWhenScripted(QStringLiteral("TopLevelWindows"), QStringLiteral("windows ") + windowClass);
        QStringList shown;
        QList<Handle> found;
        for (const Data::Window &window : m_data->windows) {
            if (window.windowClass == windowClass) {
                found << window.handle;
                shown << QString::number(window.handle);
            }
        }
        m_data->record(QStringLiteral("windows ") + windowClass + QStringLiteral(" -> ") +
                       (shown.isEmpty() ? QStringLiteral("none") : shown.join(QStringLiteral(", "))));
        return found;
    }

    // An unknown parent handle yields no children rather than an error; this member has no
    // scripted failure.
    QList<Window> ChildWindows(Handle parent, const QString &windowClass) override
    {
        QStringList shown;
        QList<Window> found;
        if (const Data::Window *window = m_data->findWindow(parent)) {
            for (const Data::Window &child : window->children) {
                if (child.windowClass == windowClass) {
                    found << Window{child.handle, child.caption};
                    shown << QString::number(child.handle) + QLatin1Char(' ') + quoted(child.caption);
                }
            }
        }
        m_data->record(QStringLiteral("children %1 %2 -> ").arg(parent).arg(windowClass) +
                       (shown.isEmpty() ? QStringLiteral("none") : shown.join(QStringLiteral(", "))));
        return found;
    }

    // A click is only recorded; no window state changes.
    void Click(Handle window) override
    {
        failWhenScripted(QStringLiteral("Click"), QStringLiteral("click %1").arg(window));
        m_data->record(QStringLiteral("click %1").arg(window));
    }

    // Only titles from activate lines, matched exactly, succeed.
    bool ActivateWindow(const QString &title) override
    {
        const bool found = m_data->activatable.contains(title);
        m_data->record(QStringLiteral("activate ") + quoted(title) + QStringLiteral(" -> ") +
                       (found ? QStringLiteral("true") : QStringLiteral("false")));
        return found;
    }

    void PressAltKey(QChar letter) override { m_data->record(QStringLiteral("key Alt+") + letter); }
    // Each character becomes its own quoted line, so a test can compare typed text character by
    // character.
    void TypeCharacter(char32_t character) override
    {
        m_data->record(QStringLiteral("char ") + quoted(QString::fromUcs4(&character, 1)));
    }
    void PressEnter() override { m_data->record(QStringLiteral("key Enter")); }

private:
    // Uses the same answers map as call(), keyed by the member name.
    void failWhenScripted(const QString &member, const QString &what)
    {
        if (m_data->answers.value(member) == QLatin1String("fail")) {
            m_data->record(what + QStringLiteral(" -> fails"));
            throw ChartError(AutomationError, member + QStringLiteral(" failed"));
        }
    }

    std::shared_ptr<Data> m_data;
};

} // namespace

// Handles are numbered in script order from 1, so a first window line gets 1 and the child line
// after it 2. Lines are trimmed and blank ones or ones starting with # are skipped; a date value
// such as "#2019-03-01#" follows its keyword and is unaffected; unknown keywords throw.
FakeCompanion::FakeCompanion(const QString &script) : m_data(std::make_shared<Data>())
{
    iCompanionWindows::Handle nextHandle = 1;
    for (const QString &rawLine : script.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const auto [keyword, rest] = firstWord(line);
        if (keyword == QLatin1String("interface")) {
            m_interfaceAdr = rest.toLong();
        } else if (keyword == QLatin1String("class")) {
            m_data->classes << rest;
        } else if (keyword == QLatin1String("answer")) {
            const auto [member, value] = firstWord(rest);
            m_data->answers.insert(member, value);
        } else if (keyword == QLatin1String("vehicle")) {
            const auto [number, value] = firstWord(rest);
            // Field numbers are read as short integers; "vehicle 15 Golf IV Variant" stores "Golf
            // IV Variant" as field 15.
            m_data->vehicle.insert(static_cast<qint16>(number.toShort()), value);
        } else if (keyword == QLatin1String("customer")) {
            // A customer line names id, field and value: "customer 4711 8 030 1234567" stores "030
            // 1234567" as field 8 of customer 4711.
            const auto [id, field] = firstWord(rest);
            const auto [number, value] = firstWord(field);
            m_data->customers[id.toLong()].insert(static_cast<qint16>(number.toShort()), value);
        } else if (keyword == QLatin1String("window") || keyword == QLatin1String("child")) {
            const auto [windowClass, caption] = firstWord(rest);
            // A child line attaches to the most recent window line, so children must follow their
            // window.
            Data::Window window{nextHandle++, windowClass, caption, {}};
            if (keyword == QLatin1String("window"))
                m_data->windows << window;
            else
                m_data->windows.last().children << window;
        } else if (keyword == QLatin1String("activate")) {
            m_data->activatable << rest;
        } else if (keyword == QLatin1String("reply")) {
            m_data->replies << buttonNamed(rest);
        } else if (keyword == QLatin1String("do")) {
            m_data->requests << unescaped(rest);
        } else {
            throw std::runtime_error("unknown script line: " + line.toStdString());
        }
    }
}

// Each call builds new automation and window objects over the same Data; the pause callback
// records "wait N ms" and returns without waiting.
CompanionAccess FakeCompanion::access()
{
    return {std::make_shared<FakeAutomation>(m_data), std::make_shared<FakeWindows>(m_data),
            [data = m_data](std::chrono::milliseconds pause) {
                data->record(QStringLiteral("wait %1 ms").arg(pause.count()));
            }};
}

QString FakeCompanion::run()
{
    // Replies are queued before the link exists, so dialogs raised while it connects already
    // receive them in script order.
    for (const auto reply : m_data->replies)
        dialogRecorder().answers.push_back(reply);
    const auto state = [](const clsThirdParty &link) {
        return QStringLiteral("connected %1 version %2")
            .arg(link.Connected() ? QStringLiteral("true") : QStringLiteral("false"))
            .arg(link.Version());
    };

    // Lines starting with "> " mark run()'s own steps, setting them apart from the calls they
    // cause.
    m_data->record(QStringLiteral("> new clsThirdParty %1").arg(m_interfaceAdr));
    auto link = std::make_unique<clsThirdParty>(m_interfaceAdr, access());
    m_data->record(state(*link));
    // Each request is split at its first blank: Choose records the result and VIN it fills, Free
    // records the link state afterwards, and unknown names throw.
    for (const QString &request : m_data->requests) {
        const auto [member, text] = firstWord(request);
        if (member == QLatin1String("Choose")) {
            m_data->record(QStringLiteral("> Choose ") + quoted(text));
            QString result, vin;
            link->Choose(text, result, vin);
            m_data->record(QStringLiteral("result ") + quoted(result));
            m_data->record(QStringLiteral("vin ") + quoted(vin));
        } else if (member == QLatin1String("ShowVehicle")) {
            m_data->record(QStringLiteral("> ShowVehicle ") + quoted(text));
            link->ShowVehicle(text);
        } else if (member == QLatin1String("Free")) {
            m_data->record(QStringLiteral("> Free"));
            link->Free();
            m_data->record(state(*link));
        } else {
            throw std::runtime_error("unknown request: " + request.toStdString());
        }
    }
    m_data->record(QStringLiteral("> end"));
    // Destroying the link after "> end" puts the release lines it causes last, and the final flush
    // adds any message shown during teardown.
    link.reset();
    m_data->flushMessages();
    return m_data->transcript.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QStringList FakeCompanion::transcript()
{
    // Flushing first adds the dialog messages shown since the last recorded call.
    m_data->flushMessages();
    return m_data->transcript;
}

// A base script with interface 1, the three creatable classes, one vehicle and one customer, where
// vehicle field 14 holds the same number as the customer line's id 4711; tests append their own
// lines through more.
QString GolfCompanionScript(const QString &more)
{
    return QStringLiteral(R"(
interface 1
class Zeno2_Layer1.clsZenoCommon
class Zeno2_Layer2a.clsSupRVehic
class Zeno2_Layer2a.clsSupCustomer
vehicle 1 WVWZZZ1JZXW000001
vehicle 15 Golf IV Variant
vehicle 65 VW
vehicle 4 Golf 1.6
vehicle 3 B-KV 123
vehicle 14 4711
customer 4711 8 030 1234567
)") + more;
}
