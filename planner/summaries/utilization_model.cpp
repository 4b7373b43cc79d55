/*
 * Presents a clsUtilizationTable as a Qt table model: one row per day, column 0 for the date, and
 * one further column per resource. data() computes each cell's text and colours on demand through
 * UtilizationCell, using the locale from setLocale and the level colour function given at
 * construction. setTable compares the resource columns and the day range to choose between a full
 * reset and a plain dataChanged.
 */
#include "summaries/utilization_model.h"

#include "render/colors.h"
#include "summaries/utilization_figures.h"
#include "timescale/date_format.h"

clsUtilizationModel::clsUtilizationModel(LevelColor levelColor, QObject *parent)
    : QAbstractTableModel(parent), m_levelColor(std::move(levelColor))
{
}

bool clsUtilizationModel::sameColumns(const clsUtilizationTable &other) const
{
    // Requires the same day range and the same keys and captions in the same order. Capacities are
    // not compared, because they only reach the cells, which dataChanged refreshes anyway.
    const auto &mine = m_table.Resources();
    const auto &theirs = other.Resources();
    if (mine.size() != theirs.size() || m_table.FirstDay() != other.FirstDay()
        || m_table.DayCount() != other.DayCount())
        return false;
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (mine[i].key != theirs[i].key || mine[i].caption != theirs[i].caption)
            return false;
    return true;
}

void clsUtilizationModel::setTable(clsUtilizationTable table)
{
    // A change of columns or days resets the model, so attached views rebuild from scratch.
    if (!sameColumns(table)) {
        beginResetModel();
        m_table = std::move(table);
        endResetModel();
        return;
    }
    m_table = std::move(table);
    // Only the resource cells are signalled; column 0 depends on the day range, which is unchanged
    // here. An empty table signals nothing.
    if (rowCount() > 0 && columnCount() > 1)
        emit dataChanged(index(0, 1), index(rowCount() - 1, columnCount() - 1));
}

int clsUtilizationModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_table.DayCount());
}

int clsUtilizationModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.ResourceCount() + 1;
}

QString clsUtilizationModel::DayText(std::int64_t dayNumber) const
{
    const DateTime day = DateTime(dayNumber);
    return FormatDate(day, QStringLiteral("Short Date"), m_locale) + QLatin1Char(' ')
        + FormatDate(day, QStringLiteral("DDD"), m_locale);
}

QVariant clsUtilizationModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const long line = index.row();
    // The date column gives display text only, with no background or text colour.
    if (index.column() == 0)
        return role == Qt::DisplayRole ? QVariant(DayText(m_table.DayNumber(line))) : QVariant();
    // Other roles return before UtilizationCell is built, since a cell never answers them.
    if (role != Qt::DisplayRole && role != Qt::BackgroundRole && role != Qt::ForegroundRole)
        return {};
    const int resource = index.column() - 1;
    const UtilizationFigure figure = UtilizationCell(m_table.Booked(line, resource),
                                                     m_table.Capacity(line, resource), m_locale);
    if (role == Qt::DisplayRole)
        return figure.text;
    // Without a colour function, cells keep the view's default colours.
    if (!m_levelColor)
        return {};
    const QColor background = m_levelColor(figure.level);
    // The darker level colours would swallow black text.
    return role == Qt::BackgroundRole ? QVariant(background) : QVariant(ReadableTextColor(background));
}

QVariant clsUtilizationModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // There are no row headers, because the day is shown in column 0.
    if (orientation == Qt::Vertical)
        return {};
    if (section == 0)
        return QStringLiteral("Date");
    // Sections past the resource count give no header.
    if (section - 1 < m_table.ResourceCount())
        return m_table.Resources()[std::size_t(section - 1)].caption;
    return {};
}
