#pragma once

#include "document/old_item_record.h"
#include "store/addon_data.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TavoraChartCtl;
class clsGanttItem;
class clsItems;
class iCustomerLookup;

// The panel below the chart that shows the selected appointment and saves changes to it.
//
// Fields 0-3 hold the start and end date and time, 4 the caption, 5 the text and 6 the tasks
// ("$TASKTX" of the appointment's add-on data); beside them the series mark, the style list, the
// save button and the two buttons of the companion workshop program. Outside edit mode the fields
// are read-only and nothing can be saved.
class DetailPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FieldCount = 7;
    static constexpr int MultiLineLimit = 255;

    // What the panel needs of the window it sits in.
    struct Host {
        std::function<bool()> editMode;  // the timetable may be changed now
        std::function<bool()> setDirty;  // an editing command starts: false outside edit mode
        std::function<QString()> origin; // the window's listener ID, origin of every change
    };

    DetailPanel(TavoraChartCtl &chart, clsItems &items, Host host, QWidget *parent = nullptr);
    ~DetailPanel() override;

    // Shows the chart item at that position (1-based); -1 hides the panel and forgets the
    // current appointment. Also run after edit-state changes, to follow the mode.
    void ShowDetail(long ganttItemIndex);
    // The chart position of the appointment shown, -1 for none (also once it left the chart).
    [[nodiscard]] long GantItemIndex() const;
    [[nodiscard]] std::shared_ptr<clsGanttItem> CurrentItem() const;

    // Fills the style list with the appointment styles, keeping the chosen entry when it stays.
    void RefillStyles();

    // The save button: writes the fields into the current appointment. True when it was saved.
    bool SaveChanges();

    // The companion program's buttons are shown only when an interface is configured.
    void setCustomerButtonsVisible(bool visible);
    void TransferCustomerData();
    void ShowVehicleData();
    // The companion program's lookup is made on first use; the window frees it when it closes.
    void FreeCustomerLookup();

    [[nodiscard]] QLineEdit *dateTimeField(int index) const { return m_dateTime[index]; }
    [[nodiscard]] QLineEdit *captionField() const { return m_caption; }
    [[nodiscard]] QPlainTextEdit *textField() const { return m_text; }
    [[nodiscard]] QPlainTextEdit *tasksField() const { return m_tasks; }
    [[nodiscard]] QComboBox *styleList() const { return m_styles; }
    [[nodiscard]] QLabel *seriesMark() const { return m_series; }
    [[nodiscard]] QPushButton *saveButton() const { return m_save; }
    [[nodiscard]] QPushButton *customerButton() const { return m_customer; }
    [[nodiscard]] QPushButton *vehicleButton() const { return m_vehicle; }
    // The button Enter presses: the customer button while the caption has the focus (when it is
    // shown), none in the multi-line fields, else the save button.
    [[nodiscard]] QPushButton *defaultButton() const { return m_default; }

signals:
    // An appointment was saved from the panel; the series rules follow the change.
    void itemSaved(const OldItemRecord &before, const std::shared_ptr<clsGanttItem> &item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createFields();
    void layOutFields();
    void followFocus(QWidget *focused);
    void setDefaultButton(QPushButton *button);
    void applyMode();
    void showText(QPlainTextEdit *field, const QString &stored, QString &shown);
    [[nodiscard]] QString savedText(const QPlainTextEdit *field, const QString &stored,
                                    const QString &shown) const;
    void writeFields(const std::shared_ptr<clsGanttItem> &item);
    iCustomerLookup *customerLookup();

    TavoraChartCtl &m_chart;
    clsItems &m_items;
    Host m_host;

    std::shared_ptr<clsGanttItem> m_item;
    clsAddOnData m_addOnData;
    // The stored texts of the multi-line fields and what the fields showed of them: an unchanged
    // field saves the stored text as it was, line breaks and all.
    QString m_storedText, m_shownText, m_storedTasks, m_shownTasks;
    std::unique_ptr<iCustomerLookup> m_lookup;
    bool m_customerButtonsVisible = false;

    std::array<QLineEdit *, 4> m_dateTime{};
    QLineEdit *m_caption = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QPlainTextEdit *m_tasks = nullptr;
    QLabel *m_series = nullptr;
    QComboBox *m_styles = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_customer = nullptr;
    QPushButton *m_vehicle = nullptr;
    QPushButton *m_default = nullptr;
};
