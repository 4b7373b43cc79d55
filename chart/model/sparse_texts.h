#pragma once

#include <QString>

#include <memory>
#include <utility>

// Texts of an object that most objects leave empty. Only the texts set are held, each with its
// slot, in one block sized to their number: an object that sets none holds a null pointer, and
// one that sets two of five holds two strings, not five.
class SparseTexts
{
public:
    // The text at `slot`; empty when none is held there.
    [[nodiscard]] const QString &text(int slot) const
    {
        for (int i = 0; i < count(); ++i) {
            if (m_entries[i].slot == slot)
                return m_entries[i].text;
        }
        static const QString none;
        return none;
    }

    // Holds `value` at `slot`; an empty text where none is held takes no room. Holding a text in
    // a slot that held none moves the others: a reference to one of them does not outlive it.
    void set(int slot, QString value);
    [[nodiscard]] bool empty() const { return !m_entries; }

private:
    struct Entry {
        qint16 slot = -1;
        qint16 count = 0; // of the block, kept in its first entry
        QString text;
    };

    [[nodiscard]] int count() const { return m_entries ? m_entries[0].count : 0; }

    std::unique_ptr<Entry[]> m_entries;
};

inline void SparseTexts::set(int slot, QString value)
{
    // Taken by value: `value` may be one of the texts held here, which growing moves.
    const int held = count();
    for (int i = 0; i < held; ++i) {
        if (m_entries[i].slot == slot) {
            m_entries[i].text = std::move(value);
            return;
        }
    }
    if (value.isEmpty())
        return;
    auto grown = std::make_unique<Entry[]>(std::size_t(held) + 1);
    for (int i = 0; i < held; ++i) {
        grown[i].slot = m_entries[i].slot;
        grown[i].text = std::move(m_entries[i].text);
    }
    grown[held].slot = qint16(slot);
    grown[held].text = std::move(value);
    grown[0].count = qint16(held + 1);
    m_entries = std::move(grown);
}
