/*
 * Exercises the style editor window frmStyles through the StyleEditorTest fixture. Each test opens
 * the editor in Resources or Appointments mode, acts on its controls by object name and checks
 * both the widgets and the styles held by the main chart. Message boxes, input boxes, colour
 * dialogs and font dialogs are answered from dialogRecorder's queues, and the messages it records
 * are compared afterwards. The tests treat a click with no queued colour or font answer as a
 * cancelled dialog. The listings show the fixture's chart starting with the appointment styles
 * "Blue" and "red" and the resource style "Bay".
 */
#include "style_editor_fixture.h"

#include "common/desktop_opener.h"
#include "common/message.h"
#include "model/gantt_items.h"
#include "render/colors.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QPushButton>

using namespace korvane::test;

namespace {

// An editor the window system would show past the screen's bottom right corner is shown wholly
// on the screen, at a size that holds its controls.
TEST_F(StyleEditorTest, AnEditorPlacedOffTheScreenIsShownOnIt)
{
    // The editor gets a lambda that returns the fixture's today; the preview test expects the
    // sample appointment to be placed relative to that date.
    editor = std::make_unique<frmStyles>(chart, store, nullptr, [this] { return today; });
    editor->SetMode(Appointments);
    const QRect screen = editor->screen()->availableGeometry();
    // The top-left corner is put only 40 by 30 pixels from the bottom-right of the available area,
    // so the checks can pass only if show() pulls the window back onto the screen.
    editor->move(screen.right() - 40, screen.bottom() - 30);
    editor->show();
    EXPECT_TRUE(screen.contains(editor->frameGeometry()));
    EXPECT_GE(editor->width(), editor->minimumSizeHint().width());
    // Height is compared with the smaller of the hint and the screen height, because a hint taller
    // than the screen cannot fit.
    EXPECT_GE(editor->height(), std::min(editor->minimumSizeHint().height(), screen.height()));
}

// The title and the check boxes of each mode.
TEST_F(StyleEditorTest, ModeSetsTitleAndCheckBoxes)
{
    // Each row pairs a mode with its expected title and with whether the appointment-only check
    // boxes are visible.
    const struct {
        int mode;
        const char *title;
        bool appointmentChecks;
    } modes[] = {{Resources, "Styles - Resources", false},
                 {Appointments, "Styles - Appointments", true}};
    // Each mode opens a fresh editor. The focus-rectangle box shows in both modes, while the
    // default and fixed boxes show only for appointments.
    for (const auto &mode : modes) {
        SCOPED_TRACE(mode.title);
        open(mode.mode);
        EXPECT_EQ(editor->windowTitle(), QString::fromLatin1(mode.title));
        EXPECT_EQ(editor->Mode(), mode.mode);
        EXPECT_TRUE(control<QCheckBox>("chkFocusRectangle")->isVisible());
        EXPECT_EQ(control<QCheckBox>("chkFocusRectangle")->text(), QStringLiteral("Focus rectangle"));
        EXPECT_EQ(control<QCheckBox>("chkDefaultStyle")->isVisible(), mode.appointmentChecks);
        EXPECT_EQ(control<QCheckBox>("chkDefaultStyle")->text(),
                  QStringLiteral("Defaul for new appointments"));
        EXPECT_EQ(control<QCheckBox>("chkFixed")->isVisible(), mode.appointmentChecks);
        EXPECT_EQ(control<QCheckBox>("chkFixed")->text(), QStringLiteral("Fix Appointments"));
    }
    // Switching modes must not raise any message box.
    EXPECT_TRUE(dialogRecorder().messages.empty());
}

TEST_F(StyleEditorTest, WrongModeIsRefusedAndChangesNothing)
{
    open(Resources);
    // Only the two named modes are accepted. Each of these other values, including 0 and -1, must
    // raise exactly one critical message and leave the mode and the title as they were.
    for (int mode : {0, 2, 3, 6, -1}) {
        // Resetting for each value makes the size check count only the message from this call.
        dialogRecorder().reset();
        editor->SetMode(mode);
        ASSERT_EQ(dialogRecorder().messages.size(), 1u) << mode;
        EXPECT_EQ(dialogRecorder().messages[0].text, QStringLiteral("Wrong parameter for 'SetMode'"));
        EXPECT_EQ(dialogRecorder().messages[0].icon, QMessageBox::Critical);
        EXPECT_EQ(editor->Mode(), Resources);
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Styles - Resources"));
    }
}

TEST_F(StyleEditorTest, ListShowsTheStylesOfTheModeSortedAndSelectsTheFirst)
{
    // A third appointment style, "amber", shows that the sort ignores letter case: a
    // case-sensitive order would put "Blue" before "amber".
    addStyle("amber", STU_GantItem);
    open(Appointments);
    EXPECT_EQ(listed(), QStringList({"amber", "Blue", "red"}));
    EXPECT_EQ(selected(), QStringLiteral("amber"));
    EXPECT_EQ(editor->CurrentStyle(), style("amber"));

    select("red");
    EXPECT_EQ(editor->CurrentStyle(), style("red"));
}

TEST_F(StyleEditorTest, ButtonsCarryTheirCaptionsAndToolTips)
{
    open(Appointments);
    const struct {
        const char *name;
        const char *text;
        const char *toolTip;
    } buttons[] = {{"cmdNew", "&New", "Add a new style"},
                   {"cmdDelete", "De&lete", "Delete current style"},
                   {"cmdOK", "&Back", "Close window"},
                   {"cmdFont", "Font...", ""},
                   {"cmdBackColor", "Background", ""},
                   {"cmdForeColor", "Foreground", ""}};
    for (const auto &button : buttons) {
        const auto *found = control<QPushButton>(button.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(), QString::fromLatin1(button.text));
        EXPECT_EQ(found->toolTip(), QString::fromLatin1(button.toolTip));
    }
    const QStringList borders{"No Border", "Flat", "3D"};
    const QComboBox *border = control<QComboBox>("cmbBorder");
    ASSERT_EQ(border->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(border->itemText(i), borders[i]);
}

// Without a style of its kind the editor makes "new style" (or the first free name after it,
// when the other kind holds that name) and shows it; so it does after the last one is deleted.
TEST_F(StyleEditorTest, WithoutStylesOfItsKindTheEditorMakesOne)
{
    // With "Bay" removed there is no resource style left, so opening the editor must create "new
    // style" with Row usage.
    chart.Styles()->Remove("Bay");
    open(Resources);
    EXPECT_EQ(listed(), QStringList{"new style"});
    ASSERT_TRUE(style("new style"));
    EXPECT_EQ(style("new style")->Usage(), STU_Row);
    EXPECT_EQ(editor->CurrentStyle(), style("new style"));

    // Deleting the only resource style makes another at once; the appointment editor then meets
    // "new style" of the other kind and takes the next free name.
    dialogRecorder().answers = {QMessageBox::Yes};
    // The recorder answers Yes to the delete question. The deleted style is replaced at once by a
    // new one with the same name, so the list looks unchanged.
    click("cmdDelete");
    EXPECT_EQ(listed(), QStringList{"new style"});
    EXPECT_EQ(style("new style")->Usage(), STU_Row);
    // The editor is destroyed so that it can be reopened in the other mode.
    editor.reset();

    chart.Styles()->Remove("red");
    chart.Styles()->Remove("Blue");
    // With both appointment styles gone, and with "new style" and "new style 2" held by row
    // styles, the first free name is "new style 3".
    addStyle("new style 2", STU_Row);
    open(Appointments);
    EXPECT_EQ(listed(), QStringList{"new style 3"});
    EXPECT_EQ(style("new style 3")->Usage(), STU_GantItem);
    EXPECT_EQ(editor->CurrentStyle(), style("new style 3"));
}

// Each edit and what it leaves in the main chart's style ("red", selection-rectangle offsets 3
// and 2, not the default style).
TEST_F(StyleEditorTest, EditsWriteIntoTheMainChartStyle)
{
    // "red" starts with offsets 3 and 2, a hidden focus rectangle, a single border and a sunken
    // appearance, and "Blue" is the default. The ticked-focus check expects margins 5 and 4 from
    // these offsets.
    const auto red = style("red");
    red->setSelectionRectangleOffsetLeft(3);
    red->setSelectionRectangleOffsetTop(2);
    red->setSelectionRectangleVisible(false);
    red->setBorderStyle(SBR_SINGLE);
    red->setAppearance(SA_SUNKEN);
    chart.setDefaultItemStyle("Blue");

    // pick builds an action that sets the named combo box to an index; the action runs only when
    // its table row is reached.
    const auto pick = [this](const char *list, int entry) {
        return [this, list, entry] { control<QComboBox>(list)->setCurrentIndex(entry); };
    };
    const QFont chosenFont(QStringLiteral("DejaVu Serif"), 14);
    // The edits run in table order on the same style, so each check sees the state left by all the
    // rows before it. Each "cancelled" row relies on the value set by the "chosen" row just above
    // it.
    const struct {
        const char *name;
        std::function<void()> act;
        std::function<void(const clsStyle &)> check;
    } edits[] = {
        {"horizontal Left", pick("cmbAlignmentHorizontal", 0),
         [](const clsStyle &s) { EXPECT_EQ(s.CaptionAlignmentHorizontal(), HAL_LEFT); }},
        {"horizontal Right", pick("cmbAlignmentHorizontal", 2),
         [](const clsStyle &s) { EXPECT_EQ(s.CaptionAlignmentHorizontal(), HAL_RIGHT); }},
        {"horizontal Centre", pick("cmbAlignmentHorizontal", 1),
         [](const clsStyle &s) { EXPECT_EQ(s.CaptionAlignmentHorizontal(), HAL_CENTER); }},
        {"vertical Top", pick("cmbAlignmentVertical", 0),
         [](const clsStyle &s) { EXPECT_EQ(s.CaptionAlignmentVertical(), VAL_TOP); }},
        {"vertical Bottom", pick("cmbAlignmentVertical", 2),
         [](const clsStyle &s) { EXPECT_EQ(s.CaptionAlignmentVertical(), VAL_BOTTOM); }},
        {"vertical Centre", pick("cmbAlignmentVertical", 1),
         [](const clsStyle &s) { EXPECT_EQ(s.CaptionAlignmentVertical(), VAL_CENTER); }},
        {"No Border", pick("cmbBorder", 0),
         [](const clsStyle &s) {
             // Choosing No Border also resets the appearance to flat.
             EXPECT_EQ(s.BorderStyle(), SBR_NONE);
             EXPECT_EQ(s.Appearance(), SA_FLAT);
         }},
        {"3D", pick("cmbBorder", 2),
         [](const clsStyle &s) {
             // Choosing 3D stores a single border with raised appearance.
             EXPECT_EQ(s.BorderStyle(), SBR_SINGLE);
             EXPECT_EQ(s.Appearance(), SA_RAISED);
         }},
        {"Flat", pick("cmbBorder", 1),
         [](const clsStyle &s) {
             EXPECT_EQ(s.BorderStyle(), SBR_SINGLE);
             EXPECT_EQ(s.Appearance(), SA_FLAT);
         }},
        {"focus ticked", [this] { toggle("chkFocusRectangle"); },
         [](const clsStyle &s) {
             EXPECT_TRUE(s.SelectionRectangleVisible());
             EXPECT_EQ(s.CaptionXMargin(), 5);
             EXPECT_EQ(s.CaptionYMargin(), 4);
         }},
        {"focus cleared", [this] { toggle("chkFocusRectangle"); },
         [](const clsStyle &s) {
             EXPECT_FALSE(s.SelectionRectangleVisible());
             EXPECT_EQ(s.CaptionXMargin(), 0);
             EXPECT_EQ(s.CaptionYMargin(), 0);
         }},
        {"default ticked and cleared on another default",
         [this] {
             // Ticking the box makes "red" the chart's default. Once another style has become the
             // default, clearing the box must leave that other default alone.
             toggle("chkDefaultStyle");
             EXPECT_EQ(chart.DefaultItemStyle(), QStringLiteral("red"));
             chart.setDefaultItemStyle("Blue");
             toggle("chkDefaultStyle");
         },
         [this](const clsStyle &) { EXPECT_EQ(chart.DefaultItemStyle(), QStringLiteral("Blue")); }},
        {"default cleared on the default",
         [this] {
             // "red" is not the default here, so the first toggle ticks the box and makes it the
             // default, and the second toggle clears it, which empties the default.
             toggle("chkDefaultStyle");
             EXPECT_TRUE(control<QCheckBox>("chkDefaultStyle")->isChecked());
             toggle("chkDefaultStyle");
         },
         [this](const clsStyle &) { EXPECT_EQ(chart.DefaultItemStyle(), QString()); }},
        {"fixed ticked", [this] { toggle("chkFixed"); },
         [](const clsStyle &s) { EXPECT_TRUE(s.Fixed()); }},
        {"fixed cleared", [this] { toggle("chkFixed"); },
         [](const clsStyle &s) { EXPECT_FALSE(s.Fixed()); }},
        {"background chosen",
         [this] {
             // The queued colour is used by the next colour dialog that the click opens.
             dialogRecorder().colorAnswers = {QColor(10, 200, 30)};
             click("cmdBackColor");
         },
         [](const clsStyle &s) { EXPECT_EQ(s.BackColor(), toOleColor(QColor(10, 200, 30))); }},
        {"background cancelled", [this] { click("cmdBackColor"); },
         [](const clsStyle &s) { EXPECT_EQ(s.BackColor(), toOleColor(QColor(10, 200, 30))); }},
        {"foreground chosen",
         [this] {
             dialogRecorder().colorAnswers = {QColor(0, 0, 255)};
             click("cmdForeColor");
         },
         [](const clsStyle &s) { EXPECT_EQ(s.ForeColor(), 0x00FF0000u); }},
        {"foreground cancelled", [this] { click("cmdForeColor"); },
         [](const clsStyle &s) { EXPECT_EQ(s.ForeColor(), 0x00FF0000u); }},
        {"font chosen",
         [this, chosenFont] {
             // The queued font answers the font dialog that cmdFont opens.
             dialogRecorder().fontAnswers = {chosenFont};
             click("cmdFont");
         },
         [chosenFont](const clsStyle &s) { EXPECT_EQ(s.Font(), chosenFont); }},
        {"font cancelled", [this] { click("cmdFont"); },
         [chosenFont](const clsStyle &s) { EXPECT_EQ(s.Font(), chosenFont); }},
    };

    open(Appointments);
    select("red");
    ASSERT_EQ(editor->CurrentStyle(), red);
    // A single border with sunken appearance is shown as "3D", although choosing "3D" later writes
    // SA_RAISED.
    EXPECT_EQ(control<QComboBox>("cmbBorder")->currentText(), QStringLiteral("3D"));
    for (const auto &edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.act();
        edit.check(*red);
    }
    // Any stray message fails the test, and the message texts are printed one per line.
    EXPECT_TRUE(dialogRecorder().messages.empty()) << messageTexts().join('\n').toStdString();
}

// What a style holds shows in the controls, and showing it writes nothing back.
TEST_F(StyleEditorTest, SelectingAStyleShowsItWithoutChangingIt)
{
    const auto blue = style("Blue");
    blue->setCaptionAlignmentHorizontal(HAL_RIGHT);
    blue->setCaptionAlignmentVertical(VAL_TOP);
    blue->setBorderStyle(SBR_NONE);
    blue->setAppearance(SA_RAISED);
    blue->setSelectionRectangleVisible(false);
    blue->setFixed(true);
    // The default is named "BLUE" while the style's key is "Blue". The default box is still
    // expected to be ticked, so the match ignores case.
    chart.setDefaultItemStyle("BLUE");
    // The dirty flag is cleared after the setup so that the later check can show that displaying
    // the style wrote nothing back.
    blue->setDirty(false);

    open(Appointments);
    select("Blue");
    EXPECT_EQ(control<QComboBox>("cmbAlignmentHorizontal")->currentText(), QStringLiteral("Right"));
    EXPECT_EQ(control<QComboBox>("cmbAlignmentVertical")->currentText(), QStringLiteral("Top"));
    EXPECT_EQ(control<QComboBox>("cmbBorder")->currentText(), QStringLiteral("No Border"));
    EXPECT_FALSE(control<QCheckBox>("chkFocusRectangle")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chkDefaultStyle")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chkFixed")->isChecked());
    EXPECT_FALSE(blue->Dirty());
    // The raised appearance survives even though "No Border" is shown; choosing No Border in the
    // list would have made it flat.
    EXPECT_EQ(blue->Appearance(), SA_RAISED);
}

// The sample appointment is drawn in the edited style: its fill beside the caption has the
// colour just chosen, which the main chart's style holds as well.
TEST_F(StyleEditorTest, PreviewFollowsTheEdits)
{
    open(Appointments);
    select("red");
    TavoraChartCtl &preview = editor->Preview();
    const auto sample = preview.GanttItems()->Item(QStringLiteral("SAMPLE"));
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->Caption(), QStringLiteral("Sample"));
    // The sample runs from one to three hours after today, because 1.0 / 24 of a day is one hour.
    EXPECT_DOUBLE_EQ(sample->StartDate(), today + 1.0 / 24);
    EXPECT_DOUBLE_EQ(sample->EndDate(), today + 3.0 / 24);
    EXPECT_EQ(sample->AllowedMovement(), MT_MOVEMENTDISABLED);
    EXPECT_FALSE(sample->AllowStretchLeft());
    EXPECT_FALSE(sample->AllowStretchRight());
    EXPECT_EQ(preview.ErrorReports(), int(RE_HIDE));

    const QColor green(10, 200, 30);
    dialogRecorder().colorAnswers = {green};
    click("cmdBackColor");

    // The whole bar lies inside the preview.
    ASSERT_GT(sample->Right(), sample->Left());
    EXPECT_LT(sample->Right(), preview.width());
    // The sampled pixel lies one sixth of the way into the bar and halfway down, beside the
    // caption, where the fill colour shows.
    const int x = int(sample->Left() + (sample->Right() - sample->Left()) / 6);
    const int y = int((sample->Top() + sample->Bottom()) / 2);
    // The drawn image is read, so the colour on screen is compared and not only the stored value.
    EXPECT_EQ(QColor(preview.mp_oWindowImage().pixel(x, y)), green);
    EXPECT_EQ(style("red")->BackColor(), toOleColor(green));
}

TEST_F(StyleEditorTest, AddNewChecksTheName)
{
    // A style named "Pump" with no usage shows that a name is taken whatever the usage of the
    // style holding it.
    addStyle("Pump", STU_NotDefined);
    const struct {
        const char *name;
        std::optional<QString> answer;
        const char *message;
    } answers[] = {
        {"cancelled", std::nullopt, nullptr},
        {"empty", QString(), nullptr},
        {"blank", QStringLiteral("   "), nullptr},
        {"number", QStringLiteral("12"), "'12' is not allowed!"},
        {"listed in another case", QStringLiteral("Red"), "'Red' is already in use!"},
        {"reserved", QStringLiteral("addon"), "'addon' is already in use!"},
        {"other kind", QStringLiteral(" bay "), "'bay' is already in use!"},
        {"no kind", QStringLiteral("PUMP"), "'PUMP' is already in use!"},
    };
    open(Appointments);
    // The style count is taken after the editor opens, so each refused answer must leave it
    // unchanged.
    const long styles = chart.Styles()->Count();
    for (const auto &answer : answers) {
        SCOPED_TRACE(answer.name);
        dialogRecorder().reset();
        // Each round queues one input answer, and nullopt is used for the cancelled input box.
        dialogRecorder().inputAnswers = {answer.answer};
        click("cmdNew");
        ASSERT_EQ(dialogRecorder().inputs.size(), 1u);
        EXPECT_EQ(dialogRecorder().inputs[0].title, ApplicationTitle());
        EXPECT_EQ(dialogRecorder().inputs[0].prompt, QStringLiteral("Name of this style"));
        EXPECT_EQ(dialogRecorder().inputs[0].defaultText, QString());
        // Cancelled, empty and blank answers are dropped without a message. The others are
        // reported in a critical message that quotes the trimmed text, so " bay " appears as
        // 'bay'.
        if (answer.message) {
            ASSERT_EQ(dialogRecorder().messages.size(), 1u);
            EXPECT_EQ(dialogRecorder().messages[0].text, QString::fromLatin1(answer.message));
            EXPECT_EQ(dialogRecorder().messages[0].icon, QMessageBox::Critical);
        } else {
            EXPECT_TRUE(dialogRecorder().messages.empty());
        }
        EXPECT_EQ(chart.Styles()->Count(), styles);
        EXPECT_EQ(listed(), QStringList({"Blue", "red"}));
    }
}

// A good name, trimmed, becomes a style of the editor's kind with that kind's settings, listed in
// order and selected.
TEST_F(StyleEditorTest, AddNewMakesAStyleWithTheDefaultsOfItsKind)
{
    open(Appointments);
    dialogRecorder().inputAnswers = {QStringLiteral("  Brakes ")};
    // The Insert key on the editor adds a style as the New button does.
    QTest::keyClick(editor.get(), Qt::Key_Insert);
    const auto brakes = style("Brakes");
    ASSERT_TRUE(brakes);
    // The key is the trimmed name: "  Brakes " becomes "Brakes".
    EXPECT_EQ(brakes->Key(), QStringLiteral("Brakes"));
    EXPECT_EQ(brakes->Usage(), STU_GantItem);
    EXPECT_EQ(brakes->Appearance(), SA_RAISED);
    EXPECT_TRUE(brakes->CaptionVisible());
    EXPECT_EQ(brakes->CaptionAlignmentVertical(), VAL_CENTER);
    EXPECT_TRUE(brakes->SelectionRectangleVisible());
    EXPECT_EQ(brakes->Placement(), PLC_ROWEXTENTSPLACEMENT);
    EXPECT_EQ(listed(), QStringList({"Blue", "Brakes", "red"}));
    EXPECT_EQ(selected(), QStringLiteral("Brakes"));
    EXPECT_EQ(editor->CurrentStyle(), brakes);
    editor.reset();

    open(Resources);
    dialogRecorder().inputAnswers = {QStringLiteral("Lift")};
    click("cmdNew");
    const auto lift = style("Lift");
    ASSERT_TRUE(lift);
    EXPECT_EQ(lift->Usage(), STU_Row);
    // A new resource style starts in 10-point Arial.
    EXPECT_EQ(lift->Font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(lift->Font().pointSize(), 10);
    EXPECT_EQ(listed(), QStringList({"Bay", "Lift"}));
    EXPECT_EQ(selected(), QStringLiteral("Lift"));
}

// A style that a user of the editor's kind names, by key in any letter case or by position,
// stays; an unused one goes only after Yes.
TEST_F(StyleEditorTest, DeleteRefusesUsedStylesAndAsks)
{
    // Red's index, as text, lets appointment K1 refer to red by position.
    const QString redPosition = QString::number(style("red")->Index());
    const struct {
        const char *name;
        QString reference; // the StyleIndex of appointment K1, or none
        QMessageBox::StandardButton answer;
        QStringList messages;
        bool deleted;
    } cases[] = {
        {"used by key", "red", QMessageBox::Yes, {"Style 'red' is used and cannot be deleted!"}, false},
        {"used in another case", "RED", QMessageBox::Yes, {"Style 'red' is used and cannot be deleted!"}, false},
        {"used by position", redPosition, QMessageBox::Yes, {"Style 'red' is used and cannot be deleted!"}, false},
        {"unused, No", "Blue", QMessageBox::No, {"Delete the style 'red'?"}, false},
        {"unused, Yes", "0", QMessageBox::Yes, {"Delete the style 'red'?"}, true},
    };
    // K1 is pointed at a different reference in each round, and the editor is reopened each time
    // so that it lists the current styles.
    addAppointment("K1");
    chart.Rows()->Item("R1")->setStyleIndex("red"); // a resource is no user of appointment styles
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        chart.GanttItems()->Item("K1")->setStyleIndex(c.reference);
        open(Appointments);
        select("red");
        dialogRecorder().reset();
        dialogRecorder().answers = {c.answer};
        click("cmdDelete");
        EXPECT_EQ(messageTexts(), c.messages);
        // The last message is a Question when the deletion is confirmed and Critical when it is
        // refused.
        EXPECT_EQ(dialogRecorder().messages.back().icon,
                  c.messages[0].startsWith("Delete") ? QMessageBox::Question : QMessageBox::Critical);
        // The style, and its list entry, must exist exactly when the round expects it not to be
        // deleted.
        EXPECT_EQ(!style("red"), c.deleted);
        EXPECT_EQ(listed().contains("red"), !c.deleted);
    }
    // With red gone, only Blue remains and it is selected.
    EXPECT_EQ(listed(), QStringList{"Blue"});
    EXPECT_EQ(selected(), QStringLiteral("Blue"));
}

TEST_F(StyleEditorTest, DeleteWithoutSelectionOrOfTheDefaultStyle)
{
    open(Resources);
    // Row R2 names "bay" in lower case, yet "Bay" counts as used. Bay is the only resource style,
    // so it is already selected and no select call is needed.
    chart.Rows()->Item("R2")->setStyleIndex("bay");
    dialogRecorder().reset();
    click("cmdDelete");
    EXPECT_EQ(messageTexts(), QStringList{"Style 'Bay' is used and cannot be deleted!"});
    editor.reset();

    open(Appointments);
    // Index -1 clears the selection, which is the case the "no style selected" message covers.
    control<QComboBox>("cmbStyles")->setCurrentIndex(-1);
    dialogRecorder().reset();
    click("cmdDelete");
    EXPECT_EQ(messageTexts(), QStringList{"There is no style selected!"});
    EXPECT_EQ(dialogRecorder().messages[0].icon, QMessageBox::Critical);

    // Del on the list deletes as the button does; the default style stops naming the style.
    chart.setDefaultItemStyle("Blue");
    select("Blue");
    dialogRecorder().reset();
    dialogRecorder().answers = {QMessageBox::Yes};
    QTest::keyClick(control<QComboBox>("cmbStyles"), Qt::Key_Delete);
    EXPECT_EQ(messageTexts(), QStringList{"Delete the style 'Blue'?"});
    EXPECT_FALSE(style("Blue"));
    // The chart's default named Blue, so it is cleared, and red, the remaining entry, is selected.
    EXPECT_EQ(chart.DefaultItemStyle(), QString());
    EXPECT_EQ(selected(), QStringLiteral("red"));
}

// "Back", Esc and the close box each tell the listeners once about the styles of the kind, and
// the main chart is drawn again.
TEST_F(StyleEditorTest, LeavingNotifiesOnce)
{
    const struct {
        const char *name;
        int mode;
        std::function<void(frmStyles &)> leave;
        const char *notification;
    } ways[] = {
        {"Back, appointments", Appointments, [this](frmStyles &) { click("cmdOK"); }, "L1 ItemStylesChanged"},
        {"Back, resources", Resources, [this](frmStyles &) { click("cmdOK"); }, "L1 RowStylesChanged"},
        {"close box", Appointments, [](frmStyles &window) { window.close(); }, "L1 ItemStylesChanged"},
        {"Esc", Resources, [](frmStyles &window) { QTest::keyClick(&window, Qt::Key_Escape); },
         "L1 RowStylesChanged"},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        frmStyles &window = open(way.mode);
        // The log is cleared after opening so that only the notifications caused by leaving are
        // counted.
        log.clear();
        way.leave(window);
        EXPECT_FALSE(window.isVisible());
        // Each way of leaving produces exactly one notification from listener L1, and the mode
        // decides whether it concerns item styles or row styles.
        EXPECT_EQ(log, QStringList{way.notification});
        // Closing the window again once it is hidden must not notify a second time.
        window.close();
        EXPECT_EQ(log.size(), 1);
    }
}

TEST_F(StyleEditorTest, FixedStyleStopsItsAppointmentsAfterBack)
{
    const auto job = addAppointment("K1");
    // K1 refers to "Red", in a different case from the style key "red", while K2 refers to Blue.
    job->setStyleIndex("Red");
    const auto other = addAppointment("K2");
    other->setStyleIndex("Blue");
    open(Appointments);
    select("red");
    toggle("chkFixed");
    // Ticking Fixed on its own leaves the appointment movable. The lock is applied only on Back,
    // and only to appointments using the fixed style.
    EXPECT_EQ(job->AllowedMovement(), MT_UNRESTRICTED);

    click("cmdOK");
    EXPECT_EQ(job->AllowedMovement(), MT_MOVEMENTDISABLED);
    EXPECT_EQ(other->AllowedMovement(), MT_UNRESTRICTED);
}

// Lists and check boxes show the focus in the tool-tip colours and lose them with it.
TEST_F(StyleEditorTest, FocusedListsAndCheckBoxesAreHighlighted)
{
    open(Appointments);
    for (const char *name : {"cmbStyles", "cmbBorder", "chkFocusRectangle", "chkFixed"}) {
        SCOPED_TRACE(name);
        auto *field = control<QWidget>(name);
        const QColor normal = field->palette().color(QPalette::Base);
        // The base and tool-tip colours must differ, or the highlight could not be told apart from
        // the normal look.
        ASSERT_NE(normal, field->palette().color(QPalette::ToolTipBase));
        QFocusEvent in(QEvent::FocusIn);
        // Focus events are sent directly, so the test does not rely on the window system to give
        // focus.
        QApplication::sendEvent(field, &in);
        EXPECT_EQ(field->palette().color(QPalette::Base), field->palette().color(QPalette::ToolTipBase));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(field, &out);
        EXPECT_EQ(field->palette().color(QPalette::Base), normal);
    }
}

// F1 on any control opens the manual, Ctrl+F1 the note file.
TEST_F(StyleEditorTest, HelpKeysOpenTheManualAndTheNotes)
{
    // This opener records only the file names, so the result does not depend on the path of the
    // temporary home.
    struct Opener final : iDesktopOpener {
        QStringList opened;
        bool open(const QUrl &target) override
        {
            opened << QFileInfo(target.toLocalFile()).fileName();
            return true;
        }
    } opener;
    const OpenerScope scope(opener);
    const QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    // HOME points at a temporary folder, where the note file is made, and is restored right after
    // the two key presses.
    qputenv("HOME", home.path().toLocal8Bit());
    open(Appointments);
    QTest::keyClick(control<QCheckBox>("chkFixed"), Qt::Key_F1);
    QTest::keyClick(control<QComboBox>("cmbStyles"), Qt::Key_F1, Qt::ControlModifier);
    qputenv("HOME", oldHome);
    // F1 opened manual.pdf and Ctrl+F1 opened HELP.TXT, in that order.
    EXPECT_EQ(opener.opened, QStringList({"manual.pdf", "HELP.TXT"}));
}

} // namespace
