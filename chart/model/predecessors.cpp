/*
 * Holds the predecessor links of a milestone: the sort properties of a link, and a collection
 * whose add fills the type, predecessor key, style and key before filing the link. Clearing and
 * removal touch no other collection.
 */
#include "model/predecessors.h"

#include "model/property_table.h"

namespace {
const clsKeyedCollectionBase::Traits PredecessorsTraits{
    "clsPredecessors", "Predecessor", {50349, 50350, 50351, 50352}, {50369, 50370, 50371, 50372},
    false};
}

void clsPredecessor::setKey(const QString &value)
{
    mp_SetKey(value, {50211, "Numeric or duplicate predecessor object key"});
}

QVariant clsPredecessor::mp_vGetProperty(const QString &name) const
{
    // Index and Key come from the base classes. PredecessorType reaches a sort as its int value
    // through toSortValue.
    static const PropertyTable<clsPredecessor> properties{
        {"Index", &clsPredecessor::Index},
        {"Key", &clsPredecessor::Key},
        {"PredecessorKey", &clsPredecessor::PredecessorKey},
        {"PredecessorType", &clsPredecessor::PredecessorType},
        {"StyleIndex", &clsPredecessor::StyleIndex},
        {"Tag", &clsPredecessor::Tag},
    };
    return properties.read(*this, name);
}

clsPredecessors::clsPredecessors() : clsKeyedCollection<clsPredecessor>(PredecessorsTraits) {}

void clsPredecessors::Add(const QString &PredecessorKey, E_OBJECTTYPE PredecessorType,
                          const QString &Key, const QString &StyleIndex)
{
    mp_Adding([&] {
        auto link = mp_oCreate();
        link->setPredecessorType(PredecessorType);
        // The predecessor key is kept as given and is not looked up in any collection here.
        link->setPredecessorKey(PredecessorKey);
        link->setStyleIndex(StyleIndex);
        link->setKey(Key);
        m_engine.m_Add(link, Key);
    });
}

void clsPredecessors::Clear()
{
    mp_Clear([] {});
}

void clsPredecessors::Remove(const QString &Index)
{
    mp_Remove(Index, [](const ObjectPtr &) {});
}
