// Timetable files read and written with a bare model and a recording target: no control window
// takes part, so these show what the file formats need of the window and in which order.
#include "helpers/sample_chart.h"
#include "helpers/test_files.h"
#include "model/chart_model.h"
#include "model/coretimes.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/tasks.h"
#include "model/time_blocks.h"
#include "persist/legacy_import.h"
#include "persist/persist_errors.h"
#include "persist/timetable_reader.h"
#include "persist/timetable_target.h"
#include "persist/timetable_writer.h"
#include "prompts/dialogs.h"
#include "properties/property_store.h"
#include "properties/property_table.h"
#include "timescale/views.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace korvane::test;

namespace {

// The titles of the windows shown while it lives.
class ShownWindows final : public QObject
{
public:
    // Installing the filter on the application object brings the Show events of every widget here
    // while this object lives. The destructor removes it again, so no filter outlives the test
    // that made it.
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Child widgets get Show events too, but they are not windows, so only the titles of
        // top-level windows are collected.
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            titles << static_cast<QWidget *>(watched)->windowTitle();
        // Returning false passes every event on to its receiver, so watching changes nothing in
        // how the application runs.
        return false;
    }

    QStringList titles;
};

// Keeps the block it is given and records every step a file takes on it, as "Clear",
// "block", "scroll", "Redraw", "raw <entry>", "set <entry>" and "setting <n>=<value>".
class RecordingTarget final : public iTimetableTarget
{
public:
    explicit RecordingTarget(clsChartModel &model) : m_model(model) {}

    // Each entry kept in `block` is put into the store under its own name. That is how a block
    // handed in by one read goes out again on the next write.
    void mp_WritePropertyBlock(iPropertyStore &store) const override
    {
        for (const QString &name : block.names())
            store.put(name, block.get(name, {}), {});
    }
    [[nodiscard]] QWidget *mp_oProgressOwner() const override { return nullptr; }
    void mp_ReadPropertyBlock(const iPropertyStore &store) override
    {
        // The cast needs the store to be a clsPropertyBag. A reference cast to any other type
        // throws std::bad_cast.
        block = dynamic_cast<const clsPropertyBag &>(store);
        steps << QStringLiteral("block");
    }
    [[nodiscard]] QVariant mp_vProperty(PropertyId id) const override { return properties.value(id); }
    // This and mp_SetProperty store the value the same way and differ only in the recorded prefix.
    // A test can therefore tell which of the two calls a file format made.
    void mp_SetPropertyRaw(PropertyId id, const QVariant &value) override
    {
        properties.insert(id, value);
        steps << QStringLiteral("raw ") + propertyEntry(id).name;
    }
    void mp_SetProperty(PropertyId id, const QVariant &value) override
    {
        properties.insert(id, value);
        steps << QStringLiteral("set ") + propertyEntry(id).name;
    }
    void mp_SetControlSetting(ControlSetting setting, const QVariant &value) override
    {
        settings.insert(setting, value);
        // Records the setting's enum number and the value's text, the same form that setting()
        // builds for the expected lists.
        steps << QStringLiteral("setting %1=%2").arg(int(setting)).arg(value.toString());
    }
    [[nodiscard]] clsViews &mp_oViews() override { return views; }
    // Empties the model's collections and the views before recording the step. A read that starts
    // with Clear therefore replaces everything the model held.
    void Clear() override
    {
        m_model.mp_ClearCollections();
        views.Clear();
        steps << QStringLiteral("Clear");
    }
    void mp_ScrollToFirstRow() override { steps << QStringLiteral("scroll"); }
    void Redraw() override { steps << QStringLiteral("Redraw"); }

    // These members are public so that tests can preset and inspect what the file formats read
    // from, and wrote to, the window.
    clsPropertyBag block;
    QHash<PropertyId, QVariant> properties;
    QHash<ControlSetting, QVariant> settings;
    clsViews views;
    QStringList steps;

private:
    // `m_model` is a reference, so the model must outlive the target. The fixture declares `model`
    // before `target`, so the model is built first and destroyed last.
    clsChartModel &m_model;
};

// Builds a step text in exactly the form that mp_SetControlSetting records. For example,
// CurrentLayer with "0" gives "setting N=0", where N is the enum's number.
QString setting(ControlSetting which, const QString &value)
{
    return QStringLiteral("setting %1=%2").arg(int(which)).arg(value);
}

class TimetableTargetTest : public ::testing::Test
{
protected:
    // Every file lives in a QTemporaryDir, which removes itself and its contents when the fixture
    // ends.
    [[nodiscard]] QString path(const QString &name) const { return dir.filePath(name); }

    // Something in every stored collection of `into`, and two entries of the block.
    static void fill(clsChartModel &into, RecordingTarget &target)
    {
        // The two block entries come back after a read. The first test checks their names and
        // RowHeight's value of 33.
        target.block.put(QStringLiteral("RowHeight"), 33, {});
        target.block.put(QStringLiteral("DefaultItemStyle"), QStringLiteral("Service"), {});
        into.RowHeadings()->Add(QStringLiteral("Resource"), 110);
        into.Styles()->Add(QStringLiteral("Service"));
        into.Styles()->Item(QStringLiteral("Service"))->setBackColor(0x00C0FFC0);
        into.Layers()->Add(QStringLiteral("Planned"), false);
        into.Rows()->Add(QStringLiteral("BAY1"), QStringLiteral("Bay 1"));
        // BAY2 carries the "Service" style by name. The round trip checks that name through
        // StyleIndex.
        into.Rows()->Add(QStringLiteral("BAY2"), QStringLiteral("Bay 2"), true, false, QStringLiteral("Service"));
        into.GanttItems()->Add(QStringLiteral("Oil change"), QStringLiteral("BAY1"), march2024(4, 8),
                               march2024(4, 9), QStringLiteral("{I1}"), QStringLiteral("Service"));
        into.GanttItems()->Add(QStringLiteral("Tyres"), QStringLiteral("BAY2"), march2024(5, 7), march2024(5, 8),
                               QStringLiteral("{I2}"));
        into.TimeBlocks()->Add(march2024(4, 12), march2024(4, 13), QStringLiteral("Lunch"));
        into.Tasks()->AddNew()->setText(QStringLiteral("Order tyres"));
        // The same value, 7.5 / 24, is compared back exactly after the read.
        into.Coretimes()->setStartTime(1, 0, 7.5 / 24);
    }

    QTemporaryDir dir;
    clsChartModel model; // no host: failures are raised
    RecordingTarget target{model};
};

TEST_F(TimetableTargetTest, ABareModelIsWrittenAndReadBackAsItWas)
{
    fill(model, target);
    writeTimetable(model, target, path(QStringLiteral("plan.rcd")), false);

    clsChartModel copy;
    RecordingTarget copyTarget(copy);
    // The file holds only one task, so a count of one after the read shows that the read replaced
    // this task rather than adding to it.
    copy.Tasks()->AddNew()->setText(QStringLiteral("replaced by the file's"));
    readTimetable(copy, copyTarget, path(QStringLiteral("plan.rcd")));

    // A read runs in this order: Clear, the block, scroll to the first row, current layer set to
    // 0, and a single Redraw at the end.
    EXPECT_EQ(copyTarget.steps, (QStringList{QStringLiteral("Clear"), QStringLiteral("block"), QStringLiteral("scroll"),
                                             setting(ControlSetting::CurrentLayer, QStringLiteral("0")),
                                             QStringLiteral("Redraw")}));
    EXPECT_EQ(copyTarget.block.names(), target.block.names());
    EXPECT_EQ(copyTarget.block.get(QStringLiteral("RowHeight"), {}).toInt(), 33);
    ASSERT_EQ(copy.Rows()->Count(), 2);
    EXPECT_EQ(copy.Rows()->Item(QStringLiteral("BAY2"))->StyleIndex(), QStringLiteral("Service"));
    ASSERT_EQ(copy.GanttItems()->Count(), 2);
    EXPECT_DOUBLE_EQ(copy.GanttItems()->Item(QStringLiteral("{I1}"))->EndDate(), march2024(4, 9));
    EXPECT_EQ(copy.Tasks()->Count(), 1);
    EXPECT_DOUBLE_EQ(copy.Coretimes()->StartTime(1, 0), 7.5 / 24);
    EXPECT_EQ(copy.FirstVisibleRow(), 1);

    // every object and the block go out again unchanged
    writeTimetable(copy, copyTarget, path(QStringLiteral("copy.rcd")), true);
    // The second file is written from what the read produced, so equal tables mean nothing was
    // lost or altered on the way through.
    expectSameTables(path(QStringLiteral("copy.rcd")), path(QStringLiteral("plan.rcd")));
}

// Reading shows its progress window to a user who watches; a run that nobody watches (a command
// without windows) reads the same without one.
TEST_F(TimetableTargetTest, TheReadingWindowShowsOnlyWhenSomeoneWatches)
{
    fill(model, target);
    writeTimetable(model, target, path(QStringLiteral("plan.rcd")), false);
    // The watcher starts after the write, so only windows shown while reading are counted.
    ShownWindows shown;
    // Each read builds a fresh model and target, so both runs start from the same state and read
    // the same file.
    const auto read = [&] {
        clsChartModel copy;
        RecordingTarget copyTarget(copy);
        readTimetable(copy, copyTarget, path(QStringLiteral("plan.rcd")));
        EXPECT_EQ(copy.GanttItems()->Count(), 2);
    };

    read();
    EXPECT_EQ(shown.titles, QStringList{QStringLiteral("Reading Data")});

    shown.titles.clear();
    // With `nobody` installed through the scope, the second read still finds both items but shows
    // no window.
    SilentDialogs nobody;
    DialogsScope unwatched(nobody);
    read();
    EXPECT_EQ(shown.titles, QStringList());
}

TEST_F(TimetableTargetTest, AFileThatIsNoTimetableLeavesModelAndTargetAlone)
{
    // The row added here shows that a failed read leaves the model as it was.
    model.Rows()->Add(QStringLiteral("BAY1"));
    // Plain text, so the reader fails at the start.
    writeFile(path(QStringLiteral("notes.rcd")), "no database here");

    try {
        readTimetable(model, target, path(QStringLiteral("notes.rcd")));
        ADD_FAILURE() << "read a file that is no timetable";
    } catch (const ChartError &failure) {
        EXPECT_FALSE(failure.Description.isEmpty());
    }
    // No step is recorded, so the reader failed before Clear or any other call on the target.
    EXPECT_EQ(target.steps, QStringList());
    EXPECT_EQ(model.Rows()->Count(), 1);
}

TEST_F(TimetableTargetTest, ALegacyDocumentFillsTheModelAndHandsTheWindowItsSettings)
{
    // Automatic repainting is preset to off. After the import it is still off, so the value the
    // window had before the import is the one it ends with.
    target.properties.insert(PropertyId::AutomaticRedraw, false);
    ASSERT_TRUE(importLegacyTimetable(model, target,
                                      QStringLiteral(KORVANE_FIXTURES "/legacy/timetable.ars")));

    EXPECT_EQ(model.Styles()->Count(), 2);
    EXPECT_EQ(model.Rows()->Count(), 2);
    EXPECT_EQ(model.GanttItems()->Count(), 3);
    EXPECT_EQ(model.FirstVisibleRow(), 1);
    // The legacy document brings one view, which goes into the target's views and not into the
    // model.
    EXPECT_EQ(target.views.Count(), 1);

    EXPECT_EQ(target.properties.value(PropertyId::RowHeight).toInt(), 32);
    EXPECT_EQ(target.settings.value(ControlSetting::ZoomFactor).toLongLong(), 7);
    EXPECT_EQ(target.settings.value(ControlSetting::GridInterval).toString(), QStringLiteral("30n"));
    EXPECT_TRUE(target.steps.contains(QStringLiteral("set GridLinesColor")));

    // Repainting is off from the start; the held-back settings and the value the window had
    // come last, after the window was emptied once.
    ASSERT_GE(target.steps.size(), 4);
    // Repainting is switched off raw before any other step, so that nothing repaints while the
    // document loads.
    EXPECT_EQ(target.steps.first(), QStringLiteral("raw AutomaticRedraw"));
    EXPECT_EQ(target.steps.count(QStringLiteral("Clear")), 1);
    // The expected CurrentView and TimeLineStart values are taken from the target itself. This
    // line therefore checks only their order and kind; the TimeLineStart value is checked below.
    EXPECT_EQ(target.steps.mid(target.steps.size() - 4),
              (QStringList{QStringLiteral("raw UseViews"),
                           setting(ControlSetting::CurrentView, target.settings.value(ControlSetting::CurrentView).toString()),
                           QStringLiteral("raw AutomaticRedraw"),
                           setting(ControlSetting::TimeLineStart,
                                   target.settings.value(ControlSetting::TimeLineStart).toString())}));
    EXPECT_FALSE(target.properties.value(PropertyId::AutomaticRedraw).toBool());
    EXPECT_DOUBLE_EQ(target.settings.value(ControlSetting::TimeLineStart).toDouble(), march2024(4, 6));
}

TEST_F(TimetableTargetTest, ALegacyFileThatCannotBeReadIsRaisedByABareModel)
{
    // The element is never closed, so the document cannot be loaded as XML.
    writeFile(path(QStringLiteral("broken.ars")), "<TavoraCtl><unclosed>");
    try {
        (void)importLegacyTimetable(model, target, path(QStringLiteral("broken.ars")));
        ADD_FAILURE() << "imported a broken document";
    } catch (const ChartError &failure) {
        // The failure is reported under the persist error XmlNotLoaded, with the XML reader named
        // as its source.
        EXPECT_EQ(failure.Number, PersistErrorNumber::XmlNotLoaded);
        EXPECT_EQ(failure.Source, QStringLiteral("KorvaneGanttControl.ReadXML"));
    }
    // No step is recorded, so the failure came before the window was touched.
    EXPECT_EQ(target.steps, QStringList());
}

} // namespace
