/*
 * Reads, writes and compares the server address of a timetable, and checks the names a timetable
 * may take. parse cuts off either scheme, splits the query off at the first "?", takes the
 * authority before the first "/", then the user, host and port from the authority, the database
 * after it, and the settings from the query. Every rejected part throws through badAddress, whose
 * message masks any password written into the address. text writes the fields back in the long
 * scheme, percent-encoded, and sameTimetable compares two parsed addresses field by field.
 */
#include "persist/server_address.h"

#include "model/chart_error.h"
#include "persist/persist_errors.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace {

const QString Scheme = QStringLiteral("postgresql://");
const QString ShortScheme = QStringLiteral("postgres://");
// The server's longest identifier.
constexpr qsizetype MaximumNameBytes = 63;

// The modes sslmode accepts; any other value is refused with this list in the message.
const QStringList &sslModes()
{
    static const QStringList modes{QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
                                   QStringLiteral("require"), QStringLiteral("verify-ca"),
                                   QStringLiteral("verify-full")};
    return modes;
}

// The address as a message may show it: a password written into it is left out.
QString shown(const QString &text)
{
    static const QRegularExpression userPassword(QStringLiteral("^([^/]*//[^/@:]*):[^@/]*@"));
    static const QRegularExpression passwordSetting(QStringLiteral("([?&]password=)[^&]*"),
                                                    QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(userPassword, QStringLiteral("\\1:...@"));
    out.replace(passwordSetting, QStringLiteral("\\1..."));
    return out;
}

[[noreturn]] void badAddress(const QString &text, const QString &why)
{
    throw ChartError(PersistErrorNumber::BadServerAddress, QStringLiteral("\"%1\": %2").arg(shown(text), why));
}

QString decoded(const QString &part)
{
    return QUrl::fromPercentEncoding(part.toUtf8());
}

QString encoded(const QString &part, const QByteArray &keep = {})
{
    return QString::fromLatin1(QUrl::toPercentEncoding(part, keep));
}

void parseHostAndPort(ServerAddress &address, const QString &text, const QString &hostPart)
{
    QString host = hostPart;
    QString port;
    // Brackets let an IPv6 host hold colons; any other host is split at its last colon, so
    // "db:5432" gives host "db" and port "5432".
    if (host.startsWith(QLatin1Char('['))) {
        // An IPv6 address in brackets: "[::1]:5432".
        const qsizetype close = host.indexOf(QLatin1Char(']'));
        if (close < 0)
            badAddress(text, QStringLiteral("the host's \"[\" is not closed"));
        const QString rest = host.mid(close + 1);
        if (!rest.isEmpty() && !rest.startsWith(QLatin1Char(':')))
            badAddress(text, QStringLiteral("unexpected text after the host"));
        // An empty rest leaves the port empty, and ":5432" gives "5432".
        port = rest.mid(1);
        host = host.mid(1, close - 1);
    } else if (const qsizetype colon = host.lastIndexOf(QLatin1Char(':')); colon >= 0) {
        port = host.mid(colon + 1);
        host = host.left(colon);
    }
    address.host = decoded(host);
    if (address.host.isEmpty())
        badAddress(text, QStringLiteral("no host"));
    // "db:" has a colon but no port after it and is refused rather than read as the default port.
    if (hostPart.contains(QLatin1Char(':')) && !hostPart.startsWith(QLatin1Char('[')) && port.isEmpty())
        badAddress(text, QStringLiteral("no port after \":\""));
    if (!port.isEmpty()) {
        bool ok = false;
        // toInt fails on text such as "54a", and the number must also fall in 1 to 65535.
        const int number = port.toInt(&ok);
        if (!ok || number < 1 || number > 65535)
            badAddress(text, QStringLiteral("the port \"%1\" is not a number from 1 to 65535").arg(port));
        address.port = number;
    }
}

void parseQuery(ServerAddress &address, const QString &text, const QString &query)
{
    // Empty pairs from "&&" are skipped; a key without "=" gets an empty value, which sslmode then
    // refuses. A setting given twice keeps its last value.
    for (const QString &pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        const QString key = decoded(equals < 0 ? pair : pair.left(equals));
        const QString value = equals < 0 ? QString() : decoded(pair.mid(equals + 1));
        if (key == QLatin1String("timetable")) {
            address.timetable = value;
        } else if (key == QLatin1String("sslmode")) {
            if (!sslModes().contains(value))
                badAddress(text, QStringLiteral("sslmode is one of %1").arg(sslModes().join(QStringLiteral(", "))));
            address.sslmode = value;
        } else if (key == QLatin1String("password")) {
            badAddress(text, QStringLiteral("an address holds no password; the password file, the service "
                                            "file or PGPASSWORD give it"));
        } else {
            badAddress(text, QStringLiteral("unknown setting \"%1\" (timetable and sslmode are known)").arg(key));
        }
    }
}

} // namespace

bool ServerAddress::isAddress(const QString &text)
{
    return text.startsWith(Scheme, Qt::CaseInsensitive) || text.startsWith(ShortScheme, Qt::CaseInsensitive);
}

ServerAddress ServerAddress::parse(const QString &text)
{
    if (!isAddress(text))
        badAddress(text, QStringLiteral("a server address starts with \"%1\"").arg(Scheme));
    // The scheme matches in any letter case, and the length of whichever scheme matched is cut.
    const QString rest = text.mid(text.startsWith(Scheme, Qt::CaseInsensitive) ? Scheme.size() : ShortScheme.size());
    const qsizetype question = rest.indexOf(QLatin1Char('?'));
    const QString beforeQuery = question < 0 ? rest : rest.left(question);
    // The first "/" ends the authority, which is why a socket-folder host must be percent-encoded.
    const qsizetype slash = beforeQuery.indexOf(QLatin1Char('/'));
    if (slash < 0)
        badAddress(text, QStringLiteral("no database after the host"));
    QString authority = beforeQuery.left(slash);

    ServerAddress address;
    // The last "@" splits the user from the host, so the user is everything before it.
    if (const qsizetype at = authority.lastIndexOf(QLatin1Char('@')); at >= 0) {
        const QString user = authority.left(at);
        if (user.contains(QLatin1Char(':')))
            badAddress(text, QStringLiteral("an address holds no password; the password file, the service "
                                            "file or PGPASSWORD give it"));
        address.user = decoded(user);
        authority = authority.mid(at + 1);
    }
    parseHostAndPort(address, text, authority);
    address.database = decoded(beforeQuery.mid(slash + 1));
    // Both a raw second "/" and an encoded "%2F" in the database are refused.
    if (address.database.isEmpty() || address.database.contains(QLatin1Char('/')))
        badAddress(text, QStringLiteral("no database after the host"));
    if (question >= 0)
        parseQuery(address, text, rest.mid(question + 1));
    // The timetable is required and checked here, so every address parse returns carries an
    // allowed schema name.
    if (address.timetable.isEmpty())
        badAddress(text, QStringLiteral("no timetable (\"?timetable=NAME\")"));
    if (const QString problem = timetableNameProblem(address.timetable); !problem.isEmpty())
        badAddress(text, problem);
    return address;
}

QString ServerAddress::text() const
{
    QString out = Scheme;
    if (!user.isEmpty())
        out += encoded(user) + QLatin1Char('@');
    // A host holding ":" is written in brackets unencoded; others are percent-encoded keeping
    // ".-_~", so "/var/run/x" becomes "%2Fvar%2Frun%2Fx" and parse reads it back as the host.
    // sslmode goes out unencoded because parse takes only the listed modes.
    out += host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : encoded(host, ".-_~");
    if (port)
        out += QLatin1Char(':') + QString::number(*port);
    out += QLatin1Char('/') + encoded(database) + QStringLiteral("?timetable=") + encoded(timetable);
    if (!sslmode.isEmpty())
        out += QStringLiteral("&sslmode=") + sslmode;
    return out;
}

bool ServerAddress::sameTimetable(const ServerAddress &other) const
{
    // A host starting with "/" is a socket folder, a file path, compared case-sensitively.
    const bool socketFolder = host.startsWith(QLatin1Char('/'));
    return user == other.user
           && host.compare(other.host, socketFolder ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0
           && port == other.port && database == other.database && timetable == other.timetable
           && sslmode == other.sslmode;
}

QString timetableNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("the timetable has no name");
    // The limit counts UTF-8 bytes, not characters: 32 two-byte letters make 64 bytes and are
    // refused.
    if (name.toUtf8().size() > MaximumNameBytes)
        return QStringLiteral("a timetable name is at most %1 bytes long").arg(MaximumNameBytes);
    for (const QChar c : name) {
        // isLetterOrNumber accepts letters and digits of any script, not only ASCII.
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-') && c != QLatin1Char(' '))
            return QStringLiteral("a timetable name holds letters, digits, spaces, \"_\" and \"-\" only, "
                                  "not \"%1\"").arg(c);
    }
    // Schema names starting with "pg_" are reserved by the server for its own schemas.
    if (name.startsWith(QLatin1String("pg_"), Qt::CaseInsensitive))
        return QStringLiteral("a timetable name does not start with \"pg_\"");
    return {};
}
