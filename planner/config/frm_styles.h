#pragma once

#include "timescale/date_time.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QPushButton;
class TavoraChartCtl;
class clsItems;
class clsStepScope;
class clsStyle;

// The style editor: a modeless window over the main chart's styles of one kind (resources or
// appointments). Every edit is written into the main chart's style at once and shown on a sample
// appointment in a small preview chart; each edit is one undo step. Leaving the window tells every
// store listener that the styles of its kind changed.
class frmStyles : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ModeAppointments = 1;
    static constexpr int ModeResources = 5;
    using TodaySource = std::function<DateTime()>;

    // `today` gives the day of the sample appointment; by default the current date.
    frmStyles(TavoraChartCtl &mainChart, clsItems &store, QWidget *parent = nullptr,
              TodaySource today = {});
    ~frmStyles() override;

    // ModeResources or ModeAppointments, before the window is shown; any other value is refused
    // with a message and changes nothing.
    void SetMode(int mode);
    [[nodiscard]] int Mode() const { return m_mode; }

    // The main chart's style the controls show, or none.
    [[nodiscard]] const std::shared_ptr<clsStyle> &CurrentStyle() const { return m_current; }
    [[nodiscard]] TavoraChartCtl &Preview() const { return *m_preview; }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Check { FocusCheck, DefaultCheck, FixedCheck, CheckCount };

    void createControls();
    void layoutControls();
    void connectControls();
    void FormLoad(const TodaySource &today);

    void ReadStyles();
    // Lists the styles again and keeps the selected one when it is still there.
    void relist();
    void ForceOneStyle();
    void cmbStyles_Click();
    void ShowDetail();
    void chk_Click(Check which, bool ticked);
    void chooseFont();
    void chooseColour(bool background);
    // Writes into the current style and shows it again; failures are reported under `source`,
    // or ignored without one.
    void changeCurrentStyle(const QString &source, const std::function<void(clsStyle &)> &change);
    // Each true when a style was added or deleted.
    bool AddNew();
    bool Delete();
    void watchUsers(clsStepScope &step, const clsStyle &style);
    // The name typed for a new style when it may be used; refusals are shown here.
    [[nodiscard]] std::optional<QString> askNewStyleName();
    void cmdOK_Click();
    void notifyStylesChanged();

    // Adds a style of the editor's kind to the main chart, lists and selects it; false when the
    // chart refused the key.
    bool addStyle(const QString &key, bool withDefaults);
    [[nodiscard]] int listKey(const QString &key);
    void selectEntry(int index);
    [[nodiscard]] bool appointmentMode() const { return m_mode == ModeAppointments; }

    TavoraChartCtl &m_chart;
    clsItems &m_store;
    int m_mode = 0;
    std::shared_ptr<clsStyle> m_current;
    // Set while ShowDetail fills the controls, so that their change signals write nothing back.
    bool m_refreshing = false;
    bool m_activated = false;
    // Whether the window is open and owes its listeners the notification of its closing.
    bool m_open = false;

    TavoraChartCtl *m_preview = nullptr;
    QComboBox *m_styles = nullptr;
    QPushButton *m_font = nullptr;
    QPushButton *m_background = nullptr;
    QPushButton *m_foreground = nullptr;
    std::array<QCheckBox *, CheckCount> m_checks{};
    QComboBox *m_horizontal = nullptr;
    QComboBox *m_vertical = nullptr;
    QComboBox *m_border = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_back = nullptr;
};
