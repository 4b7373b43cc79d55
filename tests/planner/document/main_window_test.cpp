#include "document_fixture.h"

#include "common/desktop_opener.h"
#include "common/help_keys.h"
#include "common/message.h"
#include "config/frm_styles.h"
#include "config/style_editors.h"
#include "document/detail_panel.h"
#include "document/resolution.h"
#include "lock_client_process.h"
#include "store/items.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QToolButton>

using namespace korvane::test;

namespace {

class RecordingOpener final : public iDesktopOpener
{
public:
    QStringList opened;
    bool open(const QUrl &target) override
    {
        opened << target.toString(QUrl::FullyEncoded);
        return true;
    }
};

QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

class MainWindowTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        // Start-up sets the version before the window is made.
        QCoreApplication::setApplicationVersion(QStringLiteral("3.2.1"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        DocumentTest::SetUp();
    }
    void TearDown() override
    {
        DocumentTest::TearDown();
        QLocale::setDefault(QLocale::c());
    }

    // A timetable with one resource "Bay 1" and two appointments today, loaded in view mode.
    QString loadPlan()
    {
        const QString plan = path(QStringLiteral("plan.rcd"));
        writeTimetable(plan, {{QStringLiteral("Oil change"), Morning, Morning.addSecs(3600)},
                              {QStringLiteral("Tyres"), Morning.addSecs(7200),
                               Morning.addSecs(9000)}});
        load(plan);
        window->RefreshState();
        return plan;
    }

    void startEditing()
    {
        ASSERT_TRUE(multiUser->TransactionBeginn());
        window->RefreshState();
    }

    void key(int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&chart(), Qt::Key(keyCode), modifiers);
    }

    // Another planner adds an appointment and saves with a stamp of its own; the file's time
    // moves on, as it does on a file server.
    static void otherPlannerSaves(const QString &plan, const QString &caption)
    {
        TavoraChartCtl writer;
        ASSERT_TRUE(writer.ReadXML(plan));
        writer.GanttItems()->Add(caption, "K1", dt(Morning.addDays(1)),
                                 dt(Morning.addDays(1).addSecs(3600)));
        writer.WriteXML(plan);
        clsMultiUser otherPlanner(MultiUserHost{"PC9", "other", [] { return Morning; },
                                                [](std::chrono::milliseconds) {}});
        otherPlanner.setFilename(plan);
        ASSERT_TRUE(otherPlanner.WriteSaveStamp());
        otherPlanner.ReleaseFile();
        QFile file(plan);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                         QFileDevice::FileModificationTime);
    }

    [[nodiscard]] QString stateText() const { return window->editStateButton()->text(); }

    RecordingOpener opener;
    OpenerScope openerScope{opener};
};

// The menus carry the texts and keys of the window; entries whose windows come later stay
// disabled; the toolbar's editing buttons follow edit mode.
TEST_F(MainWindowTest, MenusAndToolbar)
{
    QStringList titles;
    for (const QAction *menu : window->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Options", "&Help"}));
    EXPECT_EQ(actionTexts(window->editMenu()),
              (QStringList{"&New Appointment", "&Add Resource", "&Styles", "&Undo", "&Redo",
                           "&Undo changes", "&Delete Appointment", "Delete &Resource", "&Tasks"}));
    const QStringList view = actionTexts(window->viewMenu());
    EXPECT_TRUE(view.contains("Move &past\tPage Up"));
    EXPECT_TRUE(view.contains("Move &future\tPage Down"));
    const auto &c = window->commands();
    EXPECT_EQ(c.about->text(), "A&bout Korvane Timetable Version 3.2.1");
    EXPECT_EQ(c.webPage->text(), "Korvane Timetable &Web Page");
    EXPECT_FALSE(c.remoteControl->isVisible());
    EXPECT_EQ(c.calendar->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(c.weekly->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(c.newAppointment->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    for (QAction *later : {c.details, c.utilization, c.table})
        EXPECT_FALSE(later->isEnabled()) << later->text().toStdString();

    EXPECT_EQ(window->toolButton("scale")->toolTip(), "Change resolution of timetable");
    EXPECT_EQ(window->toolButton("del")->toolTip(), "Delete Appointment");
    loadPlan();
    for (const char *edit : {"new", "save", "undo", "del"})
        EXPECT_FALSE(window->toolButton(edit)->isEnabled()) << edit;
    EXPECT_FALSE(window->editMenu()->isEnabled());
    startEditing();
    for (const char *edit : {"save", "undo", "del"})
        EXPECT_TRUE(window->toolButton(edit)->isEnabled()) << edit;
    EXPECT_FALSE(window->toolButton("new")->isEnabled()); // its dialog comes later
    EXPECT_TRUE(window->editMenu()->isEnabled());

    window->ToolbarCommand("bogus");
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0].text, "Unknow key:'bogus'");
    EXPECT_EQ(recorder().messages[0].icon, QMessageBox::Critical);
}

// One entry checked, the chart's zoom, and a changed timetable in edit mode only.
TEST_F(MainWindowTest, Resolution)
{
    loadPlan();
    QMenu *menu = window->resolutionMenu();
    EXPECT_EQ(actionTexts(menu), ResolutionTexts());
    menu->actions().at(12)->trigger();
    EXPECT_EQ(chart().ZoomFactor(), 12);
    for (int i = 0; i < ResolutionCount; ++i)
        EXPECT_EQ(menu->actions().at(i)->isChecked(), i == 12) << i;
    EXPECT_FALSE(window->Dirty());

    startEditing();
    menu->actions().at(10)->trigger();
    EXPECT_EQ(chart().ZoomFactor(), 10);
    EXPECT_TRUE(window->Dirty());
    EXPECT_EQ(window->commands().coarser->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    window->commands().coarser->trigger();
    EXPECT_EQ(chart().ZoomFactor(), 11);
    EXPECT_TRUE(menu->actions().at(11)->isChecked());
}

// Page Up and Page Down move by the zoom level's step; Ctrl moves five steps.
TEST_F(MainWindowTest, TimeLineMoves)
{
    loadPlan();
    chart().setMoveWholeDay(false);
    struct Case {
        int zoom;
        int key;
        Qt::KeyboardModifiers modifiers;
        double days; // expected move of TimeLineStart
    };
    const Case cases[] = {
        {7, Qt::Key_PageDown, Qt::NoModifier, 5.0 / 24},
        {7, Qt::Key_PageDown, Qt::ControlModifier, 25.0 / 24},
        {7, Qt::Key_PageUp, Qt::NoModifier, -5.0 / 24},
        {2, Qt::Key_PageUp, Qt::ControlModifier, -25.0 / 1440},
        {12, Qt::Key_PageDown, Qt::NoModifier, 5},
        {12, Qt::Key_PageUp, Qt::ControlModifier, -25},
    };
    for (const Case &c : cases) {
        chart().setZoomFactor(c.zoom);
        const DateTime before = chart().TimeLineStart();
        key(c.key, c.modifiers);
        EXPECT_NEAR(chart().TimeLineStart() - before, c.days, 1e-6) << "zoom " << c.zoom;
    }

    // The toolbar's buttons move one step.
    chart().setZoomFactor(7);
    DateTime before = chart().TimeLineStart();
    window->toolButton("next")->trigger();
    EXPECT_NEAR(chart().TimeLineStart() - before, 5.0 / 24, 1e-6);
    window->toolButton("previous")->trigger();
    EXPECT_NEAR(chart().TimeLineStart() - before, 0, 1e-6);

    // Months at the coarsest level.
    chart().setZoomFactor(15);
    before = chart().TimeLineStart();
    key(Qt::Key_PageDown);
    const DateTimeFields from = splitDateTime(before);
    const DateTimeFields to = splitDateTime(chart().TimeLineStart());
    EXPECT_EQ((to.year - from.year) * 12 + to.month - from.month, 5);
}

// With MoveWholeDay, minute and hour levels go to the next or previous day, Ctrl or not, at the
// place the day's start position gives.
TEST_F(MainWindowTest, WholeDayMoves)
{
    loadPlan();
    chart().setMoveWholeDay(true);
    chart().setZoomFactor(5);
    const DateTime today = window->ActDate();
    for (const auto modifiers : {Qt::NoModifier, Qt::ControlModifier}) {
        const DateTime day = window->ActDate();
        key(Qt::Key_PageDown, modifiers);
        EXPECT_DOUBLE_EQ(window->ActDate(), day + 1);
        const DateTime moved = chart().TimeLineStart();
        window->MoveToTimePount(day + 1);
        EXPECT_DOUBLE_EQ(chart().TimeLineStart(), moved);
    }
    key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window->ActDate(), today + 1);
}

// The calendar opens on the active date; a clicked date becomes the active date; Esc closes it.
TEST_F(MainWindowTest, CalendarPopUp)
{
    loadPlan();
    window->commands().calendar->trigger();
    QCalendarWidget *calendar = window->calendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), Morning.date());
    emit calendar->clicked(QDate(2024, 3, 20));
    EXPECT_DOUBLE_EQ(std::floor(window->ActDate()), dt(QDateTime(QDate(2024, 3, 20), QTime())));
    QTest::keyClick(calendar, Qt::Key_Escape);
    EXPECT_FALSE(calendar->isVisible());
    // The time line moved: the active date is the day it starts on.
    window->MoveToDate(dt(Morning));
    EXPECT_DOUBLE_EQ(window->ActDate(), std::floor(dt(Morning)));
}

// F1, Ctrl+F1 and the mail go to the desktop's programs; Esc closes the window.
TEST_F(MainWindowTest, HelpKeysAndEscape)
{
    window->show();
    key(Qt::Key_F1);
    key(Qt::Key_F1, Qt::ControlModifier);
    window->commands().mail->trigger();
    ASSERT_EQ(opener.opened.size(), 3);
    EXPECT_TRUE(opener.opened[0].endsWith("/manual.pdf"));
    EXPECT_TRUE(opener.opened[1].endsWith("/HELP.TXT"));
    EXPECT_TRUE(QFile::exists(NotepadPath()));
    EXPECT_EQ(opener.opened[2],
              "mailto:support@korvane.example.com?subject=Support%20Request%3AKorvane%20Timetable%203.2.1");
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

// The detail panel follows the selection and the mode.
TEST_F(MainWindowTest, DetailPanelFollowsSelectionAndMode)
{
    loadPlan();
    window->setGantItemIndex(1);
    DetailPanel &panel = window->detailPanel();
    EXPECT_FALSE(panel.isHidden());
    EXPECT_EQ(panel.captionField()->text(), "Oil change");
    EXPECT_EQ(panel.dateTimeField(1)->text(), "10:00");
    EXPECT_TRUE(panel.captionField()->isReadOnly());

    // Enter in view mode changes nothing.
    QTest::keyClick(panel.captionField(), Qt::Key_Return);
    EXPECT_EQ(chart().GanttItems()->Item("1")->Caption(), "Oil change");

    QSignalSpy changed(&panel, &DetailPanel::itemSaved);
    startEditing();
    window->setGantItemIndex(1);
    EXPECT_FALSE(panel.captionField()->isReadOnly());
    panel.captionField()->setText("Oil and filter");
    QTest::keyClick(panel.captionField(), Qt::Key_Return);
    EXPECT_EQ(chart().GanttItems()->Item("1")->Caption(), "Oil and filter");
    EXPECT_TRUE(window->Dirty());
    EXPECT_EQ(changed.count(), 1);

    window->setGantItemIndex(-1);
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(window->GantItemIndex(), -1);
}

// Edit > Styles opens the style editor of its kind in edit mode only; leaving edit mode closes it.
TEST_F(MainWindowTest, StyleEditors)
{
    loadPlan();
    window->commands().itemStyles->trigger();
    EXPECT_EQ(window->styleEditors().Open(frmStyles::ModeAppointments), nullptr);
    startEditing();
    window->commands().itemStyles->trigger();
    EXPECT_NE(window->styleEditors().Open(frmStyles::ModeAppointments), nullptr);
    EXPECT_EQ(window->styleEditors().Open(frmStyles::ModeResources), nullptr);
    window->EditStateCommand(); // saves and ends edit mode
    EXPECT_FALSE(multiUser->TransactionActive());
    EXPECT_EQ(window->styleEditors().Open(frmStyles::ModeAppointments), nullptr);
}

// Del deletes the selected appointment once the store's question is answered.
TEST_F(MainWindowTest, DeleteSelectedAppointment)
{
    loadPlan();
    startEditing();
    window->setGantItemIndex(1);
    recorder().answers = {QMessageBox::Yes};
    window->commands().deleteAppointment->trigger();
    EXPECT_EQ(captions(), QStringList{"Tyres"});
    EXPECT_EQ(window->Items().Count(), 1);
    EXPECT_EQ(window->GantItemIndex(), -1);
    EXPECT_TRUE(window->detailPanel().isHidden());
}

// Deleting a resource asks with its name; No keeps it, Yes removes the row and its appointments
// from chart and store.
TEST_F(MainWindowTest, DeleteResource)
{
    loadPlan();
    startEditing();
    window->setGantRow(1);
    window->setGantItemIndex(2);
    recorder().answers = {QMessageBox::No};
    window->commands().menuDeleteResource->trigger();
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0].text, "Remove resource 'Bay 1' ?");
    EXPECT_EQ(recorder().messages[0].icon, QMessageBox::Question);
    EXPECT_EQ(recorder().messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(chart().Rows()->Count(), 1);

    recorder().answers = {QMessageBox::Yes};
    window->DeleteResource();
    EXPECT_EQ(chart().Rows()->Count(), 0);
    EXPECT_TRUE(captions().isEmpty());
    EXPECT_EQ(window->Items().Count(), 0);
    EXPECT_TRUE(window->detailPanel().isHidden());

    // A row without a caption is named as such.
    chart().Rows()->Add("K2", "  ");
    window->setGantRow(1);
    recorder().reset();
    window->DeleteResource();
    EXPECT_EQ(recorder().messages.at(0).text, "Remove resource '[no text assigned]' ?");
}

// Another planner holds the lock: "*Locked*", F12 does nothing; once it lets go, the next tick
// reloads and offers editing; F12 starts it, F12 again saves.
TEST_F(MainWindowTest, EditStateWithAnotherPlanner)
{
    const QString plan = loadPlan();
    LockClientProcess other({"--computer", "PC9", "--user", "other"});
    ASSERT_EQ(other.ask("open " + plan), "ok");
    ASSERT_EQ(other.ask("edit"), "1");
    window->TimerTick();
    EXPECT_EQ(stateText(), "*Locked*");
    EXPECT_FALSE(window->editStateButton()->isEnabled());
    key(Qt::Key_F12);
    EXPECT_FALSE(multiUser->TransactionActive());

    ASSERT_EQ(other.ask("commit"), "1");
    window->TimerTick();
    EXPECT_EQ(stateText(), "F12 *Edit*");
    EXPECT_TRUE(window->editStateButton()->isEnabled());

    key(Qt::Key_F12);
    EXPECT_TRUE(multiUser->TransactionActive());
    EXPECT_EQ(stateText(), "F12 *Save*");
    EXPECT_TRUE(window->editMenu()->isEnabled());
    EXPECT_EQ(other.ask("editok"), "0");

    key(Qt::Key_F12);
    EXPECT_FALSE(multiUser->TransactionActive());
    EXPECT_EQ(stateText(), "F12 *Edit*");
    EXPECT_TRUE(multiUser->SaveStampIsOwn());
}

// A held F12 sends repeated presses: only the first switches, the repeats are swallowed.
TEST_F(MainWindowTest, HeldF12SwitchesEditModeOnce)
{
    loadPlan();
    EXPECT_EQ(stateText(), "F12 *Edit*");
    QKeyEvent first(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    QCoreApplication::sendEvent(&chart(), &first);
    ASSERT_TRUE(multiUser->TransactionActive());
    for (int repeat = 0; repeat < 5; ++repeat) {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&chart(), &held);
        EXPECT_TRUE(multiUser->TransactionActive()) << "repeat " << repeat;
        EXPECT_EQ(stateText(), "F12 *Save*");
    }
    key(Qt::Key_F12);
    EXPECT_FALSE(multiUser->TransactionActive());
}

// A second F12 pressed while the save runs reaches the window through the save's progress
// window: it is ignored, so the save ends edit mode once and whole.
TEST_F(MainWindowTest, F12DuringTheSaveIsIgnored)
{
    loadPlan();
    startEditing();
    window->setDirty(true);
    struct SaveWatch : QObject {
        int saves = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && qobject_cast<QWidget *>(watched)
                && static_cast<QWidget *>(watched)->windowTitle() == "Storing Items")
                ++saves;
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    // Waits in the queue until the save's progress window lets events through.
    QCoreApplication::postEvent(&chart(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier));
    key(Qt::Key_F12);
    qApp->removeEventFilter(&watch);
    EXPECT_EQ(watch.saves, 1);
    EXPECT_TRUE(recorder().messages.empty());
    EXPECT_FALSE(multiUser->TransactionActive());
    EXPECT_EQ(stateText(), "F12 *Edit*");
}

// Another writer saves with a new stamp: the next tick reloads and keeps the view; after its
// own save the planner does not reload.
TEST_F(MainWindowTest, ResyncAfterAnotherWriterSaved)
{
    const QString plan = loadPlan();
    chart().setZoomFactor(7);
    chart().PositionTimeLine(dt(Morning.addDays(2)));
    const DateTime start = chart().TimeLineStart();
    // A change flag left over from an edit session that ended without saving.
    startEditing();
    window->setDirty(true);
    multiUser->TransactionCommit();
    window->RefreshState();

    otherPlannerSaves(plan, "Brakes");
    QFile file(plan);

    window->TimerTick();
    EXPECT_EQ(captions(), (QStringList{"Oil change", "Tyres", "Brakes"}));
    EXPECT_EQ(window->Items().Count(), 3);
    EXPECT_EQ(chart().ZoomFactor(), 7);
    EXPECT_DOUBLE_EQ(chart().TimeLineStart(), start);
    EXPECT_FALSE(window->Dirty());
    EXPECT_FALSE(multiUser->TransactionActive());

    // Its own save: the file on disk is this planner's, so an unsaved item survives the tick.
    startEditing();
    ASSERT_TRUE(window->DoSave(false));
    chart().GanttItems()->Add("Unsaved", "K1", dt(Morning), dt(Morning.addSecs(60)));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime);
    file.close();
    window->TimerTick();
    EXPECT_TRUE(captions().contains("Unsaved"));
}

// Starting to edit never edits a stale copy: a file another planner saved is read first.
TEST_F(MainWindowTest, EditStartsOnTheLatestFile)
{
    const QString plan = loadPlan();
    otherPlannerSaves(plan, "Brakes");
    window->EditStateCommand();
    EXPECT_TRUE(multiUser->TransactionActive());
    EXPECT_EQ(captions(), (QStringList{"Oil change", "Tyres", "Brakes"}));
    EXPECT_EQ(stateText(), "F12 *Save*");
}

// The companion program's buttons follow the option at every activation.
TEST_F(MainWindowTest, ActivationShowsCustomerButtons)
{
    loadPlan();
    window->setGantItemIndex(1);
    window->Activate();
    EXPECT_TRUE(window->detailPanel().customerButton()->isHidden());
    options->setInterfaceAdr(1);
    window->Activate();
    EXPECT_FALSE(window->detailPanel().customerButton()->isHidden());
}

// Showing the window starts its timer, with nothing else to do: within 6 seconds the tick
// refreshes the state, and the status bar's clock follows the (injected) time. The test runs the
// real timer at a shorter interval instead of waiting.
TEST_F(MainWindowTest, ShownWindowTicksWithoutInput)
{
    loadPlan();
    QDateTime now = Morning;
    const ClockOverride movingClock([&now] { return now; });
    EXPECT_FALSE(window->Timer().isActive());
    window->show();
    ASSERT_TRUE(window->Timer().isActive());
    EXPECT_LE(window->Timer().interval(), 6000);
    const QString shown = window->statusPanel(2)->text();

    now = Morning.addSecs(7 * 60);
    const QString later = QLocale().toString(now.time(), QLocale::ShortFormat);
    window->Timer().setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->statusPanel(2)->text() == later; }, 5000));
    EXPECT_NE(shown, later);
    EXPECT_TRUE(window->Timer().isActive()) << "each tick starts the next";
}

// The chart of the shown window scrolls its rows with the wheel, as the chart's own window does:
// rows that do not fit get the scroll bar, and turning the wheel over them reaches the last one.
TEST_F(MainWindowTest, WheelOverTheChartScrollsTheRows)
{
    const QString plan = path(QStringLiteral("rows.rcd"));
    writeTimetable(plan, {}, [](TavoraChartCtl &source) {
        for (int i = 2; i <= 30; ++i)
            source.Rows()->Add(QStringLiteral("K%1").arg(i), QStringLiteral("Bay %1").arg(i));
    });
    load(plan);
    window->resize(900, 420);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_FALSE(chart().vsbVertical()->isHidden());

    const QPoint overRows = chart().mapTo(window.get(), QPoint(chart().width() / 2, chart().height() / 2));
    const auto turn = [&](int angle) {
        QWidget *under = window->childAt(overRows);
        ASSERT_EQ(under, &chart());
        const QPoint at = under->mapFrom(window.get(), overRows);
        QWheelEvent event(at, under->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &event);
    };
    EXPECT_EQ(chart().FirstVisibleRow(), 1);
    turn(-120);
    EXPECT_EQ(chart().FirstVisibleRow(), 2);
    for (int notch = 0; notch < 40; ++notch)
        turn(-120);
    EXPECT_EQ(chart().FirstVisibleRow(), 30) << "the last row at the top";
    turn(120);
    EXPECT_EQ(chart().FirstVisibleRow(), 29);
}

// The tick fills the status panels, redraws every 40th time and closes the window when the
// program is terminating.
TEST_F(MainWindowTest, Ticks)
{
    loadPlan();
    window->resize(800, 500);
    window->show();
    QSignalSpy drawn(&chart(), &TavoraChartCtl::ControlRedrawn);
    for (int tick = 1; tick < 40; ++tick)
        window->TimerTick();
    const auto before = drawn.count();
    window->TimerTick();
    EXPECT_GT(drawn.count(), before);
    EXPECT_FALSE(window->statusPanel(4)->text().isEmpty());
    EXPECT_EQ(window->statusPanel(6)->text(), "2");
    EXPECT_EQ(window->statusPanel(7)->text(), "3.2.1");
    EXPECT_TRUE(window->Timer().isActive());

    setTerminating(true);
    window->TimerTick();
    EXPECT_FALSE(window->isVisible());
}

// File "&Print" and the toolbar's "print" print the timetable fitted to the page; here into a PDF
// file, the entry after the installed printers.
TEST_F(MainWindowTest, PrintFromMenuAndToolbar)
{
    loadPlan();
    const int pdfEntry = int(QPrinterInfo::availablePrinterNames().size());
    const QString viaMenu = path(QStringLiteral("menu.pdf"));
    const QString viaToolbar = path(QStringLiteral("toolbar.pdf"));
    recorder().choiceAnswers = {pdfEntry, pdfEntry};
    recorder().saveAnswers = {{viaMenu, {}}, {viaToolbar, {}}};
    EXPECT_EQ(window->fileActions().print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    window->fileActions().print->trigger();
    window->ToolbarCommand("print");
    for (const QString &pdf : {viaMenu, viaToolbar}) {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
        EXPECT_TRUE(file.read(4) == "%PDF");
    }
    EXPECT_TRUE(recorder().messages.empty());
    // A PDF file is no printer: the status bar keeps naming the printer.
    EXPECT_EQ(window->statusPanel(5)->text(), QPrinterInfo::defaultPrinterName());
}

// The Options entries open their dialogs modally; the two that change the timetable only in
// edit mode.
TEST_F(MainWindowTest, OptionsDialogs)
{
    loadPlan();
    const auto &c = window->commands();
    const auto openedBy = [](QAction *command) {
        QString title;
        QTimer::singleShot(0, [&title] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                title = dialog->windowTitle();
                dialog->close();
            }
        });
        command->trigger();
        return title;
    };
    EXPECT_EQ(openedBy(c.programOptions), "General Settings");
    EXPECT_FALSE(c.chartOptions->isEnabled());
    EXPECT_FALSE(c.timetableSettings->isEnabled());
    startEditing();
    EXPECT_EQ(openedBy(c.chartOptions), "Settings timetable");
    EXPECT_EQ(openedBy(c.timetableSettings), "Settings Current Timetable");
}

// No refresh runs while a question is open: the timer stops for the message box and runs again
// afterwards.
TEST_F(MainWindowTest, NoTickWhileAMessageBoxIsOpen)
{
    loadPlan();
    window->Timer().start();
    bool runningDuringQuestion = true;
    recorder().onMessage = [&] { runningDuringQuestion = window->Timer().isActive(); };
    ShowMessage(QStringLiteral("Question"), QMessageBox::Yes | QMessageBox::No, QMessageBox::Question);
    EXPECT_FALSE(runningDuringQuestion);
    EXPECT_TRUE(window->Timer().isActive());
}

} // namespace
