/*
 * Implements the notch definitions and their keyed collection. Each property setter goes through
 * mp_Set, and the key goes through mp_SetKey with the single error number 50000. Add builds a
 * notch inside mp_Adding and applies its arguments, setting the key last. It then registers the
 * notch under whatever key the setter left and redraws. mp_bMatches decides, from a unit counter,
 * whether a definition applies.
 */
#include "timescale/notches.h"

#include "model/property_table.h"

namespace {
// Notches are not stored in the timetable file; every failure has the number 50000.
const clsKeyedCollectionBase::Traits NotchesTraits{
    "clsNotches", "Notch", {50000, 50000, 50000, 50000}, {50000, 50000, 50000, 50000}, false};
} // namespace

void clsNotch::setInterval(int value)
{
    mp_Set(m_interval, value);
}

void clsNotch::setModulus(bool value)
{
    mp_Set(m_modulus, value);
}

void clsNotch::setNotchType(long value)
{
    mp_Set(m_notchType, value);
}

void clsNotch::setKey(const QString &value)
{
    mp_SetKey(value, {50000, "Numeric or duplicate Notch object key"});
}

void clsNotch::setDisplayCaption(bool value)
{
    mp_Set(m_displayCaption, value);
}

void clsNotch::setCaptionFormat(const QString &value)
{
    mp_Set(m_captionFormat, value);
}

// Without Modulus only the exact counter matches. With Modulus, an interval below 1 never matches,
// which also keeps the remainder from dividing by zero. Interval 5 with Modulus matches counters
// 0, 5, 10 and so on.
bool clsNotch::mp_bMatches(long counter) const
{
    if (!m_modulus)
        return counter == m_interval;
    return m_interval >= 1 && counter % m_interval == 0;
}

// Reads a property by name through a table built on the first call.
QVariant clsNotch::mp_vGetProperty(const QString &name) const
{
    static const PropertyTable<clsNotch> properties{
        {"Index", &clsNotch::Index},
        {"Interval", &clsNotch::Interval},
        {"Modulus", &clsNotch::Modulus},
        {"NotchType", &clsNotch::NotchType},
        {"Key", &clsNotch::Key},
        {"DisplayCaption", &clsNotch::DisplayCaption},
        {"CaptionFormat", &clsNotch::CaptionFormat},
    };
    return properties.read(*this, name);
}

clsNotches::clsNotches() : clsKeyedCollection<clsNotch>(NotchesTraits) {}

void clsNotches::Clear()
{
    // The hook passed to mp_Clear is empty, so no extra work is done for cleared notches.
    mp_Clear([] {});
}

void clsNotches::Remove(const QString &Index)
{
    // No extra work is done for the removed object, so the hook is empty.
    mp_Remove(Index, [](const ObjectPtr &) {});
}

std::shared_ptr<clsNotch> clsNotches::Add(int Interval, long NotchType, bool DisplayCaption,
                                          const QString &CaptionFormat, bool Modulus,
                                          const QString &Key)
{
    std::shared_ptr<clsNotch> added;
    mp_Adding([&] {
        auto notch = mp_oCreate();
        notch->setInterval(Interval);
        notch->setNotchType(NotchType);
        notch->setDisplayCaption(DisplayCaption);
        notch->setCaptionFormat(CaptionFormat);
        notch->setModulus(Modulus);
        notch->setKey(Key);
        // A refused key leaves the notch without one rather than a map entry it does not hold.
        m_engine.m_Add(notch, notch->Key());
        added = notch;
    });
    // The redraw runs after mp_Adding returns. added is assigned only at the end of the body, so
    // it stays null if the body does not complete.
    mp_Redraw();
    return added;
}
