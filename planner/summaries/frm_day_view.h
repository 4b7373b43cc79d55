#pragma once

#include "summaries/day_summary_window.h"

#include <QDate>

class QDateEdit;
class QLabel;
class QToolButton;
class ctlDayView;

// The daily summary: one day list under a date picker with buttons for the previous and the
// next day. Every step only sets the picker and starts the timer, so that a quick series of
// steps rebuilds the list once.
class frmDayView : public DaySummaryWindow
{
    Q_OBJECT

public:
    static inline const QDate FirstDate{1970, 1, 1};
    static inline const QDate LastDate{2199, 12, 31};

    explicit frmDayView(iSummaryHost &host, QWidget *parent = nullptr);

    void MoveTo(DateTime date) override;
    void Timer1Tick() override;
    // The buttons' steps; a step beyond the picker's limits leaves the date.
    void ShowPreviousDay() { stepDays(-1); }
    void ShowNextDay() { stepDays(1); }

    // The date the list shows.
    [[nodiscard]] DateTime ShownDate() const { return m_shownDate; }
    [[nodiscard]] ctlDayView *DayView() const { return m_dayView; }
    [[nodiscard]] QDateEdit *DatePicker() const { return m_picker; }
    [[nodiscard]] QLabel *DateLabel() const { return m_label; }
    [[nodiscard]] QToolButton *PreviousButton() const { return m_previous; }
    [[nodiscard]] QToolButton *NextButton() const { return m_next; }

protected:
    void Page(bool forward) override { stepDays(forward ? 1 : -1); }
    [[nodiscard]] bool closesOnEscape() const override { return true; }
    void ShutDownLists() override;

private:
    void createControls();
    void Load();
    void ShowData(DateTime date);
    void stepDays(int days);
    void setPickerDate(const QDate &date);

    ctlDayView *m_dayView = nullptr;
    QDateEdit *m_picker = nullptr;
    QLabel *m_label = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    DateTime m_shownDate = 0;
    bool m_loading = false;
};
