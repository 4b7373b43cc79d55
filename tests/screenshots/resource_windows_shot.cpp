/*
 * Registers four screenshots of editing windows: the task list, an existing resource, a new
 * resource and the appointment pictures. Each shot builds its own Timetable, a QObject that holds
 * the settings, chart and store; onTimetable makes the window from it and then parents the
 * timetable to the window, so both are destroyed together. The timetable has two row styles, one
 * row whose tag sets a utilization mode, four tasks and one appointment whose photo is an image
 * drawn into the scratch folder.
 */
#include "screenshots/screenshot_registry.h"

#include "config/general_options.h"
#include "config/ini_file.h"
#include "control/tavora_chart_ctl.h"
#include "editing/frm_edit_tasks.h"
#include "editing/frm_item_pictures.h"
#include "editing/frm_resource.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/tasks.h"
#include "store/addon_data.h"
#include "store/items.h"

#include <QImage>
#include <QPainter>

namespace {

using namespace korvane::screenshots;

// A workshop's timetable: two resource styles, a resource that counts only its core times, a
// task list, and an appointment with a photo of the car. It belongs to the window drawn on it.
struct Timetable : QObject {
    // Members are built in declaration order: ini, options, chart, then store, which takes the
    // chart and options.
    Timetable()
        : ini(scratchFolder() + QStringLiteral("/resources.ini")), options(ini),
          store(chart, options)
    {
        chart.InitProperties();
        chart.setErrorReports(RE_HIDE);
        for (const char *key : {"Bay", "Mechanic"}) {
            chart.Styles()->Add(QString::fromLatin1(key));
            // Both styles are given row usage, so they apply to resources.
            chart.Styles()->Item(QString::fromLatin1(key))->setUsage(STU_Row);
        }
        // photo() is called here and again below, and each call draws and saves the same file.
        chart.Rows()->Add(QStringLiteral("bay1"), QStringLiteral("Bay 1"), true, true,
                          QStringLiteral("Bay"), photo());
        clsAddOnData tag;
        // The row's tag carries $UTILIZMODE with the value 1.
        tag.setValue(QStringLiteral("$UTILIZMODE"), QStringLiteral("1"));
        chart.Rows()->Item(QStringLiteral("bay1"))->setTag(tag.AddOnData());
        const struct {
            const char *text;
            long minutes;
        } tasks[] = {{"Oil change", 30}, {"Brake pads front", 90}, {"Timing belt", 1530},
                     {"Inspection", 60}};
        for (const auto &t : tasks) {
            const auto task = chart.Tasks()->AddNew();
            task->setText(QString::fromLatin1(t.text));
            task->setDuration(t.minutes);
        }
        chart.GanttItems()->Add(QStringLiteral("Service VW Golf"), QStringLiteral("bay1"),
                                45000 + 8.0 / 24, 45000 + 10.0 / 24, QStringLiteral("golf"));
        chart.GanttItems()->Item(QStringLiteral("golf"))->setPhotoFile(photo());
        store.ReadItems();
    }

    // A drawn stand-in for a photo: a car-like shape on a sky.
    static QString photo()
    {
        // The path is fixed, so each call overwrites the same file.
        const QString path = scratchFolder() + QStringLiteral("/golf.png");
        QImage image(480, 300, QImage::Format_RGB32);
        image.fill(QColor(0xA0, 0xC8, 0xF0));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(0, 220, 480, 80, QColor(0x60, 0x60, 0x60));
        painter.setBrush(QColor(0xC0, 0x20, 0x20));
        painter.drawRoundedRect(70, 140, 340, 80, 20, 20);
        painter.drawRoundedRect(150, 90, 180, 70, 20, 20);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPoint(140, 225), 32, 32);
        painter.drawEllipse(QPoint(340, 225), 32, 32);
        // The painter ends before the save, so all the drawing is in the saved image.
        painter.end();
        image.save(path);
        return path;
    }

    clsIniFile ini;
    clsGeneralOptions options;
    TavoraChartCtl chart;
    clsItems store;
};

template <typename Window, typename Make>
std::unique_ptr<QWidget> onTimetable(Make make)
{
    // Created with new and owned by nobody until setParent links it to the window; Qt then deletes
    // it together with the window.
    auto *timetable = new Timetable;
    std::unique_ptr<Window> window = make(*timetable);
    timetable->setParent(window.get());
    return window;
}

const Registration tasks{QStringLiteral("tasks"), {420, 260}, [] {
                             return onTimetable<frmEditTasks>([](Timetable &t) {
                                 return std::make_unique<frmEditTasks>(t.chart, t.store);
                             });
                         }};

const Registration resource{QStringLiteral("resource"), {420, 300}, [] {
                                return onTimetable<frmResource>([](Timetable &t) {
                                    return std::make_unique<frmResource>(
                                        t.chart, t.store, QStringLiteral("bay1"));
                                });
                            }};

const Registration newResources{QStringLiteral("resource-new"), {420, 300}, [] {
                                    return onTimetable<frmResource>([](Timetable &t) {
                                        return std::make_unique<frmResource>(t.chart, t.store,
                                                                             QString());
                                    });
                                }};

const Registration pictures{QStringLiteral("item-pictures"), {420, 320}, [] {
                                return onTimetable<frmItemPictures>([](Timetable &t) {
                                    auto window = std::make_unique<frmItemPictures>(t.store, t.ini);
                                    // The appointment is picked by its key, golf.
                                    window->ShowItem(QStringLiteral("golf"));
                                    return window;
                                });
                            }};

} // namespace
