/*
 * Holds the visible-columns dialog's two lists as plain ColumnEntries and edits them without any
 * widgets. ColumnListsOf builds the lists from a layout. The Show, Hide and Move functions edit
 * the lists, or return a message and leave them as they were. ApplyColumnLists writes the result
 * back into the layout as visible flags and positions.
 */
#include "config/grid_layout_columns.h"

#include "config/grid_layout.h"

#include <algorithm>

namespace {

const QString NoItemSelected = QStringLiteral("No item is selected!");
const QString NoItemChecked = QStringLiteral("Unable to move, no item is checked!");
const QString AllItemsChecked = QStringLiteral("Unable to move, all items are checked!");
const QString CannotMove = QStringLiteral("Cannot move items anymore!");

[[nodiscard]] bool anySelected(const ColumnEntries &entries)
{
    return std::any_of(entries.begin(), entries.end(),
                       [](const ColumnEntry &entry) { return entry.selected; });
}

[[nodiscard]] std::optional<QString> take(ColumnEntries &from, ColumnEntries &to, bool all,
                                          const QString &emptyMessage)
{
    // With `all`, every entry is marked first, so a non-empty list always passes the selection
    // check.
    if (all) {
        for (ColumnEntry &entry : from)
            entry.selected = true;
    }
    if (from.empty())
        return emptyMessage;
    if (!anySelected(from))
        return NoItemSelected;
    ColumnEntries kept;
    // Selected entries are appended in their list order and stay selected in the other list.
    for (ColumnEntry &entry : from) {
        if (entry.selected)
            to.push_back(entry);
        else
            kept.push_back(entry);
    }
    from = std::move(kept);
    return std::nullopt;
}

// Why a move in either direction is refused; `end` is the entry that cannot move further.
[[nodiscard]] std::optional<QString> refusal(const ColumnEntries &visible, std::size_t end)
{
    // The checks run in this order, so an empty list reports NoItemChecked before anything else is
    // looked at.
    if (visible.empty())
        return NoItemChecked;
    if (!anySelected(visible))
        return NoItemSelected;
    if (std::all_of(visible.begin(), visible.end(),
                    [](const ColumnEntry &entry) { return entry.selected; }))
        return AllItemsChecked;
    // A selected entry at the edge would have nowhere to go, so the whole move is refused.
    if (visible[end].selected)
        return CannotMove;
    return std::nullopt;
}

} // namespace

QString ColumnEntry::text() const
{
    // Column 2 gives "003) ": the index plus one, zero-padded to three digits.
    return QStringLiteral("%1) ").arg(column + 1, 3, 10, QLatin1Char('0')) + caption;
}

ColumnLists ColumnListsOf(const GridLayout &layout)
{
    ColumnLists lists;
    for (int c = 0; c < static_cast<int>(layout.columns.size()); ++c) {
        if (!layout.columns[c].visible)
            lists.available.push_back({c, layout.columns[c].caption, false});
    }
    for (int c : layout.visibleColumnsInOrder())
        lists.visible.push_back({c, layout.columns[c].caption, false});
    return lists;
}

std::optional<QString> ShowSelectedColumns(ColumnLists &lists, bool all)
{
    return take(lists.available, lists.visible, all, QStringLiteral("All items are visible!"));
}

std::optional<QString> HideSelectedColumns(ColumnLists &lists, bool all)
{
    return take(lists.visible, lists.available, all, NoItemChecked);
}

std::optional<QString> MoveSelectedColumnsUp(ColumnEntries &visible)
{
    if (auto refused = refusal(visible, 0))
        return refused;
    // For [A, B*, C*], i=1 gives [B*, A, C*] and i=2 gives [B*, C*, A]. The unselected entry
    // passed over moves down once, past the whole selected block.
    for (std::size_t i = 1; i < visible.size(); ++i) {
        if (visible[i].selected)
            std::swap(visible[i], visible[i - 1]);
    }
    return std::nullopt;
}

std::optional<QString> MoveSelectedColumnsDown(ColumnEntries &visible)
{
    if (auto refused = refusal(visible, visible.empty() ? 0 : visible.size() - 1))
        return refused;
    // The loop starts at size()-2; the refusal above has already ruled out an empty list. For
    // example, [A*, B*, C] becomes [C, A*, B*].
    for (std::size_t i = visible.size() - 1; i-- > 0;) {
        if (visible[i].selected)
            std::swap(visible[i], visible[i + 1]);
    }
    return std::nullopt;
}

int NextColumnStartingWith(const ColumnEntries &entries, int current, QChar letter)
{
    const int count = static_cast<int>(entries.size());
    const QString wanted(letter);
    for (int step = 1; step <= count; ++step) {
        // With count 4 and current 2, the loop tries 3, 0, 1 and finally 2 itself; a current of -1
        // starts at 0. An empty list skips the loop, so no modulo by zero happens.
        const int index = ((current < 0 ? -1 : current) + step) % count;
        if (entries[static_cast<std::size_t>(index)].caption.startsWith(wanted, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

void ApplyColumnLists(const ColumnLists &lists, GridLayout &layout)
{
    int position = 0;
    // Visible entries take positions 0..v-1 and available ones follow. The positions stay a
    // permutation as long as the two lists together hold each column once.
    for (const ColumnEntry &entry : lists.visible) {
        layout.columns[entry.column].visible = true;
        layout.columns[entry.column].position = position++;
    }
    for (const ColumnEntry &entry : lists.available) {
        layout.columns[entry.column].visible = false;
        layout.columns[entry.column].position = position++;
    }
}
