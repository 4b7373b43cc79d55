#pragma once

#include "config/grid_layout.h"

#include <QTableView>

class GridLayoutProxy;

// A table view whose whole look is one grid layout: it shows a source model through the layout's
// captions, formats, fonts and colours, and keeps the layout's general settings (dividers,
// sizing, moving, selection, Tab key). `Layout()` reads the widths, order and visibility back
// from the view, so what the user dragged is part of it. The layout file and layout name are
// the grid's own, as the layout routines and the layout dialog use them.
class clsLayoutGrid : public QTableView
{
    Q_OBJECT

public:
    explicit clsLayoutGrid(QWidget *parent = nullptr);
    ~clsLayoutGrid() override;

    // The model of raw values; the grid shows it through its layout.
    void setSourceModel(QAbstractItemModel *model);
    [[nodiscard]] QAbstractItemModel *sourceModel() const;
    [[nodiscard]] int columnCount() const;

    [[nodiscard]] GridLayout Layout() const;
    // Columns the layout lacks keep their current settings; surplus columns are ignored.
    void applyLayout(const GridLayout &layout);

    [[nodiscard]] const QString &LayoutFile() const { return m_layoutFile; }
    void setLayoutFile(const QString &value) { m_layoutFile = value; }
    [[nodiscard]] const QString &LayoutName() const { return m_layoutName; }
    void setLayoutName(const QString &value) { m_layoutName = value; }

    // The text a cell shows, as formatted by the layout.
    [[nodiscard]] QString cellText(int row, int column) const;
    // The columns visible on screen, left to right.
    [[nodiscard]] std::vector<int> visibleColumnsInDisplayOrder() const;

    // Whole lines selected, in the order they were selected; whole columns selected, by index.
    [[nodiscard]] std::vector<int> selectedLines() const;
    [[nodiscard]] std::vector<int> selectedColumns() const;

private:
    void applyGeneralSettings();
    void applyColumns();
    void applyColors();
    // Adjacent equal cells of the merged columns become one spanned cell.
    void updateSpans();
    [[nodiscard]] GridColumnLayout defaultColumn(int column) const;

    GridLayout m_layout;
    GridLayoutProxy *m_proxy;
    QString m_layoutFile;
    QString m_layoutName;
};
