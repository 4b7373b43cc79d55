#include "document_fixture.h"

#include "app/program_windows.h"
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
    return qobject_cast<const QAbstractSpinBox *>(&widget) || qobject_cast<const QComboBox *>(&widget)
           || qobject_cast<const QTextEdit *>(&widget) || qobject_cast<const QPlainTextEdit *>(&widget)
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
        if (!isField(*widget) || !widget->isVisibleTo(&window) || widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (widget->accessibleName().isEmpty() && !labelled.contains(widget))
            unnamed << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                           + widget->objectName();
    }
    return unnamed;
}

// The main window with every window of the program open on a timetable with one resource.
class LabelledFieldsTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        windows = &InstallProgramWindows(*window);
        const QString plan = path(QStringLiteral("plan.rcd"));
        writeTimetable(plan, {{QStringLiteral("Oil change"), Morning, Morning.addSecs(3600)}});
        load(plan);
        ASSERT_TRUE(multiUser->TransactionBeginn());
        window->RefreshState();
    }

    void expectNamed(QWidget &checked)
    {
        const QStringList unnamed = unnamedFields(checked);
        EXPECT_TRUE(unnamed.isEmpty()) << checked.metaObject()->className() << ": "
                                       << unnamed.join(QStringLiteral(", ")).toStdString();
    }

    clsProgramWindows *windows = nullptr;
};

} // namespace

// Every field of every window has a name a screen reader can say: its label as buddy, or an
// accessible name where no label stands beside it.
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
        [&] { return std::make_unique<frmEditTasks>(chart); },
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
