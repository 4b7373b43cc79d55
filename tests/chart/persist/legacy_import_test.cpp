/*
 * Tests ReadXML's import of legacy .ars documents. They cover what a full document sets and what
 * it leaves alone, conversion to a timetable file and back, how booleans and single item fields
 * are read, and how bad values, missing elements and non-documents stop or refuse an import. The
 * fixture's control reports through the TavoraError signal, which a QSignalSpy records. A document
 * can set its own reporting mode, so tests that depend on a mode set it again.
 */
#include "control/tavora_chart_ctl.h"
#include "helpers/sample_chart.h"
#include "helpers/qt_printers.h"
#include "helpers/test_files.h"
#include "model/coretimes.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/tasks.h"
#include "model/time_blocks.h"
#include "persist/persist_errors.h"
#include "support/dialog_recorder.h"
#include "timescale/views.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace korvane::test;

namespace {

QString fixture(const char *name)
{
    // Fixture documents are read from the legacy folder under KORVANE_FIXTURES.
    return QStringLiteral(KORVANE_FIXTURES "/legacy/") + QString::fromLatin1(name);
}

// A control that reports through TavoraError until a document says otherwise.
class LegacyImportTest : public ::testing::Test
{
protected:
    // The spy is initialised after ctl, in declaration order, so it connects to a control that
    // already exists.
    LegacyImportTest() : spy(&ctl, &TavoraChartCtl::TavoraError)
    {
        ctl.InitProperties();
        ctl.setErrorReports(RE_RAISEEVENT);
    }

    // Reports as "number|source".
    [[nodiscard]] QStringList reports() const
    {
        QStringList result;
        for (const auto &args : spy)
            result << QString::number(args[0].value<long>()) + '|' + args[2].toString();
        return result;
    }

    TavoraChartCtl ctl;
    QSignalSpy spy;
};

TEST_F(LegacyImportTest, AWholeTimetableIsImported)
{
    // A task added before the import shows at the end that the import leaves tasks in place.
    ctl.Tasks()->AddNew()->setText(QStringLiteral("kept"));
    // Redraw is turned off first to show that the import restores the caller's value.
    ctl.setAutomaticRedraw(false);
    ASSERT_TRUE(ctl.ReadXML(fixture("timetable.ars")));
    EXPECT_EQ(reports(), QStringList());

    EXPECT_EQ(ctl.ErrorReports(), RE_RAISEEVENT);
    EXPECT_FALSE(ctl.AutomaticRedraw()); // the value from before the import, not the file's
    EXPECT_EQ(ctl.CurrentLayer(), QStringLiteral("0"));
    EXPECT_EQ(ctl.ZoomFactor(), 7);
    EXPECT_EQ(ctl.GridInterval(), QStringLiteral("30n"));
    EXPECT_EQ(ctl.RowHeight(), 32);
    EXPECT_EQ(ctl.FixedColumnWidth(), 180);
    EXPECT_EQ(ctl.BackColor(), 15790320u);
    EXPECT_EQ(ctl.GridLinesColor(), 0x8000000Fu);
    EXPECT_EQ(ctl.Font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(ctl.Font().bold());
    EXPECT_EQ(ctl.DefaultItemStyle(), QStringLiteral("Service"));
    EXPECT_EQ(ctl.TimeFormat(), QStringLiteral("hh:nn"));
    EXPECT_EQ(ctl.GetStripeFormat(0, ST_WEEKDAY), QStringLiteral("dddd d"));
    EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), march2024(4, 6));

    // core times: two intervals on Monday, one on Friday (100 x weekday + interval)
    EXPECT_DOUBLE_EQ(ctl.Coretimes()->StartTime(0, 0), 8.0 / 24);
    // StopTime(0, 1) reads Monday's second interval; StartTime(1, 0) reads 0.0 because the
    // document gives the next day no interval.
    EXPECT_DOUBLE_EQ(ctl.Coretimes()->StopTime(0, 1), 17.5 / 24);
    EXPECT_DOUBLE_EQ(ctl.Coretimes()->StopTime(4, 0), 14.0 / 24);
    EXPECT_DOUBLE_EQ(ctl.Coretimes()->StartTime(1, 0), 0.0);

    ASSERT_EQ(ctl.Styles()->Count(), 2);
    const auto service = ctl.Styles()->Item(QStringLiteral("Service"));
    EXPECT_EQ(service->BackColor(), 12648384u);
    EXPECT_EQ(service->Font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_DOUBLE_EQ(service->Font().pointSizeF(), 8.25);
    EXPECT_TRUE(service->Font().italic());
    EXPECT_EQ(service->HatchFactor(), 3);
    EXPECT_TRUE(service->Fixed());
    // Imported styles and items count as changed, so a save that follows writes them.
    EXPECT_TRUE(service->Dirty());
    EXPECT_EQ(ctl.Styles()->Item(QStringLiteral("Repair"))->CaptionAlignmentHorizontal(), HAL_LEFT);

    ASSERT_EQ(ctl.RowHeadings()->Count(), 2);
    // Row headings are reached by 1-based position.
    EXPECT_EQ(ctl.RowHeadings()->Item(2)->Width(), 60);
    ASSERT_EQ(ctl.Rows()->Count(), 2);
    const auto bay1 = ctl.Rows()->Item(QStringLiteral("BAY1"));
    EXPECT_TRUE(bay1->GanttItemContainer());
    EXPECT_EQ(bay1->Tag(), QStringLiteral("front"));
    ASSERT_EQ(bay1->mp_lRowValueCount(), 2);
    EXPECT_EQ(bay1->RowValue(2)->Caption(), QStringLiteral("Lift"));
    EXPECT_EQ(bay1->RowValue(2)->StyleIndex(), QStringLiteral("Repair"));
    EXPECT_EQ(ctl.FirstVisibleRow(), 1);

    ASSERT_EQ(ctl.GanttItems()->Count(), 3);
    const auto oil = ctl.GanttItems()->Item(QStringLiteral("{A1}"));
    EXPECT_EQ(oil->Text(), QStringLiteral("Customer waits"));
    EXPECT_DOUBLE_EQ(oil->StartDate(), march2024(4, 8));
    EXPECT_DOUBLE_EQ(oil->EndDate(), march2024(4, 9, 30));
    EXPECT_EQ(oil->RowKey(), QStringLiteral("BAY1"));
    EXPECT_EQ(oil->AllowedMovement(), MT_RESTRICTEDTOROW);
    EXPECT_TRUE(oil->Dirty());
    EXPECT_FALSE(ctl.GanttItems()->Item(QStringLiteral("{A2}"))->AllowStretchLeft());
    EXPECT_EQ(ctl.TimeBlocks()->Count(), 1);
    EXPECT_EQ(ctl.Layers()->Count(), 1);
    EXPECT_EQ(ctl.Tasks()->Count(), 1); // tasks are not in the format and survive

    ASSERT_EQ(ctl.Views()->Count(), 1);
    const auto view = ctl.Views()->Item(QStringLiteral("Fine"));
    EXPECT_EQ(view->ZoomFactor(), 10);
    EXPECT_EQ(view->NotchFactor(), 15);
    ASSERT_EQ(view->Notches()->Count(), 2);
    EXPECT_EQ(view->Notches()->Item(QStringLiteral("Hour"))->CaptionFormat(), QStringLiteral("hh"));
    EXPECT_TRUE(view->Notches()->Item(QStringLiteral("2"))->Modulus());
}

// An import saved at once writes everything; read back, the file gives the same timetable.
TEST_F(LegacyImportTest, AnImportConvertsToATimetableFileAndReadsBackEqual)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.rcd"));
    const QString second = dir.filePath(QStringLiteral("second.rcd"));
    ASSERT_TRUE(ctl.ReadXML(fixture("timetable.ars")));
    // The shell counts rows in the written file without going through the chart's own reader.
    ctl.WriteXML(first);
    EXPECT_EQ(sqliteShell(first, QStringLiteral("SELECT count(*) FROM GanttItems;")), QStringLiteral("3\n"));

    TavoraChartCtl copy;
    copy.InitProperties();
    ASSERT_TRUE(copy.ReadXML(first));
    EXPECT_EQ(copy.GanttItems()->Count(), 3);
    EXPECT_EQ(copy.Styles()->Item(QStringLiteral("Service"))->Font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_DOUBLE_EQ(copy.Coretimes()->StopTime(4, 0), 14.0 / 24);
    EXPECT_EQ(copy.ZoomFactor(), 7);
    // The save names second with "|1" appended, yet the dump below reads the plain path second, so
    // the control writes the file without the suffix.
    copy.WriteXML(second + QStringLiteral("|1"));
    expectSameTables(second, first);
}

TEST_F(LegacyImportTest, AnExtensionInCapitalsIsStillALegacyDocument)
{
    QTemporaryDir dir;
    const QString upper = dir.filePath(QStringLiteral("OLD.ARS"));
    // booleans.ars is copied under a capitalised name, so only the extension's case differs from
    // the read tested below.
    ASSERT_TRUE(QFile::copy(fixture("booleans.ars"), upper));
    EXPECT_TRUE(ctl.ReadXML(upper));
    EXPECT_EQ(ctl.Rows()->Count(), 4);
}

// Only the exact text "true" is True; an absent element is False.
TEST_F(LegacyImportTest, BooleansAreTrueOnlyForTrue)
{
    ASSERT_TRUE(ctl.ReadXML(fixture("booleans.ars")));
    EXPECT_FALSE(ctl.AllowAdd());
    EXPECT_FALSE(ctl.AllowEdit());
    EXPECT_TRUE(ctl.DetectConflicts());
    // The '1' and '0' here are expected results, not document text: only row A is expected to be a
    // container.
    const char *expected[][2] = {{"A", "1"}, {"B", "0"}, {"C", "0"}, {"D", "0"}};
    for (const auto &[key, container] : expected)
        EXPECT_EQ(ctl.Rows()->Item(QString::fromLatin1(key))->GanttItemContainer(), container[0] == '1') << key;
    EXPECT_FALSE(ctl.Rows()->Item(QStringLiteral("A"))->MergeRowValues());
    EXPECT_TRUE(ctl.Layers()->Item(QStringLiteral("Shown"))->Visible());
    EXPECT_FALSE(ctl.Layers()->Item(QStringLiteral("Hidden"))->Visible());
}

// Each Gantt item field is a step of its own: what cannot be read keeps the default.
TEST_F(LegacyImportTest, GanttItemFieldsAreReadOneByOne)
{
    ASSERT_TRUE(ctl.ReadXML(fixture("item_fields.ars")));
    ASSERT_EQ(ctl.GanttItems()->Count(), 7);
    struct Case {
        long position;
        bool stretchLeft, stretchRight;
    } stretch[] = {{1, true, true}, {2, false, false}, {3, true, true}};
    for (const Case &c : stretch) {
        EXPECT_EQ(ctl.GanttItems()->mp_oAt(c.position)->AllowStretchLeft(), c.stretchLeft) << c.position;
        EXPECT_EQ(ctl.GanttItems()->mp_oAt(c.position)->AllowStretchRight(), c.stretchRight) << c.position;
    }
    // Item 4 holds fields that cannot be read; each of them falls back on its own, while its
    // readable end date is kept.
    const auto bad = ctl.GanttItems()->mp_oAt(4);
    EXPECT_EQ(bad->PictureIndex(), 0);
    EXPECT_EQ(bad->AllowedMovement(), 7);
    EXPECT_DOUBLE_EQ(bad->StartDate(), 0.0);
    EXPECT_DOUBLE_EQ(bad->EndDate(), march2024(1, 10));
    // a row key that names no row is refused in the mode in force, and the item goes on
    EXPECT_EQ(ctl.GanttItems()->mp_oAt(5)->RowKey(), QString());
    EXPECT_EQ(ctl.GanttItems()->mp_oAt(6)->RowKey(), QStringLiteral("bay1"));
    // a key that is taken: both items are there, the second only by position
    EXPECT_EQ(ctl.GanttItems()->mp_oAt(6)->Key(), QStringLiteral("k1"));
    // Looking up "K1" reaches the earlier holder of the key, not item 6, so a key that differs
    // only in case still counts as taken.
    EXPECT_EQ(ctl.GanttItems()->Item(QStringLiteral("K1"))->Caption(), QStringLiteral("no stretch element"));
    // Both refusals arrive as events in the order they happen, and the import goes on after both.
    EXPECT_EQ(reports(), (QStringList{QStringLiteral("50212|KorvaneGanttControl.clsGanttItem.Let RowKey"),
                                      QStringLiteral("457|KorvaneGanttControl.clsGanttItems.Add")}));
}

// The bad-integer document with its "ErrorReports" element set to `mode`.
QString badIntegerIn(const QTemporaryDir &dir, int mode)
{
    // The ErrorReports element is replaced as plain bytes; if the fixture does not contain exactly
    // that element, the document is written unchanged.
    QByteArray document = fileBytes(fixture("bad_integer.ars"));
    document.replace("<ErrorReports>2</ErrorReports>", "<ErrorReports>" + QByteArray::number(mode) + "</ErrorReports>");
    // The mode goes into the file name, so each case writes its own file in the shared folder.
    const QString file = dir.filePath(QStringLiteral("bad_integer_%1.ars").arg(mode));
    writeFile(file, document);
    return file;
}

// A bad integer stops the import: it is reported in the mode the document sets, and the caller
// learns that the import stopped in every mode, also when the document turns reports off.
TEST_F(LegacyImportTest, ABadIntegerStopsTheImportInEveryReportingMode)
{
    QTemporaryDir dir;
    struct Case {
        int mode;
        int events, messages;
        bool raises;
    } cases[] = {{RE_RAISEEVENT, 1, 0, false}, {RE_MSGBOX, 0, 1, false}, {RE_HIDE, 0, 0, false}, {RE_RAISE, 0, 0, true}};
    for (const Case &c : cases) {
        spy.clear();
        dialogRecorder().reset();
        // Redraw is switched on for each case, so the check below shows that the stop left it off.
        ctl.setAutomaticRedraw(true);
        bool complete = false; // a raised stop returns nothing
        bool raised = false;
        try {
            complete = ctl.ReadXML(badIntegerIn(dir, c.mode));
        } catch (const ChartError &e) {
            raised = true;
            EXPECT_EQ(e.Number, PersistErrorNumber::XmlNotANumber);
            EXPECT_TRUE(e.Description.contains(QStringLiteral("tall")));
        }
        EXPECT_FALSE(complete) << c.mode;
        EXPECT_EQ(raised, c.raises) << c.mode;
        EXPECT_EQ(spy.size(), c.events) << c.mode;
        EXPECT_EQ(dialogRecorder().messages.size(), std::size_t(c.messages)) << c.mode;
        if (c.events) {
            EXPECT_EQ(reports().first(),
                      QString::number(PersistErrorNumber::XmlNotANumber) + QStringLiteral("|KorvaneGanttControl.ReadXML"));
        }
        // what was read stays; nothing after the bad row
        EXPECT_EQ(ctl.ZoomFactor(), 6) << c.mode;
        EXPECT_EQ(ctl.Styles()->Count(), 1) << c.mode;
        EXPECT_EQ(ctl.Rows()->Count(), 1) << c.mode;
        EXPECT_EQ(ctl.GanttItems()->Count(), 0) << c.mode;
        EXPECT_FALSE(ctl.AutomaticRedraw()) << c.mode; // not restored after a stop
        // The document switched the control's mode, so it is set back before the next case.
        ctl.setErrorReports(RE_RAISEEVENT);
    }
}

TEST_F(LegacyImportTest, StopsThatThePartSpells)
{
    // interval 7 does not exist: Monday's seven intervals are read, then the import stops
    EXPECT_FALSE(ctl.ReadXML(fixture("coretimes_eight.ars")));
    EXPECT_DOUBLE_EQ(ctl.Coretimes()->StartTime(0, 0), 6.0 / 24);
    EXPECT_DOUBLE_EQ(ctl.Coretimes()->StartTime(0, 6), 20.0 / 24);
    EXPECT_EQ(ctl.Styles()->Count(), 0);
    EXPECT_EQ(reports(), QStringList{QStringLiteral("9|KorvaneGanttControl.ReadXML")});

    // The spy is cleared so that only the second document's report is checked.
    spy.clear();
    EXPECT_FALSE(ctl.ReadXML(fixture("missing_rows.ars")));
    // missing_rows.ars gets as far as one style and one row heading before the missing element
    // stops it.
    EXPECT_EQ(ctl.Styles()->Count(), 1);
    EXPECT_EQ(ctl.RowHeadings()->Count(), 1);
    EXPECT_EQ(reports(), QStringList{QString::number(PersistErrorNumber::XmlMissingElement) + QStringLiteral("|KorvaneGanttControl.ReadXML")});
}

// A file that is no timetable document is reported and the chart keeps its content.
TEST_F(LegacyImportTest, FilesThatAreNoTimetableDocumentLeaveTheChartAlone)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.ars"));
    const QString zeros = dir.filePath(QStringLiteral("zeros.ars"));
    // A file of 2048 zero bytes is one of the inputs that must be refused.
    writeFile(zeros, QByteArray(2048, '\0'));
    ctl.Rows()->Add(QStringLiteral("KEEP"));
    // The inputs are a malformed document, a well-formed one that is no timetable, a missing file
    // and the zero bytes. Each must give exactly one XmlNotLoaded report and leave both the chart
    // and the file unchanged.
    for (const QString &file : {fixture("malformed.ars"), fixture("not_a_timetable.ars"), missing, zeros}) {
        spy.clear();
        const QByteArray before = fileBytes(file);
        EXPECT_FALSE(ctl.ReadXML(file));
        ASSERT_EQ(spy.size(), 1) << file.toStdString();
        EXPECT_EQ(spy[0][0].value<long>(), PersistErrorNumber::XmlNotLoaded);
        EXPECT_FALSE(spy[0][1].toString().isEmpty());
        EXPECT_EQ(ctl.Rows()->Count(), 1) << file.toStdString();
        EXPECT_EQ(fileBytes(file), before);
    }
    // After the loop, spy holds only the report for zeros.ars, and its description must name that
    // file.
    EXPECT_TRUE(spy[0][1].toString().contains(QStringLiteral("zeros.ars")));
}

TEST_F(LegacyImportTest, AReportInAMessageBoxNamesTheProblem)
{
    dialogRecorder().reset();
    // With RE_MSGBOX the report goes to a dialog, which dialogRecorder records.
    ctl.setErrorReports(RE_MSGBOX);
    EXPECT_FALSE(ctl.ReadXML(fixture("malformed.ars")));
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    // For malformed.ars, the dialog's text must contain "not well-formed".
    EXPECT_TRUE(dialogRecorder().messages[0].text.contains(QStringLiteral("not well-formed")));
}

} // namespace
