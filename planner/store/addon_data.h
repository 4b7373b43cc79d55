#pragma once

#include <QList>
#include <QString>

// Names of the entries an appointment's Tag holds.
namespace AddOnNames {
inline constexpr char Vin[] = "$VIN";        // the vehicle identification number
inline constexpr char TaskText[] = "$TASKTX"; // the task text, one task per line
inline constexpr char TaskIds[] = "$TASKID";  // the IDs of the checked tasks, tab-separated
} // namespace AddOnNames

// Named texts kept inside one text, as appointments, resources and the "Addon" style hold them in
// their Tag: each entry is U+00FF, the name, U+00FE, the value. The text goes into the timetable
// file verbatim, so its form is fixed.
class clsAddOnData
{
public:
    static constexpr QChar EntryMark{0x00FF};
    static constexpr QChar ValueMark{0x00FE};

    struct Entry {
        QString name;
        QString value;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    clsAddOnData() = default;
    explicit clsAddOnData(const QString &text) { setAddOnData(text); }

    // The entries in list order; the empty list gives the empty text.
    [[nodiscard]] QString AddOnData() const;
    // Replaces the whole list by the entries of `text`.
    void setAddOnData(const QString &text);

    // The value of the first entry with that name (compared exactly), or the empty text.
    [[nodiscard]] QString Value(const QString &pStrVarName) const;
    // Replaces that entry's value, or appends a new entry when the name is absent.
    void setValue(const QString &pStrVarName, const QString &value);

    void Reset() { m_entries.clear(); }

    [[nodiscard]] const QList<Entry> &Entries() const { return m_entries; }

private:
    // The position of the first entry with that name, -1 when absent.
    [[nodiscard]] qsizetype indexOf(const QString &name) const;

    QList<Entry> m_entries;
};
