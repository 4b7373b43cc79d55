#pragma once

#include <vector>

// Rows that have been removed from a table but not yet taken out of its storage. Rows are
// counted from 0 as they stand in storage ("stored rows"); the rows the table's users see are
// the stored rows that are not parked, counted from 0 in the same order ("shown rows"). Both
// conversions take a logarithmic number of steps, so a run of removals costs one pass over the
// storage when it is finally compacted, not one pass per removal.
class clsParkedRows
{
public:
    // Forgets every parked row (the storage was compacted or replaced).
    void Reset();
    [[nodiscard]] long Count() const { return m_count; }
    [[nodiscard]] bool Parked(long storedRow) const
    {
        return m_count > 0 && m_parked[index(storedRow)];
    }
    // Parks a stored row that is not parked yet; the storage holds `storedRows` rows, a number
    // that stays the same until the next Reset.
    void Park(long storedRow, long storedRows);
    // The stored row of a shown row; the shown row must exist.
    [[nodiscard]] long StoredRow(long shownRow) const;
    // The shown row of a stored row that is not parked.
    [[nodiscard]] long ShownRow(long storedRow) const
    {
        return m_count == 0 ? storedRow : storedRow - parkedBefore(storedRow);
    }

private:
    [[nodiscard]] static std::size_t index(long row) { return static_cast<std::size_t>(row); }
    // Parked rows among the stored rows before `storedRow`.
    [[nodiscard]] long parkedBefore(long storedRow) const;

    std::vector<bool> m_parked;
    // A binary indexed tree over m_parked: node i counts the parked rows of the stored rows
    // (i - lowbit(i), i], counted from 1.
    std::vector<long> m_tree;
    long m_count = 0;
};
