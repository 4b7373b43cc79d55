#include "control/tavora_chart_ctl.h"

#include "properties/property_store.h"
#include "properties/property_value.h"

#include <QApplication>

#include <optional>

// The three exchanges of the property block, all driven by the one table. None of them calls a
// public setter: nothing is notified or repainted, and values that other members derive (the
// zoom entries) are taken as stored.

namespace {

// Core-time marks live outside the table but travel with the block, after its entries, so that a
// timetable keeps them; a block written without them reads as false.
const QString MarkCoretimesName = QStringLiteral("MarkCoretimes");
constexpr bool MarkCoretimesDefault = false;

} // namespace

QVariant TavoraChartCtl::mp_vDefault(const PropertyEntry &entry) const
{
    switch (entry.defaultRule) {
    case DefaultRule::Now:
        return m_now();
    case DefaultRule::AmbientFont:
        return QVariant::fromValue(
            blockFont(parentWidget() ? parentWidget()->font() : QApplication::font()));
    case DefaultRule::Constant:
        break;
    }
    return entry.defaultValue;
}

void TavoraChartCtl::mp_DefaultPropertyBlock()
{
    const auto &table = propertyTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        mp_SetPropertyRaw(PropertyId(i), mp_vDefault(table[i]));
    m_markCoretimes = MarkCoretimesDefault;
}

void TavoraChartCtl::mp_ReadProperty(PropertyId id, const iPropertyStore &store)
{
    const PropertyEntry &entry = propertyEntry(id);
    const QString source = entry.kind == PropertyKind::Color ? QStringLiteral("PX_ColorEx")
                                                             : QStringLiteral("PX_Variant");
    // A value of the wrong kind is reported and the property keeps what it had.
    mp_Trap(source, [&] { mp_SetPropertyRaw(id, store.get(entry.name, mp_vDefault(entry))); });
}

void TavoraChartCtl::mp_ReadPropertyBlock(const iPropertyStore &store)
{
    // With raised errors the reporter throws; the rest of the block is still read and the first
    // failure travels on afterwards, so one bad value never costs the others.
    std::optional<ChartError> firstRaised;
    for (int i = 0; i < PropertyCount; ++i) {
        try {
            mp_ReadProperty(PropertyId(i), store);
        } catch (const ChartError &e) {
            if (!firstRaised)
                firstRaised = e;
        }
    }
    m_markCoretimes = store.get(MarkCoretimesName, MarkCoretimesDefault).toBool();
    if (firstRaised)
        throw *firstRaised;
}

void TavoraChartCtl::mp_WritePropertyBlock(iPropertyStore &store) const
{
    const auto &table = propertyTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        store.put(table[i].name, m_properties[i], mp_vDefault(table[i]));
    store.put(MarkCoretimesName, m_markCoretimes, MarkCoretimesDefault);
}
