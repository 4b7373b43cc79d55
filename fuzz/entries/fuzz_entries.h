#pragma once

#include <QByteArray>

// What the fuzz targets feed their inputs through. The normal build compiles these too, and a
// test replays every input the fuzzers kept. Each expects a running application and dialogs that
// never block; a broken rule ends the process with abort(), so the fuzzer keeps the input.
namespace korvane::fuzz {

// The bytes as a legacy ".ars" document, read into a chart.
void legacyImport(const QByteArray &bytes);
// The bytes as the settings file: every read, the general options, the recent files and the
// window places, then one write whose key must read back as written.
void settingsFile(const QByteArray &bytes);
// The bytes as the lock file beside a timetable: connect, take the edit lock, list the users and
// release; afterwards no record may name this connection.
void lockFile(const QByteArray &bytes);
// The bytes as a chart's stored property block, applied to a chart.
void propertyBlock(const QByteArray &bytes);

// Sets up what the entries expect outside a test: an application on the offscreen platform and
// dialogs that answer at once.
void initialiseStandalone();

} // namespace korvane::fuzz
