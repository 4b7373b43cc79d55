#pragma once

#include "summaries/day_summary_window.h"

#include <array>

class QLabel;
class QToolButton;
class QWidget;
class ctlDayView;

// The weekly summary: seven day lists, Monday to Sunday, under the week's label and buttons for
// the previous and the next week.
class frmWeekView : public DaySummaryWindow
{
    Q_OBJECT

public:
    static constexpr int DayCount = 7;
    static constexpr double ListFontSize = 6;

    explicit frmWeekView(iSummaryHost &host, QWidget *parent = nullptr);

    void MoveTo(DateTime date) override;
    void Timer1Tick() override;
    void ShowPreviousWeek() { stepWeeks(-1); }
    void ShowNextWeek() { stepWeeks(1); }

    // A date inside the week shown; the week's Monday once it is shown.
    [[nodiscard]] DateTime StoredDate() const { return m_storedDate; }
    // The day list of Monday (0) to Sunday (6).
    [[nodiscard]] ctlDayView *ctDayView(int index) const { return m_days.at(std::size_t(index)); }
    [[nodiscard]] QLabel *WeekLabel() const { return m_label; }
    [[nodiscard]] QToolButton *PreviousButton() const { return m_previous; }
    [[nodiscard]] QToolButton *NextButton() const { return m_next; }

protected:
    void Page(bool forward) override { stepWeeks(forward ? 1 : -1); }
    void ShutDownLists() override;

private:
    void createControls();
    void Load();
    void ShowData();
    void stepWeeks(int weeks);

    std::array<ctlDayView *, DayCount> m_days{};
    QLabel *m_label = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    DateTime m_storedDate = 0;
};
