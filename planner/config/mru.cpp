#include "config/mru.h"

#include "config/ini_file.h"
#include "config/settings_keys.h"
#include "model/chart_error.h"
#include "persist/server_address.h"

#include <optional>

namespace {

std::optional<ServerAddress> addressOf(const QString &entry)
{
    if (!ServerAddress::isAddress(entry))
        return std::nullopt;
    try {
        return ServerAddress::parse(entry);
    } catch (const ChartError &) {
        return std::nullopt;
    }
}

bool sameTimetable(const QString &a, const QString &b)
{
    if (ServerAddress::isAddress(a) || ServerAddress::isAddress(b)) {
        const auto first = addressOf(a);
        const auto second = addressOf(b);
        // An address that does not read is only equal to itself.
        return first && second ? first->sameTimetable(*second) : a == b;
    }
    // Paths are one entry in any case, as the list has always kept them.
    return a.toUpper() == b.toUpper();
}

} // namespace

QString clsMRU::Item(int position) const
{
    return position >= 1 && position <= Count() ? m_paths.at(position - 1) : QString();
}

void clsMRU::Add(const QString &path)
{
    // An empty entry would end the stored list early and lose the paths after it.
    if (path.isEmpty())
        return;
    Remove(path);
    m_paths.prepend(path);
    while (m_paths.size() > Number)
        m_paths.removeLast();
}

void clsMRU::Remove(const QString &path)
{
    m_paths.removeIf([&](const QString &entry) { return sameTimetable(entry, path); });
}

void clsMRU::Load(const clsIniFile &file)
{
    Clear();
    const QStringList lines = file.ReadProfileSection(SettingsKeys::RecentSection);
    // Adding from the last line up leaves the file's order as the list's order.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const qsizetype equals = line->indexOf(QLatin1Char('='));
        if (equals >= 0)
            Add(line->mid(equals + 1));
    }
}

void clsMRU::Save(clsIniFile &file) const
{
    file.DeleteProfileSection(SettingsKeys::RecentSection);
    for (int position = 1; position <= Count(); ++position) {
        file.WriteProfileString(SettingsKeys::RecentSection,
                                SettingsKeys::RecentKeyPrefix + QString::number(position),
                                Item(position));
    }
}
