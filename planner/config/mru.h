#pragma once

#include <QString>
#include <QStringList>

class clsIniFile;

// The recently used timetables, most recent first: at most `Number` paths or server addresses,
// never two that name the same timetable. Paths differing only in letter case name one file
// where the file system ignores case; an address's database and timetable names never do.
class clsMRU
{
public:
    static constexpr int Number = 5;

    [[nodiscard]] int Count() const { return static_cast<int>(m_paths.size()); }
    // The path at a 1-based position; the empty text beyond the end.
    [[nodiscard]] QString Item(int position) const;
    // Puts the path in front, dropping an equal one and whatever falls off the end.
    void Add(const QString &path);
    void Remove(const QString &path);
    void Clear() { m_paths.clear(); }

    // The list kept in section "RECENT" of a settings file.
    void Load(const clsIniFile &file);
    void Save(clsIniFile &file) const;

private:
    QStringList m_paths;
};
