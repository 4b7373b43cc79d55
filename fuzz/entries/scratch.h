#pragma once

#include <QByteArray>
#include <QString>

namespace korvane::fuzz {

// A private folder for one process's inputs, emptied before each input.
[[nodiscard]] QString freshScratchFolder();
// Writes a file into that folder and returns its path.
QString writeScratchFile(const QString &name, const QByteArray &bytes);

// Ends the process so the fuzzer keeps the input, with the rule that broke.
[[noreturn]] void broken(const char *rule);

} // namespace korvane::fuzz
