#pragma once

#include "korvane_gantt_export.h"
#include "model/chart_object.h"
#include "model/edit_stamp.h"

#include <QString>

#include <memory>

class clsChartModel;
class clsKeyedCollectionBase;
class iChartModelHost;

// Where the objects of one collection live: their model and their collection. The collection
// and each of its objects share one link, so detaching a collection reaches every object at
// once, including objects the host still holds after they were removed.
struct clsCollectionLink {
    clsChartModel *model = nullptr;
    clsKeyedCollectionBase *collection = nullptr;
};
using CollectionLinkPtr = std::shared_ptr<clsCollectionLink>;

// A style reference as stored: blanks trimmed, and "0" (the built-in default style) for nothing.
[[nodiscard]] KORVANE_GANTT_EXPORT QString normalisedStyleIndex(const QString &value);

// Whether a reference (to a layer or a percentage group) names a removed object: a reference
// that reads as a number names it by position, by value ("2" and "2.0"); any other by its key.
[[nodiscard]] KORVANE_GANTT_EXPORT bool namesRemovedObject(const QString &reference, long removedPosition,
                                      const QString &removedKey);

// The base of every object of the model: its link, its key, and reporting under its own class.
class KORVANE_GANTT_EXPORT clsModelObject : public clsChartObject
{
public:
    explicit clsModelObject(CollectionLinkPtr link) : m_link(std::move(link)) {}

    [[nodiscard]] QString Key() const override { return m_sKey; }

    [[nodiscard]] clsChartModel *mp_oModel() const { return m_link ? m_link->model : nullptr; }
    // The window showing the model; none while the object is detached or the model has none.
    [[nodiscard]] iChartModelHost *mp_oHost() const;
    [[nodiscard]] clsKeyedCollectionBase *mp_oCollection() const
    {
        return m_link ? m_link->collection : nullptr;
    }
    [[nodiscard]] const CollectionLinkPtr &mp_oLink() const { return m_link; }

protected:
    // The refusal of a key that reads as a number or that another object holds.
    struct KeyRule {
        long number;
        const char *description;
    };

    // The class name in report sources ("clsRow").
    [[nodiscard]] virtual const char *mp_sClassName() const = 0;

    // Reports under "KorvaneGanttControl." + class + "." + member. Without a model the failure
    // is raised to the caller.
    void mp_Report(long number, const QString &description, const char *member) const;

    // The validating key setter every keyed object shares: refuses (reporting under "Let Key")
    // unless the collection is shifting objects, stores, marks the object changed and rebuilds
    // the key map unless the collection is adding.
    void mp_SetKey(const QString &value, const KeyRule &rule);
    // What a class does when its key has changed, before the key map is rebuilt.
    virtual void mp_KeyChanged() {}

    // The validating row-key setter of Gantt items and milestones: the row must exist, letter
    // case ignored. Reports under "Let RowKey" and keeps `field` when it does not.
    void mp_SetRowKey(QString &field, const QString &value, long number);

    // Every setter of a stored object marks it changed for the next save.
    virtual void mp_MarkDirty() {}

    template <typename V>
    void mp_Set(V &field, const V &value)
    {
        field = value;
        mp_MarkDirty();
        touchModelEditStamp();
    }

    QString m_sKey;

private:
    [[nodiscard]] bool mp_bKeyAcceptable(const QString &value) const;
    [[nodiscard]] bool mp_bChecksSuspended() const;

    CollectionLinkPtr m_link;
};

// An object stored in the timetable file: a change flag for the next save and its database id.
class KORVANE_GANTT_EXPORT clsStoredObject : public clsModelObject
{
public:
    using clsModelObject::clsModelObject;

    [[nodiscard]] bool Dirty() const { return m_bDirty; }
    void setDirty(bool value) { m_bDirty = value; }

    // Database row id, library-internal; 0 until the object has been saved.
    [[nodiscard]] long ID() const { return m_lID; }
    void setID(long value) { m_lID = value; }

protected:
    void mp_MarkDirty() override { m_bDirty = true; }

private:
    long m_lID = 0;

protected:
    // Last, so that a derived class's small members fill the padding behind it.
    bool m_bDirty = true;
};
