/*
 * Wraps a QTimer behind iAutoScrollTimer: tick is connected to its timeout once, and start, stop
 * and isActive pass straight through.
 */
#include "interact/auto_scroll_timer.h"

#include <QTimer>

namespace {

class clsAutoScrollTimer final : public iAutoScrollTimer
{
public:
    explicit clsAutoScrollTimer(std::function<void()> tick)
    {
        m_timer.setInterval(AutoScrollInterval);
        // The connection ends with the timer member, so destroying the object ends the ticks.
        QObject::connect(&m_timer, &QTimer::timeout, std::move(tick));
    }

    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    [[nodiscard]] bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<iAutoScrollTimer> makeAutoScrollTimer(std::function<void()> tick)
{
    return std::make_unique<clsAutoScrollTimer>(std::move(tick));
}
