#pragma once

#include "control/tavora_chart_ctl.h"

#include <QMetaMethod>
#include <QObject>
#include <QVariant>

#include <vector>

namespace korvane::test {

// Records the events a control raises, in order, with their arguments. QSignalSpy refuses
// signals with by-reference arguments, so this connects directly to every event of the control
// and reads each argument through the meta-object (a by-reference argument is read as the value
// it had when the event was raised).
class EventRecorder final : public QObject
{
public:
    struct Event {
        QString name;
        QVariantList args;
    };

    explicit EventRecorder(TavoraChartCtl &control)
    {
        const QMetaObject &meta = TavoraChartCtl::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const int slot = QObject::staticMetaObject.methodCount() + int(m_signals.size());
            m_signals.push_back(method);
            QMetaObject::connect(&control, i, this, slot, Qt::DirectConnection);
        }
    }

    std::vector<Event> events;

    [[nodiscard]] QStringList names() const
    {
        QStringList result;
        for (const Event &event : events)
            result << event.name;
        return result;
    }
    [[nodiscard]] int count(const QString &name) const
    {
        return int(std::count_if(events.begin(), events.end(),
                                 [&](const Event &e) { return e.name == name; }));
    }
    // The events of one name, in order.
    [[nodiscard]] std::vector<Event> of(const QString &name) const
    {
        std::vector<Event> result;
        std::copy_if(events.begin(), events.end(), std::back_inserter(result),
                     [&](const Event &e) { return e.name == name; });
        return result;
    }
    void clear() { events.clear(); }

    int qt_metacall(QMetaObject::Call call, int id, void **args) override
    {
        id = QObject::qt_metacall(call, id, args);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id < int(m_signals.size()))
            record(m_signals[std::size_t(id)], args);
        return id - int(m_signals.size());
    }

private:
    void record(const QMetaMethod &method, void **args)
    {
        Event event{QString::fromLatin1(method.name()), {}};
        for (int p = 0; p < method.parameterCount(); ++p)
            event.args << QVariant(argumentType(method, p), args[p + 1]);
        events.push_back(std::move(event));
    }

    // The meta-object knows no type for a reference; its referred type is a plain one.
    static QMetaType argumentType(const QMetaMethod &method, int p)
    {
        const QByteArray name = method.parameterTypeName(p);
        if (name.endsWith('&'))
            return QMetaType::fromName(name.chopped(1));
        return method.parameterMetaType(p);
    }

    std::vector<QMetaMethod> m_signals;
};

} // namespace korvane::test
