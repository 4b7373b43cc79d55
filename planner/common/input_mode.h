#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// What a planner text field holds, deciding which keys it takes and how its text is tidied when
// the field is left. The values are those the forms store.
enum class InputMode {
    Text = 0,    // anything
    Integer = 1, // a whole number
    Number = 2,  // any number
    Time = 3,    // a time of day, shown in the short time form
    Date = 4,    // a date, shown in the short date form
    Count = 5,   // a whole number, not negative
    Amount = 6,  // a number, not negative
};

// Whether a typed character is taken. Control characters always pass.
[[nodiscard]] bool InputModeAccepts(InputMode mode, QChar typed,
                                    const QLocale &locale = QLocale());

// The text a field shows after it is left: checked and put in its standard form, or empty when
// it does not fit the mode. Text fields keep what they hold.
//
// Times: a text with a decimal point (a full stop or the locale's separator) is hours with a
// fraction ("8.5" is 08:30); a text that reads as a time stays that time; one digit d is "0d00";
// longer digit strings are padded on the right with zeros to four digits and cut to four, read as
// hhmm ("12" is 12:00, "830" is no time). Dates: a text that reads as a date stays that date;
// digit strings are day, month and year, padded on the left to six digits (two-digit year) or,
// when longer, to eight ("311224" and "10124" are 31 December 2024 and 1 January 2024).
[[nodiscard]] QString NormaliseInput(InputMode mode, const QString &text,
                                     const QLocale &locale = QLocale());

// What is wrong with a date or time that cannot be read ("'31.02.2026' is not a valid date!"),
// for the fields that keep such a text and say so instead of emptying it. Empty for a blank text,
// a text that fits, and the other modes.
[[nodiscard]] QString UnreadableInput(InputMode mode, const QString &text,
                                      const QLocale &locale = QLocale());

// Whether a text reads as a number the way the user may type it: with a full stop or the
// locale's decimal separator.
[[nodiscard]] bool ReadsAsNumber(const QString &text, const QLocale &locale = QLocale(),
                                 double *value = nullptr);
