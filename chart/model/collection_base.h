#pragma once

#include "korvane_gantt_export.h"
#include "model/chart_object.h"
#include "model/chart_types.h"
#include "model/key_index.h"

#include <QString>

#include <memory>
#include <vector>

class clsChartModel;

// The engine behind every keyed collection: objects in display order at positions 1..Count,
// addressed by position or by key (letter case ignored), sortable by any named property.
class KORVANE_GANTT_EXPORT clsCollectionBase
{
public:
    using ObjectPtr = std::shared_ptr<clsChartObject>;

    // The four error numbers a wrapper passes for one member.
    struct ErrorNumbers {
        long emptyKey;
        long keyNotFound;
        long badIndex;
        long indexRange;
    };

    explicit clsCollectionBase(QString objectName);

    void setOwner(clsChartModel *owner) { m_owner = owner; }
    [[nodiscard]] clsChartModel *owner() const { return m_owner; }
    [[nodiscard]] const QString &ObjectName() const { return m_objectName; }

    void m_Add(ObjectPtr object, const QString &key);
    void m_Clear();
    // Room for `count` objects, so that appending a known number of objects allocates once.
    void m_Reserve(long count);
    [[nodiscard]] long m_lCount() const { return static_cast<long>(m_objects.size()); }
    ObjectPtr m_oItem(const QString &address, const ErrorNumbers &errors);
    bool m_Remove(const QString &address, const ErrorNumbers &errors);
    // Removes the objects at the given positions (ascending, each within 1..Count and given
    // once) in one pass, so that removing many costs one walk over the collection instead of
    // one per object.
    void m_RemovePositions(const std::vector<long> &ascending);
    void m_Sort(const QString &propertyName, bool descending, int sortType, long firstPosition,
                long lastPosition);
    void m_SortRowValues(long rowValueIndex, const QString &propertyName, bool descending,
                         int sortType, long firstPosition, long lastPosition);
    long m_lCopyAndMoveItems(long origin, long destination);
    [[nodiscard]] const ObjectPtr &m_oReturnArrayElement(long position) const
    {
        return m_objects[static_cast<std::size_t>(position - 1)];
    }
    ObjectPtr m_oReturnArrayElementKey(const QString &address);
    [[nodiscard]] long m_lReturnIndex(const QString &address, bool allowZero) const;
    [[nodiscard]] long m_lFindIndexByKey(const QString &key) const;
    [[nodiscard]] bool m_bIsKeyUnique(const QString &key) const { return !m_bDoesKeyExist(key); }
    [[nodiscard]] bool m_bDoesKeyExist(const QString &key) const;
    void m_ReconstKeys();

    // Typed position access for the wrappers, no checks (1 <= position <= Count).
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> at(long position) const
    {
        return std::static_pointer_cast<T>(m_oReturnArrayElement(position));
    }

    // Change stamp: a number unique across all collections that changes whenever objects are
    // added, removed, cleared or reordered. Indexes built over a collection compare it to know
    // they are stale.
    [[nodiscard]] quint64 m_lChangeStamp() const { return m_changeStamp; }

    bool m_bIgnoreKeyChecks = false;
    bool BatchMode = false;
    long LastRemovedIndex = 0;
    QString LastRemovedKey;

    // Number and message of the key map's own duplicate-key failure.
    static constexpr long DuplicateKeyNumber = 457;
    static QString duplicateKeyMessage();

private:
    [[nodiscard]] QString source(const QString &member) const;
    void report(long number, const QString &description, const QString &member) const;
    // Resolves an address to a position or reports; 0 when nothing was found.
    long resolve(const QString &address, const ErrorNumbers &errors, bool forRemoval,
                 const QString &member);
    void enterKey(const QString &key, long position, const QString &member);
    void sortRange(long rowValueIndex, const QString &propertyName, bool descending, int sortType,
                   long firstPosition, long lastPosition);
    [[nodiscard]] static quint64 nextChangeStamp();
    void touchChangeStamp() { m_changeStamp = nextChangeStamp(); }

    QString m_objectName;
    clsChartModel *m_owner = nullptr;
    std::vector<ObjectPtr> m_objects;
    clsKeyIndex m_keyMap{m_objects};
    quint64 m_changeStamp = nextChangeStamp();
};
