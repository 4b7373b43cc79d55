#pragma once

#include "model/collection_base.h"
#include "timescale/object_support.h"

#include <memory>

// The public members that the view and notch collections share: Clear, Count, Item and Remove
// over the collection engine, each trapped under "KorvaneGanttControl.<className>.<member>".
// Neither collection is stored in the timetable file, so nothing is kept of removed objects.
template <typename T>
class clsKeyedCollection
{
public:
    void Clear()
    {
        trap(QStringLiteral("Clear"), [this] {
            m_collection.m_Clear();
            redrawIfAutomatic();
        });
    }

    [[nodiscard]] long Count() const { return m_collection.m_lCount(); }

    [[nodiscard]] std::shared_ptr<T> Item(const QString &Index)
    {
        return trap(QStringLiteral("Get Item"), [&] {
            return std::static_pointer_cast<T>(m_collection.m_oItem(Index, m_errors));
        });
    }

    void Remove(const QString &Index)
    {
        trap(QStringLiteral("Remove"), [&] {
            if (m_collection.m_Remove(Index, m_errors))
                redrawIfAutomatic();
        });
    }

    // The engine, for the library's own readers that append objects directly.
    [[nodiscard]] clsCollectionBase &mp_oCollection() { return m_collection; }
    [[nodiscard]] const clsCollectionBase &mp_oCollection() const { return m_collection; }

protected:
    clsKeyedCollection(const QString &objectName, TavoraChartCtl *owner,
                       clsCollectionBase::ErrorNumbers errors)
        : m_collection(objectName), m_errors(errors)
    {
        m_collection.setOwner(owner);
    }

    template <typename Body>
    auto trap(const QString &member, Body &&body)
    {
        return trapObjectErrors(m_collection.owner(),
                                QStringLiteral("cls") + m_collection.ObjectName()
                                    + pluralSuffix() + QLatin1Char('.') + member,
                                std::forward<Body>(body));
    }

    // Appends an object built by Add under the key its setter accepted, then redraws.
    std::shared_ptr<T> mp_Append(std::shared_ptr<T> object)
    {
        m_collection.m_Add(object, object->Key());
        redrawIfAutomatic();
        return object;
    }

    void redrawIfAutomatic() { redrawOwnerIfAutomatic(m_collection.owner()); }

    clsCollectionBase m_collection;

private:
    // The class names are "clsViews" and "clsNotches".
    [[nodiscard]] QString pluralSuffix() const
    {
        return m_collection.ObjectName().endsWith(QLatin1String("ch")) ? QStringLiteral("es")
                                                                       : QStringLiteral("s");
    }

    clsCollectionBase::ErrorNumbers m_errors;
};
