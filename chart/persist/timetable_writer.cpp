#include "persist/timetable_writer.h"

#include "model/chart_model.h"
#include "model/coretimes.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/tasks.h"
#include "model/time_blocks.h"
#include "persist/sqlite_storage.h"
#include "persist/stored_columns.h"
#include "persist/stored_values.h"
#include "persist/timetable_schema.h"
#include "persist/timetable_target.h"
#include "prompts/progress_window.h"
#include "properties/property_store.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using TimetableSchema::ObjectTable;

namespace {

constexpr long StoringProgressStep = 20;

// What a save changes in the chart before it knows whether the file will take it: objects lose
// their Dirty flag and get their new ids as they are written. A failed save puts all of that
// back, so the next save writes everything this one did not commit. The removed-object lists are
// only emptied once the commit has succeeded.
class SaveRecord
{
public:
    void wrote(std::shared_ptr<clsStoredObject> object, long previousId)
    {
        m_objects.push_back({std::move(object), previousId});
    }
    void wroteTask(std::shared_ptr<clsTask> task) { m_tasks.push_back(std::move(task)); }
    void afterCommit(std::function<void()> step) { m_afterCommit.push_back(std::move(step)); }

    void undo()
    {
        for (const auto &[object, previousId] : m_objects) {
            object->setID(previousId);
            object->setDirty(true);
        }
        for (const auto &task : m_tasks)
            task->setDirty(true);
    }

    void committed()
    {
        for (const auto &step : m_afterCommit)
            step();
    }

private:
    struct Written {
        std::shared_ptr<clsStoredObject> object;
        long previousId;
    };
    std::vector<Written> m_objects;
    std::vector<std::shared_ptr<clsTask>> m_tasks;
    std::vector<std::function<void()>> m_afterCommit;
};

void createMissingTables(iTimetableStorage &store)
{
    const QStringList existing = store.tableNames();
    for (const auto *table : TimetableSchema::allTables())
        if (!existing.contains(table->name, Qt::CaseInsensitive))
            store.createTable(*table);
}

void storeControlBlock(iTimetableStorage &store, const iTimetableSource &source)
{
    clsPropertyBag block;
    source.mp_WritePropertyBlock(block);
    const QByteArray bytes = block.toBytes();
    const auto writer = store.writer(TimetableSchema::controlTable(), iTableWriter::Ids::GivenIds);
    writer->write(1, [&](iRowValues &values) { values.bind(2, bytes); });
    writer->finish();
}

void storeCoreTimes(iTimetableStorage &store, const clsCoretimes &coretimes)
{
    const auto writer = store.writer(TimetableSchema::coreTimesTable(), iTableWriter::Ids::GivenIds);
    for (long weekday = 0; weekday < clsCoretimes::Max(); ++weekday) {
        writer->write(weekday, [&](iRowValues &values) {
            for (int n = 0; n < TimetableSchema::CoreTimeIntervals; ++n) {
                values.bind(2 + 2 * n, StoredValue::timeText(coretimes.StartTime(weekday, n)));
                values.bind(3 + 2 * n, StoredValue::timeText(coretimes.StopTime(weekday, n)));
            }
        });
    }
    writer->finish();
}

template <typename T>
void storeCollection(iTimetableStorage &store, ObjectTable table, const std::shared_ptr<clsKeyedCollection<T>> &collection,
                     const std::vector<StoredColumn<T>> &columns, SaveRecord &record,
                     frmProgress *progress = nullptr)
{
    std::vector<long> removedIds;
    for (const auto &object : collection->RemovedObjects())
        removedIds.push_back(object->ID());
    store.deleteRows(TimetableSchema::statements(table), removedIds);
    // Removed again on a later save should one be added meanwhile: deleting by id is idempotent.
    record.afterCommit([collection, count = removedIds.size()] {
        if (collection->RemovedObjects().size() == count)
            collection->mp_ClearRemovedObjects();
    });

    const auto writer = store.writer(TimetableSchema::statements(table), iTableWriter::Ids::ObjectIds);
    // Objects saved before are written first, the never-saved ones after them: a new object
    // takes the next free id, which has to lie past every id this save still writes (into a new
    // file, a new object placed before saved ones would otherwise take an id that one of them
    // then writes over).
    long visited = 0;
    for (const bool savedBefore : {true, false}) {
        // Count is read on every pass: the progress window lets the host act between two items.
        for (long p = 1; p <= collection->mp_oEngine().m_lCount(); ++p) {
            if (progress && ++visited % StoringProgressStep == 0)
                progress->setValue(visited / 2);
            const std::shared_ptr<T> object = collection->mp_oAt(p);
            const long previousId = object->ID();
            if (!object->Dirty() || (previousId >= 1) != savedBefore)
                continue;
            const long id = writer->write(previousId, [&](iRowValues &values) {
                for (std::size_t c = 0; c < columns.size(); ++c)
                    columns[c].bind(*object, values, static_cast<int>(c) + 2);
            });
            object->setDirty(false);
            record.wrote(object, previousId);
            if (previousId < 1)
                object->setID(id);
        }
    }
    writer->finish();
}

void storeTasks(iTimetableStorage &store, const std::shared_ptr<clsTasks> &tasks, SaveRecord &record)
{
    std::vector<long> removedIds;
    for (const auto &task : tasks->RemovedTasks())
        removedIds.push_back(task->ID());
    store.deleteRows(TimetableSchema::statements(ObjectTable::Tasks), removedIds);
    record.afterCommit([tasks, count = removedIds.size()] {
        if (tasks->RemovedTasks().size() == count)
            tasks->mp_ClearRemovedTasks();
    });

    const auto writer = store.writer(TimetableSchema::statements(ObjectTable::Tasks), iTableWriter::Ids::ObjectIds);
    for (const auto &task : *tasks) {
        if (!task->Dirty())
            continue;
        writer->write(task->ID(), [&](iRowValues &values) {
            values.bind(2, task->Text());
            values.bind(3, static_cast<qint64>(task->Duration()));
        });
        task->setDirty(false);
        record.wroteTask(task);
    }
    writer->finish();
}

template <typename T>
void markDirty(const clsKeyedCollection<T> &collection)
{
    for (long p = 1; p <= collection.mp_oEngine().m_lCount(); ++p)
        collection.mp_oAt(p)->setDirty(true);
}

void markEverythingDirty(const clsChartModel &model)
{
    markDirty(*model.Rows());
    markDirty(*model.Styles());
    markDirty(*model.Layers());
    markDirty(*model.RowHeadings());
    markDirty(*model.GanttItems());
    markDirty(*model.TimeBlocks());
    for (const auto &task : *model.Tasks())
        task->setDirty(true);
}

void storeEverything(iTimetableStorage &store, const clsChartModel &model, const iTimetableSource &source, SaveRecord &record)
{
    createMissingTables(store);
    storeControlBlock(store, source);
    storeCoreTimes(store, *model.Coretimes());
    storeCollection<clsRowHeading>(store, ObjectTable::RowHeadings, model.RowHeadings(), rowHeadingColumns(), record);
    storeCollection<clsRow>(store, ObjectTable::Resources, model.Rows(), rowColumns(), record);
    storeCollection<clsLayer>(store, ObjectTable::Layers, model.Layers(), layerColumns(), record);
    storeCollection<clsStyle>(store, ObjectTable::Styles, model.Styles(), styleColumns(), record);
    {
        frmProgress progress(QStringLiteral("Storing Items"), model.GanttItems()->mp_oEngine().m_lCount(),
                             false, source.mp_oProgressOwner());
        storeCollection<clsGanttItem>(store, ObjectTable::GanttItems, model.GanttItems(),
                                      ganttItemColumns(), record, &progress);
    }
    storeCollection<clsTimeBlock>(store, ObjectTable::TimeBlocks, model.TimeBlocks(), timeBlockColumns(), record);
    storeTasks(store, model.Tasks(), record);
}

// One transaction: a save that fails stores nothing and puts the chart's save marks back.
void storeInTransaction(iTimetableStorage &store, clsChartModel &model, const iTimetableSource &source,
                        SaveRecord &record)
{
    store.begin();
    try {
        storeEverything(store, model, source, record);
        store.commit();
    } catch (...) {
        store.rollback();
        throw;
    }
}

// A file this save created and could not fill is removed again rather than left empty.
void removeIfCreatedEmpty(const QString &path, bool existed)
{
    if (!existed && QFileInfo(path).size() == 0)
        QFile::remove(path);
}

} // namespace

void writeTimetable(clsChartModel &model, const iTimetableSource &source, iTimetableStorage &storage, bool everything)
{
    if (everything)
        markEverythingDirty(model);
    SaveRecord record;
    try {
        storeInTransaction(storage, model, source, record);
    } catch (...) {
        record.undo();
        throw;
    }
    record.committed();
}

void writeTimetable(clsChartModel &model, const iTimetableSource &source, const QString &path, bool everything)
{
    if (everything)
        markEverythingDirty(model);
    const bool existed = QFileInfo::exists(path);
    try {
        SqliteTimetableStorage store(path, existed ? SqliteDb::Mode::ReadWrite : SqliteDb::Mode::Create);
        writeTimetable(model, source, store, false);
    } catch (...) {
        removeIfCreatedEmpty(path, existed);
        throw;
    }
}
