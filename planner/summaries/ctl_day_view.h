#pragma once

#include "model/chart_types.h"
#include "store/messenger.h"
#include "summaries/day_list.h"

#include <QWidget>

class DayListModel;
class QLabel;
class QPushButton;
class QTableView;
class iSummaryHost;

// The list of one day's appointments under a caption bar with the date, kept current as a
// listener of the appointment store once `Init` registered it. A double-click opens the
// appointment; "Time Table" moves the main window to the day; a heading click sorts.
class ctlDayView : public QWidget, public iMessenger
{
    Q_OBJECT

public:
    explicit ctlDayView(iSummaryHost &host, QWidget *parent = nullptr);
    ~ctlDayView() override;

    [[nodiscard]] QString ID() const override { return m_id; }

    // Registers with the appointment store, or unregisters (errors ignored).
    void Init();
    void ShutDown();

    // The day shown, always a whole day. Setting it captions the list; it does not rebuild it.
    [[nodiscard]] DateTime ThisDay() const { return m_day; }
    void setThisDay(DateTime value);

    // Rebuilds the list for the day from the main chart.
    void ShowData();

    // Line height in pixels; it bounds the font a styled cell may use.
    [[nodiscard]] int RowHeight() const;
    void setRowHeight(int value);
    // The grid's height for one line of text in its current font.
    [[nodiscard]] int OneLineRowHeight() const;
    // The largest font, in points, a styled cell is drawn with: nine tenths of the line height.
    [[nodiscard]] double MaximumFontSize() const { return m_maximumFontSize; }

    // Font size in points of the grid, its headings and its caption.
    [[nodiscard]] double Fontsize() const;
    void setFontsize(double value);

    // Sorts as a heading click does (toggle) or as a rebuild does.
    void SortBy(int column, bool toggle);

    [[nodiscard]] const clsDayList &List() const { return m_list; }
    [[nodiscard]] QTableView *Grid() const { return m_grid; }
    [[nodiscard]] QLabel *CaptionBar() const { return m_caption; }
    [[nodiscard]] QPushButton *TimeTableButton() const { return m_timeTable; }

    // Store notifications.
    void ItemsChanged() override;
    void ItemAdded(const QString &pStrItemID, const QString &pStrOrigin) override;
    void ItemChanged(const QString &pStrItemID, const QString &pStrOrigin) override;
    void ItemDeleteAfter(const QString &pStrItemID, const QString &pStrOrigin) override;

signals:
    // The list was rebuilt.
    void dataShown();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createGrid();
    void applyColumnWidths();
    void placeTimeTableButton();
    void showSortIndicator();
    // ShowData without its error report: the callers report under their own names.
    void rebuild();
    void rebind();
    // Opens the appointment of a line (double-click on its data or its selector).
    void OpenLine(int line);

    iSummaryHost &m_host;
    QString m_id;
    DateTime m_day = 0;
    clsDayList m_list;
    DayListModel *m_model = nullptr;
    QLabel *m_caption = nullptr;
    QTableView *m_grid = nullptr;
    QPushButton *m_timeTable = nullptr;
    double m_maximumFontSize = 0;
    bool m_registered = false;
};
