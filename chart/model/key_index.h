#pragma once

#include "korvane_gantt_export.h"
#include "model/chart_object.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

// The key map of a collection: positions by key, letter case ignored. A flat open-addressed table
// of 32-bit key hashes finds the entries; a probe reads a key only when its hash matches, and
// reads it from the object at the entry's position, so the map holds no key text of its own.
// Entries are never removed one by one: the collection clears and re-enters them.
//
// Work that moves objects without re-entering their keys (removals in batch mode), or a key
// entered for an object that holds another, freezes the map first: from then on each entry keeps
// the text it was entered under, so the map answers as it stood until it is cleared.
class KORVANE_GANTT_EXPORT clsKeyIndex
{
public:
    using Objects = std::vector<std::shared_ptr<clsChartObject>>;

    // `objects` are the collection's objects in position order (position 1 first).
    explicit clsKeyIndex(const Objects &objects) : m_objects(objects) {}
    clsKeyIndex(const clsKeyIndex &) = delete;
    clsKeyIndex &operator=(const clsKeyIndex &) = delete;

    void clear();
    // Room for `count` keys, so that entering a known number of keys sizes the table once.
    void reserve(std::size_t count);
    // Enters a non-empty key at a position; false, entering nothing, when the key is held already.
    bool insert(const QString &key, long position);
    // Enters the keys of the objects at `positions` (each holding a non-empty key, the index
    // unfrozen) in order, given their keyHash values: the table is read ahead, so that entering
    // many keys does not wait on memory for each. Stops at the first key held already and returns
    // its place in `positions`; -1 when all were entered.
    long insertObjectKeys(const std::vector<qint32> &positions, const std::vector<quint32> &hashes);
    // The position the key was entered at; -1 when it is not held.
    [[nodiscard]] long find(QStringView key) const;
    [[nodiscard]] bool contains(QStringView key) const { return find(key) != -1; }
    [[nodiscard]] std::size_t size() const { return m_positions.size(); }

    // Keeps the key text of every entry from now on (see above); nothing when frozen already.
    void freeze();
    [[nodiscard]] bool frozen() const { return m_frozen; }

private:
    struct Slot {
        quint32 hash = 0;
        quint32 entry = 0; // 1-based into m_positions; 0 marks a free slot
    };

    [[nodiscard]] QString keyOf(quint32 entry) const;
    // The slot holding `key`, or the free slot where it would go.
    [[nodiscard]] std::size_t slotFor(QStringView key, quint32 hash) const;
    // The same for a key that `keyText` reads only when a stored hash matches.
    template <typename KeyText>
    [[nodiscard]] std::size_t probe(const KeyText &keyText, quint32 hash) const;
    void grow();
    // The hash scaled onto the table, which need not be a power of two.
    [[nodiscard]] std::size_t home(quint32 hash) const
    {
        return std::size_t((quint64(hash) * m_slots.size()) >> 32);
    }
    void rehash(std::size_t slotCount);

    const Objects &m_objects;
    std::vector<Slot> m_slots;
    std::vector<qint32> m_positions;
    // The entries' key texts, while frozen.
    std::vector<QString> m_texts;
    bool m_frozen = false;
};
