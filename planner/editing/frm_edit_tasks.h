#pragma once

#include <QDialog>

class QPushButton;
class QTableView;
class TavoraChartCtl;
class TaskListModel;
class clsItems;

// "Tasks": edits the timetable's task list, one line per task with its text and its duration in
// days, hours and minutes. A timetable without tasks gets a first task "Task" of 30 minutes when
// the editor opens. OK stores and closes, Cancel closes without storing, any other way of
// closing asks "Save your changes?" when something changed. Each change of the chart's task list
// is one undo step.
class frmEditTasks : public QDialog
{
    Q_OBJECT

public:
    frmEditTasks(TavoraChartCtl &chart, clsItems &store, QWidget *parent = nullptr);
    ~frmEditTasks() override;

    // Opens an editor modal to `parent` (the whole program when there is none) without waiting;
    // it deletes itself when it closes. Connect to tasksStored to hear of stored changes.
    static frmEditTasks *Open(TavoraChartCtl &chart, clsItems &store, QWidget *parent);

    // Writes the lines into the chart's task list when something changed.
    void StoreData();
    // Closing without OK or Cancel: asks when something changed; false keeps the editor open.
    bool mayClose();

    [[nodiscard]] TaskListModel &model() const { return *m_model; }
    [[nodiscard]] QTableView *grid() const { return m_grid; }
    [[nodiscard]] QPushButton *okButton() const { return m_ok; }
    [[nodiscard]] QPushButton *cancelButton() const { return m_cancel; }

signals:
    // The chart's task list was changed by this editor.
    void tasksStored();

public slots:
    // Esc and the window's close button (the dialog's close event runs it).
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createGrid();
    void createButtons();
    // Ends the editor without asking (OK after storing, Cancel).
    void finish(int result);
    // Hands an open cell editor's text to the model.
    void commitOpenEditor();
    void deleteMarkedLines();

    TavoraChartCtl &m_chart;
    clsItems &m_store;
    TaskListModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_finishing = false;
};
