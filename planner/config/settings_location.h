#pragma once

#include <QString>

// Where the planner keeps its settings file "VIREVI.INI".

// The environment variable that moves the settings file; its value is a folder prefix ending in a
// path separator.
inline constexpr char SettingsFolderVariable[] = "KORVANE-RC-LOCAL-FOLDER";
inline constexpr char SettingsFileName[] = "VIREVI.INI";

// The user's documents folder with a trailing separator.
[[nodiscard]] QString DocumentsFolder();
// The variable's value as it stands, or the documents folder when it is empty or unset.
[[nodiscard]] QString SettingsFolder();
// The settings file of the options and window places.
[[nodiscard]] QString SettingsFilePath();
// The recent-files list always lives in the documents folder, whatever the variable says.
[[nodiscard]] QString RecentFilesPath();
