#pragma once

#include <QString>

// The folder of the files the planner ships and only reads (the standard grid layouts, the
// manual, the templates). An installed program finds them in the data folder of its prefix,
// reached from its own folder so that a moved prefix still works; in a build tree, where no
// such folder exists, they lie beside the program.

// The data folder of a program that lives in `programFolder`.
[[nodiscard]] QString DataFolderFor(const QString &programFolder);

// The data folder of the running program.
[[nodiscard]] QString ProgramDataFolder();
