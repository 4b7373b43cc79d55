#pragma once

// Every key of the settings file with its default. Booleans are stored as "1" and "0".
struct SettingsKey {
    const char *section;
    const char *key;
    long defaultValue;
};

namespace SettingsKeys {

inline constexpr SettingsKey ConfirmUndo{"Confirmations", "Undo", 1};
inline constexpr SettingsKey ConfirmDelete{"Confirmations", "DeleteData", 1};
inline constexpr SettingsKey ConfirmQuit{"Confirmations", "Quit", 1};
inline constexpr SettingsKey UseMostRecent{"General", "UseMostRecent", 1};
inline constexpr SettingsKey SaveAuto{"General", "SaveAuto", 1};
inline constexpr SettingsKey BackupDays{"General", "BackupDays", 10};
inline constexpr SettingsKey InterfaceAdr{"Interfaces", "InterfaceAdr", 0};
// Column widths of the utilization table: the date column and every resource column.
inline constexpr SettingsKey UtilizationDateColumn{"ScreenLayout", "GrdUtilization0", 0};
inline constexpr SettingsKey UtilizationResourceColumn{"ScreenLayout", "GrdUtilization1", 0};

// The recent-files list: keys "FILE1" to "FILE5".
inline constexpr char RecentSection[] = "RECENT";
inline constexpr char RecentKeyPrefix[] = "FILE";

} // namespace SettingsKeys

// Window places live in this section, each under its window's key.
namespace WindowKeys {

inline constexpr char Section[] = "ScreenLayout";
inline constexpr char Main[] = "Main";
inline constexpr char Calendar[] = "Calendar";
inline constexpr char ItemPictures[] = "ItemPictures";
inline constexpr char DayView[] = "DayView";
inline constexpr char WeekView[] = "WeekView";
inline constexpr char Utilization[] = "Utilization";
inline constexpr char Listview[] = "Listview";
// The appointment dialog: only its position is restored.
inline constexpr char DateItem[] = "DateItem";

} // namespace WindowKeys
