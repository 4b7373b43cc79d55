#include "timescale/notches.h"

#include "timescale/object_support.h"

namespace {

constexpr long NotchErrorNumber = 50000;
const clsCollectionBase::ErrorNumbers notchErrors{NotchErrorNumber, NotchErrorNumber,
                                                  NotchErrorNumber, NotchErrorNumber};

} // namespace

void clsNotch::setInterval(int value)
{
    m_interval = value;
    m_dirty = true;
}

void clsNotch::setModulus(bool value)
{
    m_modulus = value;
    m_dirty = true;
}

void clsNotch::setNotchType(long value)
{
    m_notchType = value;
    m_dirty = true;
}

void clsNotch::setKey(const QString &value)
{
    if (!acceptObjectKey(m_collection, m_key, value, NotchErrorNumber, QStringLiteral("Notch")))
        return;
    m_key = value;
    m_dirty = true;
    if (m_collection && !m_collection->m_bIgnoreKeyChecks)
        m_collection->m_ReconstKeys();
}

void clsNotch::setDisplayCaption(bool value)
{
    m_displayCaption = value;
    m_dirty = true;
}

void clsNotch::setCaptionFormat(const QString &value)
{
    m_captionFormat = value;
    m_dirty = true;
}

bool clsNotch::mp_bMatches(long counter) const
{
    if (!m_modulus)
        return counter == m_interval;
    return m_interval >= 1 && counter % m_interval == 0;
}

QVariant clsNotch::mp_vGetProperty(const QString &name) const
{
    const auto is = [&name](const char *property) {
        return name.compare(QLatin1String(property), Qt::CaseInsensitive) == 0;
    };
    if (is("Index"))
        return QVariant::fromValue<qlonglong>(Index());
    if (is("Interval"))
        return m_interval;
    if (is("Modulus"))
        return m_modulus;
    if (is("NotchType"))
        return QVariant::fromValue<qlonglong>(m_notchType);
    if (is("Key"))
        return m_key;
    if (is("DisplayCaption"))
        return m_displayCaption;
    if (is("CaptionFormat"))
        return m_captionFormat;
    return {};
}

clsNotches::clsNotches(TavoraChartCtl *owner)
    : clsKeyedCollection(QStringLiteral("Notch"), owner, notchErrors)
{
}

std::shared_ptr<clsNotch> clsNotches::Add(int Interval, long NotchType, bool DisplayCaption,
                                          const QString &CaptionFormat, bool Modulus,
                                          const QString &Key)
{
    return trap(QStringLiteral("Add"), [&] {
        auto notch = std::make_shared<clsNotch>(&m_collection);
        notch->setInterval(Interval);
        notch->setNotchType(NotchType);
        notch->setDisplayCaption(DisplayCaption);
        notch->setCaptionFormat(CaptionFormat);
        notch->setModulus(Modulus);
        notch->setKey(Key);
        return mp_Append(notch);
    });
}
