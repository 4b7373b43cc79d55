#pragma once

#include <QString>

#include <optional>
#include <vector>

struct GridLayout;

// The entries of the visible-columns dialog's two lists and the moves between them, apart from
// the widgets. A move that is refused gives the message to show and changes nothing.
struct ColumnEntry {
    int column = 0;
    QString caption;
    bool selected = false;

    // "003) Caption" for column 2: the column's position (index + 1) and its caption.
    [[nodiscard]] QString text() const;
};
using ColumnEntries = std::vector<ColumnEntry>;

// The hidden columns of a layout in index order and the visible ones in display order, so that
// confirming the dialog unchanged keeps the order on screen.
struct ColumnLists {
    ColumnEntries available;
    ColumnEntries visible;
};
[[nodiscard]] ColumnLists ColumnListsOf(const GridLayout &layout);

// Appends the selected entries of "Available columns" to "Visible columns"; `all` selects every
// available entry first.
[[nodiscard]] std::optional<QString> ShowSelectedColumns(ColumnLists &lists, bool all);
// The same in the other direction.
[[nodiscard]] std::optional<QString> HideSelectedColumns(ColumnLists &lists, bool all);
// Moves the selected visible entries one place up or down, the selection moving with them.
[[nodiscard]] std::optional<QString> MoveSelectedColumnsUp(ColumnEntries &visible);
[[nodiscard]] std::optional<QString> MoveSelectedColumnsDown(ColumnEntries &visible);

// The next entry after `current` whose caption begins with `letter` in either case, going on at
// the start of the list; -1 when there is none.
[[nodiscard]] int NextColumnStartingWith(const ColumnEntries &entries, int current, QChar letter);

// The available columns become hidden; entry i of the visible list is shown at position i.
void ApplyColumnLists(const ColumnLists &lists, GridLayout &layout);
