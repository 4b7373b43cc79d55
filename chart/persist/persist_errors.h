#pragma once

#include "model/chart_error.h"

// Numbers of the failures the timetable file and the legacy import report. Engine failures keep
// the engine's primary result code, offset by DatabaseBase, so that a host can tell a read-only
// folder (DatabaseBase + 8) from a damaged file (DatabaseBase + 11 or 26). A timetable on a
// database server reports a bad address, the server's refusals and a missing timetable apart.
namespace PersistErrorNumber {
constexpr long TypeMismatch = 13;
constexpr long SubscriptOutOfRange = 9;
constexpr long DatabaseBase = 53000;
constexpr long NotATimetable = 53101;
constexpr long DamagedPropertyBlock = 53102;
constexpr long MissingColumn = 53103;
constexpr long BadServerAddress = 53301;
constexpr long ServerFailure = 53302;
constexpr long NoSuchTimetable = 53303;
constexpr long TimetableExists = 53304;
constexpr long XmlNotLoaded = 53201;
constexpr long XmlMissingElement = 53202;
constexpr long XmlNotAnElement = 53203;
constexpr long XmlNotANumber = 53204;
} // namespace PersistErrorNumber
