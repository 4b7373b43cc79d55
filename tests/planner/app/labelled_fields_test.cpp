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

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace korvane::test;

namespace {

// A widget the user types into or chooses from. The editor inside a combo or spin box is its
// owner's part, named with it.
bool isField(const QWidget &widget)
{
    if (qobject_cast<const QLineEdit *>(&widget))
        return !qobject_cast<const QComboBox *>(widget.parentWidget())
               && !qobject_cast<const QAbstractSpinBox *>(widget.parentWidget());
    return qobject_cast<const QAbstractSpinBox *>(&widget)
           || qobject_cast<const QComboBox *>(&widget) || qobject_cast<const QTextEdit *>(&widget)
           || qobject_cast<const QPlainTextEdit *>(&widget)
           || qobject_cast<const QAbstractItemView *>(&widget);
}

// The fields of a window a screen reader could not name: shown, taking the focus, without an
// accessible name and without a label that has them as its buddy.
QStringList unnamedFields(QWidget &window)
{
    QSet<const QWidget *> labelled;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->buddy())
            labelled.insert(label->buddy());
    }
    QStringList unnamed;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        const bool shownField = isField(*widget) && widget->isVisibleTo(&window)
                                && widget->focusPolicy() != Qt::NoFocus;
        if (!shownField)
            continue;
        if (widget->accessibleName().isEmpty() && !labelled.contains(widget))
            unnamed << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                           + widget->objectName();
    }
    return unnamed;
}

// The multi-line fields of a window that keep the Tab key: the keyboard could not leave them.
QStringList tabTraps(QWidget &window)
{
    QStringList traps;
    for (const QPlainTextEdit *field : window.findChildren<QPlainTextEdit *>()) {
        if (!field->tabChangesFocus())
            traps << field->objectName();
    }
    for (const QTextEdit *field : window.findChildren<QTextEdit *>()) {
        if (!field->tabChangesFocus())
            traps << field->objectName();
    }
    return traps;
}

// The program windows in edit mode, so that every field is as the user meets it.
class LabelledFieldsTest : public ProgramWindowsTest
{
protected:
    void SetUp() override
    {
        ProgramWindowsTest::SetUp();
        ASSERT_TRUE(multiUser->TransactionBeginn());
        window->RefreshState();
    }

    void expectNamed(QWidget &checked)
    {
        const char *window = checked.metaObject()->className();
        const QStringList unnamed = unnamedFields(checked);
        EXPECT_TRUE(unnamed.isEmpty())
            << window << ": " << unnamed.join(QStringLiteral(", ")).toStdString();
        const QStringList traps = tabTraps(checked);
        EXPECT_TRUE(traps.isEmpty())
            << window << " keeps Tab in " << traps.join(QStringLiteral(", ")).toStdString();
    }
};

} // namespace

// Every field of every window has a name a screen reader can say: its label as buddy, or an
// accessible name where no label stands beside it; and Tab leaves every field, multi-line ones
// too.
TEST_F(LabelledFieldsTest, EveryFieldOfEveryWindowHasAName)
{
    TavoraChartCtl &chart = window->AcGt();
    clsItems &items = window->Items();
    chart.setSelectedGanttItemIndex(1);
    emit chart.GanttItemSelected(1);
    expectNamed(*window);

    // The windows the main window opens and keeps.
    const frmMain::MainCommands &c = window->commands();
    for (QAction *command : {c.details, c.utilization, c.daily, c.weekly, c.table, c.pictures})
        command->trigger();
    for (QWidget *open : QApplication::topLevelWidgets()) {
        if (open != window.get() && open->isVisible() && !qobject_cast<QMenu *>(open))
            expectNamed(*open);
    }

    // The dialogs, each as it opens.
    const DateItemHost host{chart, items, *options, *iniFile, [] { return true; },
                            [] { return 0L; }, [] {}};
    const std::vector<std::function<std::unique_ptr<QWidget>()>> dialogs{
        [&] { return std::make_unique<frmDateItem>(host); },
        [&] { return std::make_unique<frmResource>(chart, items, QString()); },
        [&] { return std::make_unique<frmEditTasks>(chart, items); },
        [&] { return std::make_unique<frmSeries>(chart, items); },
        [&] { return std::make_unique<frmItemPictures>(items, *iniFile); },
        [&] { return std::make_unique<SeriesChangeDialog>(SeriesChange{}); },
        [&] { return std::make_unique<SeriesConflictsDialog>(std::vector<SeriesConflict>{}); },
        [&] { return std::make_unique<frmStyles>(chart, items); },
        [&] { return std::make_unique<frmGridCols>(); },
        [&] { return std::make_unique<frmGridLayoutN>(); },
        [&] { return std::make_unique<frmClearUp>(chart, items); },
        [&] { return std::make_unique<frmScheduleAppearance>(chart); },
        [&] { return std::make_unique<frmTimeFormats>(chart); },
        [&] { return std::make_unique<frmColors>(chart); },
        [&] { return std::make_unique<frmSettingsGeneral>(*options); },
        [&] { return std::make_unique<frmSettings>(chart, window->Settings(), items); },
        [&] { return std::make_unique<frmActiveUsers>(*multiUser); },
    };
    for (const auto &make : dialogs) {
        const auto dialog = make();
        expectNamed(*dialog);
    }
}
