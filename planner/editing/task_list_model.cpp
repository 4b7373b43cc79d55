/*
 * Serves the editor's task lines to a Qt table view, with one extra empty row at the end where
 * typing starts a new line. Edits are checked per column and written into the line texts. Deleting
 * a line records the task ID of that line. setLines begins a fresh editing round: it clears the
 * recorded IDs and the changed mark.
 */
#include "editing/task_list_model.h"

#include <algorithm>

namespace {

// Indexed by section number, so the order here is the column order.
constexpr const char *Headings[] = {"Text", "Days", "Hours", "Minutes", "ID"};

// Whether a typed duration cell may stay: empty (it counts 0) or a whole number in range.
bool acceptsDuration(int column, const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return true;
    bool ok = false;
    const long value = text.toLong(&ok);
    if (!ok)
        return false;
    // Relies on the duration columns following ColDays in DurationPart's order: Days, Hours,
    // Minutes.
    const auto part = static_cast<DurationPart>(column - TaskListModel::ColDays);
    return DurationPartAccepts(part, value);
}

// The text of a line's cell in a column, for reading and for writing.
template <typename Line>
auto &cellOf(Line &line, int column)
{
    // Any column not listed here, ColText included, maps to the text.
    switch (column) {
    case TaskListModel::ColDays:
        return line.days;
    case TaskListModel::ColHours:
        return line.hours;
    case TaskListModel::ColMinutes:
        return line.minutes;
    case TaskListModel::ColId:
        return line.id;
    default:
        return line.text;
    }
}

} // namespace

TaskListModel::TaskListModel(QObject *parent) : QAbstractTableModel(parent) {}

void TaskListModel::setLines(std::vector<TaskLine> lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    m_deleted.clear();
    m_changed = false;
    endResetModel();
}

int TaskListModel::rowCount(const QModelIndex &parent) const
{
    // There is one row more than there are lines; the last row is the empty new line.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size()) + 1;
}

int TaskListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TaskListModel::data(const QModelIndex &index, int role) const
{
    // The new line shows empty cells.
    if (!index.isValid() || isNewLine(index.row()))
        return {};
    // Every column except the text is right-aligned.
    if (role == Qt::TextAlignmentRole && index.column() != ColText)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return cellOf(m_lines[static_cast<std::size_t>(index.row())], index.column());
}

bool TaskListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // IDs are never edited; they come only from setLines.
    if (!index.isValid() || role != Qt::EditRole || index.column() == ColId)
        return false;
    const QString text = value.toString();
    if (index.column() != ColText && !acceptsDuration(index.column(), text))
        return false;
    const int row = index.row();
    if (isNewLine(row)) {
        if (text.isEmpty())
            return false; // leaving the empty line untouched adds nothing
        // The line is added before the write, so the typed line becomes row `row`; the row
        // announced at row + 1 is the fresh empty line below it.
        beginInsertRows({}, row + 1, row + 1);
        m_lines.emplace_back();
        endInsertRows();
    }
    QString &target = cellOf(m_lines[static_cast<std::size_t>(row)], index.column());
    // An unchanged value is accepted without marking the model as changed.
    if (target == text)
        return true;
    target = text;
    m_changed = true;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TaskListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() != ColId)
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant TaskListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role == Qt::ToolTipRole)
            return QStringLiteral("Delete marked task with <Del>");
        if (role == Qt::DisplayRole)
            return isNewLine(section) ? QStringLiteral("*") : QString();
        return {};
    }
    if (section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(Headings[section]);
    if (role == Qt::ToolTipRole && section != ColId)
        return section == ColText ? QStringLiteral("Description of task")
                                  : QStringLiteral("Duration of task");
    return {};
}

void TaskListModel::deleteLines(QList<int> rows)
{
    // From the bottom up, so that the rows still to delete keep their numbers.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    // unique after the sort drops repeated rows, so no row is removed twice.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        // The new line and any row out of range are ignored.
        if (row < 0 || row >= static_cast<int>(m_lines.size()))
            continue;
        const auto line = m_lines.begin() + row;
        // Only lines with an ID above 0 are recorded; new lines are simply dropped.
        if (const auto id = line->taskId())
            m_deleted.push_back(*id);
        beginRemoveRows({}, row, row);
        m_lines.erase(line);
        endRemoveRows();
        m_changed = true;
    }
}
