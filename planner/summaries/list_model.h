#pragma once

#include "store/item_table.h"

#include <QAbstractTableModel>

#include <vector>

// The appointment list's lines: a copy of the store's table taken at each refresh, so the view
// never reads a table that changed beneath it (the store sorts and deletes in place). Cells hold
// the raw values; the grid's layout formats them.
class ListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Records = std::vector<clsItemTable::Record>;

    explicit ListModel(QObject *parent = nullptr);

    // Takes a new copy of the table.
    void refresh(const clsItemTable &table);

    [[nodiscard]] const Records &records() const { return m_records; }
    // The appointment a line shows; empty for a line that is not there.
    [[nodiscard]] QString key(int line) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    Records m_records;
};
