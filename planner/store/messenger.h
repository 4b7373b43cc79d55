#pragma once

#include <QString>

// A window or object that hears about appointment changes from the store. `pStrOrigin` is the ID
// of the listener on whose behalf a change was made, or the empty text for changes made by code
// that is no listener. Every listener hears every change, its own included. A listener overrides
// only what it reacts to.
class iMessenger
{
public:
    virtual ~iMessenger() = default;

    // A fixed identifier, a fresh NewGuidKey made when the listener is created.
    [[nodiscard]] virtual QString ID() const = 0;

    virtual void ItemAdded(const QString & /*pStrItemID*/, const QString & /*pStrOrigin*/) {}
    virtual void ItemChanged(const QString & /*pStrItemID*/, const QString & /*pStrOrigin*/) {}
    // Part of the interface only; the store never raises it.
    virtual void ItemChanging(const QString & /*pStrItemID*/, const QString & /*pStrOrigin*/) {}
    // Setting pCancel vetoes the deletion.
    virtual void ItemDeleteBefore(const QString & /*pStrItemID*/, bool & /*pCancel*/,
                                  const QString & /*pStrOrigin*/)
    {
    }
    virtual void ItemDeleteAfter(const QString & /*pStrItemID*/, const QString & /*pStrOrigin*/) {}
    // The whole table was rebuilt.
    virtual void ItemsChanged() {}
    virtual void ItemSelected(const QString & /*pStrItemID*/, const QString & /*pStrOrigin*/) {}
    virtual void RowsChanged() {}
    virtual void RowStylesChanged() {}
    virtual void ItemStylesChanged() {}
};
