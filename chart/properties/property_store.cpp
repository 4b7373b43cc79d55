#include "properties/property_store.h"

#include <QDataStream>
#include <QIODevice>

namespace {
// Marks a block written by clsPropertyBag and its layout version.
constexpr quint32 BagMagic = 0x4B50424Bu; // "KPBK"
constexpr quint32 BagVersion = 1;
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_4;

// The types a block holds values of (one per property kind, and an empty value). A streamed value
// names its own type, and the stream would build an object of any type Qt can stream; a block
// comes from a file in a shared folder, so any other type is refused before its value is read.
bool isBlockType(quint32 typeId)
{
    switch (typeId) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QFont:
        return true;
    default:
        return false;
    }
}

// Qt makes room for a streamed font's family names by the count the stream states, before it
// reads a name, so a damaged count asks for gigabytes. A font's layout in this stream version is
// fixed: walk it up to the count and hold the count against the bytes left.
bool fontFamilyCountFits(QDataStream &in)
{
    qint8 isNull = 0;
    QString family, styleName;
    double pointSize = 0;
    qint32 pixelSize = 0, letterSpacing = 0, wordSpacing = 0;
    quint8 styleHint = 0, bits = 0, extendedBits = 0, hinting = 0, capitalization = 0;
    quint16 strategy = 0, weight = 0, stretch = 0;
    quint32 familyCount = 0;
    in >> isNull >> family >> styleName >> pointSize >> pixelSize >> styleHint >> strategy >> weight
        >> bits >> stretch >> extendedBits >> letterSpacing >> wordSpacing >> hinting >> capitalization
        >> familyCount;
    // Every name takes at least its four-byte length.
    return in.status() == QDataStream::Ok && familyCount <= in.device()->bytesAvailable() / 4;
}

// Reads one value of a block type; false (and the stream's status set) for any other.
bool readBlockValue(QDataStream &in, QVariant &value)
{
    const qint64 start = in.device()->pos();
    quint32 typeId = 0;
    in >> typeId;
    if (in.status() != QDataStream::Ok || !isBlockType(typeId)
        || (typeId == QMetaType::QFont && !fontFamilyCountFits(in))) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    in.device()->seek(start);
    in >> value;
    return in.status() == QDataStream::Ok && value.metaType().id() == int(typeId);
}
} // namespace

QVariant clsPropertyBag::get(const QString &name, const QVariant &defaultValue) const
{
    const auto it = m_values.constFind(name);
    return it == m_values.constEnd() ? defaultValue : *it;
}

void clsPropertyBag::put(const QString &name, const QVariant &value, const QVariant &)
{
    if (!m_values.contains(name))
        m_names.append(name);
    m_values.insert(name, value);
}

void clsPropertyBag::remove(const QString &name)
{
    if (m_values.remove(name) > 0)
        m_names.removeOne(name);
}

void clsPropertyBag::clear()
{
    m_names.clear();
    m_values.clear();
}

QByteArray clsPropertyBag::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << BagMagic << BagVersion << quint32(m_names.size());
    for (const QString &name : m_names)
        out << name << m_values.value(name);
    return bytes;
}

std::optional<clsPropertyBag> clsPropertyBag::fromBytes(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(StreamVersion);
    quint32 magic = 0, version = 0, count = 0;
    in >> magic >> version >> count;
    if (in.status() != QDataStream::Ok || magic != BagMagic || version != BagVersion)
        return std::nullopt;
    clsPropertyBag bag;
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        QVariant value;
        in >> name;
        if (in.status() != QDataStream::Ok || !readBlockValue(in, value))
            return std::nullopt;
        bag.put(name, value, {});
    }
    return bag;
}
