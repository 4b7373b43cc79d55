/*
 * Reads every option from the settings file into a cached array when the object is created.
 * Afterwards an option is written back only when its value actually changes, through the boolean
 * or the integer settings call named by its key entry.
 */
#include "config/general_options.h"

#include "config/ini_file.h"

clsGeneralOptions::clsGeneralOptions(clsIniFile &iniFile) : m_iniFile(iniFile)
{
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        const auto &[key, boolean] = Keys[i];
        m_values[i] = boolean
            ? m_iniFile.ReadProfileBol(key.section, key.key, key.defaultValue != 0)
            : m_iniFile.ReadProfileInt(key.section, key.key, key.defaultValue);
    }
}

void clsGeneralOptions::setBackupDays(long value)
{
    // Out-of-range values are ignored: 1 or 101 leave the stored count unchanged, and nothing is
    // written.
    if (value < MinBackupDays || value > MaxBackupDays)
        return;
    store(Option::BackupDays, value);
}

void clsGeneralOptions::store(Option option, long value)
{
    const auto i = static_cast<std::size_t>(option);
    if (m_values[i] == value)
        return;
    m_values[i] = value;
    const auto &[key, boolean] = Keys[i];
    if (boolean)
        m_iniFile.WriteProfileBol(key.section, key.key, value != 0);
    else
        m_iniFile.WriteProfileInt(key.section, key.key, value);
}
