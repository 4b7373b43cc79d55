#pragma once

#include "document_fixture.h"

#include "app/program_windows.h"

#include <QCoreApplication>

namespace korvane::test {

// The main window with its program windows on a timetable with one resource "Bay 1".
class ProgramWindowsTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        windows = &InstallProgramWindows(*window);
        const QString plan = path(QStringLiteral("plan.rcd"));
        writeTimetable(plan, {{QStringLiteral("Oil change"), Morning, Morning.addSecs(3600)}});
        load(plan);
    }

    // Closed windows go at the next turn of the event loop.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    clsProgramWindows *windows = nullptr;
};

} // namespace korvane::test
