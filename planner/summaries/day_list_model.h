#pragma once

#include "summaries/day_cell_look.h"
#include "summaries/day_list.h"

#include <QAbstractTableModel>

#include <functional>

// The day list as the grid shows it: the eight columns with their cell texts, the headings with
// their tool tip and, for the styled columns, the look `lookOf` gives.
class DayListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using LookSource = std::function<std::optional<DayCellLook>(const clsDayList::Line &, int)>;

    DayListModel(const clsDayList &list, LookSource lookOf, QObject *parent = nullptr);

    // The list changed as a whole: the grid reads it again.
    void Rebind();

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    [[nodiscard]] QVariant lookData(const clsDayList::Line &line, int column, int role) const;

    const clsDayList &m_list;
    LookSource m_lookOf;
};
