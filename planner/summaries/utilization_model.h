#pragma once

#include "summaries/utilization_table.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QLocale>

#include <functional>

// The utilization table as the grid shows it: column 0 the day ("Short Date" and the short
// weekday name), one column per resource headed by its caption. Texts and colours are made only
// for the cells the grid asks for.
class clsUtilizationModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The background colour of a level 0-5.
    using LevelColor = std::function<QColor(int level)>;

    explicit clsUtilizationModel(LevelColor levelColor, QObject *parent = nullptr);

    // Takes new figures. Unchanged columns keep the view's state; other columns reset the model.
    void setTable(clsUtilizationTable table);
    [[nodiscard]] const clsUtilizationTable &Table() const { return m_table; }
    void setLocale(const QLocale &locale) { m_locale = locale; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

    // The text of the date column for a day.
    [[nodiscard]] QString DayText(std::int64_t dayNumber) const;

private:
    [[nodiscard]] bool sameColumns(const clsUtilizationTable &other) const;

    clsUtilizationTable m_table;
    LevelColor m_levelColor;
    QLocale m_locale;
};
