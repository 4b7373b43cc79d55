#pragma once

#include "korvane_gantt_export.h"
#include "model/chart_error.h"
#include "model/collection_base.h"
#include "model/model_object.h"

#include <functional>
#include <memory>
#include <vector>

class clsChartModel;

// What the public collections share around the engine: the trapping of their members under
// "KorvaneGanttControl." + class + "." + member, the objects removed since the last save, the
// adding flag, the redraw after a change and the common shapes of Remove, Clear, sorting and
// moving. Each collection adds its own Add, its cascades and its extra members.
class KORVANE_GANTT_EXPORT clsKeyedCollectionBase
{
public:
    using ObjectPtr = clsCollectionBase::ObjectPtr;

    struct Traits {
        const char *className;  // "clsRows"
        const char *objectName; // "Row"
        clsCollectionBase::ErrorNumbers itemErrors;
        clsCollectionBase::ErrorNumbers removeErrors;
        bool persisted; // whether removed objects wait in RemovedObjects for the next save
    };

    explicit clsKeyedCollectionBase(const Traits &traits);
    virtual ~clsKeyedCollectionBase();
    clsKeyedCollectionBase(const clsKeyedCollectionBase &) = delete;
    clsKeyedCollectionBase &operator=(const clsKeyedCollectionBase &) = delete;

    [[nodiscard]] long Count();
    virtual void Remove(const QString &index) = 0;

    // Library-internal.
    [[nodiscard]] clsChartModel *mp_oModel() const { return m_link->model; }
    // Attaches the collection and its objects to a model, or detaches them (nullptr).
    virtual void mp_SetOwner(clsChartModel *owner);
    [[nodiscard]] clsCollectionBase &mp_oEngine() { return m_engine; }
    [[nodiscard]] const clsCollectionBase &mp_oEngine() const { return m_engine; }
    [[nodiscard]] bool mp_bAdding() const { return m_bAdding; }
    [[nodiscard]] const CollectionLinkPtr &mp_oLink() const { return m_link; }

protected:
    // Holds the adding flag for the length of an Add, also when it fails.
    class AddingScope
    {
    public:
        explicit AddingScope(clsKeyedCollectionBase &collection)
            : m_collection(collection), m_previous(collection.m_bAdding)
        {
            m_collection.m_bAdding = true;
        }
        ~AddingScope() { m_collection.m_bAdding = m_previous; }
        AddingScope(const AddingScope &) = delete;
        AddingScope &operator=(const AddingScope &) = delete;

    private:
        clsKeyedCollectionBase &m_collection;
        bool m_previous;
    };

    // Runs `body` as the member whose full source is given; a failure inside is reported under
    // it and the member returns its empty result (raised errors leave through the report).
    template <typename Body>
    auto mp_Trap(const QString &source, Body &&body)
    {
        return trapChartErrors(
            [this](long number, const QString &description, const QString &src) {
                mp_Report(number, description, src);
            },
            source, std::forward<Body>(body));
    }
    [[nodiscard]] QString mp_sSource(const char *member) const;

    // Add: the member's trap and the adding flag around `body`.
    template <typename Body>
    void mp_Adding(Body &&body)
    {
        mp_Trap(m_sourceAdd, [&] {
            AddingScope adding(*this);
            body();
        });
    }

    [[nodiscard]] ObjectPtr mp_oItem(const QString &address);

    // Remove: records the object for the next save (persisted collections), removes it, runs
    // the class's cascade with the removed object and redraws. Nothing more happens when the
    // address does not resolve.
    void mp_Remove(const QString &address, const std::function<void(const ObjectPtr &)> &cascade);

    // Removes the objects at `positions` (1-based, any order; duplicates and positions outside
    // 1..Count are ignored) at once: each is recorded for the next save as Remove records it, the
    // class's cascade runs once for all of them, and the chart redraws once.
    void mp_RemoveAt(std::vector<long> positions, const std::function<void()> &cascade);

    // Clear: empties the collection, runs the class's cascade and redraws. Cleared objects are
    // not recorded for the next save.
    void mp_Clear(const std::function<void()> &cascade);

    // The common sort wrapper: -1 stands for the first and the last position; nothing happens
    // on an empty collection, for a bound outside 1..Count or for equal bounds.
    void mp_SortRange(const char *member, long rowValueIndex, const QString &propertyName,
                      bool descending, int sortType, long startIndex, long endIndex);

    // Moves one object when both positions lie within 1..Count and differ; silent otherwise.
    void mp_Move(const char *member, long origin, long destination);

    void mp_Redraw() const;
    virtual void mp_RecordRemoved(const ObjectPtr &object) = 0;

    Traits m_traits;
    clsCollectionBase m_engine;
    CollectionLinkPtr m_link;

private:
    void mp_Report(long number, const QString &description, const QString &source) const;

    bool m_bAdding = false;
    QString m_sourceAdd;
    QString m_sourceClear;
    QString m_sourceCount;
    QString m_sourceItem;
    QString m_sourceRemove;
};

// The typed face of a collection of T.
template <typename T>
class clsKeyedCollection : public clsKeyedCollectionBase
{
public:
    using clsKeyedCollectionBase::clsKeyedCollectionBase;

    [[nodiscard]] std::shared_ptr<T> Item(const QString &index)
    {
        return std::static_pointer_cast<T>(mp_oItem(index));
    }

    // Objects removed since the last save; the save deletes their rows and empties the list.
    [[nodiscard]] const std::vector<std::shared_ptr<T>> &RemovedObjects() const { return m_removed; }
    void mp_ClearRemovedObjects() { m_removed.clear(); }

    // The object at a position, without checks (1 <= position <= Count).
    [[nodiscard]] std::shared_ptr<T> mp_oAt(long position) const { return m_engine.at<T>(position); }

    // For the file readers: an attached object filled by `fill` without the setters' checks,
    // not marked changed, appended under its own key. (A row read this way gets its values
    // from the reader, one AddRowValue per heading.)
    std::shared_ptr<T> mp_oAddLoaded(const std::function<void(T &)> &fill)
    {
        AddingScope adding(*this);
        auto object = mp_oCreate();
        m_engine.m_bIgnoreKeyChecks = true;
        try {
            fill(*object);
        } catch (...) {
            m_engine.m_bIgnoreKeyChecks = false;
            throw;
        }
        m_engine.m_bIgnoreKeyChecks = false;
        if constexpr (requires { object->setDirty(false); })
            object->setDirty(false);
        m_engine.m_Add(object, object->Key());
        return object;
    }

    // Removes, through the class's own Remove, every object that `match` selects. Positions are
    // walked from the last to the first with the key map rebuilt once at the end.
    void mp_RemoveWhere(const std::function<bool(const T &)> &match)
    {
        const bool wasBatch = m_engine.BatchMode;
        const auto restore = [&] {
            m_engine.BatchMode = wasBatch;
            if (!wasBatch)
                m_engine.m_ReconstKeys();
        };
        m_engine.BatchMode = true;
        try {
            for (long p = m_engine.m_lCount(); p >= 1; --p) {
                if (match(*mp_oAt(p)))
                    Remove(QString::number(p));
            }
        } catch (...) {
            // A raised report leaves the walk; the key map must not stay stale behind it.
            restore();
            throw;
        }
        restore();
    }

protected:
    [[nodiscard]] std::shared_ptr<T> mp_oCreate() const { return std::make_shared<T>(m_link); }

private:
    void mp_RecordRemoved(const ObjectPtr &object) override
    {
        m_removed.push_back(std::static_pointer_cast<T>(object));
    }

    std::vector<std::shared_ptr<T>> m_removed;
};
