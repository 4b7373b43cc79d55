#pragma once

#include <QByteArray>
#include <QString>

// The text rules of the iCalendar format (RFC 5545).

// A TEXT value: backslash, semicolon and comma escaped; every line break (CR LF, CR or LF)
// written as "\n"; other control characters but the tab, which the format cannot hold, left out.
[[nodiscard]] QString IcalText(const QString &text);

// One content line as UTF-8, folded so that no line is longer than 75 octets (a continuation
// line begins with a space, and a character's bytes are never split), ending in CR LF.
[[nodiscard]] QByteArray IcalLine(const QString &line);
