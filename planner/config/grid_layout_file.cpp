/*
 * Reads, writes and removes named layout sections in a layout file, and loads them into a grid.
 * Reading and editing both go through the INI helpers with one short retry policy. LoadGridLayout
 * tries the user file and falls back to ResetGridLayout, which reads the standard file and tells
 * the user when that fails. Both end in LoadLayoutIntoGrid, which refuses a layout sized for
 * another column count and then captions columns 9 to 11.
 */
#include "config/grid_layout_file.h"

#include "common/data_folder.h"
#include "common/message.h"
#include "config/grid_layout_view.h"
#include "config/ini_file_access.h"
#include "config/settings_location.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Columns 9 to 11 of the appointment table are never written by the store.
constexpr int FirstReservedColumn = 9;
constexpr int LastReservedColumn = 11;

// A layout file is small and only this planner writes it: a short wait is enough.
const IniRetryPolicy LayoutFileRetry{5, std::chrono::milliseconds(100)};

// For the name "Listview" this gives "[Listview]".
[[nodiscard]] QString header(const QString &name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// Any line whose first non-blank character is '[' counts as a header, closed or not.
[[nodiscard]] bool isHeader(const QString &line)
{
    return line.trimmed().startsWith(QLatin1Char('['));
}

// Ignores letter case and surrounding blanks: "  [listview] " matches "Listview".
[[nodiscard]] bool isHeaderOf(const QString &line, const QString &name)
{
    return line.trimmed().compare(header(name), Qt::CaseInsensitive) == 0;
}

// Works on a copy of the layout and applies it only when the grid has at least ten columns; with
// 10 columns, last is min(11, 9) = 9 and only column 9 is captioned.
void captionReservedColumns(clsLayoutGrid &grid)
{
    GridLayout layout = grid.Layout();
    const int last = std::min(LastReservedColumn, static_cast<int>(layout.columns.size()) - 1);
    if (last < FirstReservedColumn)
        return;
    for (int c = FirstReservedColumn; c <= last; ++c)
        layout.columns[c].caption = QStringLiteral("Reserved");
    grid.applyLayout(layout);
}

} // namespace

GridLayoutFiles GridLayoutFiles::Installed()
{
    return {SettingsFolder() + QLatin1String(GridLayoutFileName),
            QDir(ProgramDataFolder()).filePath(QLatin1String(GridLayoutFileName))};
}

std::optional<GridLayout> ReadGridLayout(const QString &path, const QString &name)
{
    const IniReadResult read = readIniLines(path, LayoutFileRetry);
    // Any status other than Done gives nothing, so an unreadable file counts as a missing layout.
    if (read.status != IniAccess::Done)
        return std::nullopt;
    QStringList section;
    bool inSection = false;
    bool found = false;
    for (const QByteArray &bytes : read.lines) {
        const QString line = iniText(bytes);
        if (isHeader(line)) {
            if (found)
                break;
            // Once a matching header is found, the next header ends the loop, so only the first
            // section of that name is read.
            inSection = found = isHeaderOf(line, name);
            continue;
        }
        if (inSection)
            section.append(line);
    }
    return found ? GridLayoutFromLines(section) : std::nullopt;
}

namespace {

// The file's lines without the section of `name`.
[[nodiscard]] IniLines withoutSection(const IniLines &lines, const QString &name)
{
    IniLines kept;
    bool inSection = false;
    // Each header decides anew, so every section of that name in any letter case is dropped, while
    // lines before the first header are kept.
    for (const QByteArray &bytes : lines) {
        const QString line = iniText(bytes);
        if (isHeader(line))
            inSection = isHeaderOf(line, name);
        if (!inSection)
            kept.append(bytes);
    }
    return kept;
}

} // namespace

bool WriteGridLayout(const QString &path, const QString &name, const GridLayout &layout)
{
    // The section is always appended at the end after trailing blank lines are trimmed, so
    // repeated saves leave no growing gap.
    const IniAccess result = editIniLines(path, LayoutFileRetry, true, [&](IniLines &lines) {
        lines = withoutSection(lines, name);
        while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
            lines.removeLast();
        lines.append(iniBytes(header(name)));
        for (const QString &entry : GridLayoutToLines(layout))
            lines.append(iniBytes(entry));
        return true;
    });
    return result == IniAccess::Done || result == IniAccess::Unchanged;
}

bool RemoveGridLayout(const QString &path, const QString &name)
{
    // Returning false when nothing was dropped leaves the file alone; only a write failure, an
    // unavailable file or non-text content count as failure.
    const IniAccess result = editIniLines(path, LayoutFileRetry, false, [&](IniLines &lines) {
        const IniLines kept = withoutSection(lines, name);
        if (kept.size() == lines.size())
            return false;
        lines = kept;
        return true;
    });
    return result != IniAccess::WriteFailed && result != IniAccess::Unavailable
           && result != IniAccess::NotText;
}

bool LoadLayoutIntoGrid(clsLayoutGrid &grid, const QString &name)
{
    const std::optional<GridLayout> layout = ReadGridLayout(grid.LayoutFile(), name);
    // A layout made for 12 columns is refused for an 11-column grid, and the grid stays untouched.
    if (!layout || static_cast<int>(layout->columns.size()) != grid.columnCount())
        return false;
    grid.applyLayout(*layout);
    captionReservedColumns(grid);
    return true;
}

void LoadGridLayout(clsLayoutGrid &grid, const QString &name, const GridLayoutFiles &files)
{
    if (!QFileInfo::exists(files.user)) {
        ResetGridLayout(grid, name, files);
        return;
    }
    // The file and name are set before loading so later saves and reloads use the user file; on
    // failure ResetGridLayout switches both to the standard file.
    grid.setLayoutFile(files.user);
    grid.setLayoutName(name);
    if (!LoadLayoutIntoGrid(grid, name))
        ResetGridLayout(grid, name, files);
}

void SaveGridLayout(clsLayoutGrid &grid, const QString &name, const GridLayoutFiles &files)
{
    // Points later loads through LayoutFile() at the file just written.
    grid.setLayoutFile(files.user);
    // a failed write leaves the previous file; the layout is simply not kept
    (void)WriteGridLayout(files.user, name, grid.Layout());
}

void ResetGridLayout(clsLayoutGrid &grid, const QString &name, const GridLayoutFiles &files)
{
    // When the standard file is missing the grid keeps its file, name and layout; otherwise it
    // switches to the standard file even if loading then fails.
    if (!QFileInfo::exists(files.standard)) {
        ShowMessage(QStringLiteral("Layoutfile not found. Pleas re-install this software!"),
                    QMessageBox::Ok, QMessageBox::Critical);
        return;
    }
    grid.setLayoutFile(files.standard);
    grid.setLayoutName(name);
    if (!LoadLayoutIntoGrid(grid, name)) {
        ShowMessage(
            QStringLiteral("Cannot load the standard layout. Please inform the software hotline!"),
            QMessageBox::Ok, QMessageBox::Critical);
    }
}
