#pragma once

#include "common/shown_text.h"
#include "model/chart_types.h"
#include "store/addon_data.h"
#include "store/messenger.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class PicturePreview;
class TavoraChartCtl;
class clsGanttItem;
class clsGeneralOptions;
class clsIniFile;
class clsItems;
class iCustomerLookup;
enum class DateItemControl;
struct DateItemSpan;

// What the appointment dialog works with and asks of the window that opens it.
struct DateItemHost {
    TavoraChartCtl &chart;
    clsItems &items;
    const clsGeneralOptions &options;
    clsIniFile &iniFile;
    std::function<bool()> editMode;    // the timetable may be changed now
    std::function<long()> currentRow;  // chart position of the main window's current row, -1 none
    std::function<void()> defineTasks; // opens the task list editor
};

// "Appointment Details": creates and edits one appointment (resource, start, end, caption,
// description, style, picture or document, vehicle, tasks, the series mark). Modeless; it
// listens to the store and follows the appointment selected elsewhere.
//
//   frm_date_item.cpp         the fields, their modes, showing an appointment, the listener
//   frm_date_item_store.cpp   storing and the buttons
//   frm_date_item_tasks.cpp   the task list and what checking a task does
//   frm_date_item_search.cpp  the picture and vehicle searches and the preview
class frmDateItem : public QDialog, public iMessenger
{
    Q_OBJECT

public:
    // Fields 0-8: start date and time, end date and time, caption, text, picture or document,
    // vehicle, tasks.
    static constexpr int FieldCount = 9;
    static constexpr int TextField = 5;
    static constexpr int PictureField = 6;
    static constexpr int VehicleField = 7;
    static constexpr int TaskField = 8;
    static constexpr int DateLimit = 14;
    static constexpr int MultiLineLimit = 255;

    explicit frmDateItem(DateItemHost host, QWidget *parent = nullptr);
    ~frmDateItem() override;

    [[nodiscard]] QString ID() const override { return m_id; }

    // A new appointment: no key, every field empty, the chart's default style, no task.
    void InitItem();
    // Presets a new appointment's start (its time only when the date has one) and, for a
    // non-empty key, its resource.
    void StartDate(DateTime date, const QString &pStrRowKey);
    // Shows the appointment whose key the dialog holds; nothing while the dialog stores.
    void ShowItem();
    // Stores what the dialog holds; true when the caller may go on. With `ask` the user is asked
    // first whether to save.
    bool Store(bool ask);

    [[nodiscard]] const QString &ItemKey() const { return m_itemKey; }
    void setItemKey(const QString &key) { m_itemKey = key; }
    [[nodiscard]] bool Changed() const { return m_changed; }

    // Store notifications.
    void ItemChanged(const QString &pStrItemID, const QString &pStrOrigin) override;
    void ItemDeleteAfter(const QString &pStrItemID, const QString &pStrOrigin) override;
    void ItemsChanged() override;
    void ItemSelected(const QString &pStrItemID, const QString &pStrOrigin) override;
    void RowsChanged() override;
    void ItemStylesChanged() override;

    // The buttons' commands.
    void OkCommand();
    void DeleteCommand();
    void NewCommand();
    void DefineTasksCommand();
    void SeriesCommand();
    void SearchPicture();
    void SearchVehicle();

    // Controls, for tests.
    [[nodiscard]] QComboBox *resourceList() const { return m_resources; }
    [[nodiscard]] QComboBox *styleList() const { return m_styles; }
    [[nodiscard]] QWidget *field(int index) const;
    [[nodiscard]] QLineEdit *lineField(int index) const;
    [[nodiscard]] QPlainTextEdit *textField() const { return m_text; }
    [[nodiscard]] QPlainTextEdit *taskField() const { return m_taskText; }
    [[nodiscard]] QCheckBox *seriesBox() const { return m_series; }
    [[nodiscard]] QListWidget *taskList() const { return m_tasks; }
    [[nodiscard]] PicturePreview *preview() const { return m_preview; }
    [[nodiscard]] QPushButton *button(const QString &objectName) const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    // Construction.
    void createFields();
    void createButtons();
    void layOutControls();
    void watchChanges();

    // Filling the lists.
    void LoadRows();
    void LoadStyles();
    void LoadTasks();
    void selectResource(long rowPosition);
    void selectStyle(const QString &styleIndex);

    // Showing.
    void showAppointment(const std::shared_ptr<clsGanttItem> &item);
    void showSpan(DateTime start, DateTime end);
    void showTasks();
    void clearFields();
    void applyEditMode();
    [[nodiscard]] bool editMode() const;
    void fieldChanged();
    void proposeEnd();
    void updatePreview();
    void setOkDefault(bool isDefault);
    void focusControl(DateItemControl control);
    [[nodiscard]] QString shownTaskIds() const;

    // Storing.
    // Store's checks and steps once the user agreed to save.
    bool storeChecked();
    [[nodiscard]] std::shared_ptr<clsGanttItem> addAppointment(const DateItemSpan &span,
                                                               const QString &rowKey);
    void writeAppointment(const std::shared_ptr<clsGanttItem> &item, const DateItemSpan &span);
    void redrawWhenVisible(const clsGanttItem &item);

    // Tasks.
    void taskChecked(QListWidgetItem *task);

    iCustomerLookup *customerLookup();

    DateItemHost m_host;
    QString m_id;
    QString m_itemKey;
    bool m_changed = false;
    bool m_loading = false;
    bool m_storing = false;
    bool m_tasksStarted = false;
    clsAddOnData m_addOnData;
    ShownText m_shownText;
    ShownText m_shownTasks;
    std::unique_ptr<iCustomerLookup> m_lookup;

    QComboBox *m_resources = nullptr;
    std::array<QLineEdit *, 4> m_dateTime{};
    QToolButton *m_startPicker = nullptr;
    QToolButton *m_endPicker = nullptr;
    QCheckBox *m_series = nullptr;
    QLineEdit *m_caption = nullptr;
    QComboBox *m_styles = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QLineEdit *m_picture = nullptr;
    QToolButton *m_pictureSearch = nullptr;
    PicturePreview *m_preview = nullptr;
    QLabel *m_vehicleLabel = nullptr;
    QLineEdit *m_vehicle = nullptr;
    QToolButton *m_vehicleSearch = nullptr;
    QListWidget *m_tasks = nullptr;
    QPlainTextEdit *m_taskText = nullptr;

    QPushButton *m_ok = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_defineTasks = nullptr;
    QPushButton *m_seriesButton = nullptr;
};
