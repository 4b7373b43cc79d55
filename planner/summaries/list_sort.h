#pragma once

class clsItemTable;

// Sorts the store's own table in place by the keys that belong to `column` (the list's sort
// table), every key in the chosen direction; ties keep their order. The column "ID" has no
// keys: false, and the table is left as it is.
bool SortItemTable(clsItemTable &table, int column, bool ascending);
