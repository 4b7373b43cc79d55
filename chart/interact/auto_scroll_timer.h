#pragma once

#include <functional>
#include <memory>

// The clock behind auto-scrolling: while a drag holds the pointer beyond the edge of the time
// area or of the rows, the control takes a further scroll step at every tick. Tests put in a
// timer of their own and call the control's tick function directly.
class iAutoScrollTimer
{
public:
    virtual ~iAutoScrollTimer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
};

// Milliseconds between two auto-scroll steps while the pointer rests beyond an edge.
constexpr int AutoScrollInterval = 100;

// A repeating timer on the user-interface thread that calls `tick` every AutoScrollInterval.
[[nodiscard]] std::unique_ptr<iAutoScrollTimer> makeAutoScrollTimer(std::function<void()> tick);
