#include "store/items.h"

#include "common/chart_lookup.h"
#include "common/message.h"
#include "common/report_step.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"
#include "prompts/progress_window.h"
#include "store/step_recorder.h"

#include <QHash>
#include <QScopeGuard>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The platform's failure for using an object that is not there.
constexpr long ObjectNotSet = 91;
// The rows' own number for a key that no row has.
constexpr long RowKeyNotFound = 50229;
constexpr int ProgressStep = 20;
// A reading lasts a second or two: a hundredth at a time moves the bar smoothly enough, and each
// report paints the window.
constexpr long ProgressSteps = 100;

const clsGanttItem &requireItem(const clsItems::ItemPtr &item)
{
    if (!item)
        throw ChartError(ObjectNotSet,
                         QStringLiteral("Object variable or With block variable not set"));
    return *item;
}

} // namespace

clsItems::clsItems(TavoraChartCtl &chart, const clsGeneralOptions &options, QWidget *mainWindow)
    : m_chart(chart), m_options(options), m_mainWindow(mainWindow)
{
}

void clsItems::AddMessenger(iMessenger &pClsMessenger)
{
    m_messengers.Add(pClsMessenger);
}

void clsItems::RemoveMessenger(const iMessenger &pClsMessenger)
{
    try {
        m_messengers.Remove(pClsMessenger.ID());
    } catch (...) {
        // Unregistering never fails for the window that is going away.
    }
}

std::shared_ptr<clsRow> clsItems::rowOf(const clsGanttItem &item)
{
    // Consecutive items mostly sit on one row, so the row of the previous record is reused.
    if (m_rowCache && m_rowCache->Key() == item.RowKey())
        return m_rowCache;
    // While the whole table is read the rows stand still, so each row key is looked up once.
    if (m_readingRows) {
        if (const auto found = m_readingRows->constFind(item.RowKey()); found != m_readingRows->cend())
            return m_rowCache = *found;
    }
    std::shared_ptr<clsRow> row = m_chart.Rows()->Item(item.RowKey());
    if (!row) {
        throw ChartError(RowKeyNotFound,
                         item.RowKey() + QStringLiteral("\r\nRow object not found, invalid key"));
    }
    if (m_readingRows)
        m_readingRows->insert(item.RowKey(), row);
    m_rowCache = row;
    return row;
}

void clsItems::ItemToArray(const clsGanttItem &item, clsItemTable::Record &record)
{
    PassErrorsOn(QStringLiteral("Sub:clsItems:ItemToArray"), [&] {
        // Dates are cut toward zero, so days before 30 December 1899 keep a positive time.
        const DateTime startDay = std::trunc(item.StartDate());
        const DateTime endDay = std::trunc(item.EndDate());
        record[clsItemTable::ColKey] = item.Key();
        record[clsItemTable::ColCaption] = item.Caption();
        record[clsItemTable::ColStartDate] = startDay;
        record[clsItemTable::ColStartTime] = item.StartDate() - startDay;
        record[clsItemTable::ColEndDate] = endDay;
        record[clsItemTable::ColEndTime] = item.EndDate() - endDay;
        record[clsItemTable::ColTag] = item.Tag();
        record[clsItemTable::ColText] = item.Text();
        // Last, so that a record whose resource cannot be found still holds the item's own data.
        record[clsItemTable::ColResource] = rowOf(item)->Caption();
    });
}

void clsItems::fillRow(long row, const clsGanttItem &item)
{
    // What was written before a failure stays in the table.
    m_table.WriteRow(row, [&](clsItemTable::Record &record) { ItemToArray(item, record); });
}

bool clsItems::ReadItems()
{
    return readItems(0, {});
}

bool clsItems::ReadItemsInParts(long partRows, const RecordsPart &part)
{
    return readItems(std::max(partRows, 1L), part);
}

bool clsItems::readItems(long partRows, const RecordsPart &part)
{
    static const QString source = QStringLiteral("Function:clsItems:ReadItems");
    m_table.Reset();
    // A load replaces every row object; none of the old ones may answer for a key.
    m_rowCache.reset();
    const long count = m_chart.GanttItems()->Count();
    if (count == 0)
        return true;

    // One reference for the step, so that the step's function holds it without an allocation.
    struct {
        clsGanttItems &items;
        const long partRows;
        const bool inParts;
        long i = 0;
        std::vector<clsItemTable::Record> records;
    } reading{*m_chart.GanttItems(), partRows, bool(part), 0, {}};
    if (reading.inParts)
        reading.records.reserve(std::size_t(std::min(partRows, count)));
    else
        m_table.Reset(count);
    frmProgress progress(QStringLiteral("Reading appointments"), count, false, m_mainWindow);
    QHash<QString, std::shared_ptr<clsRow>> rows;
    m_readingRows = &rows;
    const auto stopReading = qScopeGuard([this] { m_readingRows = nullptr; });
    const long progressStep = std::max(long(ProgressStep), count / ProgressSteps);
    bool completed = true;
    for (; reading.i < count && completed; ++reading.i) {
        if (reading.i % progressStep == 0)
            progress.setValue(reading.i);
        completed = RunStep(source, [this, &reading] {
            // The progress window lets events through, which may have taken items away.
            const long position = reading.i + 1;
            const auto item = [&]() -> const clsGanttItem & {
                return requireItem(position <= reading.items.mp_oEngine().m_lCount()
                                       ? reading.items.mp_oAt(position)
                                       : nullptr);
            };
            if (!reading.inParts) {
                fillRow(reading.i, item());
                return;
            }
            // A retried step writes its record again; an ignored failure keeps what was written.
            if (long(reading.records.size()) <= reading.i % reading.partRows)
                reading.records.emplace_back();
            ItemToArray(item(), reading.records.back());
        });
        if (reading.inParts && completed
            && (long(reading.records.size()) == partRows || reading.i + 1 == count)) {
            part(reading.records);
            reading.records.clear();
        }
    }
    if (completed)
        completed = m_messengers.Broadcast(source,
                                           [](iMessenger &listener) { listener.ItemsChanged(); });
    resetMainWindowPointer();
    return completed;
}

void clsItems::Add(const ItemPtr &pClsItem, const QString &pStrOrigin)
{
    static const QString source = QStringLiteral("Sub:clsItems:Add");
    clsItemTable::Record record;
    if (!RunStep(source, [&] { ItemToArray(requireItem(pClsItem), record); }))
        return;
    m_table.AppendRow(record);
    const QString key = record[clsItemTable::ColKey].toString();
    if (m_recorder)
        m_recorder->ItemCreated(key);
    m_messengers.Broadcast(source,
                           [&](iMessenger &listener) { listener.ItemAdded(key, pStrOrigin); });
}

void clsItems::UpdateItem(const ItemPtr &pClsItem, const QString &pStrOrigin)
{
    static const QString source = QStringLiteral("Sub:clsItems:UpdateItem");
    if (!pClsItem) {
        (void)RunStep(source, [&] { requireItem(pClsItem); });
        return;
    }
    const QString key = pClsItem->Key();
    const long row = m_table.Find(key);
    if (row < 0) {
        ShowMessage(QStringLiteral("Update failed for item ") + key, QMessageBox::Ok,
                    QMessageBox::Critical);
        return;
    }
    if (!RunStep(source, [&] { fillRow(row, *pClsItem); }))
        return;
    m_messengers.Broadcast(source,
                           [&](iMessenger &listener) { listener.ItemChanged(key, pStrOrigin); });
}

clsItems::ItemPtr clsItems::Item(const QString &pStrItemKey)
{
    if (pStrItemKey.isEmpty())
        return nullptr;
    ItemPtr item;
    (void)RunStep(QStringLiteral("Function:clsItems:Item"),
                  [&] { item = m_chart.GanttItems()->Item(pStrItemKey); });
    return item;
}

void clsItems::ItemSelected(const ItemPtr &pClsItem, const QString &pStrOrigin)
{
    if (pClsItem)
        ItemSeledctedById(pClsItem->Key(), pStrOrigin);
}

void clsItems::ItemSeledctedById(const QString &pStrItemID, const QString &pStrOrigin)
{
    // Set first: a listener reads SelectedItem while it is told.
    m_selectedItem = pStrItemID;
    m_messengers.Broadcast(QStringLiteral("Sub:clsItems:ItemSelected"), [&](iMessenger &listener) {
        listener.ItemSelected(pStrItemID, pStrOrigin);
    });
}

void clsItems::RowsChanged()
{
    m_messengers.Broadcast(QStringLiteral("Sub:clsItems:RowsChanged"),
                           [](iMessenger &listener) { listener.RowsChanged(); });
}

void clsItems::RowStylesChanged()
{
    m_messengers.Broadcast(QStringLiteral("Sub:clsItems:RowStylesChanged"),
                           [](iMessenger &listener) { listener.RowStylesChanged(); });
}

void clsItems::ItemStylesChanged()
{
    static const QString source = QStringLiteral("Sub:clsItems:ItemStylesChanged");
    auto progress = std::make_unique<frmProgress>(QStringLiteral("Updating styles"), Count() - 1,
                                                  false, m_mainWindow);
    bool completed = true;
    for (long i = 0; i < Count() && completed; ++i) {
        if (i % ProgressStep == 0)
            progress->setValue(i);
        completed = RunStep(source, [&] {
            const QString key = m_table.Value(i, clsItemTable::ColKey).toString();
            const ItemPtr item = m_chart.GanttItems()->Item(key);
            // An item whose style is not in the list keeps its movement.
            const auto style = item ? FindStyle(*m_chart.Styles(), item->StyleIndex()) : nullptr;
            if (!style)
                return;
            const E_MOVEMENTTYPE movement = style->Fixed() ? MT_MOVEMENTDISABLED : MT_UNRESTRICTED;
            if (item->AllowedMovement() == movement)
                return;
            if (m_recorder)
                m_recorder->WatchItem(*item);
            item->setAllowedMovement(movement);
        });
    }
    progress.reset();
    if (!completed)
        return;
    m_chart.Redraw();
    NotifyItemStylesChanged();
}

void clsItems::NotifyItemStylesChanged()
{
    m_messengers.Broadcast(QStringLiteral("Sub:clsItems:ItemStylesChanged"),
                           [](iMessenger &listener) { listener.ItemStylesChanged(); });
}

clsItems::ItemPtr clsItems::GetItemByIndex(long pLngIx)
{
    try {
        const QString key = m_table.Value(pLngIx, clsItemTable::ColKey).toString();
        return key.isEmpty() ? nullptr : m_chart.GanttItems()->Item(key);
    } catch (...) {
        return nullptr;
    }
}

void clsItems::resetMainWindowPointer() const
{
    if (m_mainWindow)
        m_mainWindow->unsetCursor();
}
