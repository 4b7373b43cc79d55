/*
 * Implements time blocks, each spanning StartDate to EndDate with a key and a StyleIndex, and the
 * keyed collection that holds them. Add, Clear and Remove hand their work to the base's mp_Adding,
 * mp_Clear and mp_Remove, passing lambdas for the steps that belong to time blocks.
 */
#include "model/time_blocks.h"

#include "model/property_table.h"

namespace {
const clsKeyedCollectionBase::Traits TimeBlocksTraits{
    "clsTimeBlocks", "TimeBlock", {50215, 50216, 50217, 50218}, {50219, 50220, 50221, 50222}, true};
}

clsTimeBlock::clsTimeBlock(CollectionLinkPtr link) : clsStoredObject(std::move(link))
{
    m_bDirty = false;
}

void clsTimeBlock::setKey(const QString &value)
{
    mp_SetKey(value, {50211, "Numeric or duplicate TimeBlock object key"});
}

QVariant clsTimeBlock::mp_vGetProperty(const QString &name) const
{
    // Static, so the name-to-getter table is built on the first call and shared by every block.
    static const PropertyTable<clsTimeBlock> properties{
        {"Index", &clsTimeBlock::Index},         {"Dirty", &clsTimeBlock::Dirty},
        {"Key", &clsTimeBlock::Key},             {"Tag", &clsTimeBlock::Tag},
        {"StyleIndex", &clsTimeBlock::StyleIndex}, {"StartDate", &clsTimeBlock::StartDate},
        {"EndDate", &clsTimeBlock::EndDate},     {"Left", &clsTimeBlock::Left},
        {"Top", &clsTimeBlock::Top},             {"Right", &clsTimeBlock::Right},
        {"Bottom", &clsTimeBlock::Bottom},       {"LeftTrim", &clsTimeBlock::LeftTrim},
        {"RightTrim", &clsTimeBlock::RightTrim}, {"Visible", &clsTimeBlock::Visible},
    };
    return properties.read(*this, name);
}

clsTimeBlocks::clsTimeBlocks() : clsKeyedCollection<clsTimeBlock>(TimeBlocksTraits) {}

void clsTimeBlocks::Add(DateTime StartDate, DateTime EndDate, const QString &Key,
                        const QString &StyleIndex)
{
    mp_Adding([&] {
        // Trimmed once and used for both setKey and m_Add, so " Bar " and "Bar" give the same key.
        const QString key = Key.trimmed();
        auto block = mp_oCreate();
        block->setStartDate(StartDate);
        block->setEndDate(EndDate);
        block->setKey(key);
        block->setStyleIndex(StyleIndex);
        // Reached only after every property has been set, so the collection never holds a block
        // with some settings missing.
        m_engine.m_Add(block, key);
        mp_Redraw();
    });
}

void clsTimeBlocks::Clear()
{
    // The empty callback means clearing needs no step beyond the base's own clearing.
    mp_Clear([] {});
}

void clsTimeBlocks::Remove(const QString &Index)
{
    // The empty per-object callback adds no extra step for the removed block.
    mp_Remove(Index, [](const ObjectPtr &) {});
}
