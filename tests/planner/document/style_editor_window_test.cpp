/*
 * Checks that the style editors open only in edit mode and that each ending of edit mode closes
 * them. The four endings are save, undo, loading another file and losing the lock. StyleNotes
 * listens on the item store and records which style notifications arrive, and openEditors counts
 * only the visible editor windows. Each pass loads the plan, opens both kinds of editor and ends
 * edit mode one way. It then checks that both notifications came and that the editor is really
 * deleted.
 */
#include "document_fixture.h"

#include "config/frm_styles.h"
#include "store/items.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

using namespace korvane::test;

namespace {

// Records the name of each style notification it receives, so the test can compare which ones
// arrived.
class StyleNotes final : public iMessenger
{
public:
    [[nodiscard]] QString ID() const override { return QStringLiteral("{STYLE-NOTES}"); }
    void RowStylesChanged() override { notes << QStringLiteral("RowStylesChanged"); }
    void ItemStylesChanged() override { notes << QStringLiteral("ItemStylesChanged"); }
    QStringList notes;
};

// Only visible editors count, because a closed editor stays a child of the window until its
// deferred deletion runs.
QList<frmStyles *> openEditors(const frmMain &window)
{
    QList<frmStyles *> open;
    for (frmStyles *editor : window.findChildren<frmStyles *>()) {
        if (editor->isVisible())
            open << editor;
    }
    return open;
}

// The style editors need edit mode, come one per kind, and close with their notification before
// edit mode ends or another content is loaded; afterwards nothing is left to change a style.
TEST_F(DocumentTest, StyleEditorsFollowEditMode)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan);
    const struct {
        const char *name;
        std::function<void()> end;
    } endings[] = {
        {"save", [this] { EXPECT_TRUE(window->DoSave(false)); }},
        {"undo", [this] { window->UndoChanges(); }},
        {"load", [this, plan] { load(plan); }},
        {"lock gone",
         [this] {
             multiUser->TransactionCancel();
             window->RefreshState();
         }},
    };
    const auto command = [this](const char *name) {
        QAction *action = window->findChild<QAction *>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    };
    for (const auto &ending : endings) {
        SCOPED_TRACE(ending.name);
        load(plan);
        StyleNotes listener;
        window->Items().AddMessenger(listener);

        window->RefreshState();
        command("mEditStylesAppointments");
        EXPECT_TRUE(openEditors(*window).isEmpty()); // outside edit mode

        ASSERT_TRUE(multiUser->TransactionBeginn());
        window->RefreshState();
        command("mEditStylesAppointments");
        // A second trigger of the same command must not open a second appointment editor, so two
        // commands of one kind plus one of the other give two windows.
        command("mEditStylesAppointments");
        command("mEditStylesResources");
        ASSERT_EQ(openEditors(*window).size(), 2);
        EXPECT_EQ(openEditors(*window)[0]->windowTitle() + openEditors(*window)[1]->windowTitle(),
                  QStringLiteral("Styles - AppointmentsStyles - Resources"));
        // A guarded pointer turns null once the editor is destroyed, which shows that deletion
        // happened rather than only hiding.
        QPointer<frmStyles> editor = openEditors(*window).front();
        if (std::string(ending.name) == "undo")
            window->setDirty(false);

        ending.end();
        EXPECT_TRUE(openEditors(*window).isEmpty());
        // Sorted so that the check does not depend on which of the two notifications arrives
        // first.
        listener.notes.sort();
        EXPECT_EQ(listener.notes, QStringList({"ItemStylesChanged", "RowStylesChanged"}));
        // Runs the pending deleteLater requests now; without this the closed editor would still
        // exist when the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull());
        // The listener is a local that dies with each pass, so it must be unregistered before the
        // next one.
        window->Items().RemoveMessenger(listener);
    }
}

} // namespace
