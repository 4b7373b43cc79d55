/*
 * Checks how input fields in each InputMode filter keys, tidy their text on leaving and report
 * dates and times they cannot read. The free functions are tested first with an explicit American
 * or German locale. The fixture then places two line edits and a text edit in a shown, active
 * window with German as the default locale, so moving focus between them fires the tidying,
 * marking and highlighting a user would see. Message boxes are read back through the dialog
 * recorder.
 */
#include "common/date_text.h"
#include "common/input_field.h"
#include "common/input_mode.h"
#include "support/dialog_recorder.h"
#include "timescale/date_time.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The expected texts depend on how the two differ: 12/31/2024 against 31.12.2024, and a comma read
// as decimal separator only under German.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

// An empty expected text means the field is cleared on leaving.
struct NormaliseCase {
    InputMode mode;
    const char *typed;
    const char *english; // what an American locale shows after leaving
    const char *german;  // the same in a German locale
};

// What a field shows after it is left, in two locales: tidied to the standard form or cleared.
TEST(InputMode, NormalisesOnLeaving)
{
    // "8.5" is half past eight, 08:30; "1245" reads as 12:45 and "124599" drops its seconds, while
    // "830" and hour 24 are refused; "311224" is day, month, two-digit year, "10124" is 1 January
    // 2024, and "311124" is cleared since November has 30 days.
    const NormaliseCase cases[] = {
        {InputMode::Time, "8", "08:00", "08:00"},
        {InputMode::Time, "8.5", "08:30", "08:30"},
        {InputMode::Time, "8,5", "", "08:30"},
        {InputMode::Time, "830", "", ""},
        {InputMode::Time, "12", "12:00", "12:00"},
        {InputMode::Time, "1245", "12:45", "12:45"},
        {InputMode::Time, "124599", "12:45", "12:45"},
        {InputMode::Time, "7:05", "07:05", "07:05"},
        {InputMode::Time, "2400", "", ""},
        {InputMode::Time, "25.5", "", ""},
        {InputMode::Time, ":", "", ""},
        {InputMode::Date, "311224", "12/31/2024", "31.12.2024"},
        {InputMode::Date, "10124", "1/1/2024", "01.01.2024"},
        {InputMode::Date, "31122024", "12/31/2024", "31.12.2024"},
        {InputMode::Date, "1012099", "1/1/2099", "01.01.2099"},
        {InputMode::Date, "311124", "", ""},
        {InputMode::Date, "123456789", "", ""},
        {InputMode::Date, "2024-12-31", "12/31/2024", "31.12.2024"},
        {InputMode::Date, "3.4.25", "3/4/2025", "03.04.2025"},
        {InputMode::Integer, "-12", "-12", "-12"},
        {InputMode::Integer, "1.5", "", ""},
        {InputMode::Integer, "-", "", ""},
        {InputMode::Number, "-1.5", "-1.5", "-1.5"},
        {InputMode::Number, "1.2.3", "", ""},
        {InputMode::Count, "7", "7", "7"},
        {InputMode::Count, "-1", "", ""},
        {InputMode::Amount, "-1", "", ""},
        {InputMode::Amount, "12.50", "12.50", "12.50"},
        {InputMode::Text, " any text ", " any text ", " any text "},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(NormaliseInput(c.mode, typed, English), QString::fromUtf8(c.english))
            << "mode " << static_cast<int>(c.mode) << " typed " << c.typed;
        EXPECT_EQ(NormaliseInput(c.mode, typed, German), QString::fromUtf8(c.german))
            << "mode " << static_cast<int>(c.mode) << " typed " << c.typed;
    }
}

// A date or time that cannot be read is named in what is said about it; blank and readable texts
// and the other modes have nothing to say.
TEST(InputMode, UnreadableDatesAndTimes)
{
    const struct {
        InputMode mode;
        const char *typed;
        const char *problem;
    } cases[] = {
        {InputMode::Date, "31.02.2026", "'31.02.2026' is not a valid date!"},
        {InputMode::Date, " 311124 ", "'311124' is not a valid date!"},
        {InputMode::Date, "28.02.2026", ""},
        {InputMode::Date, "  ", ""},
        {InputMode::Time, "25:70", "'25:70' is not a valid time!"},
        {InputMode::Time, "830", "'830' is not a valid time!"},
        {InputMode::Time, "8.5", ""},
        {InputMode::Time, "", ""},
        {InputMode::Count, "-1", ""},
        {InputMode::Text, "31.02.2026", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UnreadableInput(c.mode, QString::fromUtf8(c.typed), German),
                  QString::fromUtf8(c.problem))
            << c.typed;
}

// A tidied text reads back as the same value, so leaving a field twice changes nothing.
TEST(InputMode, TidyTextIsStable)
{
    for (const QLocale &locale : {English, German}) {
        for (const auto &[mode, typed] : {std::pair{InputMode::Time, "8.5"},
                                          std::pair{InputMode::Date, "311224"}}) {
            const QString once = NormaliseInput(mode, QString::fromUtf8(typed), locale);
            EXPECT_EQ(NormaliseInput(mode, once, locale), once) << typed;
        }
    }
}

// The keys each mode takes; control characters always pass.
TEST(InputMode, AcceptedKeys)
{
    struct KeyCase {
        InputMode mode;
        const char *accepted;
        const char *refused;
    };
    // Time takes ':' and '.' but not '-' or '/'; Date takes '-' and '/' but not ':'; Count refuses
    // '-', '.' and ',', so a negative count cannot be typed.
    const KeyCase cases[] = {
        {InputMode::Text, "aZ-.,:/ 9", ""},
        {InputMode::Integer, "-0123456789", "a.,: "},
        {InputMode::Number, "-0123456789.,", "ae:"},
        {InputMode::Time, "0123456789:.", "-/a"},
        {InputMode::Date, "0123456789-/.", "a:,"},
        {InputMode::Count, "0123456789", "-.,a"},
        {InputMode::Amount, "-0123456789.,", "a:"},
    };
    for (const auto &c : cases) {
        for (const QChar key : QString::fromUtf8(c.accepted))
            EXPECT_TRUE(InputModeAccepts(c.mode, key, English))
                << "mode " << static_cast<int>(c.mode) << " key " << key.toLatin1();
        for (const QChar key : QString::fromUtf8(c.refused))
            EXPECT_FALSE(InputModeAccepts(c.mode, key, English))
                << "mode " << static_cast<int>(c.mode) << " key " << key.toLatin1();
        // Character 8, the backspace, must pass in every mode though no accepted list holds it.
        EXPECT_TRUE(InputModeAccepts(c.mode, QChar(8), English));
    }
    // The locale's decimal separator is taken in time fields too.
    EXPECT_TRUE(InputModeAccepts(InputMode::Time, QLatin1Char(','), German));
    // Under the American locale a comma is refused in time fields, in line with "8,5" being
    // cleared there above.
    EXPECT_FALSE(InputModeAccepts(InputMode::Time, QLatin1Char(','), English));
}

TEST(DateText, ReadsDatesAndTimes)
{
    // The result tests false when the text is no date and otherwise equals the day number; the
    // two-digit year 24 is read as 2024.
    EXPECT_EQ(ReadDateText(QStringLiteral("31.12.24"), German),
              static_cast<DateTime>(dayNumberFromCivil(2024, 12, 31)));
    EXPECT_EQ(ReadDateText(QStringLiteral("12/31/24"), English),
              static_cast<DateTime>(dayNumberFromCivil(2024, 12, 31)));
    // In the American month-first order 31 is no month, and 29 February 2023 fails since 2023 is
    // not a leap year.
    EXPECT_FALSE(ReadDateText(QStringLiteral("31/12/24"), English));
    EXPECT_FALSE(ReadDateText(QStringLiteral("29.2.2023"), German));
    EXPECT_FALSE(ReadDateText(QString(), German));
    // Times land on day 0, so only the time of day counts; "8:30 PM" gives 20:30, while "24:00"
    // and a bare hour are refused, unlike NormaliseInput's "8".
    EXPECT_EQ(ReadTimeText(QStringLiteral("8:30"), English), joinDateTime(0, 8, 30, 0));
    EXPECT_EQ(ReadTimeText(QStringLiteral("8:30 PM"), English), joinDateTime(0, 20, 30, 0));
    EXPECT_EQ(ReadTimeText(QStringLiteral("23:59:59"), German), joinDateTime(0, 23, 59, 59));
    EXPECT_FALSE(ReadTimeText(QStringLiteral("24:00"), German));
    EXPECT_FALSE(ReadTimeText(QStringLiteral("8"), German));
}

class InputFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // German as the default locale makes the fields tidy "8,5" to 08:30 below; TearDown
        // restores the C locale.
        QLocale::setDefault(German);
        // The layout reparents the three widgets to window, which deletes them, so the raw
        // pointers need no delete.
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(notes);
        // Shown and made active so that setFocus produces real focus changes, which is what tidies
        // and marks a field.
        window.show();
        QApplication::setActiveWindow(&window);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    QWidget window;
    QLineEdit *first = new QLineEdit;
    QLineEdit *second = new QLineEdit;
    QTextEdit *notes = new QTextEdit;
};

// Typing goes through the mode's key filter; leaving the field tidies its text.
TEST_F(InputFieldTest, TypedKeysAndLeavingTheField)
{
    SetInputMode(first, InputMode::Count);
    first->setFocus();
    // The Count filter drops '-' and 'a', leaving "12".
    QTest::keyClicks(first, QStringLiteral("-1a2"));
    EXPECT_EQ(first->text(), QStringLiteral("12"));

    SetInputMode(first, InputMode::Time);
    first->clear();
    QTest::keyClicks(first, QStringLiteral("8,5"));
    EXPECT_EQ(first->text(), QStringLiteral("8,5"));
    second->setFocus();
    EXPECT_EQ(first->text(), QStringLiteral("08:30"));
    EXPECT_EQ(InputModeOf(first), InputMode::Time);
    EXPECT_EQ(InputModeOf(second), InputMode::Text);
}

// A date that cannot be read stays as typed when the field is left, marked with what is wrong;
// the next change of the text takes the mark away and the field looks as before.
TEST_F(InputFieldTest, AnUnreadableDateIsKeptAndMarked)
{
    SetInputMode(first, InputMode::Date);
    first->setToolTip(QStringLiteral("Start"));
    second->setFocus();
    // Taken while the field is still unmarked, as the colours to compare against.
    const QPalette plain = first->palette();
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("31.02.2026"));
    second->setFocus();
    EXPECT_EQ(first->text(), QStringLiteral("31.02.2026"));
    // Leaving keeps the unreadable text and puts the problem into FieldProblem and the tool-tip,
    // with changed text and base colours.
    EXPECT_EQ(FieldProblem(first), QStringLiteral("'31.02.2026' is not a valid date!"));
    EXPECT_EQ(first->toolTip(), FieldProblem(first));
    EXPECT_NE(first->palette().color(QPalette::Text), plain.color(QPalette::Text));
    EXPECT_NE(first->palette().color(QPalette::Base), plain.color(QPalette::Base));

    // Any change of text clears the mark, restoring the tool-tip "Start" and both colours without
    // the field being left.
    first->setText(QStringLiteral("28.02.2026"));
    EXPECT_EQ(first->toolTip(), QStringLiteral("Start"));
    EXPECT_EQ(first->palette().color(QPalette::Text), plain.color(QPalette::Text));
    EXPECT_EQ(first->palette().color(QPalette::Base), plain.color(QPalette::Base));
    EXPECT_FALSE(RefuseUnreadableField({first, second}));

    first->setText(QStringLiteral("32.01.2026"));
    // The unreadable field is found though listed second; it gets one critical message with its
    // problem, the focus, and the problem in its tool-tip.
    EXPECT_TRUE(RefuseUnreadableField({second, first}));
    ASSERT_EQ(korvane::test::dialogRecorder().messages.size(), 1u);
    EXPECT_EQ(korvane::test::dialogRecorder().messages[0].text, FieldProblem(first));
    EXPECT_EQ(korvane::test::dialogRecorder().messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(first->toolTip(), QStringLiteral("'32.01.2026' is not a valid date!"));
}

// A focused field shows the tool-tip colours with its whole text selected; leaving restores it.
TEST_F(InputFieldTest, FocusHighlight)
{
    SetInputMode(first, InputMode::Text);
    HighlightOnFocus(notes);
    first->setText(QStringLiteral("Bay 1"));
    notes->setPlainText(QStringLiteral("two\nlines"));
    const QColor normalBase = first->palette().color(QPalette::Base);
    const QColor tipBase = first->palette().color(QPalette::ToolTipBase);
    // If the tool-tip base equalled the normal base, the checks below could not tell a highlighted
    // field from a plain one.
    ASSERT_NE(normalBase, tipBase);

    second->setFocus();
    first->setFocus();
    // Lets events queued by the focus change run before the colours and selection are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(first->palette().color(QPalette::Base), tipBase);
    EXPECT_EQ(first->selectedText(), QStringLiteral("Bay 1"));

    notes->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(first->palette().color(QPalette::Base), normalBase);
    EXPECT_EQ(notes->palette().color(QPalette::Base), tipBase);
    // QTextCursor::selectedText returns line breaks as paragraph separators, so only the sizes are
    // compared.
    EXPECT_EQ(notes->textCursor().selectedText().size(), QStringLiteral("two\nlines").size());
}

} // namespace
