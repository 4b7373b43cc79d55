/*
 * Holds objects in a vector in display order, keeps each object's Index equal to its 1-based
 * position and answers keys through a key index built over the same vector. Every add, removal,
 * clear, move or sort takes a fresh change stamp, which also touches the model's edit stamp.
 * Failures go through report, which throws when there is no owner and otherwise leaves the choice
 * to the model. In BatchMode, removals freeze the key map and skip renumbering until m_ReconstKeys
 * is called.
 */
#include "model/collection_base.h"

#include "model/chart_error.h"
#include "model/chart_model.h"
#include "model/edit_stamp.h"
#include "model/key_folding.h"
#include "model/numeric_text.h"

#include <algorithm>

namespace {

// A sort key read once per object, so a sort reads each property once rather than per compare.
struct SortEntry {
    // This is the value already converted for the sort type, so comparisons never read properties.
    QVariant value;
    clsCollectionBase::ObjectPtr object;
};

// The result is -1, 0 or 1. Text compares with letter case significant, unlike keys. An unknown
// sort type makes every pair equal, so the stable sort leaves the range as it was.
int compareSortValues(const QVariant &a, const QVariant &b, int sortType)
{
    switch (sortType) {
    case ES_STRING:
        return a.toString().compare(b.toString(), Qt::CaseSensitive);
    case ES_NUMERIC: {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case ES_DATE: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default:
        return 0;
    }
}

// Numeric values are rounded to whole numbers, so two values that round alike tie. An unknown type
// gives an invalid variant.
QVariant convertSortValue(const QVariant &raw, int sortType)
{
    switch (sortType) {
    case ES_STRING:
        return raw.toString();
    case ES_NUMERIC:
        return QVariant::fromValue<qlonglong>(roundToLong(raw.toDouble()));
    case ES_DATE:
        return raw.toDouble();
    default:
        return {};
    }
}

} // namespace

clsCollectionBase::clsCollectionBase(QString objectName) : m_objectName(std::move(objectName)) {}

QString clsCollectionBase::duplicateKeyMessage()
{
    return QStringLiteral("This key is already associated with an element of this collection");
}

// For example, the object name "Row" and the member "Add" give "KorvaneGanttControl.clsRows.Add".
QString clsCollectionBase::source(const QString &member) const
{
    return QStringLiteral("KorvaneGanttControl.cls") + m_objectName + QStringLiteral("s.") + member;
}

// Without an owner the failure is always thrown; with one, the model may throw, show or raise it,
// so callers continue after report and must return themselves.
void clsCollectionBase::report(long number, const QString &description, const QString &member) const
{
    if (!m_owner)
        throw ChartError(number, description, source(member));
    m_owner->mp_ReportError(number, description, source(member));
}

// The object has already been appended by m_Add; a refused key is reported under the member passed
// in.
void clsCollectionBase::enterKey(const QString &key, long position, const QString &member)
{
    // A key entered for an object that holds another must be kept as text.
    if (!sameKey(m_oReturnArrayElement(position)->Key(), key))
        m_keyMap.freeze();
    if (!m_keyMap.insert(key, position))
        report(DuplicateKeyNumber, duplicateKeyMessage(), member);
}

// The counter is shared by every collection, so no two collections ever hold the same stamp.
quint64 clsCollectionBase::nextChangeStamp()
{
    static quint64 lastStamp = 0;
    // A collection that changed changes its model: layouts computed from it are stale.
    touchModelEditStamp();
    return ++lastStamp;
}

// The stamp is taken before the change. Adding to a collection of 3 objects gives the new object
// position and Index 4; an empty key is not entered.
void clsCollectionBase::m_Add(ObjectPtr object, const QString &key)
{
    touchChangeStamp();
    m_objects.push_back(std::move(object));
    const long position = m_lCount();
    m_objects.back()->setIndex(position);
    if (!key.isEmpty())
        enterKey(key, position, QStringLiteral("Add"));
}

// Only capacity changes; the count stays the same.
void clsCollectionBase::m_Reserve(long count)
{
    m_objects.reserve(static_cast<std::size_t>(count));
}

// The key map is emptied together with the objects, and the stamp changes even when the collection
// was already empty.
void clsCollectionBase::m_Clear()
{
    touchChangeStamp();
    m_objects.clear();
    m_keyMap.clear();
}

// An address that reads as a number must print back exactly as its rounded value: "3" passes,
// while "2.6" is a bad index because the rounded value prints differently. Anything else is taken
// as a key. After a report the answer is 0, which callers treat as not found.
long clsCollectionBase::resolve(const QString &address, const ErrorNumbers &errors,
                                bool forRemoval, const QString &member)
{
    if (const auto number = readAsNumber(address)) {
        const long n = roundToLong(*number);
        if (QString::number(n) != address) {
            report(errors.badIndex,
                   m_objectName + (forRemoval ? QStringLiteral(" object not found, invalid index")
                                              : QStringLiteral(" object not found, invalid v_lIndex")),
                   member);
            return 0;
        }
        // With 4 objects, "5" and "0" both report the out-of-range number.
        if (n < 1 || n > m_lCount()) {
            report(errors.indexRange,
                   m_objectName + (forRemoval ? QStringLiteral(" object not found, index out of bounds")
                                              : QStringLiteral(" object not found, v_lIndex out of bounds")),
                   member);
            return 0;
        }
        return n;
    }
    if (address.isEmpty()) {
        report(errors.emptyKey,
               QStringLiteral("Invalid ") + m_objectName
                   + QStringLiteral(" object key, key cannot be an empty string"),
               member);
        return 0;
    }
    const long position = m_lFindIndexByKey(address);
    if (position < 1) {
        const QString notFound = m_objectName + QStringLiteral(" object not found, invalid key");
        // Outside removal, the message starts with the address, then a line break.
        report(errors.keyNotFound, forRemoval ? notFound : address + QStringLiteral("\r\n") + notFound,
               member);
        return 0;
    }
    return position;
}

clsCollectionBase::ObjectPtr clsCollectionBase::m_oItem(const QString &address,
                                                        const ErrorNumbers &errors)
{
    const long position = resolve(address, errors, false, QStringLiteral("Get m_oItem"));
    // The key map may be stale in batch mode and name a position past the end.
    if (position < 1 || position > m_lCount())
        return nullptr;
    return m_oReturnArrayElement(position);
}

// LastRemovedKey holds the object's own key for a numeric address and the address as written for a
// key. Outside BatchMode, the keys are rebuilt and later objects renumbered at once. In BatchMode,
// the Index values of later objects and the key map stay as they were until m_ReconstKeys runs.
bool clsCollectionBase::m_Remove(const QString &address, const ErrorNumbers &errors)
{
    const long position = resolve(address, errors, true, QStringLiteral("Remove"));
    if (position < 1 || position > m_lCount())
        return false;
    LastRemovedIndex = position;
    LastRemovedKey = readsAsNumber(address) ? m_oReturnArrayElement(position)->Key() : address;

    touchChangeStamp();
    if (BatchMode)
        m_keyMap.freeze();
    m_bIgnoreKeyChecks = true;
    m_objects.erase(m_objects.begin() + (position - 1));
    m_bIgnoreKeyChecks = false;

    if (!BatchMode)
        m_ReconstKeys();
    return true;
}

// The objects are compacted in place. With A B C D E and positions {2, 4}, A, C and E move to
// slots 0 to 2 and the vector shrinks to 3. LastRemoved names only the first position.
void clsCollectionBase::m_RemovePositions(const std::vector<long> &ascending)
{
    if (ascending.empty())
        return;
    LastRemovedIndex = ascending.front();
    LastRemovedKey = m_oReturnArrayElement(ascending.front())->Key();

    touchChangeStamp();
    if (BatchMode)
        m_keyMap.freeze();
    m_bIgnoreKeyChecks = true;
    auto doomed = ascending.cbegin();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        if (doomed != ascending.cend() && *doomed == static_cast<long>(i + 1)) {
            ++doomed;
            continue;
        }
        if (kept != i)
            m_objects[kept] = std::move(m_objects[i]);
        ++kept;
    }
    m_objects.resize(kept);
    m_bIgnoreKeyChecks = false;

    if (!BatchMode)
        m_ReconstKeys();
}

// Also used to renumber: after any reorder, each object's Index is set again from its position.
void clsCollectionBase::m_ReconstKeys()
{
    m_keyMap.clear();
    // One walk over the objects numbers them and hashes their keys; the key map is then filled
    // from the hashes alone, reading a key again only where two hashes meet.
    std::vector<qint32> keyed;
    std::vector<quint32> hashes;
    keyed.reserve(m_objects.size());
    hashes.reserve(m_objects.size());
    for (long p = 1; p <= m_lCount(); ++p) {
        const auto &object = m_oReturnArrayElement(p);
        object->setIndex(p);
        const QString key = object->Key();
        if (key.isEmpty())
            continue;
        keyed.push_back(qint32(p));
        hashes.push_back(keyHash(key));
    }
    // A key held twice keeps the position it was entered at first.
    if (m_keyMap.insertObjectKeys(keyed, hashes) != -1)
        throw ChartError(DuplicateKeyNumber, duplicateKeyMessage());
}

// Callers treat an answer below 1 as not found.
long clsCollectionBase::m_lFindIndexByKey(const QString &key) const
{
    return m_keyMap.find(key);
}

// An empty key never exists, so it always counts as unique.
bool clsCollectionBase::m_bDoesKeyExist(const QString &key) const
{
    return !key.isEmpty() && m_keyMap.contains(key);
}

// The range check uses the unrounded number: with 3 objects, "3.4" gives -1 although it would
// round to 3, and "0" gives 0 only with allowZero. A key is looked up without any range check.
long clsCollectionBase::m_lReturnIndex(const QString &address, bool allowZero) const
{
    if (const auto number = readAsNumber(address)) {
        const double n = *number;
        const long low = allowZero ? 0 : 1;
        if (n < low || n > m_lCount())
            return -1;
        return roundToLong(n);
    }
    return m_lFindIndexByKey(address);
}

// A numeric address is used without a range check, so the caller must pass a position within
// 1..Count.
clsCollectionBase::ObjectPtr clsCollectionBase::m_oReturnArrayElementKey(const QString &address)
{
    if (const auto number = readAsNumber(address))
        return m_oReturnArrayElement(roundToLong(*number));
    const long position = m_lFindIndexByKey(address);
    if (position < 1 || position > m_lCount()) {
        report(50000, QStringLiteral("Key not found"), QStringLiteral("m_oReturnArrayElementKey"));
        return nullptr;
    }
    return m_oReturnArrayElement(position);
}

// The object at origin ends up at destination and the objects in between shift by one. With A B C
// D E, moving 2 to 4 gives A C D B E, and moving 4 to 2 gives A D B C E. The answer is
// destination, even after a reported failure.
long clsCollectionBase::m_lCopyAndMoveItems(long origin, long destination)
{
    try {
        ObjectPtr held = m_oReturnArrayElement(origin);
        touchChangeStamp();
        m_bIgnoreKeyChecks = true;
        auto first = m_objects.begin();
        if (origin < destination)
            std::rotate(first + (origin - 1), first + origin, first + destination);
        else if (origin > destination)
            std::rotate(first + (destination - 1), first + (origin - 1), first + origin);
        m_bIgnoreKeyChecks = false;
        m_ReconstKeys();
    } catch (const ChartError &e) {
        m_bIgnoreKeyChecks = false;
        report(e.Number, e.Description, QStringLiteral("m_lCopyAndMoveItems"));
    }
    return destination;
}

void clsCollectionBase::m_Sort(const QString &propertyName, bool descending, int sortType,
                               long firstPosition, long lastPosition)
{
    sortRange(0, propertyName, descending, sortType, firstPosition, lastPosition);
}

void clsCollectionBase::m_SortRowValues(long rowValueIndex, const QString &propertyName,
                                        bool descending, int sortType, long firstPosition,
                                        long lastPosition)
{
    sortRange(rowValueIndex, propertyName, descending, sortType, firstPosition, lastPosition);
}

// A range of fewer than two positions returns at once. The positions must lie within 1..Count. A
// positive rowValueIndex sorts by each row's row value instead of the row itself.
void clsCollectionBase::sortRange(long rowValueIndex, const QString &propertyName, bool descending,
                                  int sortType, long firstPosition, long lastPosition)
{
    if (lastPosition <= firstPosition)
        return;

    std::vector<SortEntry> entries;
    entries.reserve(static_cast<std::size_t>(lastPosition - firstPosition + 1));
    for (long p = firstPosition; p <= lastPosition; ++p) {
        const ObjectPtr &object = m_oReturnArrayElement(p);
        const clsChartObject *subject =
            rowValueIndex > 0 ? object->mp_oSortRowValue(rowValueIndex) : object.get();
        const QVariant raw = subject ? subject->mp_vGetProperty(propertyName) : QVariant();
        // A missing property reports 438 and returns before anything has moved, so the order and
        // the stamp stay unchanged.
        if (!raw.isValid()) {
            report(438, QStringLiteral("Object doesn't support this property or method"),
                   QStringLiteral("mp_oGetProperty"));
            return;
        }
        try {
            entries.push_back({convertSortValue(raw, sortType), object});
        } catch (const ChartError &e) {
            report(e.Number, e.Description, QStringLiteral("mp_oGetProperty"));
            return;
        }
    }

    // A stable sort keeps ties in their previous order in both directions.
    std::stable_sort(entries.begin(), entries.end(), [&](const SortEntry &a, const SortEntry &b) {
        const int c = compareSortValues(a.value, b.value, sortType);
        return descending ? c > 0 : c < 0;
    });
    // The stamp changes only once every value has been read successfully.
    touchChangeStamp();
    for (std::size_t i = 0; i < entries.size(); ++i)
        m_objects[static_cast<std::size_t>(firstPosition - 1) + i] = std::move(entries[i].object);

    // Rebuilding the keys also renumbers the sorted range; there is a redraw only when the
    // collection has an owner.
    m_ReconstKeys();
    if (m_owner)
        m_owner->mp_RedrawIfAutomatic();
}
