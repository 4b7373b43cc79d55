#pragma once

#include "config/grid_layout.h"

#include <QString>

#include <optional>

class clsLayoutGrid;

// Named grid layouts kept in "VIREVIGRD.LAY", one section per layout name. The planner writes
// the user's copy in the settings folder and only reads the standard copy shipped beside the
// program.
inline constexpr char GridLayoutFileName[] = "VIREVIGRD.LAY";
inline constexpr char ListviewLayoutName[] = "Listview";

struct GridLayoutFiles {
    QString user;
    QString standard;

    // The user's file in the settings folder, the standard file in the program's data folder.
    [[nodiscard]] static GridLayoutFiles Installed();
};

// The layout `name` from the file; nothing when the file, the layout or one of its settings is
// missing or damaged.
[[nodiscard]] std::optional<GridLayout> ReadGridLayout(const QString &path, const QString &name);
// Replaces the layout `name` in the file (creating the file), as one write: on failure the
// previous file stays as it was.
bool WriteGridLayout(const QString &path, const QString &name, const GridLayout &layout);
bool RemoveGridLayout(const QString &path, const QString &name);

// Loads `name` from the grid's layout file into the grid; false when it is missing, damaged or
// made for another number of columns. The reserved columns are captioned afterwards.
bool LoadLayoutIntoGrid(clsLayoutGrid &grid, const QString &name);

// The user's layout, else the standard one. Never reports.
void LoadGridLayout(clsLayoutGrid &grid, const QString &name, const GridLayoutFiles &files);
// Stores the grid's layout under `name` in the user file. Never reports.
void SaveGridLayout(clsLayoutGrid &grid, const QString &name, const GridLayoutFiles &files);
// The standard layout; tells the user when the file is missing or the layout cannot be loaded.
void ResetGridLayout(clsLayoutGrid &grid, const QString &name, const GridLayoutFiles &files);
