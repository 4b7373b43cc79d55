#include "timescale/views.h"

#include <array>
#include <utility>

namespace {

constexpr long ViewErrorNumber = 50000;
const clsCollectionBase::ErrorNumbers viewErrors{ViewErrorNumber, ViewErrorNumber,
                                                 ViewErrorNumber, ViewErrorNumber};

// The next coarser unit of each zoom interval a view may use.
constexpr std::array<std::pair<const char *, const char *>, 7> higherIntervals{{
    {"s", "n"}, {"n", "h"}, {"h", "d"}, {"d", "ww"}, {"ww", "m"}, {"m", "yyyy"}, {"yyyy", "yyyy"},
}};

} // namespace

clsView::clsView(clsCollectionBase *collection, TavoraChartCtl *owner)
    : m_collection(collection), m_notches(std::make_shared<clsNotches>(owner))
{
}

void clsView::setUpperStripeType(long value)
{
    m_upperStripeType = value;
    m_dirty = true;
}

void clsView::setLowerStripeType(long value)
{
    m_lowerStripeType = value;
    m_dirty = true;
}

void clsView::setZoomInterval(const QString &value)
{
    m_zoomInterval = value.toLower();
    for (const auto &[interval, higher] : higherIntervals) {
        if (m_zoomInterval == QLatin1String(interval))
            m_higherInterval = QString::fromLatin1(higher);
    }
    m_dirty = true;
}

void clsView::setZoomFactor(int value)
{
    m_zoomFactor = value;
    m_dirty = true;
}

void clsView::setKey(const QString &value)
{
    if (!acceptObjectKey(m_collection, m_key, value, ViewErrorNumber, QStringLiteral("View")))
        return;
    m_key = value;
    m_dirty = true;
    if (m_collection && !m_collection->m_bIgnoreKeyChecks)
        m_collection->m_ReconstKeys();
}

void clsView::setNotchInterval(const QString &value)
{
    m_notchInterval = value;
    m_dirty = true;
}

void clsView::setNotchFactor(int value)
{
    m_notchFactor = value;
    m_dirty = true;
}

void clsView::setNotches(std::shared_ptr<clsNotches> value)
{
    m_notches = std::move(value);
    m_dirty = true;
}

TimeScale clsView::mp_oTimeScale() const
{
    return {m_zoomInterval, m_zoomFactor, m_notchInterval, m_notchFactor};
}

QVariant clsView::mp_vGetProperty(const QString &name) const
{
    const auto is = [&name](const char *property) {
        return name.compare(QLatin1String(property), Qt::CaseInsensitive) == 0;
    };
    if (is("Index"))
        return QVariant::fromValue<qlonglong>(Index());
    if (is("UpperStripeType"))
        return QVariant::fromValue<qlonglong>(m_upperStripeType);
    if (is("LowerStripeType"))
        return QVariant::fromValue<qlonglong>(m_lowerStripeType);
    if (is("ZoomInterval"))
        return m_zoomInterval;
    if (is("ZoomFactor"))
        return m_zoomFactor;
    if (is("Key"))
        return m_key;
    if (is("NotchInterval"))
        return m_notchInterval;
    if (is("NotchFactor"))
        return m_notchFactor;
    return {};
}

clsViews::clsViews(TavoraChartCtl *owner)
    : clsKeyedCollection(QStringLiteral("View"), owner, viewErrors)
{
}

std::shared_ptr<clsView> clsViews::Add(const QString &ZoomInterval, int ZoomFactor,
                                       const QString &NotchInterval, int NotchFactor,
                                       long UpperStripeType, long LowerStripeType,
                                       const QString &Key)
{
    return trap(QStringLiteral("Add"), [&] {
        auto view = std::make_shared<clsView>(&m_collection, m_collection.owner());
        view->setZoomInterval(ZoomInterval);
        view->setZoomFactor(ZoomFactor);
        view->setNotchInterval(NotchInterval);
        view->setNotchFactor(NotchFactor);
        view->setUpperStripeType(UpperStripeType);
        view->setLowerStripeType(LowerStripeType);
        view->setKey(Key);
        return mp_Append(view);
    });
}
