#pragma once

#include "model/chart_types.h"
#include "persist/cls_xml.h"

#include <QVariant>

#include <type_traits>

// One property element of a legacy object: read with the kind of its property and handed to
// the property's public setter. Tables of these describe each object of the legacy format.
template <typename T>
struct LegacyField {
    const char *element;
    void (*read)(clsXML &xml, T &object, const QString &element);
};

namespace legacy {

template <typename M>
struct SetterArgument;
template <typename C, typename A>
struct SetterArgument<void (C::*)(A)> {
    using type = std::decay_t<A>;
};

// A value read from the document as the type a setter takes. Colours are read as their signed
// 32-bit value; enumerations and integers as numbers.
template <typename V>
V valueAs(const QVariant &value)
{
    if constexpr (std::is_same_v<V, QString>)
        return value.toString();
    else if constexpr (std::is_same_v<V, bool>)
        return value.toBool();
    else if constexpr (std::is_same_v<V, DateTime>)
        return value.toDouble();
    else if constexpr (std::is_same_v<V, OLE_COLOR>)
        return static_cast<OLE_COLOR>(static_cast<qint32>(value.toLongLong()));
    else
        return static_cast<V>(value.toLongLong());
}

// The kind a setter's type reads with when the property has no narrower kind of its own.
template <typename V>
constexpr clsXML::Kind kindOf()
{
    if constexpr (std::is_same_v<V, QString>)
        return clsXML::Kind::String;
    else if constexpr (std::is_same_v<V, bool>)
        return clsXML::Kind::Boolean;
    else if constexpr (std::is_same_v<V, DateTime>)
        return clsXML::Kind::Date;
    else
        return clsXML::Kind::Long;
}

// `Set` is the public setter; `kind` defaults to the setter's type (16-bit properties pass
// clsXML::Kind::Integer).
template <typename T, auto Set, clsXML::Kind kind = kindOf<typename SetterArgument<decltype(Set)>::type>()>
LegacyField<T> field(const char *element)
{
    return {element, [](clsXML &xml, T &object, const QString &name) {
                using V = typename SetterArgument<decltype(Set)>::type;
                (object.*Set)(valueAs<V>(xml.ReadProperty(name, kind)));
            }};
}

template <typename T, std::size_t N>
void readFields(clsXML &xml, T &object, const LegacyField<T> (&fields)[N])
{
    for (const LegacyField<T> &f : fields)
        f.read(xml, object, QString::fromLatin1(f.element));
}

} // namespace legacy
