#pragma once

#include <QStringList>
#include <QTimeZone>

#include <cstdint>

// The VTIMEZONE component of a zone for the instants from `fromMSecs` to `toMSecs` (milliseconds
// since 1970 UTC): one STANDARD or DAYLIGHT sub-component per change of the zone's offset in the
// range, led by the changes before it back to a standard one, so that a reader knows the offset
// in force at every instant of the range. Built from the zone's own transitions, no fixed rules.
// A zone that never changes gets one STANDARD sub-component.
[[nodiscard]] QStringList TimeZoneLines(const QTimeZone &zone, std::int64_t fromMSecs,
                                        std::int64_t toMSecs);
