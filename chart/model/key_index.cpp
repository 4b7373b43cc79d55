/*
 * A case-insensitive map from keys to 1-based positions. Each entry is a number into m_positions.
 * Slots hold a hash and an entry number and are found by linear probing from home(). Key text is
 * read from the objects, or from m_texts once freeze() has copied it. Because insert grows the
 * table before it adds a key, at least half of the slots stay free, so every probe reaches a free
 * slot and stops.
 */
#include "model/key_index.h"

#include "model/key_folding.h"

#include <algorithm>
#include <utility>

namespace {
// Slots per key at most: at half full a probe rarely passes more than one foreign slot.
constexpr std::size_t SlotsPerKey = 2;
// The smallest table that reserve or the first insert builds.
constexpr std::size_t MinimumSlots = 16;
} // namespace

void clsKeyIndex::clear()
{
    m_slots.clear();
    // shrink_to_fit gives the memory back. Clearing also unfreezes the map, so later keys are read
    // from the objects again.
    m_slots.shrink_to_fit();
    m_positions.clear();
    m_positions.shrink_to_fit();
    m_texts.clear();
    m_texts.shrink_to_fit();
    m_frozen = false;
}

void clsKeyIndex::reserve(std::size_t count)
{
    m_positions.reserve(count);
    // For example, reserve(100) builds 200 slots when the table holds fewer. A table that is
    // already large enough is left alone.
    if (count * SlotsPerKey > m_slots.size())
        rehash(std::max(count * SlotsPerKey, MinimumSlots));
}

void clsKeyIndex::freeze()
{
    if (m_frozen)
        return;
    m_texts.reserve(m_positions.size());
    // Entry numbers run 1..size(). The texts are read from the objects, so this must run while
    // every entry's object still stands at its position.
    for (quint32 entry = 1; entry <= m_positions.size(); ++entry)
        m_texts.push_back(keyOf(entry));
    m_frozen = true;
}

QString clsKeyIndex::keyOf(quint32 entry) const
{
    if (m_frozen)
        return m_texts[entry - 1];
    // Unfrozen, every entry names an object that still stands at its position.
    return m_objects[std::size_t(m_positions[entry - 1] - 1)]->Key();
}

std::size_t clsKeyIndex::home(quint32 hash) const
{
    // The hash scaled onto the table, which need not be a power of two.
    return std::size_t((quint64(hash) * m_slots.size()) >> 32);
}

std::size_t clsKeyIndex::slotFor(QStringView key, quint32 hash) const
{
    std::size_t s = home(hash);
    while (true) {
        const Slot &slot = m_slots[s];
        if (slot.entry == 0)
            return s;
        // The stored hash is compared first, so key text is read and folded only when the hashes
        // match.
        if (slot.hash == hash && sameKey(keyOf(slot.entry), key))
            return s;
        if (++s == m_slots.size())
            s = 0;
    }
}

void clsKeyIndex::rehash(std::size_t slotCount)
{
    // Entries are placed again by their stored hash, without reading key text, and keep their
    // entry numbers.
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(slotCount));
    for (const Slot &slot : old) {
        if (slot.entry == 0)
            continue;
        std::size_t s = home(slot.hash);
        // The old entries are distinct, so the first free slot is enough and no key comparison is
        // needed.
        while (m_slots[s].entry != 0)
            s = s + 1 == m_slots.size() ? 0 : s + 1;
        m_slots[s] = slot;
    }
}

bool clsKeyIndex::insert(const QString &key, long position)
{
    // For example, with 16 slots the 8th key fits, since 8 × 2 = 16. The 9th grows the table to 32
    // first, since 9 × 2 = 18 > 16.
    if ((m_positions.size() + 1) * SlotsPerKey > m_slots.size())
        rehash(std::max(m_slots.size() * 2, MinimumSlots));
    const quint32 hash = keyHash(key);
    Slot &slot = m_slots[slotFor(key, hash)];
    // A key already held returns false, though the table may already have grown.
    if (slot.entry != 0)
        return false;
    m_positions.push_back(qint32(position));
    // While frozen, the entered text is kept, because the object at that position may hold another
    // key.
    if (m_frozen)
        m_texts.push_back(key);
    // The new entry's number is the new size, because entries are numbered from 1.
    slot = {hash, quint32(m_positions.size())};
    return true;
}

long clsKeyIndex::find(QStringView key) const
{
    // Before any insert or reserve there are no slots, and home() would index an empty table.
    if (m_slots.empty())
        return -1;
    const Slot &slot = m_slots[slotFor(key, keyHash(key))];
    return slot.entry == 0 ? -1 : m_positions[slot.entry - 1];
}
