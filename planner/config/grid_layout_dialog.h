#pragma once

#include "config/grid_layout.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class clsLayoutGrid;

// "Layout Settings": the whole look of a grid on three tabs. Most edits reach the grid at once;
// "&Apply" and "&OK" also write the sizing, moving, Tab key and selection settings and take a new
// working copy of the layout. "&Cancel" and the close box both return the grid to that copy, so
// the grid ends as it was at the last "&Apply" (or when the dialog opened).
class frmGridLayoutN : public QDialog
{
    Q_OBJECT

public:
    explicit frmGridLayoutN(QWidget *owner = nullptr);

    void Init(clsLayoutGrid &grid);
    [[nodiscard]] bool changesPending() const;

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *createGeneralPage();
    QWidget *createColumnsPage();
    QWidget *createNavigationPage();
    QPushButton *colourButton(const char *name, const char *text, QColor GridLayout::*member);

    void showSettings();
    void setPending(bool pending);
    // Changes the grid's layout at once and marks changes pending.
    void change(const std::function<void(GridLayout &)> &edit);
    void enableColourButtons();
    void chooseGridFont();
    void chooseColumnFont();
    void chooseColumnColour(bool background);
    void showColumn(int column);
    void apply();
    // The grid back to the working copy; the copy leaves the layout file.
    void restoreWorkingCopy();
    [[nodiscard]] std::vector<int> selectedColumns() const;

    clsLayoutGrid *m_grid = nullptr;
    GridLayout m_workingCopy;
    QString m_layoutName;
    bool m_restored = false;
    bool m_filling = false;

    QTabWidget *m_tabs = nullptr;
    QComboBox *m_multipleLines = nullptr;
    QCheckBox *m_alternating = nullptr;
    QCheckBox *m_columnSizing = nullptr;
    QCheckBox *m_rowSizing = nullptr;
    QCheckBox *m_columnMoving = nullptr;
    QComboBox *m_rowDivider = nullptr;
    QComboBox *m_marquee = nullptr;
    QPushButton *m_background = nullptr;
    QPushButton *m_foreground = nullptr;
    std::vector<QPushButton *> m_rowColourButtons;
    QListWidget *m_columns = nullptr;
    QLineEdit *m_caption = nullptr;
    QLineEdit *m_format = nullptr;
    QButtonGroup *m_tabKey = nullptr;
    QButtonGroup *m_multiSelect = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_apply = nullptr;
};
