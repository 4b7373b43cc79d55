#pragma once

#include "model/chart_types.h"

#include <QDialog>

#include <vector>

class QListWidget;
class TavoraChartCtl;
class ctrOSC;

// The colours of one kind of time-line stripe (weekdays, months, quarters or years): a
// background and a text colour per entry, written into the chart by StoreData.
class frmColors : public QDialog
{
    Q_OBJECT

public:
    explicit frmColors(TavoraChartCtl &chart, QWidget *parent = nullptr);

    // Fills the list for the kind (0 weekdays, 1 months, 2 quarters, 3 years) with the chart's
    // colours and shows the dialog modally.
    void ShowUp(int kind);
    // ShowUp without showing: false when the kind could not be loaded (reported).
    bool Load(int kind);
    // Writes every entry's colours into the chart when there are unsaved changes.
    void StoreData();

    [[nodiscard]] ctrOSC &osc() const { return *m_osc; }
    [[nodiscard]] QListWidget *list() const { return m_list; }

    struct EntryColors {
        OLE_COLOR back = 0;
        OLE_COLOR fore = 0;
    };
    [[nodiscard]] const std::vector<EntryColors> &Entries() const { return m_entries; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CmdColor_Click(bool background);
    void showEntry(int index);

    TavoraChartCtl &m_chart;
    QListWidget *m_list;
    ctrOSC *m_osc = nullptr;
    long m_stripeType = 0;
    std::vector<EntryColors> m_entries;
};
