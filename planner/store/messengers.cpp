/*
 * Keeps the store's listeners as pointers in the order they were added and tells them of changes.
 * IDs are matched without regard to case, so Add refuses an ID that differs from a registered one
 * only in case. Broadcast runs each notification through RunStep under the caller's source name.
 */
#include "store/messengers.h"

#include "common/report_step.h"
#include "model/chart_error.h"
#include "model/collection_base.h"

void clsMessengers::Add(iMessenger &messenger)
{
    if (indexOf(messenger.ID()) >= 0) {
        throw ChartError(ChartErrorNumber::DuplicateKey, clsCollectionBase::duplicateKeyMessage(),
                         QStringLiteral("clsItems.AddMessenger"));
    }
    // Only the address is kept, so a listener is removed before it is destroyed, as ctlDayView's
    // destructor does through ShutDown.
    m_listeners.append(&messenger);
}

void clsMessengers::Remove(const QString &id)
{
    const qsizetype at = indexOf(id);
    if (at >= 0)
        m_listeners.removeAt(at);
}

bool clsMessengers::Broadcast(const QString &source,
                              const std::function<void(iMessenger &)> &notify) const
{
    // A listener may register or unregister while it is told (a window closing itself): walk a
    // copy, and skip whoever has left meanwhile.
    const QList<iMessenger *> listeners = m_listeners;
    for (iMessenger *listener : listeners) {
        if (!m_listeners.contains(listener))
            continue;
        // A false RunStep ends the walk at once, and the listeners after this one are not told.
        if (!RunStep(source, [&] { notify(*listener); }))
            return false;
    }
    return true;
}

qsizetype clsMessengers::indexOf(const QString &id) const
{
    for (qsizetype i = 0; i < m_listeners.size(); ++i) {
        if (m_listeners.at(i)->ID().compare(id, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
