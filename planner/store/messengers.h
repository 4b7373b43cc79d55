#pragma once

#include "store/messenger.h"

#include <QList>
#include <QString>

#include <functional>

// The store's listeners, keyed by their ID and told of changes in the order they were added.
class clsMessengers
{
public:
    // A second listener with an ID already present is refused with a ChartError.
    void Add(iMessenger &messenger);
    // An unknown ID is ignored.
    void Remove(const QString &id);
    [[nodiscard]] long Count() const { return static_cast<long>(m_listeners.size()); }

    // Calls `notify` for every listener in order. A failing listener is reported under `source`:
    // Retry calls it again, Ignore goes on with the next one, Abort stops (false).
    bool Broadcast(const QString &source, const std::function<void(iMessenger &)> &notify) const;

private:
    [[nodiscard]] qsizetype indexOf(const QString &id) const;

    QList<iMessenger *> m_listeners;
};
