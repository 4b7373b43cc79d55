/*
 * Views and their collection. Each view holds a zoom and notch scale plus its own notch
 * collection, which follows the view's model. Setters go through mp_Set or mark the view dirty.
 * Add fills a new view inside mp_Adding, registers it in the engine under its key, then redraws.
 * mp_oTimeScale packs the view's values into the scale the time axis uses.
 */
#include "timescale/views.h"

#include "model/property_table.h"

#include <array>
#include <utility>

namespace {

// Views are not stored in the timetable file; every failure has the number 50000.
const clsKeyedCollectionBase::Traits ViewsTraits{
    "clsViews", "View", {50000, 50000, 50000, 50000}, {50000, 50000, 50000, 50000}, false};

// The next coarser unit of each zoom interval a view may use.
constexpr std::array<std::pair<const char *, const char *>, 7> higherIntervals{{
    {"s", "n"}, {"n", "h"}, {"h", "d"}, {"d", "ww"}, {"ww", "m"}, {"m", "yyyy"}, {"yyyy", "yyyy"},
}};

} // namespace

clsView::clsView(CollectionLinkPtr link)
    : clsStoredObject(std::move(link)), m_notches(std::make_shared<clsNotches>())
{
    // The notches take the view's model from the start; the collection's mp_SetOwner later
    // repoints them when the owner changes.
    m_notches->mp_SetOwner(mp_oModel());
}

void clsView::setUpperStripeType(long value)
{
    mp_Set(m_upperStripeType, value);
}

void clsView::setLowerStripeType(long value)
{
    mp_Set(m_lowerStripeType, value);
}

void clsView::setZoomInterval(const QString &value)
{
    // Lower-casing first lets "H" match the "h" row of the table.
    m_zoomInterval = value.toLower();
    // An interval missing from the table leaves m_higherInterval as it was, e.g. still empty for a
    // fresh view given "q". "yyyy" maps to itself.
    for (const auto &[interval, higher] : higherIntervals) {
        if (m_zoomInterval == QLatin1String(interval))
            m_higherInterval = QString::fromLatin1(higher);
    }
    mp_MarkDirty();
}

void clsView::setZoomFactor(int value)
{
    mp_Set(m_zoomFactor, value);
}

void clsView::setKey(const QString &value)
{
    // Key refusals carry 50000, the same number as every other views failure.
    mp_SetKey(value, {50000, "Numeric or duplicate View object key"});
}

void clsView::setNotchInterval(const QString &value)
{
    mp_Set(m_notchInterval, value);
}

void clsView::setNotchFactor(int value)
{
    mp_Set(m_notchFactor, value);
}

void clsView::setNotches(std::shared_ptr<clsNotches> value)
{
    m_notches = std::move(value);
    mp_MarkDirty();
}

TimeScale clsView::mp_oTimeScale() const
{
    // ZoomFactor becomes the pixel factor: a view with interval "n" and factor 15 makes each pixel
    // stand for 15 units of "n".
    return {m_zoomInterval, m_zoomFactor, m_notchInterval, m_notchFactor};
}

QVariant clsView::mp_vGetProperty(const QString &name) const
{
    static const PropertyTable<clsView> properties{
        {"Index", &clsView::Index},
        {"UpperStripeType", &clsView::UpperStripeType},
        {"LowerStripeType", &clsView::LowerStripeType},
        {"ZoomInterval", &clsView::ZoomInterval},
        {"ZoomFactor", &clsView::ZoomFactor},
        {"Key", &clsView::Key},
        {"NotchInterval", &clsView::NotchInterval},
        {"NotchFactor", &clsView::NotchFactor},
    };
    return properties.read(*this, name);
}

clsViews::clsViews() : clsKeyedCollection<clsView>(ViewsTraits) {}

void clsViews::Clear()
{
    // Views keep no state beyond the engine, so the per-clear hook does nothing.
    mp_Clear([] {});
}

void clsViews::Remove(const QString &Index)
{
    mp_Remove(Index, [](const ObjectPtr &) {});
}

void clsViews::mp_SetOwner(clsChartModel *owner)
{
    clsKeyedCollection<clsView>::mp_SetOwner(owner);
    // Positions run from 1 to the count, so the loop is 1-based.
    for (long p = 1; p <= m_engine.m_lCount(); ++p)
        mp_oAt(p)->mp_SetOwner(owner);
}

std::shared_ptr<clsView> clsViews::Add(const QString &ZoomInterval, int ZoomFactor,
                                       const QString &NotchInterval, int NotchFactor,
                                       long UpperStripeType, long LowerStripeType,
                                       const QString &Key)
{
    std::shared_ptr<clsView> added;
    // Every setter runs before the view enters the engine, so the view is complete when it is
    // added.
    mp_Adding([&] {
        auto view = mp_oCreate();
        view->setZoomInterval(ZoomInterval);
        view->setZoomFactor(ZoomFactor);
        view->setNotchInterval(NotchInterval);
        view->setNotchFactor(NotchFactor);
        view->setUpperStripeType(UpperStripeType);
        view->setLowerStripeType(LowerStripeType);
        view->setKey(Key);
        // A refused key leaves the view without one rather than a map entry it does not hold.
        m_engine.m_Add(view, view->Key());
        added = view;
    });
    // The redraw comes after the view is in the engine, so the repaint includes it.
    mp_Redraw();
    return added;
}
