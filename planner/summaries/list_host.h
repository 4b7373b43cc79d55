#pragma once

#include "model/chart_types.h"

#include <QString>

// What the appointment list asks of the main window, which implements it; tests use a fake.
class iListHost
{
public:
    virtual ~iListHost() = default;

    // Asks for edit mode; false when it is refused (the main window has told the user).
    [[nodiscard]] virtual bool SetDirty() = 0;
    // Starts a new appointment at `start` on the resource `rowKey` (empty: none chosen).
    virtual void AddItem(DateTime start, const QString &rowKey) = 0;
    // Shows the appointment dialog without blocking, owned by the main window.
    virtual void ShowAppointmentDialog() = 0;
    // The list is closing; the next "&Table" command opens a new one.
    virtual void ListClosed() = 0;
};
