#include "multiuser/server_sharing.h"

#include "control/control_timetable.h"
#include "control/tavora_chart_ctl.h"
#include "multiuser/multiuser_host.h"
#include "persist/persist_errors.h"
#include "persist/server_session.h"

#include <QSocketNotifier>

namespace {

// An attempt to connect that took this long (a server far away or gone from the network) is not
// repeated before the pause is over, so that the questions of one state refresh do not each
// wait for it. A server that refuses at once is asked again at every question.
constexpr qint64 SlowAttemptMs = 500;
constexpr qint64 ReconnectPauseMs = 5000;
// How often a lock held by another planner is looked at: a question of the server's lock table,
// small beside the window's own refresh.
constexpr int LockWatchMs = 500;

} // namespace

clsServerSharing::clsServerSharing(iSharingHost &coordinator, const QString &address)
    : m_coordinator(coordinator), m_address(address)
{
    m_lockWatch.setInterval(LockWatchMs);
    QObject::connect(&m_lockWatch, &QTimer::timeout, this, &clsServerSharing::watchLock);
    openSession();
}

clsServerSharing::~clsServerSharing() = default;

void clsServerSharing::dropSession()
{
    // Deleted later: the notifier's own signal may be what led here.
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier.release()->deleteLater();
    }
    m_session.reset();
}

void clsServerSharing::openSession()
{
    dropSession();
    auto session = std::make_unique<ServerTimetableSession>(m_address);
    m_notifier = std::make_unique<QSocketNotifier>(session->socket(), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, &clsServerSharing::readNotices);
    m_session = std::move(session);
}

ServerTimetableSession *clsServerSharing::session()
{
    if (m_session && m_session->isOpen())
        return m_session.get();
    if (m_retryPause.isValid() && !m_retryPause.hasExpired(ReconnectPauseMs))
        return nullptr;
    QElapsedTimer attempt;
    attempt.start();
    try {
        openSession();
        if (m_enrolled)
            m_session->enrol(m_coordinator.host().computerName, m_coordinator.host().userName);
        m_retryPause.invalidate();
        return m_session.get();
    } catch (const ChartError &) {
        dropSession();
        if (attempt.elapsed() >= SlowAttemptMs)
            m_retryPause.start();
        else
            m_retryPause.invalidate();
        return nullptr;
    }
}

void clsServerSharing::readNotices()
{
    try {
        if (m_session && m_session->othersChanged())
            emit Changed();
    } catch (const ChartError &) {
        // The connection ended: the next question connects again.
        m_notifier->setEnabled(false);
        emit Changed();
    }
}

void clsServerSharing::watchLock()
{
    // Only on the connection as it is: a lost one is taken up again by the next question, and one
    // busy with a load or a save (this may run inside its progress window) is left alone.
    if (!m_session || !m_session->isOpen() || m_session->isBusy())
        return;
    try {
        const int holder = m_session->editLockHolder();
        if (holder != 0 && holder != m_session->serverProcess())
            return;
        m_lockWatch.stop();
        if (holder == 0)
            emit Changed();
    } catch (const ChartError &) {
        m_lockWatch.stop();
        emit Changed(); // the connection ended: the next question connects again
    }
}

template <typename Result, typename Body>
Result clsServerSharing::onSession(Result unreachable, Body &&body)
{
    // A session learns that its connection ended only when it next speaks to the server: a
    // question that finds it so is asked once more on a new connection.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ServerTimetableSession *s = session();
        if (!s)
            return unreachable;
        try {
            return body(*s);
        } catch (const ChartError &) {
            if (m_session && m_session->isOpen())
                return unreachable; // refused by a server that is there
        }
    }
    return unreachable;
}

void clsServerSharing::read(TavoraChartCtl &chart)
{
    // Makes sure of the connection first, so that a read never fails on a connection that has
    // ended unnoticed since the last question.
    if (currentCount() < 0)
        throw ChartError(PersistErrorNumber::ServerFailure,
                         QStringLiteral("\"%1\": the server cannot be reached").arg(m_address));
    clsControlTimetable target(chart);
    m_seenCount = m_session->read(chart.mp_oModel(), target);
}

void clsServerSharing::write(TavoraChartCtl &chart, bool everything)
{
    const auto held = onSession(std::optional<bool>(), [this](ServerTimetableSession &s) {
        return std::optional<bool>(holdLock(s));
    });
    if (!held)
        throw ChartError(PersistErrorNumber::ServerFailure,
                         QStringLiteral("\"%1\": the server cannot be reached").arg(m_address));
    if (!*held)
        throw ChartError(PersistErrorNumber::ServerFailure,
                         QStringLiteral("\"%1\": another planner holds the edit lock").arg(m_address));
    const qint64 count = m_session->write(chart.mp_oModel(), clsControlTimetable(chart), everything);
    m_seenCount = count;
    m_ownCount = count;
}

qint64 clsServerSharing::currentCount()
{
    return onSession(qint64(-1), [](ServerTimetableSession &s) { return s.saveCount(); });
}

bool clsServerSharing::connect()
{
    const bool enrolled = onSession(false, [this](ServerTimetableSession &s) {
        s.enrol(m_coordinator.host().computerName, m_coordinator.host().userName);
        return true;
    });
    m_enrolled = enrolled;
    return enrolled;
}

bool clsServerSharing::release()
{
    m_enrolled = false;
    m_lockWatch.stop();
    try {
        if (m_session && m_session->isOpen())
            m_session->release();
    } catch (const ChartError &) {
        // Whatever the session held ends with it.
    }
    return true;
}

bool clsServerSharing::editOk(bool take)
{
    const bool free = onSession(false, [take](ServerTimetableSession &s) {
        return take ? s.takeEditLock() : s.editLockHolder() == 0;
    });
    // Held, perhaps by this planner: the watch's first look tells, and stops it then.
    if (!free && !m_lockWatch.isActive())
        m_lockWatch.start();
    return free;
}

void clsServerSharing::giveLockBack()
{
    try {
        if (m_session && m_session->isOpen())
            m_session->releaseEditLock();
    } catch (const ChartError &) {
        // A session that ended has given its lock back.
    }
}

bool clsServerSharing::holdLock(ServerTimetableSession &session)
{
    if (session.holdsEditLock())
        return true;
    // A new session after a lost connection: the lock is taken up again, unless another planner
    // holds it or has saved meanwhile.
    if (!session.takeEditLock())
        return false;
    if (session.saveCount() == m_seenCount)
        return true;
    session.releaseEditLock();
    return false;
}

bool clsServerSharing::lockStillHeld()
{
    // Until the server is back nothing is known, and nobody else can take the lock meanwhile.
    return onSession(true, [this](ServerTimetableSession &s) { return holdLock(s); });
}

void clsServerSharing::rememberAsLoaded()
{
    if (m_seenCount < 0)
        m_seenCount = currentCount();
}

bool clsServerSharing::changedByOthers()
{
    const qint64 count = currentCount();
    return count >= 0 && count != m_seenCount;
}

bool clsServerSharing::isAsLoaded()
{
    const qint64 count = currentCount();
    return count < 0 || count == m_seenCount;
}

bool clsServerSharing::lastSaveIsOwn()
{
    return m_ownCount >= 0 && currentCount() == m_ownCount;
}

int clsServerSharing::users(QList<ActiveUser> &table)
{
    const auto members = onSession(QList<ServerTimetableSession::Member>(),
                                   [](ServerTimetableSession &s) { return s.members(); });
    for (const ServerTimetableSession::Member &member : members)
        table.append({member.since.toString(QStringLiteral("yyyy/MM/dd")),
                      member.since.toString(QStringLiteral("hh:mm")), member.computerName, member.userName,
                      member.holdsEditLock});
    return static_cast<int>(table.size());
}
