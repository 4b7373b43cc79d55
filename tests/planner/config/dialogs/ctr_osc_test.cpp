/*
 * Tests the OK, Cancel and Apply strip: its captions and start state, the signals each button or
 * key raises for given Dirty, Verbose and host answers, how ParentUpdate and ReadOnly keep Dirty
 * back, and where the focus goes after Apply. StripHost embeds the strip in a QDialog and logs
 * each signal in order. The host also answers SaveChanges through its bool reference and closes on
 * CloseWindow. The "Reject changes?" question goes through the dialog recorder, so its answers are
 * queued before the press.
 */
#include "config/dialogs/ctr_osc.h"
#include "support/dialog_recorder.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using korvane::test::dialogRecorder;

namespace {

// A dialog hosting the strip the way the settings dialogs do: it closes on CloseWindow and logs
// every signal; `cancelSave` is what it answers SaveChanges.
class StripHost : public QDialog
{
public:
    StripHost()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(&osc);
        // The handler sets the by-reference flag; a true answer makes the strip stay open and keep
        // Dirty, as in the "refused" cases.
        connect(&osc, &ctrOSC::SaveChanges, this, [this](bool &cancel) {
            log << "SaveChanges";
            cancel = cancelSave;
        });
        connect(&osc, &ctrOSC::CloseWindow, this, [this] {
            log << "CloseWindow";
            // accept() hides the dialog, which is how a case's `closes` is read from isVisible().
            accept();
        });
        connect(&osc, &ctrOSC::RejectChanges, this, [this] { log << "RejectChanges"; });
    }

    ctrOSC osc;
    QStringList log;
    bool cancelSave = false;
};

} // namespace

TEST(ctrOSC, CaptionsTipsAndStart)
{
    ctrOSC osc;
    EXPECT_EQ(osc.cmdOK()->text(), "OK");
    EXPECT_EQ(osc.cmdCancel()->text(), "Cancel");
    EXPECT_EQ(osc.cmdApply()->text(), "A&pply");
    EXPECT_EQ(osc.cmdOK()->toolTip(), "Save displayed data and close window");
    EXPECT_EQ(osc.cmdCancel()->toolTip(), "Cancel, don't save");
    EXPECT_EQ(osc.cmdApply()->toolTip(), "Save changes");
    EXPECT_TRUE(osc.cmdOK()->isDefault());
    EXPECT_FALSE(osc.cmdApply()->isEnabled());
    EXPECT_FALSE(osc.Dirty());
}

// Each button against Dirty, the host's Cancel, Verbose and the answer to "Reject changes?": the
// signals in order, whether the window closed and whether Apply stays enabled.
TEST(ctrOSC, ButtonsRaiseTheirSignalsInOrder)
{
    // Escape and Enter are sent to the host window, not to a button, to check that they act as
    // Cancel and OK.
    enum Button { OK, Cancel, Apply, EscapeKey, EnterKey };
    const struct Case {
        const char *name;
        Button button;
        bool dirty;
        bool hostCancels;
        bool verbose;
        QMessageBox::StandardButton answer;
        QStringList raised;
        bool closes;
        bool applyEnabled;
        bool asked;
    } cases[] = {
        {"OK clean", OK, false, false, false, {}, {"CloseWindow"}, true, false, false},
        {"OK dirty", OK, true, false, false, {}, {"SaveChanges", "CloseWindow"}, true, false, false},
        {"OK refused", OK, true, true, false, {}, {"SaveChanges"}, false, true, false},
        {"Enter dirty", EnterKey, true, false, false, {}, {"SaveChanges", "CloseWindow"}, true, false, false},
        {"Cancel clean", Cancel, false, false, true, {}, {"CloseWindow"}, true, false, false},
        {"Cancel quiet", Cancel, true, false, false, {}, {"RejectChanges", "CloseWindow"}, true, false, false},
        {"Cancel yes", Cancel, true, false, true, QMessageBox::Yes, {"RejectChanges", "CloseWindow"}, true, false, true},
        {"Cancel no", Cancel, true, false, true, QMessageBox::No, {}, false, true, true},
        {"Escape no", EscapeKey, true, false, true, QMessageBox::No, {}, false, true, true},
        {"Escape quiet", EscapeKey, true, false, false, {}, {"RejectChanges", "CloseWindow"}, true, false, false},
        {"Apply", Apply, true, false, false, {}, {"SaveChanges"}, false, false, false},
        {"Apply refused", Apply, true, true, false, {}, {"SaveChanges"}, false, true, false},
    };
    for (const Case &c : cases) {
        dialogRecorder().reset();
        // NoButton marks a case where no question is expected, so no answer is queued and a stray
        // question would fail the count check.
        if (c.answer != QMessageBox::NoButton)
            dialogRecorder().answers.push_back(c.answer);
        StripHost host;
        host.show();
        // The host is made the active window so the key clicks below reach it.
        QApplication::setActiveWindow(&host);
        host.osc.setVerbose(c.verbose);
        host.osc.setDirty(c.dirty);
        host.cancelSave = c.hostCancels;
        switch (c.button) {
        case OK: QTest::mouseClick(host.osc.cmdOK(), Qt::LeftButton); break;
        case Cancel: QTest::mouseClick(host.osc.cmdCancel(), Qt::LeftButton); break;
        case Apply: QTest::mouseClick(host.osc.cmdApply(), Qt::LeftButton); break;
        case EscapeKey: QTest::keyClick(&host, Qt::Key_Escape); break;
        case EnterKey: QTest::keyClick(&host, Qt::Key_Return); break;
        }
        EXPECT_EQ(host.log, c.raised) << c.name;
        EXPECT_EQ(!host.isVisible(), c.closes) << c.name;
        EXPECT_EQ(host.osc.cmdApply()->isEnabled(), c.applyEnabled) << c.name;
        // Apply stays enabled exactly while the strip is still dirty, so one expected flag serves
        // both checks.
        EXPECT_EQ(host.osc.Dirty(), c.applyEnabled) << c.name;
        ASSERT_EQ(dialogRecorder().messages.size(), c.asked ? 1u : 0u) << c.name;
        if (c.asked) {
            EXPECT_EQ(dialogRecorder().messages[0].text, "Reject changes?");
            EXPECT_EQ(dialogRecorder().messages[0].icon, QMessageBox::Question);
            EXPECT_EQ(dialogRecorder().messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
        }
    }
}

// Changes made while the host fills its fields, or while nothing may be saved, do not count.
TEST(ctrOSC, ParentUpdateAndReadOnlyHoldDirtyBack)
{
    ctrOSC osc;
    // While ParentUpdate is set, setDirty(true) has no effect, and the change is not picked up
    // when ParentUpdate is cleared.
    osc.setParentUpdate(true);
    osc.setDirty(true);
    EXPECT_FALSE(osc.Dirty());
    osc.setParentUpdate(false);
    EXPECT_FALSE(osc.Dirty());
    EXPECT_FALSE(osc.cmdApply()->isEnabled());

    osc.setDirty(true);
    EXPECT_TRUE(osc.cmdApply()->isEnabled());
    // ReadOnly makes Dirty read false and disables Apply; the setDirty(false) made while read-only
    // is dropped, so the earlier true comes back.
    osc.setReadOnly(true);
    EXPECT_FALSE(osc.Dirty());
    EXPECT_FALSE(osc.cmdApply()->isEnabled());
    osc.setDirty(false);
    osc.setReadOnly(false);
    EXPECT_TRUE(osc.Dirty()) << "a write while read-only is ignored";
    EXPECT_TRUE(osc.cmdApply()->isEnabled());
}

// Apply hands the focus to OK once saved, so Enter then closes.
TEST(ctrOSC, ApplyGivesOKTheFocus)
{
    StripHost host;
    host.show();
    QApplication::setActiveWindow(&host);
    host.osc.setDirty(true);
    // Apply leaves the window open, and the focus moves to OK, the default button.
    QTest::mouseClick(host.osc.cmdApply(), Qt::LeftButton);
    EXPECT_TRUE(host.osc.cmdOK()->hasFocus());
}
