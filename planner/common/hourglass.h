#pragma once

// Shows the hourglass pointer for its lifetime, so every way out of a long step restores the
// normal pointer.
class HourglassScope
{
public:
    HourglassScope();
    ~HourglassScope();
    HourglassScope(const HourglassScope &) = delete;
    HourglassScope &operator=(const HourglassScope &) = delete;
};
