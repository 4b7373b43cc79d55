#pragma once

#include <QString>
#include <QUrl>

class QKeyEvent;

// The help of every planner window: the manual, the user's note file, the maker's web page and a
// support mail, all opened by the desktop's default programs (activeOpener()).

// The manual "manual.pdf" in the program's data folder.
[[nodiscard]] QString ManualPath();
// The user's note file "HELP.TXT" in the documents folder.
[[nodiscard]] QString NotepadPath();
[[nodiscard]] QUrl WebPageUrl();
// A new mail to the support address, subject "Support Request:" + title + " " + version.
[[nodiscard]] QUrl SupportMailUrl();

// Each returns whether a program took the target; a failure is reported to the user.
bool OpenManual();
// Creates the note file empty when it is missing.
bool OpenNotepad();
bool OpenWebPage();
bool SendSupportMail();

// F1 opens the manual and Ctrl+F1 the note file; true when the key was one of them. Windows call
// this from their key handling before their controls see the key.
bool HandleHelpKey(const QKeyEvent &event);
