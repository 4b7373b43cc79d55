#pragma once

#include <QString>

// A sign on this computer that the coordinator with a given connection ID still runs: a local
// socket bound to a name in the abstract namespace, which the system drops when the process ends
// in any way, a kill included. It never touches the shared folder, where another computer's
// locks may not show.
class LivenessMark
{
public:
    LivenessMark() = default;
    explicit LivenessMark(const QString &connectionId);
    ~LivenessMark();
    LivenessMark(const LivenessMark &) = delete;
    LivenessMark &operator=(const LivenessMark &) = delete;
    LivenessMark(LivenessMark &&other) noexcept;
    LivenessMark &operator=(LivenessMark &&other) noexcept;

    [[nodiscard]] bool isHeld() const { return m_fd >= 0; }
    void drop();

    enum class Liveness { Alive, Gone, Unknown };
    // Whether a process on this computer holds the mark of `connectionId`. Unknown when the
    // check itself fails; callers take that as alive.
    [[nodiscard]] static Liveness of(const QString &connectionId);

private:
    int m_fd = -1;
};
