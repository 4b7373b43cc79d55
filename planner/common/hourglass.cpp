/*
 * Sets the wait cursor as an application override on construction and restores it on destruction.
 * Qt stacks override cursors, so nested scopes each undo only their own.
 */
#include "common/hourglass.h"

#include <QCursor>
#include <QGuiApplication>

HourglassScope::HourglassScope()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

HourglassScope::~HourglassScope()
{
    QGuiApplication::restoreOverrideCursor();
}
