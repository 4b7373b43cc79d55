#include "document_fixture.h"

#include "app/program_windows.h"
#include "app/resource_windows.h"
#include "common/picture_preview.h"
#include "document/detail_panel.h"
#include "editing/frm_edit_tasks.h"
#include "editing/frm_item_pictures.h"
#include "editing/frm_resource.h"
#include "model/tasks.h"
#include "store/items.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace korvane::test;

namespace {

// The main window with its program windows on a timetable with one resource "Bay 1" and an
// appointment whose picture file exists.
class ResourceWindowsTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        InstallProgramWindows(*window);
        windows = window->findChild<clsResourceWindows *>();
        ASSERT_NE(windows, nullptr);
        photo = path(QStringLiteral("car.png"));
        QImage image(16, 8, QImage::Format_RGB32);
        image.fill(Qt::green);
        ASSERT_TRUE(image.save(photo));
        const QString plan = path(QStringLiteral("plan.rcd"));
        writeTimetable(plan, {{QStringLiteral("Oil change"), Morning, Morning.addSecs(3600),
                               QStringLiteral("Appointment"), QStringLiteral("oil")}},
                       [&](TavoraChartCtl &source) {
                           source.GanttItems()->Item(QStringLiteral("oil"))->setPhotoFile(photo);
                       });
        load(plan);
    }

    void startEditing()
    {
        ASSERT_TRUE(multiUser->TransactionBeginn());
        window->RefreshState();
    }

    template <typename Window>
    [[nodiscard]] Window *openWindow() const
    {
        const auto found = window->findChildren<Window *>();
        return found.isEmpty() ? nullptr : found.last();
    }

    clsResourceWindows *windows = nullptr;
    QString photo;
};

} // namespace

// The four commands are live; the editing ones open their windows only in edit mode, and then
// mark the timetable changed.
TEST_F(ResourceWindowsTest, CommandsOpenTheirWindowsInEditMode)
{
    const frmMain::MainCommands &c = window->commands();
    for (QAction *command : {c.addResource, c.rowProperties, c.tasks, c.pictures})
        EXPECT_FALSE(window->isPending(command)) << command->text().toStdString();
    EXPECT_EQ(c.pictures->shortcut(), QKeySequence(Qt::Key_F6));

    windows->AddResource();
    windows->EditTasks();
    EXPECT_EQ(openWindow<frmResource>(), nullptr);
    EXPECT_EQ(openWindow<frmEditTasks>(), nullptr);

    startEditing();
    EXPECT_TRUE(c.addResource->isEnabled());
    c.addResource->trigger();
    frmResource *added = openWindow<frmResource>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->windowTitle(), QStringLiteral("New Resources"));
    EXPECT_TRUE(added->isModal());
    EXPECT_TRUE(window->Dirty());
    added->nameField()->setText(QStringLiteral("Bay 2"));
    QTest::mouseClick(added->okButton(), Qt::LeftButton);
    EXPECT_EQ(chart().Rows()->Count(), 2);
    added->close();

    c.tasks->trigger();
    frmEditTasks *tasks = openWindow<frmEditTasks>();
    ASSERT_NE(tasks, nullptr);
    EXPECT_TRUE(tasks->isVisible());
    tasks->close();
    EXPECT_EQ(chart().Tasks()->Count(), 1); // the first task of a timetable without any
}

// "&Properties" edits the current resource; without a current one nothing opens.
TEST_F(ResourceWindowsTest, PropertiesEditTheCurrentResource)
{
    startEditing();
    window->setGantRow(-1);
    window->commands().rowProperties->trigger();
    EXPECT_EQ(openWindow<frmResource>(), nullptr);

    window->setGantRow(1);
    window->commands().rowProperties->trigger();
    frmResource *properties = openWindow<frmResource>();
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->windowTitle(), QStringLiteral("Resource"));
    EXPECT_EQ(properties->nameField()->text(), QStringLiteral("Bay 1"));
}

// F6 shows one picture window for the selected appointment, in view mode too; it goes before the
// main window does.
TEST_F(ResourceWindowsTest, PicturesShowTheSelectedAppointment)
{
    window->setGantItemIndex(1);
    window->commands().pictures->trigger();
    frmItemPictures *pictures = windows->picturesWindow();
    ASSERT_NE(pictures, nullptr);
    EXPECT_TRUE(pictures->isVisible());
    EXPECT_EQ(pictures->shownFile(), photo);
    EXPECT_EQ(pictures->windowTitle(), QStringLiteral("Oil change"));

    window->setGantItemIndex(-1);
    window->commands().pictures->trigger();
    EXPECT_EQ(windows->picturesWindow(), pictures);
    EXPECT_TRUE(pictures->shownFile().isEmpty());

    window.reset();
    SUCCEED(); // no listener outlived the store
}
