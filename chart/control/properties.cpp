#include "control/tavora_chart_ctl.h"

#include "properties/property_value.h"
#include "render/colors.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

// Storing properties and the setter conventions of the property block.

void TavoraChartCtl::mp_SetPropertyRaw(PropertyId id, const QVariant &value)
{
    const PropertyEntry &entry = propertyEntry(id);
    const std::size_t i = std::size_t(id);
    m_properties[i] = coercePropertyValue(entry.kind, value);
    if (entry.kind == PropertyKind::Color)
        m_resolvedColors[i] = ConvertColor(m_properties[i].toUInt());
    if (entry.holder != PropertyHolder::Control || id == PropertyId::ButtonStyle)
        mp_ApplyToChildElement(id);
}

void TavoraChartCtl::mp_SetProperty(PropertyId id, const QVariant &value)
{
    const PropertyEntry &entry = propertyEntry(id);
    mp_SetPropertyRaw(id, value);
    mp_NotifyChanged(entry.name);
    if (entry.group == SetterGroup::Drawn)
        mp_RedrawIfAutomatic();
}

// The window and the time-line scroll bar show what the block holds. A scroll bar cannot hold a
// reversed range, so it gets the ordered one while the block keeps the values as set.
void TavoraChartCtl::mp_ApplyToChildElement(PropertyId id)
{
    switch (id) {
    case PropertyId::BackColor: {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, mp_ResolvedColor(id));
        setPalette(palette);
        return;
    }
    case PropertyId::ButtonStyle:
        // The drawing surface draws 3D edges in this look.
        mp_oGraphics().setButtonStyle(int(mp_lProperty(id)));
        return;
    case PropertyId::OLEDropMode:
        setAcceptDrops(mp_lProperty(id) != 0);
        return;
    case PropertyId::HorizontalScrollBarEnabled:
        m_vsbHorizontal2->setEnabled(mp_bProperty(id));
        return;
    case PropertyId::HorizontalScrollBarMin:
    case PropertyId::HorizontalScrollBarMax: {
        const int low = int(mp_lProperty(PropertyId::HorizontalScrollBarMin));
        const int high = int(mp_lProperty(PropertyId::HorizontalScrollBarMax));
        // A value the new range moves is not a scroll of the user's: no change handling.
        const QSignalBlocker block(m_vsbHorizontal2);
        m_vsbHorizontal2->setRange(std::min(low, high), std::max(low, high));
        return;
    }
    case PropertyId::HorizontalScrollBarSmallChange:
        m_vsbHorizontal2->setSingleStep(int(mp_lProperty(id)));
        return;
    case PropertyId::HorizontalScrollBarLargeChange:
        m_vsbHorizontal2->setPageStep(int(mp_lProperty(id)));
        return;
    default:
        return;
    }
}

void TavoraChartCtl::setFont(const QFont &value)
{
    mp_SetPropertyRaw(PropertyId::Font, QVariant::fromValue(value));
    QWidget::setFont(Font());
    mp_NotifyChanged(propertyEntry(PropertyId::Font).name);
    mp_RedrawIfAutomatic();
}

void TavoraChartCtl::setMarkCoretimes(bool value)
{
    m_markCoretimes = value;
    mp_NotifyChanged(QStringLiteral("MarkCoretimes"));
}

void TavoraChartCtl::setUpperStripeInterval(const QString &value)
{
    m_upperStripeInterval = value;
    mp_NotifyChanged(QStringLiteral("UpperStripeInterval"));
}

void TavoraChartCtl::setUpperStripeFactor(long value)
{
    m_upperStripeFactor = value;
    mp_NotifyChanged(QStringLiteral("UpperStripeFactor"));
}

void TavoraChartCtl::setLowerStripeInterval(const QString &value)
{
    m_lowerStripeInterval = value;
    mp_NotifyChanged(QStringLiteral("LowerStripeInterval"));
}

void TavoraChartCtl::setLowerStripeFactor(long value)
{
    m_lowerStripeFactor = value;
    mp_NotifyChanged(QStringLiteral("LowerStripeFactor"));
}
