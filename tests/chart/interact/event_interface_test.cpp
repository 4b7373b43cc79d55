/*
 * Checks that the chart control's Qt meta-object matches the published event interface, and that
 * by-reference event arguments and the EventRecorder behave as hosts expect. The first test
 * compares a table of 102 signatures and parameter-name lists with the control's own signals:
 * first their order as a whole, then the names of each event. The second emits two events and
 * checks that values written by connected lambdas land in the caller's variables. The third
 * attaches an EventRecorder and checks the values it captured. Each test builds its own control
 * and shares no state with the others.
 */
#include "event_recorder.h"

#include <QMetaMethod>

#include <gtest/gtest.h>

namespace {

// The published event interface: every event in its order, with its argument kinds and names.
// Hosts bind to these by name and position, so a reordered or retyped event breaks them.
struct EventSignature {
    // Compared as exact text with QMetaMethod::methodSignature and passed to indexOfSignal, so it
    // must be spelled in Qt's normalized form: no spaces, and type names as the control declares
    // them.
    const char *signature;
    // Comma-separated with no spaces, matched against the declared parameter names joined by ',';
    // an empty string stands for an event without arguments.
    const char *parameterNames;
};

// The entry order is the expected declaration order, because the first test compares the whole
// list at once. An event inserted here must sit at the same position among the published events
// that it has among the control's signals.
const EventSignature PublishedEvents[] = {
    {"GanttItemDblClick(long,float,float,short)", "Index,x,Y,Button"},
    {"GanttItemClick(long,float,float,short)", "Index,x,Y,Button"},
    {"GanttItemMouseDown(long,float,float,short)", "Index,x,Y,Button"},
    {"GanttItemMouseMove(long,float,float)", "Index,x,Y"},
    {"GanttItemMouseUp(long,float,float,short)", "Index,x,Y,Button"},
    {"GanttItemAdded(long)", "Index"},
    {"GanttItemChanged(long,long)", "Index,ChangeType"},
    {"GanttItemSelected(long)", "Index"},
    {"GanttItemDraw(bool&,long,QPainter*)", "CustomDraw,Index,lHdc"},
    {"OLEGanttItemStartDrag(long,QMimeData*,long&)", "Index,Data,AllowedEffects"},
    {"PercentageDraw(bool&,long,QPainter*)", "CustomDraw,Index,lHdc"},
    {"MilestoneDblClick(long,float,float,short)", "Index,x,Y,Button"},
    {"MilestoneClick(long,float,float,short)", "Index,x,Y,Button"},
    {"MilestoneMouseDown(long,float,float,short)", "Index,x,Y,Button"},
    {"MilestoneMouseMove(long,float,float)", "Index,x,Y"},
    {"MilestoneMouseUp(long,float,float,short)", "Index,x,Y,Button"},
    {"MilestoneAdded(long)", "Index"},
    {"MilestoneChanged(long,long)", "Index,ChangeType"},
    {"MilestoneSelected(long)", "Index"},
    {"MilestoneDraw(bool&,long,QPainter*)", "CustomDraw,Index,lHdc"},
    {"OLEMilestoneStartDrag(long,QMimeData*,long&)", "Index,Data,AllowedEffects"},
    {"RowDblClick(long,float,float,short)", "Index,x,Y,Button"},
    {"RowClick(long,float,float,short)", "Index,x,Y,Button"},
    {"RowMouseDown(long,float,float,short)", "Index,x,Y,Button"},
    {"RowMouseMove(long,float,float)", "Index,x,Y"},
    {"RowMouseUp(long,float,float,short)", "Index,x,Y,Button"},
    {"RowSelected(long)", "Index"},
    {"RowDraw(bool&,long,QPainter*)", "CustomDraw,Index,lHdc"},
    {"RowHeadingDblClick(long,float,float,short)", "Index,x,Y,Button"},
    {"RowHeadingClick(long,float,float,short)", "Index,x,Y,Button"},
    {"RowHeadingMouseDown(long,float,float,short)", "Index,x,Y,Button"},
    {"RowHeadingMouseMove(long,float,float)", "Index,x,Y"},
    {"RowHeadingMouseUp(long,float,float,short)", "Index,x,Y,Button"},
    {"RowHeadingSelected(long)", "Index"},
    {"RowHeadingDraw(bool&,long,QPainter*)", "CustomDraw,Index,lHdc"},
    {"RowValueDblClick(long,long,float,float,short)", "RowIndex,RowValueIndex,x,Y,Button"},
    {"RowValueClick(long,long,float,float,short)", "RowIndex,RowValueIndex,x,Y,Button"},
    {"RowValueMouseDown(long,long,float,float,short)", "RowIndex,RowValueIndex,x,Y,Button"},
    {"RowValueMouseMove(long,long,float,float)", "RowIndex,RowValueIndex,x,Y"},
    {"RowValueMouseUp(long,long,float,float,short)", "RowIndex,RowValueIndex,x,Y,Button"},
    {"RowValueSelected(long,long)", "RowIndex,RowValueIndex"},
    {"RowValueDraw(bool&,long,long,QPainter*)", "CustomDraw,RowIndex,RowValueIndex,lHdc"},
    {"TimeLineDblClick(DateTime,float,float,short)", "DatePosition,x,Y,Button"},
    {"TimeLineClick(DateTime,float,float,short)", "DatePosition,x,Y,Button"},
    {"TimeLineMouseDown(DateTime,float,float,short)", "DatePosition,x,Y,Button"},
    {"TimeLineMouseMove(DateTime,float,float)", "DatePosition,x,Y"},
    {"TimeLineMouseUp(DateTime,float,float,short)", "DatePosition,x,Y,Button"},
    {"TimeBlockDraw(bool&,long,QPainter*)", "CustomDraw,Index,lHdc"},
    {"ClientAreaDblClick(DateTime,float,float,short)", "DatePosition,x,Y,Button"},
    {"ClientAreaClick(DateTime,float,float,short)", "DatePosition,x,Y,Button"},
    {"ClientAreaMouseDown(DateTime,float,float,short)", "DatePosition,x,Y,Button"},
    {"ClientAreaMouseMove(DateTime,float,float)", "DatePosition,x,Y"},
    {"ClientAreaMouseUp(DateTime,float,float,short)", "DatePosition,x,Y,Button"},
    {"EmptyAreaMouseMove(float,float)", "x,Y"},
    {"TavoraError(long,QString,QString)", "Number,Description,Source"},
    {"Scroll(int)", "ScrollBar"},
    {"TimeLineChanged()", ""},
    {"CursorPositionChanged(QString,E_TPOBJECTTYPE,long,bool)", "Text,ObjectType,Index,Selected"},
    {"ControlRedrawn()", ""},
    {"OLEGiveFeedback(long&,bool&)", "Effect,DefaultCursors"},
    {"OLECompleteDrag(long&)", "Effect"},
    {"OLESetData(QMimeData*,short)", "Data,DataFormat"},
    {"OLEDragOver(QMimeData*,long&,short,short,long,DateTime,short)",
     "Data,Effect,Button,Shift,RowIndex,DatePosition,State"},
    {"OLEDragDrop(QMimeData*,long&,short,short,long,DateTime)",
     "Data,Effect,Button,Shift,RowIndex,DatePosition"},
    {"PredecessorDraw(bool&,long,long,long,long,long,long,long,long,QPainter*)",
     "CustomDraw,SourceIndex,SourceType,X2,Y2,LinkIndex,LinkType,X1,Y1,lHdc"},
    {"KeyDown(short&,short)", "KeyCode,Shift"},
    {"KeyPress(short&)", "KeyAscii"},
    {"KeyUp(short&,short)", "KeyCode,Shift"},
    {"BeginRowMove(long,bool&)", "Index,Cancel"},
    {"RowMove(long,bool&)", "Index,Cancel"},
    {"EndRowMove(long,bool&)", "Index,Cancel"},
    {"CompleteRowMove()", ""},
    {"BeginRowHeadingMove(long,bool&)", "Index,Cancel"},
    {"RowHeadingMove(long,bool&)", "Index,Cancel"},
    {"EndRowHeadingMove(long,bool&)", "Index,Cancel"},
    {"CompleteRowHeadingMove()", ""},
    {"BeginRowSize(long,bool&)", "Index,Cancel"},
    {"RowSize(long,bool&)", "Index,Cancel"},
    {"EndRowSize(long,bool&)", "Index,Cancel"},
    {"CompleteRowSize(long)", "Index"},
    {"BeginRowHeadingSize(long,bool&)", "Index,Cancel"},
    {"RowHeadingSize(long,bool&)", "Index,Cancel"},
    {"EndRowHeadingSize(long,bool&)", "Index,Cancel"},
    {"CompleteRowHeadingSize(long)", "Index"},
    {"BeginGanttItemMove(E_GANTTMOVETYPE,long,DateTime,DateTime,long,bool&)",
     "MoveType,RowIndex,StartDate,EndDate,Index,Cancel"},
    {"GanttItemMove(E_GANTTMOVETYPE,long,DateTime,DateTime,long,bool&)",
     "MoveType,RowIndex,StartDate,EndDate,Index,Cancel"},
    {"EndGanttItemMove(E_GANTTMOVETYPE,long,DateTime,DateTime,long,bool&)",
     "MoveType,RowIndex,StartDate,EndDate,Index,Cancel"},
    {"CompleteGanttItemMove(E_GANTTMOVETYPE,long)", "MoveType,Index"},
    {"BeginMilestoneMove(long,DateTime,long,bool&)", "RowIndex,MilestoneDate,Index,Cancel"},
    {"MilestoneMove(long,DateTime,long,bool&)", "RowIndex,MilestoneDate,Index,Cancel"},
    {"EndMilestoneMove(long,DateTime,long,bool&)", "RowIndex,MilestoneDate,Index,Cancel"},
    {"CompleteMilestoneMove(long)", "Index"},
    {"ToolTipCanAddOrStretching(QString&,bool&)", "Caption,DisplayToolTip"},
    {"ToolTipAddingGanttItem(QString&,DateTime,DateTime,bool&)",
     "Caption,StartDate,EndDate,DisplayToolTip"},
    {"ToolTipStretchingGanttItem(QString&,DateTime,bool&)", "Caption,NewDate,DisplayToolTip"},
    {"ToolTipHoveringOverMilestone(QString&,long,bool&)", "Caption,Index,DisplayToolTip"},
    {"ToolTipHoveringOverGanttItem(QString&,long,bool&)", "Caption,Index,DisplayToolTip"},
    {"ToolTipMovingGanttItem(QString&,DateTime,DateTime,bool&)",
     "Caption,StartDate,EndDate,DisplayToolTip"},
    {"ToolTipMovingMilestone(QString&,DateTime,bool&)", "Caption,MilestoneDate,DisplayToolTip"},
    {"StripeCaptionDraw(QString&,DateTime,long)", "Caption,dtDate,Position"},
    {"FixedColumnDraw(QPainter*)", "lHdc"},
    {"CustomStripeDraw(long,DateTime,DateTime,long,long,long,long,long,long,QPainter*,"
     "QString&,QString&)",
     "Position,StartDate,EndDate,Left,Top,Right,Bottom,LeftTrim,RightTrim,lHdc,Caption,StyleIndex"},
};

// Every published event is a signal of the control, in the published order, with its
// argument kinds (by-reference where the host may write back) and names.
TEST(EventInterface, AllEventsInPublishedOrderWithTheirArguments)
{
    // Guards the table's size, so an entry dropped or duplicated by an edit is caught; this number
    // must change together with the table.
    ASSERT_EQ(std::size(PublishedEvents), 102u);
    QStringList published;
    for (const EventSignature &event : PublishedEvents)
        published << QString::fromLatin1(event.signature);

    // Only the control's own signals are wanted here, so the loop starts at methodOffset, which
    // skips every method declared by base classes.
    const QMetaObject &meta = TavoraChartCtl::staticMetaObject;
    QStringList declared;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        const QString signature = QString::fromLatin1(method.methodSignature());
        // Signals that are not in the table are skipped, so the control may declare further
        // signals anywhere; only the relative order of the published ones is checked.
        if (method.methodType() == QMetaMethod::Signal && published.contains(signature))
            declared << signature;
    }
    // A missing published signal makes `declared` shorter, and a moved one shows as a mismatch at
    // its position.
    EXPECT_EQ(declared, published);

    for (const EventSignature &event : PublishedEvents) {
        // indexOfSignal returns -1 for an unknown signature; the ASSERT ends the test there, so
        // method(-1) is never read.
        const int index = meta.indexOfSignal(event.signature);
        ASSERT_GE(index, 0) << event.signature;
        // Parameter names come from the signal's declaration, so renaming a parameter in the
        // control's header fails this check even though C++ callers compile unchanged.
        EXPECT_EQ(meta.method(index).parameterNames().join(','), QByteArray(event.parameterNames))
            << event.signature;
    }
}

// A by-reference argument reaches the host as the control's own variable: what a directly
// connected handler writes is what the control reads after the emit returns.
TEST(EventInterface, ByReferenceArgumentsAreReadBackAfterTheHandlers)
{
    // Both handlers take the reference parameters by reference. Sender and receiver are in one
    // thread, so each lambda runs inside the emit and writes the caller's variable.
    TavoraChartCtl control;
    QObject::connect(&control, &TavoraChartCtl::BeginRowMove,
                     [](long, bool &Cancel) { Cancel = true; });
    QObject::connect(&control, &TavoraChartCtl::StripeCaptionDraw,
                     [](QString &Caption, DateTime, long) { Caption += QStringLiteral("!"); });

    // Starts false so that only the handler can make it true.
    bool cancel = false;
    // An emit is a plain call of the signal function, so the connected handler has run before the
    // next line reads `cancel`.
    emit control.BeginRowMove(1, cancel);
    EXPECT_TRUE(cancel);

    // Traced: the handler appends "!", so "Mon" must read back as "Mon!", which proves the QString
    // was not copied on the way.
    QString caption = QStringLiteral("Mon");
    emit control.StripeCaptionDraw(caption, 0, 0);
    EXPECT_EQ(caption, QStringLiteral("Mon!"));
}

// The recorder reads every kind of argument, including enumerations and references.
TEST(EventInterface, RecorderReadsEveryArgumentKind)
{
    TavoraChartCtl control;
    // The recorder connects in its constructor, so it sees only events emitted after it exists; it
    // must be created before the emits below.
    korvane::test::EventRecorder recorder(control);
    // Set to true so that the recorded bool shows the reference's value at the time of the emit.
    bool cancel = true;
    emit control.BeginGanttItemMove(GMT_STRETCHRIGHT, 3, 45000.25, 45000.5, 7, cancel);
    emit control.CursorPositionChanged(QStringLiteral("08:00"), TP_GANTTITEM, 2, true);

    // The order of names follows the order of emission, so events[0] is the move and events[1] is
    // the cursor report.
    ASSERT_EQ(recorder.names(), QStringList({"BeginGanttItemMove", "CursorPositionChanged"}));
    // Taken by value, so later recordings cannot change it. Position 3 (the end date) is not
    // checked.
    const QVariantList move = recorder.events[0].args;
    // The enumeration argument was stored under its own meta-type and is compared here as an int.
    EXPECT_EQ(move[0].toInt(), GMT_STRETCHRIGHT);
    EXPECT_EQ(move[1].toLongLong(), 3);
    EXPECT_DOUBLE_EQ(move[2].toDouble(), 45000.25);
    // Position 4 is the item Index, emitted as 7; position 1 is the RowIndex, 3.
    EXPECT_EQ(move[4].toLongLong(), 7);
    // The by-reference bool was recorded through its referred type, so it reads back as the true
    // it held at the emit.
    EXPECT_TRUE(move[5].toBool());
    const QVariantList cursor = recorder.events[1].args;
    EXPECT_EQ(cursor[0].toString(), QStringLiteral("08:00"));
    // The E_TPOBJECTTYPE argument sits at position 1 and compares as an int, like the move type
    // above.
    EXPECT_EQ(cursor[1].toInt(), TP_GANTTITEM);
    EXPECT_TRUE(cursor[3].toBool());
}

} // namespace
