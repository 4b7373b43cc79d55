#include "persist/timetable_reader.h"

#include "model/chart_model.h"
#include "model/bulk_memory.h"
#include "model/coretimes.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/tasks.h"
#include "model/time_blocks.h"
#include "persist/persist_errors.h"
#include "persist/persist_limits.h"
#include "persist/sqlite_storage.h"
#include "persist/stored_columns.h"
#include "persist/stored_values.h"
#include "persist/timetable_schema.h"
#include "persist/timetable_target.h"
#include "prompts/dialogs.h"
#include "prompts/progress_window.h"
#include "properties/property_store.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <optional>
#include <vector>

using TimetableSchema::ObjectTable;

namespace {

constexpr long ReadingProgressStep = 50;

// One stored object as read from its table: its id and its column values in column order.
struct StagedRow {
    long id;
    std::vector<QVariant> values;
};

struct StagedWeekday {
    long weekday;
    std::array<DateTime, TimetableSchema::CoreTimeIntervals> start;
    std::array<DateTime, TimetableSchema::CoreTimeIntervals> stop;
};

struct StagedTask {
    long id;
    QString text;
    long duration;
};

// The whole file, read before the chart is touched. Gantt items, the bulk of a file, are built
// as objects right away; they join the chart once everything has been read.
struct StagedTimetable {
    std::optional<clsPropertyBag> block;
    std::vector<StagedWeekday> coreTimes;
    std::vector<StagedRow> styles, rowHeadings, rows, layers, timeBlocks;
    std::vector<std::shared_ptr<clsGanttItem>> ganttItems;
    std::vector<StagedTask> tasks;
};

// While items are built from the file their row keys name rows the chart does not hold yet, so
// the items' checks are off; whatever the host does meanwhile is cleared with the old content.
class ChecksSuspended
{
public:
    explicit ChecksSuspended(clsCollectionBase &engine) : m_engine(engine), m_previous(engine.m_bIgnoreKeyChecks)
    {
        m_engine.m_bIgnoreKeyChecks = true;
    }
    ~ChecksSuspended() { m_engine.m_bIgnoreKeyChecks = m_previous; }
    ChecksSuspended(const ChecksSuspended &) = delete;
    ChecksSuspended &operator=(const ChecksSuspended &) = delete;

private:
    clsCollectionBase &m_engine;
    bool m_previous;
};

// Shows "Reading Data" while the items are read and then built; both halves move one bar. A
// run that nobody watches (a command without windows) shows nothing: making the window alone
// loads the fonts, which costs more than reading a thousand items.
class ReadingProgress
{
public:
    ReadingProgress(QWidget *owner, long count) : m_count(count)
    {
        if (activeDialogs().watched())
            m_window.emplace(QStringLiteral("Reading Data"), count, false, owner);
    }
    void staged(long n) { step(n, 0); }
    void built(long n) { step(n, m_count); }

private:
    // Every step's value is due, but the window is only moved when the percentage it shows
    // changes, and at the last step of each half, which leaves the bar where it always ended.
    void step(long n, long offset)
    {
        if (n % ReadingProgressStep != 0)
            return;
        const long value = (offset + n) / 2;
        const long percent = m_count > 0 ? value * 100 / m_count : 100;
        const bool last = n + ReadingProgressStep > m_count;
        if (percent == m_shownPercent && !last)
            return;
        m_shownPercent = percent;
        if (m_window)
            m_window->setValue(value);
    }

    std::optional<frmProgress> m_window;
    long m_count;
    long m_shownPercent = -1;
};

[[noreturn]] void notATimetable(const QString &path, const QString &why)
{
    throw ChartError(PersistErrorNumber::NotATimetable,
                     QStringLiteral("\"%1\" is not a timetable file: %2").arg(path, why));
}

void checkTables(iTimetableStorage &store)
{
    const QStringList existing = store.tableNames();
    for (const QString &name : TimetableSchema::requiredForReading())
        if (!existing.contains(name, Qt::CaseInsensitive))
            notATimetable(store.name(), QStringLiteral("it has no table [%1]").arg(name));
}

int requireColumn(const iStoredRow &select, const QString &table, const QString &column,
                  const QString &path)
{
    const int position = select.column(column);
    if (position < 0)
        throw ChartError(PersistErrorNumber::MissingColumn,
                         QStringLiteral("The table [%1] of \"%2\" has no column [%3]").arg(table, path, column));
    return position;
}

// The block is row 1 of [Control].
std::optional<clsPropertyBag> stageBlock(iTimetableStorage &store)
{
    const auto select = store.select(TimetableSchema::controlTable());
    const int id = requireColumn(*select, QStringLiteral("Control"), QStringLiteral("ID"), store.name());
    const int value = requireColumn(*select, QStringLiteral("Control"), QStringLiteral("VALUE"), store.name());
    bool found = false;
    while (!found && select->next())
        found = select->integer(id) == 1;
    if (!found)
        return std::nullopt;
    std::optional<clsPropertyBag> block = clsPropertyBag::fromBytes(select->blob(value));
    if (!block)
        throw ChartError(PersistErrorNumber::DamagedPropertyBlock,
                         QStringLiteral("The chart settings stored in \"%1\" are damaged").arg(store.name()));
    return block;
}

std::vector<StagedWeekday> stageCoreTimes(iTimetableStorage &store)
{
    const auto rows = store.select(TimetableSchema::coreTimesTable());
    const iTableRows &select = *rows;
    const QString table = QStringLiteral("CoreTimes");
    const int id = requireColumn(select, table, QStringLiteral("ID"), store.name());
    std::array<int, TimetableSchema::CoreTimeIntervals> start{}, stop{};
    for (int n = 0; n < TimetableSchema::CoreTimeIntervals; ++n) {
        start[n] = requireColumn(select, table, QStringLiteral("Start%1").arg(n), store.name());
        stop[n] = requireColumn(select, table, QStringLiteral("End%1").arg(n), store.name());
    }
    std::vector<StagedWeekday> weekdays;
    while (rows->next()) {
        StagedWeekday day{static_cast<long>(select.integer(id)), {}, {}};
        if (day.weekday < 0 || day.weekday >= clsCoretimes::Max())
            throw ChartError(PersistErrorNumber::SubscriptOutOfRange,
                             QStringLiteral("Subscript out of range: [CoreTimes] of \"%1\" holds weekday %2")
                                 .arg(store.name())
                                 .arg(day.weekday));
        for (int n = 0; n < TimetableSchema::CoreTimeIntervals; ++n) {
            day.start[n] = StoredValue::timeFromText(select.text(start[n]));
            day.stop[n] = StoredValue::timeFromText(select.text(stop[n]));
        }
        weekdays.push_back(day);
    }
    return weekdays;
}

// The positions of the table's columns in its result rows; a missing column fails the read.
template <typename T>
std::vector<int> columnPositions(const QString &storage, const iStoredRow &select, const QString &table,
                                 const std::vector<StoredColumn<T>> &columns)
{
    std::vector<int> positions;
    for (const auto &column : columns)
        positions.push_back(requireColumn(select, table, column.name, storage));
    return positions;
}

template <typename T>
std::vector<StagedRow> stageTable(iTimetableStorage &store, ObjectTable table, const std::vector<StoredColumn<T>> &columns)
{
    const auto &statements = TimetableSchema::statements(table);
    const auto result = store.select(statements);
    const iTableRows &select = *result;
    const int id = requireColumn(select, statements.name, QStringLiteral("ID"), store.name());
    const std::vector<int> positions = columnPositions(store.name(), select, statements.name, columns);

    std::vector<StagedRow> rows;
    while (result->next()) {
        StagedRow row{static_cast<long>(select.integer(id)), {}};
        row.values.reserve(columns.size());
        for (std::size_t c = 0; c < columns.size(); ++c)
            row.values.push_back(columns[c].fetch(select, positions[c]));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Reads one row into an item. The long texts that do not repeat from row to row are handed over
// as the file holds them, and converted only when the item's owner reads them.
class GanttItemLoader
{
public:
    GanttItemLoader(const iTableRows &select, std::vector<int> positions)
        : m_select(select), m_positions(std::move(positions))
    {
        const auto &textSlots = ganttItemTextSlots();
        for (std::size_t c = 0; c < textSlots.size(); ++c)
            if (textSlots[c] >= 0)
                m_slotColumns[std::size_t(textSlots[c])] = int(c);
    }

    void load(clsGanttItem &item) const
    {
        const auto &columns = ganttItemColumns();
        const auto &textSlots = ganttItemTextSlots();
        clsGanttItem::ReadTextViews kept{};
        bool keeping = false;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const int position = m_positions[c];
            if (textSlots[c] < 0) {
                columns[c].load(item, m_select, position);
                continue;
            }
            const QByteArrayView bytes = m_select.utf8(position);
            if (bytes.isEmpty()) {
                // Null for NULL, as text() reads it: nothing to convert or keep.
                setGanttItemText(item, textSlots[c], QString::fromUtf8(bytes));
                continue;
            }
            if (std::optional<QString> shared = m_select.sharedText(position, bytes)) {
                setGanttItemText(item, textSlots[c], *shared);
                continue;
            }
            kept[std::size_t(textSlots[c])] = bytes;
            keeping = true;
        }
        if (!keeping || item.mp_KeepReadTexts(kept))
            return;
        for (std::size_t slot = 0; slot < kept.size(); ++slot) {
            if (!kept[slot].isEmpty()) {
                const auto c = std::size_t(m_slotColumns[slot]);
                columns[c].load(item, m_select, m_positions[c]);
            }
        }
    }

private:
    const iTableRows &m_select;
    std::vector<int> m_positions;
    std::array<int, clsGanttItem::TextsAsRead> m_slotColumns{};
};

std::vector<std::shared_ptr<clsGanttItem>> stageGanttItems(iTimetableStorage &store, clsGanttItems &items,
                                                           long count, const std::optional<ItemSpan> &span,
                                                           ReadingProgress &progress)
{
    const auto &statements = TimetableSchema::statements(ObjectTable::GanttItems);
    const auto &columns = ganttItemColumns();
    const auto result = span ? store.selectItems(statements, *span) : store.select(statements);
    const iTableRows &select = *result;
    const int id = requireColumn(select, statements.name, QStringLiteral("ID"), store.name());
    const GanttItemLoader loader(select, columnPositions(store.name(), select, statements.name, columns));

    ChecksSuspended suspended(items.mp_oEngine());
    std::vector<std::shared_ptr<clsGanttItem>> built;
    built.reserve(static_cast<std::size_t>(count));
    while (result->next()) {
        // The items of a file are made together and let go of together.
        auto item = std::allocate_shared<clsGanttItem>(BulkAllocator<clsGanttItem>(), items.mp_oLink());
        item->setID(static_cast<long>(select.integer(id)));
        loader.load(*item);
        item->setDirty(false);
        // The storage picks the rows by their stored text; the dates as read decide.
        if (span && !span->touches(item->StartDate(), item->EndDate()))
            continue;
        built.push_back(std::move(item));
        progress.staged(static_cast<long>(built.size()));
    }
    return built;
}

std::vector<StagedTask> stageTasks(iTimetableStorage &store)
{
    const auto &statements = TimetableSchema::statements(ObjectTable::Tasks);
    const auto result = store.select(statements);
    const iTableRows &select = *result;
    const int id = requireColumn(select, statements.name, QStringLiteral("ID"), store.name());
    const int text = requireColumn(select, statements.name, QStringLiteral("Text"), store.name());
    const int duration = requireColumn(select, statements.name, QStringLiteral("Duration"), store.name());
    std::vector<StagedTask> tasks;
    while (result->next())
        tasks.push_back({static_cast<long>(select.integer(id)), select.text(text),
                         static_cast<long>(select.integer(duration))});
    return tasks;
}

StagedTimetable stage(iTimetableStorage &store, TimetableAccess access, clsGanttItems &items, long count,
                      const std::optional<ItemSpan> &span, ReadingProgress &progress)
{
    StagedTimetable file;
    file.block = stageBlock(store);
    file.coreTimes = stageCoreTimes(store);
    file.styles = stageTable(store, ObjectTable::Styles, styleColumns());
    file.rowHeadings = stageTable(store, ObjectTable::RowHeadings, rowHeadingColumns());
    file.rows = stageTable(store, ObjectTable::Resources, rowColumns());
    file.layers = stageTable(store, ObjectTable::Layers, layerColumns());
    file.ganttItems = stageGanttItems(store, items, count, span, progress);
    file.timeBlocks = stageTable(store, ObjectTable::TimeBlocks, timeBlockColumns());
    // Older files have no task list; the chart adds the table, once the rest has been read.
    if (store.hasTable(QStringLiteral("Tasks")))
        file.tasks = stageTasks(store);
    else if (access == TimetableAccess::AddMissingTables)
        store.createTable(TimetableSchema::statements(ObjectTable::Tasks));
    return file;
}

// Checks the tables and stages them all, with the progress window sized to the items.
// A read limited to a span does not count the items first: it reads only a few of them.
StagedTimetable stageAll(iTimetableStorage &store, TimetableAccess access, clsChartModel &model,
                         iTimetableTarget &target, const std::optional<ItemSpan> &span,
                         std::optional<ReadingProgress> &progress)
{
    checkTables(store);
    const long count = span ? 0 : store.rowCount(TimetableSchema::statements(ObjectTable::GanttItems));
    progress.emplace(target.mp_oProgressOwner(), count);
    return stage(store, access, *model.GanttItems(), count, span, *progress);
}

template <typename T>
void appendStaged(clsKeyedCollection<T> &collection, const std::vector<StagedRow> &rows,
                  const std::vector<StoredColumn<T>> &columns)
{
    for (const StagedRow &row : rows) {
        collection.mp_oAddLoaded([&](T &object) {
            object.setID(row.id);
            for (std::size_t c = 0; c < columns.size(); ++c)
                columns[c].apply(object, row.values[c]);
        });
    }
}

// The items are appended first and their keys entered in one pass, which sizes the key map once
// and reads the map's table ahead; the staging list is let go of before the map is built, so
// both are never held at once. A file holding one key twice is rare; then the items are
// appended again one by one, so that each key the map holds already is reported as adding it
// reports it.
void appendGanttItems(clsGanttItems &items, std::vector<std::shared_ptr<clsGanttItem>> &&built,
                      ReadingProgress &progress)
{
    clsCollectionBase &engine = items.mp_oEngine();
    engine.m_Reserve(static_cast<long>(built.size()));
    long n = 0;
    for (auto &item : built) {
        engine.m_Add(std::move(item), QString());
        progress.built(++n);
    }
    std::vector<std::shared_ptr<clsGanttItem>>().swap(built);
    try {
        engine.m_ReconstKeys();
    } catch (const ChartError &) {
        std::vector<std::shared_ptr<clsGanttItem>> again;
        again.reserve(static_cast<std::size_t>(engine.m_lCount()));
        for (long p = 1; p <= engine.m_lCount(); ++p)
            again.push_back(items.mp_oAt(p));
        engine.m_Clear();
        for (const auto &item : again)
            engine.m_Add(item, item->Key());
    }
}

void applyCoreTimes(clsCoretimes &coretimes, const std::vector<StagedWeekday> &weekdays)
{
    coretimes.mp_ResetDefaults();
    for (const StagedWeekday &day : weekdays) {
        for (int n = 0; n < TimetableSchema::CoreTimeIntervals; ++n) {
            coretimes.setStartTime(day.weekday, n, day.start[n]);
            coretimes.setStopTime(day.weekday, n, day.stop[n]);
        }
    }
}

// Objects are appended as read: no key, row-key or style checks and no cascades of Add.
void apply(clsChartModel &model, iTimetableTarget &target, StagedTimetable &file, ReadingProgress &progress)
{
    target.Clear();
    if (file.block)
        target.mp_ReadPropertyBlock(*file.block);
    applyCoreTimes(*model.Coretimes(), file.coreTimes);
    appendStaged(*model.Styles(), file.styles, styleColumns());
    appendStaged(*model.RowHeadings(), file.rowHeadings, rowHeadingColumns());
    model.mp_SetSelectedRowIndexRaw(0);
    model.mp_SetSelectedRowValueIndexRaw(0);
    target.mp_ScrollToFirstRow();
    appendStaged(*model.Rows(), file.rows, rowColumns());
    model.mp_SetFirstVisibleRowRaw(file.rows.empty() ? 0 : 1);
    target.mp_SetControlSetting(ControlSetting::CurrentLayer, QStringLiteral("0"));
    appendStaged(*model.Layers(), file.layers, layerColumns());
    model.mp_SetSelectedGanttItemIndexRaw(0);
    appendGanttItems(*model.GanttItems(), std::move(file.ganttItems), progress);
    appendStaged(*model.TimeBlocks(), file.timeBlocks, timeBlockColumns());
    model.Tasks()->Clear();
    for (const StagedTask &task : file.tasks)
        model.Tasks()->mp_oAddLoaded(task.id, task.text, task.duration);
    target.Redraw();
}

// The files the engine keeps beside a database: the rollback journal of a save under way, and the
// write-ahead log with its index of a file in that mode.
QString journalOf(const QString &path)
{
    return path + QStringLiteral("-journal");
}

QString logOf(const QString &path)
{
    return path + QStringLiteral("-wal");
}

// Whether the file's header asks for write-ahead logging. Reading such a file makes the engine
// create the log and its index beside it, even on a read-only connection.
bool usesWriteAheadLog(const QString &path)
{
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(20) : QByteArray();
    constexpr qsizetype WriteVersion = 18, ReadVersion = 19;
    constexpr char WalVersion = 2;
    return header.size() == 20 && header.startsWith(QByteArrayLiteral("SQLite format 3"))
           && (header[WriteVersion] == WalVersion || header[ReadVersion] == WalVersion);
}

// The file is closed once it has been read, which frees the engine's page cache before the
// chart is filled.
void readFrom(clsChartModel &model, iTimetableTarget &target, const QString &path, SqliteDb::Mode mode,
              TimetableAccess access, const std::optional<ItemSpan> &span)
{
    std::optional<ReadingProgress> progress;
    StagedTimetable file;
    try {
        SqliteTimetableStorage store(path, mode);
        store.db().limitValueLength();
        // Each table is read front to back once: a small page cache serves as well as the
        // engine's default of 2 MiB.
        store.db().execute(QStringLiteral("PRAGMA cache_size = -256"));
        file = stageAll(store, access, model, target, span, progress);
    } catch (const SqliteError &failure) {
        if (!failure.isValueTooLong())
            throw;
        throw valueTooLongIn(path);
    }
    apply(model, target, file, *progress);
}

// A save cut short leaves a hot journal beside the file, which the engine rolls back before any
// read, and refuses to on a read-only connection; a file in write-ahead mode gets a log and an
// index beside it from any read. A read that must leave the file as it is reads a private copy of
// the file and its journal or log; the committed state reads as it stands.
void readPrivateCopy(clsChartModel &model, iTimetableTarget &target, const QString &path,
                     const std::optional<ItemSpan> &span)
{
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("timetable"));
    bool copied = scratch.isValid() && QFile::copy(path, copy);
    for (const auto side : {journalOf, logOf})
        if (copied && QFileInfo::exists(side(path)))
            copied = QFile::copy(side(path), side(copy));
    if (!copied)
        throw ChartError(PersistErrorNumber::NotATimetable,
                         QStringLiteral("\"%1\" and its journal could not be copied to be read").arg(path));
    for (const auto side : {journalOf, logOf})
        QFile::setPermissions(side(copy), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    try {
        readFrom(model, target, copy, SqliteDb::Mode::ReadWrite, TimetableAccess::LeaveFileAsItIs, span);
    } catch (ChartError &failure) {
        // Messages name the user's file, not the copy.
        failure.Description.replace(QFileInfo(copy).absoluteFilePath(), path);
        throw;
    }
}

} // namespace

void readTimetable(clsChartModel &model, iTimetableTarget &target, const QString &path, TimetableAccess access,
                   const std::optional<ItemSpan> &span)
{
    if (!QFileInfo::exists(path))
        return;
    if (access != TimetableAccess::LeaveFileAsItIs) {
        readFrom(model, target, path, SqliteDb::Mode::ReadWrite, access, span);
    } else if (QFileInfo(journalOf(path)).size() > 0 || QFileInfo::exists(logOf(path))
               || usesWriteAheadLog(path)) {
        readPrivateCopy(model, target, path, span);
    } else {
        readFrom(model, target, path, SqliteDb::Mode::ReadOnly, access, span);
    }
}

void readTimetable(clsChartModel &model, iTimetableTarget &target, iTimetableStorage &storage, TimetableAccess access)
{
    std::optional<ReadingProgress> progress;
    StagedTimetable file = stageAll(storage, access, model, target, std::nullopt, progress);
    apply(model, target, file, *progress);
}
