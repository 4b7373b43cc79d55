#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The key map of a collection: positions by key, letter case ignored. Each key is held as it was
// entered (the object's own key text, shared rather than copied) beside its position; a flat
// open-addressed table of 32-bit hashes finds them, so a probe reads a key text only when its
// hash matches. Entries are never removed one by one: the collection clears and re-enters them.
class clsKeyIndex
{
public:
    void clear();
    // Room for `count` keys, so that entering a known number of keys sizes the table once.
    void reserve(std::size_t count);
    // Enters a non-empty key at a position; false, entering nothing, when the key is held already.
    bool insert(const QString &key, long position);
    // The position the key was entered at; -1 when it is not held.
    [[nodiscard]] long find(QStringView key) const;
    [[nodiscard]] bool contains(QStringView key) const { return find(key) != -1; }
    [[nodiscard]] std::size_t size() const { return m_entries.size(); }

private:
    struct Slot {
        quint32 hash = 0;
        quint32 entry = 0; // 1-based into m_entries; 0 marks a free slot
    };
    struct Entry {
        QString key;
        long position;
    };

    // The slot holding `key`, or the free slot where it would go.
    [[nodiscard]] std::size_t slotFor(QStringView key, quint32 hash) const;
    [[nodiscard]] std::size_t home(quint32 hash) const;
    void rehash(std::size_t slotCount);

    std::vector<Slot> m_slots;
    std::vector<Entry> m_entries;
};
