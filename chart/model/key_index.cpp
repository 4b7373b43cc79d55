#include "model/key_index.h"

#include "model/key_folding.h"

#include <algorithm>
#include <utility>

namespace {
// Slots per key at most: at half full a probe rarely passes more than one foreign slot.
constexpr std::size_t SlotsPerKey = 2;
constexpr std::size_t MinimumSlots = 16;
} // namespace

void clsKeyIndex::clear()
{
    m_slots.clear();
    m_entries.clear();
}

void clsKeyIndex::reserve(std::size_t count)
{
    m_entries.reserve(count);
    if (count * SlotsPerKey > m_slots.size())
        rehash(std::max(count * SlotsPerKey, MinimumSlots));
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
        if (slot.hash == hash && sameKey(m_entries[slot.entry - 1].key, key))
            return s;
        if (++s == m_slots.size())
            s = 0;
    }
}

void clsKeyIndex::rehash(std::size_t slotCount)
{
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(slotCount));
    for (const Slot &slot : old) {
        if (slot.entry == 0)
            continue;
        std::size_t s = home(slot.hash);
        while (m_slots[s].entry != 0)
            s = s + 1 == m_slots.size() ? 0 : s + 1;
        m_slots[s] = slot;
    }
}

bool clsKeyIndex::insert(const QString &key, long position)
{
    if ((m_entries.size() + 1) * SlotsPerKey > m_slots.size())
        rehash(std::max(m_slots.size() * 2, MinimumSlots));
    const quint32 hash = keyHash(key);
    Slot &slot = m_slots[slotFor(key, hash)];
    if (slot.entry != 0)
        return false;
    m_entries.push_back({key, position});
    slot = {hash, quint32(m_entries.size())};
    return true;
}

long clsKeyIndex::find(QStringView key) const
{
    if (m_slots.empty())
        return -1;
    const Slot &slot = m_slots[slotFor(key, keyHash(key))];
    return slot.entry == 0 ? -1 : m_entries[slot.entry - 1].position;
}
