/*
 * Holds the program options as one array of longs indexed by Option, beside a key table giving
 * each option's settings key and whether it is stored as a boolean. Boolean getters read any
 * nonzero value as true, and boolean setters store 1 or 0. Every option thus shares the same value
 * array and the same store path.
 */
#pragma once

#include "config/settings_keys.h"

#include <array>

class clsIniFile;

// The program options. They are read from the settings file when the object is created; setting
// one to a new value writes its key at once.
class clsGeneralOptions
{
public:
    explicit clsGeneralOptions(clsIniFile &iniFile);

    [[nodiscard]] bool ConfirmUndo() const { return value(Option::ConfirmUndo) != 0; }
    void setConfirmUndo(bool value) { store(Option::ConfirmUndo, value ? 1 : 0); }
    [[nodiscard]] bool ConfirmDelete() const { return value(Option::ConfirmDelete) != 0; }
    void setConfirmDelete(bool value) { store(Option::ConfirmDelete, value ? 1 : 0); }
    [[nodiscard]] bool ConfirmQuit() const { return value(Option::ConfirmQuit) != 0; }
    void setConfirmQuit(bool value) { store(Option::ConfirmQuit, value ? 1 : 0); }
    [[nodiscard]] bool UseMostRecent() const { return value(Option::UseMostRecent) != 0; }
    void setUseMostRecent(bool value) { store(Option::UseMostRecent, value ? 1 : 0); }
    [[nodiscard]] bool SaveAuto() const { return value(Option::SaveAuto) != 0; }
    void setSaveAuto(bool value) { store(Option::SaveAuto, value ? 1 : 0); }
    // Daily backups to keep; only 2 to 100 are taken.
    [[nodiscard]] long BackupDays() const { return value(Option::BackupDays); }
    void setBackupDays(long value);
    // The external customer/vehicle program: 0 none, 1 the workshop program.
    [[nodiscard]] long InterfaceAdr() const { return value(Option::InterfaceAdr); }
    void setInterfaceAdr(long value) { store(Option::InterfaceAdr, value); }

    static constexpr long MinBackupDays = 2;
    static constexpr long MaxBackupDays = 100;

private:
    // Each enumerator indexes both Keys and m_values, and Count sizes them, so the order must
    // match Keys.
    enum class Option { ConfirmUndo, ConfirmDelete, ConfirmQuit, UseMostRecent, SaveAuto,
                        BackupDays, InterfaceAdr, Count };
    struct OptionKey {
        SettingsKey key;
        bool boolean;
    };
    // Entries pair with Option by position; a new option needs its entry here at the same place.
    static constexpr std::array<OptionKey, static_cast<std::size_t>(Option::Count)> Keys{{
        {SettingsKeys::ConfirmUndo, true},
        {SettingsKeys::ConfirmDelete, true},
        {SettingsKeys::ConfirmQuit, true},
        {SettingsKeys::UseMostRecent, true},
        {SettingsKeys::SaveAuto, true},
        {SettingsKeys::BackupDays, false},
        {SettingsKeys::InterfaceAdr, false},
    }};

    [[nodiscard]] long value(Option option) const
    {
        return m_values[static_cast<std::size_t>(option)];
    }
    // Writes only on a real change, so setting the same value again does not touch the settings
    // file.
    void store(Option option, long value);

    clsIniFile &m_iniFile;
    // Zero until the constructor fills every slot from the settings file.
    std::array<long, Keys.size()> m_values{};
};
