#pragma once

#include "store/item_collection.h"
#include "store/item_table.h"
#include "store/messengers.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TavoraChartCtl;
class clsGanttItem;
class clsGeneralOptions;
class clsRow;
class iStepRecorder;

// The planner's appointment store. The chart's Gantt items are the appointments; the store keeps
// one record per item beside them, tells every listener about each change a window makes, and
// holds the rules for deleting appointments. The caller creates or changes the chart item first
// and then tells the store; only deletion goes the other way.
class clsItems
{
public:
    using ItemPtr = std::shared_ptr<clsGanttItem>;

    // `mainWindow` (may be null) gets its pointer reset after a rebuild.
    clsItems(TavoraChartCtl &chart, const clsGeneralOptions &options,
             QWidget *mainWindow = nullptr);

    // Listeners. A second listener with an ID already present is refused with a ChartError.
    void AddMessenger(iMessenger &pClsMessenger);
    void RemoveMessenger(const iMessenger &pClsMessenger);

    // The undo history that records the steps; null (the default) records nothing.
    void setStepRecorder(iStepRecorder *recorder) { m_recorder = recorder; }
    [[nodiscard]] iStepRecorder *StepRecorder() const { return m_recorder; }
    [[nodiscard]] TavoraChartCtl &Chart() const { return m_chart; }

    // The appointment table itself, not a copy: the list view sorts it in place.
    [[nodiscard]] clsItemTable &XArray() { return m_table; }
    [[nodiscard]] long Count() const { return m_table.RowCount(); }

    // Rebuilds the table from the chart; false when the user aborted after a failure.
    bool ReadItems();
    // The records ReadItems would build (with the same failures, questions and event), handed to
    // `part` up to `partRows` at a time in chart order instead of kept: for a command that
    // writes every appointment once, so that no more than a part is held. The table is left
    // empty. False when the user aborted after a failure; the part then in hand is not passed.
    using RecordsPart = std::function<void(const std::vector<clsItemTable::Record> &)>;
    bool ReadItemsInParts(long partRows, const RecordsPart &part);
    void Add(const ItemPtr &pClsItem, const QString &pStrOrigin);
    void UpdateItem(const ItemPtr &pClsItem, const QString &pStrOrigin);

    // Deletion with the user's confirmation, the listeners' veto and the extension to the later
    // appointments of a series. `pClsItemCollection` is extended in place.
    bool DeleteItem(const ItemPtr &pClsItem, const QString &pStrOrigin, bool pBolAskUser);
    bool DeleteItems(clsItemCollection &pClsItemCollection, const QString &pStrOrigin,
                     bool pBolAskUser);
    // One appointment without any question; the clean-up of old appointments calls it directly.
    bool Delete(const ItemPtr &item, const QString &origin);

    // The chart's item with that key; the empty key gives nothing.
    [[nodiscard]] ItemPtr Item(const QString &pStrItemKey);
    [[nodiscard]] const QString &SelectedItem() const { return m_selectedItem; }
    void ItemSelected(const ItemPtr &pClsItem, const QString &pStrOrigin);
    void ItemSeledctedById(const QString &pStrItemID, const QString &pStrOrigin);

    void RowsChanged();
    void RowStylesChanged();
    // Re-applies the styles' Fixed flag to every appointment, redraws and tells the listeners.
    void ItemStylesChanged();
    // Only tells the listeners that the appointment styles changed (the appointments were put back
    // as they were, their movement with them).
    void NotifyItemStylesChanged();

    // The table row holding that key, negative when absent.
    [[nodiscard]] long GetItemIndex(const QString &pStrItemID) const
    {
        return m_table.Find(pStrItemID);
    }
    // The chart item of a table row; nothing on any failure.
    [[nodiscard]] ItemPtr GetItemByIndex(long pLngIx);

private:
    // Writes columns 0-8 of a record; its failures travel on to the calling operation.
    void ItemToArray(const clsGanttItem &item, clsItemTable::Record &record);
    // Rewrites the record of a table row from the item, keeping the table's key lookup right.
    void fillRow(long row, const clsGanttItem &item);
    [[nodiscard]] std::shared_ptr<clsRow> rowOf(const clsGanttItem &item);
    // Adds the later appointments of the first series in the collection when the user agrees.
    bool extendToSeries(clsItemCollection &items);
    bool askListenersToDelete(const QString &key, const QString &origin);
    void resetMainWindowPointer() const;
    // ReadItems, into the table when `part` is empty, else part by part.
    bool readItems(long partRows, const RecordsPart &part);

    TavoraChartCtl &m_chart;
    const clsGeneralOptions &m_options;
    QWidget *m_mainWindow;
    clsItemTable m_table;
    clsMessengers m_messengers;
    QString m_selectedItem;
    std::shared_ptr<clsRow> m_rowCache;
    // The rows found by key while ReadItems runs; null otherwise.
    QHash<QString, std::shared_ptr<clsRow>> *m_readingRows = nullptr;
    iStepRecorder *m_recorder = nullptr;
};
