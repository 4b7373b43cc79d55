#pragma once

#include "korvane_gantt_internal.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// Where the control's property block is exchanged: the host's design-time store, or the block
// kept in a timetable file. The exchange needs only these two operations.
class KORVANE_GANTT_INTERNAL iPropertyStore
{
public:
    virtual ~iPropertyStore() = default;

    // The value stored under `name`, or `defaultValue` when there is none.
    [[nodiscard]] virtual QVariant get(const QString &name, const QVariant &defaultValue) const = 0;
    // Stores `value` under `name`. A store may leave out a value equal to `defaultValue`, since
    // reading a missing name yields the default.
    virtual void put(const QString &name, const QVariant &value, const QVariant &defaultValue) = 0;
};

// A property block held in memory, in the order its names were first put. It serialises to a
// byte block and back, so a file can keep it as one value.
class KORVANE_GANTT_INTERNAL clsPropertyBag final : public iPropertyStore
{
public:
    [[nodiscard]] QVariant get(const QString &name, const QVariant &defaultValue) const override;
    void put(const QString &name, const QVariant &value, const QVariant &defaultValue) override;

    [[nodiscard]] bool contains(const QString &name) const { return m_values.contains(name); }
    [[nodiscard]] const QStringList &names() const { return m_names; }
    void remove(const QString &name);
    void clear();

    [[nodiscard]] QByteArray toBytes() const;
    // An empty result when `bytes` is not a block this class wrote (damaged or foreign data).
    [[nodiscard]] static std::optional<clsPropertyBag> fromBytes(const QByteArray &bytes);

private:
    QStringList m_names;
    QHash<QString, QVariant> m_values;
};
