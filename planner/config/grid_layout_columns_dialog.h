#pragma once

#include "config/grid_layout_columns.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class clsLayoutGrid;

// "Visibilty of columns": which columns of a grid are shown, and in which order. F3 shows the
// selected hidden columns, F4 hides the selected visible ones (with Ctrl: all of them), F5 and F6
// move the selected visible columns up and down. Nothing reaches the grid before "A&pply" or
// "&OK".
class frmGridCols : public QDialog
{
    Q_OBJECT

public:
    explicit frmGridCols(QWidget *owner = nullptr);

    void Init(clsLayoutGrid &grid);

    [[nodiscard]] QListWidget &availableList() const { return *m_available; }
    [[nodiscard]] QListWidget &visibleList() const { return *m_visible; }
    [[nodiscard]] bool changesPending() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Move { Show, Hide, Up, Down };

    void run(Move move, bool all);
    void apply();
    // The lists' selections into the entries, and the entries back into the lists.
    void readSelections();
    void showLists();
    void setPending(bool pending);

    clsLayoutGrid *m_grid = nullptr;
    ColumnLists m_lists;
    QListWidget *m_available;
    QListWidget *m_visible;
    QPushButton *m_ok;
    QPushButton *m_apply;
};
