#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <type_traits>

// The value a sort compares for one property reading.
template <typename V>
[[nodiscard]] QVariant toSortValue(const V &value)
{
    if constexpr (std::is_enum_v<V>)
        return QVariant(static_cast<int>(value));
    else if constexpr (std::is_same_v<V, long>)
        return QVariant::fromValue<qlonglong>(value);
    else
        return QVariant::fromValue(value);
}

// The readable properties of one object class by name, letter case ignored: what a sort by a
// named property reads. Each entry is a name and the class's own getter.
template <typename T>
class PropertyTable
{
public:
    using Reader = std::function<QVariant(const T &)>;

    struct Entry {
        template <typename R, typename Base>
        Entry(const char *name, R (Base::*getter)() const)
            : folded(QString::fromLatin1(name).toCaseFolded()),
              read([getter](const T &object) {
                  return toSortValue<std::decay_t<R>>((object.*getter)());
              })
        {
        }

        QString folded;
        Reader read;
    };

    PropertyTable(std::initializer_list<Entry> entries)
    {
        for (const Entry &entry : entries)
            m_readers.insert(entry.folded, entry.read);
    }

    // An invalid QVariant when the class has no property of that name.
    [[nodiscard]] QVariant read(const T &object, const QString &name) const
    {
        const auto it = m_readers.constFind(name.toCaseFolded());
        return it == m_readers.constEnd() ? QVariant() : (*it)(object);
    }

private:
    QHash<QString, Reader> m_readers;
};
