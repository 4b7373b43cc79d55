#pragma once

#include <QHash>
#include <QString>

// Finds the first row holding a key, keys compared exactly. Rows are whatever numbering the
// owner keeps stable while the index is valid; the owner invalidates it when rows move and
// fills it again on the next lookup.
class clsRowKeyIndex
{
public:
    [[nodiscard]] bool Valid() const { return m_valid; }
    void Invalidate();
    // Starts a fresh fill; rows are then added in ascending order.
    void BeginFill(long rows);
    // A row now holds `key`.
    void Add(const QString &key, long row);
    // `row` no longer holds `key`. When another row holds it too and `row` was the first, the
    // next one is not known here: the index becomes invalid.
    void Forget(const QString &key, long row);
    // The first row holding `key`, -1 when none does. Only on a valid index.
    [[nodiscard]] long First(const QString &key) const;

private:
    struct Entry {
        long first;
        long holders;
    };
    QHash<QString, Entry> m_entries;
    bool m_valid = false;
};
