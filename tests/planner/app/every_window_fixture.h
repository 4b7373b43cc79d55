/*
 * Extends the program-windows fixture so tests can reach every planner window in edit mode. SetUp
 * begins a transaction and refreshes the main window, which turns the editing commands on.
 * keptWindows selects chart item 1, triggers six main-window commands so each opens its window,
 * and then collects the visible top-level widgets other than menus, with the main window first.
 * dialogs returns makers that build each dialog only when called, so a test can create, check and
 * destroy them one at a time.
 */
#pragma once

#include "program_windows_fixture.h"

#include "config/dialogs/frm_clear_up.h"
#include "config/dialogs/frm_colors.h"
#include "config/dialogs/frm_schedule_appearance.h"
#include "config/dialogs/frm_settings.h"
#include "config/dialogs/frm_settings_general.h"
#include "config/dialogs/frm_time_formats.h"
#include "config/frm_styles.h"
#include "config/grid_layout_columns_dialog.h"
#include "config/grid_layout_dialog.h"
#include "document/frm_main.h"
#include "editing/frm_date_item.h"
#include "editing/frm_edit_tasks.h"
#include "editing/frm_item_pictures.h"
#include "editing/frm_resource.h"
#include "editing/frm_series.h"
#include "editing/series_change_dialogs.h"
#include "multiuser/frm_active_users.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <functional>
#include <memory>
#include <vector>

namespace korvane::test {

// Every planner window in edit mode, so that each field is as the user meets it: the main window
// with an appointment selected, the windows it opens and keeps, and the dialogs.
class EveryWindowTest : public ProgramWindowsTest
{
protected:
    using DialogMaker = std::function<std::unique_ptr<QWidget>()>;

    void SetUp() override
    {
        // Runs first so the main window and its loaded timetable exist before editing begins.
        ProgramWindowsTest::SetUp();
        // A failed begin aborts SetUp, and the test body then does not run.
        ASSERT_TRUE(multiUser->TransactionBeginn());
        // Without this refresh the editing commands stay disabled, as CommandsComeAlive checks.
        window->RefreshState();
    }

    // The main window first, then the windows it opens from its commands and keeps.
    [[nodiscard]] QList<QWidget *> keptWindows()
    {
        // Sets the index and also emits the selection signal, so windows that follow the selected
        // appointment see item 1 as if it had been clicked.
        chart().setSelectedGanttItemIndex(1);
        emit chart().GanttItemSelected(1);
        const frmMain::MainCommands &c = window->commands();
        for (QAction *command : {c.details, c.utilization, c.daily, c.weekly, c.table, c.pictures})
            command->trigger();
        QList<QWidget *> windows{window.get()};
        // Popup menus are top-level widgets too and are left out, and the visibility check skips
        // hidden leftovers.
        for (QWidget *open : QApplication::topLevelWidgets()) {
            if (open != window.get() && open->isVisible() && !qobject_cast<QMenu *>(open))
                windows << open;
        }
        return windows;
    }

    // The dialogs, each made as it opens.
    [[nodiscard]] std::vector<DialogMaker> dialogs()
    {
        using std::make_unique;
        return {
            [this] {
                // The date-item host gets fixed callbacks (one always returns true, one returns
                // zero, one does nothing), so the dialog can be built without the rest of the
                // program.
                return make_unique<frmDateItem>(DateItemHost{
                    chart(), items(), *options, *iniFile, [] { return true; }, [] { return 0L; },
                    [] {}});
            },
            [this] { return make_unique<frmResource>(chart(), items(), QString()); },
            [this] { return make_unique<frmEditTasks>(chart(), items()); },
            [this] { return make_unique<frmSeries>(chart(), items()); },
            [this] { return make_unique<frmItemPictures>(items(), *iniFile); },
            [] { return make_unique<SeriesChangeDialog>(SeriesChange{}); },
            [] { return make_unique<SeriesConflictsDialog>(std::vector<SeriesConflict>{}); },
            [this] { return make_unique<frmStyles>(chart(), items()); },
            [] { return make_unique<frmGridCols>(); },
            [] { return make_unique<frmGridLayoutN>(); },
            [this] { return make_unique<frmClearUp>(chart(), items()); },
            [this] { return make_unique<frmScheduleAppearance>(chart()); },
            [this] { return make_unique<frmTimeFormats>(chart()); },
            [this] { return make_unique<frmColors>(chart()); },
            [this] { return make_unique<frmSettingsGeneral>(*options); },
            [this] { return make_unique<frmSettings>(chart(), window->Settings(), items()); },
            [this] { return make_unique<frmActiveUsers>(*multiUser); },
        };
    }

private:
    // The main window's item store, shared by the dialogs built in dialogs().
    [[nodiscard]] clsItems &items() const { return window->Items(); }
};

} // namespace korvane::test
