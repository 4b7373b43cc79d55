#pragma once

#include <QString>
#include <QStringList>

// What the program's arguments ask for at the first activation of the main window.
struct StartRequest {
    enum Kind { Nothing, NewTimetable, LoadFile };
    Kind kind = Nothing;
    QString path; // for LoadFile
    friend bool operator==(const StartRequest &, const StartRequest &) = default;
};

// "/NewFile" (any case) counts only as a whole argument, never inside a path; "/RESTART" marks a
// restarted instance and is never read as a path. Whatever remains is one file path: arguments a
// launcher split at blanks are joined again, and double quotes are dropped.
[[nodiscard]] StartRequest InterpretCommandLine(const QStringList &arguments);
