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
#include "persist/sqlite_db.h"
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

// A row identified by [ID] is updated in place; when the file has no such row (a new object, or
// one saved into another file) it is inserted. Objects never saved (an id below 1) get their id
// from the engine; the weekdays of the core times are their own ids, 0 included.
class RowWriter
{
public:
    enum class Ids { OfObjects, AsGiven };

    RowWriter(SqliteDb &db, QString update, QString insert, Ids ids = Ids::OfObjects)
        : m_db(db), m_updateText(std::move(update)), m_insertText(std::move(insert)), m_ids(ids)
    {
    }

    // `bindValues` binds every column after [ID] (positions from 2).
    template <typename BindValues>
    void write(long id, BindValues &&bindValues)
    {
        const bool saved = m_ids == Ids::AsGiven || id >= 1;
        if (saved) {
            SqliteStatement &update = statement(m_update, m_updateText);
            update.bind(1, id);
            bindValues(update);
            update.execute();
            if (m_db.changes() > 0)
                return;
        }
        SqliteStatement &insert = statement(m_insert, m_insertText);
        if (saved)
            insert.bind(1, id);
        else
            insert.bindNull(1);
        bindValues(insert);
        insert.execute();
    }

private:
    // Statements are prepared once per save, and only when something is written.
    SqliteStatement &statement(std::optional<SqliteStatement> &slot, const QString &text)
    {
        if (!slot)
            slot.emplace(m_db.prepare(text));
        return *slot;
    }

    SqliteDb &m_db;
    QString m_updateText;
    QString m_insertText;
    Ids m_ids;
    std::optional<SqliteStatement> m_update;
    std::optional<SqliteStatement> m_insert;
};

void createMissingTables(SqliteDb &db)
{
    const QStringList existing = db.tableNames();
    const auto create = [&](const QString &name, const QString &statement) {
        if (!existing.contains(name, Qt::CaseInsensitive))
            db.execute(statement);
    };
    create(QStringLiteral("Control"), TimetableSchema::CreateControl);
    create(QStringLiteral("CoreTimes"), TimetableSchema::CreateCoreTimes);
    for (int t = 0; t < TimetableSchema::ObjectTableCount; ++t) {
        const auto &table = TimetableSchema::statements(ObjectTable(t));
        create(table.name, table.create);
    }
}

void storeControlBlock(SqliteDb &db, const iTimetableSource &source)
{
    clsPropertyBag block;
    source.mp_WritePropertyBlock(block);
    const QByteArray bytes = block.toBytes();
    SqliteStatement update = db.prepare(TimetableSchema::UpdateControl);
    update.bind(1, bytes);
    update.execute();
    if (db.changes() > 0)
        return;
    SqliteStatement insert = db.prepare(TimetableSchema::InsertControl);
    insert.bind(1, bytes);
    insert.execute();
}

void storeCoreTimes(SqliteDb &db, const clsCoretimes &coretimes)
{
    RowWriter writer(db, TimetableSchema::UpdateCoreTimes, TimetableSchema::InsertCoreTimes,
                     RowWriter::Ids::AsGiven);
    for (long weekday = 0; weekday < clsCoretimes::Max(); ++weekday) {
        writer.write(weekday, [&](SqliteStatement &statement) {
            for (int n = 0; n < TimetableSchema::CoreTimeIntervals; ++n) {
                statement.bind(2 + 2 * n, StoredValue::timeText(coretimes.StartTime(weekday, n)));
                statement.bind(3 + 2 * n, StoredValue::timeText(coretimes.StopTime(weekday, n)));
            }
        });
    }
}

void deleteRows(SqliteDb &db, ObjectTable table, const std::vector<long> &ids)
{
    if (ids.empty())
        return;
    SqliteStatement remove = db.prepare(TimetableSchema::statements(table).deleteById);
    for (long id : ids) {
        remove.bind(1, id);
        remove.execute();
    }
}

template <typename T>
void storeCollection(SqliteDb &db, ObjectTable table, const std::shared_ptr<clsKeyedCollection<T>> &collection,
                     const std::vector<StoredColumn<T>> &columns, SaveRecord &record,
                     frmProgress *progress = nullptr)
{
    std::vector<long> removedIds;
    for (const auto &object : collection->RemovedObjects())
        removedIds.push_back(object->ID());
    deleteRows(db, table, removedIds);
    // Removed again on a later save should one be added meanwhile: deleting by id is idempotent.
    record.afterCommit([collection, count = removedIds.size()] {
        if (collection->RemovedObjects().size() == count)
            collection->mp_ClearRemovedObjects();
    });

    const auto &statements = TimetableSchema::statements(table);
    RowWriter writer(db, statements.update, statements.insert);
    // Count is read on every pass: the progress window lets the host act between two items.
    for (long p = 1; p <= collection->mp_oEngine().m_lCount(); ++p) {
        if (progress && p % StoringProgressStep == 0)
            progress->setValue(p);
        const std::shared_ptr<T> object = collection->mp_oAt(p);
        if (!object->Dirty())
            continue;
        const long previousId = object->ID();
        writer.write(previousId, [&](SqliteStatement &statement) {
            for (std::size_t c = 0; c < columns.size(); ++c)
                columns[c].bind(*object, statement, static_cast<int>(c) + 2);
        });
        object->setDirty(false);
        record.wrote(object, previousId);
        if (previousId < 1)
            object->setID(static_cast<long>(db.lastInsertId()));
    }
}

void storeTasks(SqliteDb &db, const std::shared_ptr<clsTasks> &tasks, SaveRecord &record)
{
    std::vector<long> removedIds;
    for (const auto &task : tasks->RemovedTasks())
        removedIds.push_back(task->ID());
    deleteRows(db, ObjectTable::Tasks, removedIds);
    record.afterCommit([tasks, count = removedIds.size()] {
        if (tasks->RemovedTasks().size() == count)
            tasks->mp_ClearRemovedTasks();
    });

    const auto &statements = TimetableSchema::statements(ObjectTable::Tasks);
    RowWriter writer(db, statements.update, statements.insert);
    for (const auto &task : *tasks) {
        if (!task->Dirty())
            continue;
        writer.write(task->ID(), [&](SqliteStatement &statement) {
            statement.bind(2, task->Text());
            statement.bind(3, static_cast<qint64>(task->Duration()));
        });
        task->setDirty(false);
        record.wroteTask(task);
    }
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

void storeEverything(SqliteDb &db, const clsChartModel &model, const iTimetableSource &source, SaveRecord &record)
{
    createMissingTables(db);
    storeControlBlock(db, source);
    storeCoreTimes(db, *model.Coretimes());
    storeCollection<clsRowHeading>(db, ObjectTable::RowHeadings, model.RowHeadings(), rowHeadingColumns(), record);
    storeCollection<clsRow>(db, ObjectTable::Resources, model.Rows(), rowColumns(), record);
    storeCollection<clsLayer>(db, ObjectTable::Layers, model.Layers(), layerColumns(), record);
    storeCollection<clsStyle>(db, ObjectTable::Styles, model.Styles(), styleColumns(), record);
    {
        frmProgress progress(QStringLiteral("Storing Items"), model.GanttItems()->mp_oEngine().m_lCount(),
                             false, source.mp_oProgressOwner());
        storeCollection<clsGanttItem>(db, ObjectTable::GanttItems, model.GanttItems(),
                                      ganttItemColumns(), record, &progress);
    }
    storeCollection<clsTimeBlock>(db, ObjectTable::TimeBlocks, model.TimeBlocks(), timeBlockColumns(), record);
    storeTasks(db, model.Tasks(), record);
}

// A file this save created and could not fill is removed again rather than left empty.
void removeIfCreatedEmpty(const QString &path, bool existed)
{
    if (!existed && QFileInfo(path).size() == 0)
        QFile::remove(path);
}

} // namespace

void writeTimetable(clsChartModel &model, const iTimetableSource &source, const QString &path, bool everything)
{
    if (everything)
        markEverythingDirty(model);
    const bool existed = QFileInfo::exists(path);
    SaveRecord record;
    try {
        SqliteDb db(path, existed ? SqliteDb::Mode::ReadWrite : SqliteDb::Mode::Create);
        SqliteTransaction transaction(db);
        storeEverything(db, model, source, record);
        transaction.commit();
    } catch (...) {
        record.undo();
        removeIfCreatedEmpty(path, existed);
        throw;
    }
    record.committed();
}
