/*
 * Tests when the control paints and how its property setters behave. It paints only after
 * InitProperties or ReadProperties. AutomaticRedraw off and a live PaintSuppressor hold frames
 * back, while a window paint request and Clear still paint. Each setter of the stored and drawn
 * groups notifies once under its own name, and each typed accessor moves only its own stored
 * entry. Painting is detected by filling the window image with a sentinel colour and sampling one
 * pixel: if the sentinel is still there, no frame was drawn since prepare.
 */
#include "control/tavora_chart_ctl.h"
#include "properties/property_store.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Compared by exact equality, so any frame that paints the sampled pixel in another colour counts
// as painted.
const QColor Sentinel(Qt::magenta);

// A control of a known size whose window device shows a colour no frame paints. Without rows the
// client area below the heading shows the background colour, at (100, 100) for instance.
void prepare(TavoraChartCtl &ctl, bool initialise)
{
    ctl.resize(200, 120);
    if (initialise)
        ctl.InitProperties();
    // Filled after the resize and InitProperties, so any frame either of them drew is wiped and
    // only later frames show.
    ctl.mp_oWindowImage().fill(Sentinel);
}

bool framePainted(TavoraChartCtl &ctl)
{
    // True as soon as the sampled pixel holds any colour other than the sentinel.
    return ctl.mp_oWindowImage().pixelColor(100, 100) != Sentinel;
}

} // namespace

TEST(ControlLifecycle, NeitherInitialisedNorReadPaintsNothing)
{
    TavoraChartCtl ctl;
    prepare(ctl, false);
    // Neither Redraw nor the setters below may paint before the control has been initialised or
    // read; the sentinel must survive all three calls.
    ctl.Redraw();
    ctl.setBackColor(0x00FF00);
    ctl.setShowUpperStripe(false);
    // Setters and Redraw do not mark the control initialised.
    EXPECT_FALSE(ctl.mp_bInitialised());
    EXPECT_FALSE(framePainted(ctl));

    // InitProperties brings the defaults back, white background included.
    ctl.InitProperties();
    // The green set before initialisation does not survive: InitProperties resets the back colour,
    // and the pixel reads white.
    ctl.Redraw();
    EXPECT_EQ(ctl.mp_oWindowImage().pixelColor(100, 100), QColor(Qt::white));
}

TEST(ControlLifecycle, ReadPropertiesAlsoLetsTheControlPaint)
{
    TavoraChartCtl ctl;
    prepare(ctl, false);
    // An empty property bag also makes the control ready to paint, and the values it lacks fall
    // back to the white default.
    ctl.ReadProperties(clsPropertyBag());
    ctl.Redraw();
    EXPECT_EQ(ctl.mp_oWindowImage().pixelColor(100, 100), QColor(Qt::white));
}

// With AutomaticRedraw off a colour is stored at once but shown only by the next Redraw.
TEST(ControlLifecycle, AutomaticRedrawOffHoldsBackTheRepaint)
{
    TavoraChartCtl ctl;
    prepare(ctl, true);
    ctl.setAutomaticRedraw(false);
    // The value is stored as given, so BackColor reads back 0x0000FF while the window still shows
    // the sentinel.
    ctl.setBackColor(0x0000FF);
    EXPECT_EQ(ctl.BackColor(), 0x0000FFu);
    EXPECT_FALSE(framePainted(ctl));
    ctl.Redraw();
    // The low byte is red: 0x0000FF paints (255, 0, 0), and 0xFF0000 below paints (0, 0, 255).
    EXPECT_EQ(ctl.mp_oWindowImage().pixelColor(100, 100), QColor(255, 0, 0));

    ctl.setAutomaticRedraw(true);
    // With AutomaticRedraw on, the setter paints by itself; no Redraw call comes between it and
    // the check.
    ctl.setBackColor(0xFF0000);
    EXPECT_EQ(ctl.mp_oWindowImage().pixelColor(100, 100), QColor(0, 0, 255));
}

// A paint request of the window system paints a frame whatever AutomaticRedraw says.
TEST(ControlLifecycle, WindowPaintShowsTheCurrentFrame)
{
    TavoraChartCtl ctl;
    prepare(ctl, true);
    ctl.setAutomaticRedraw(false);
    ctl.setBackColor(0x00FF00);
    EXPECT_FALSE(framePainted(ctl));
    // grab renders through the widget's paint handling, so its image shows the green frame, while
    // the window image, which that paint leaves alone, still holds the sentinel.
    EXPECT_EQ(ctl.grab().toImage().pixelColor(100, 100), QColor(0, 255, 0));
}

TEST(ControlLifecycle, PaintSuppressionHoldsBackEveryFrame)
{
    TavoraChartCtl ctl;
    prepare(ctl, true);
    {
        // While the suppressor lives, even an explicit Redraw paints nothing. Once it goes out of
        // scope, the next Redraw paints, as the check after the block requires.
        PaintSuppressor hold(&ctl);
        ctl.setBackColor(0x0000FF);
        ctl.Redraw();
        EXPECT_FALSE(framePainted(ctl));
    }
    ctl.Redraw();
    EXPECT_TRUE(framePainted(ctl));
}

// Every public setter of the stored and drawn groups notifies once under the property's name;
// only the drawn group repaints.
TEST(ControlLifecycle, SetterGroupsNotifyAndDrawnOnesRepaint)
{
    // Entries are addressed as PropertyId(i), so the table's order must match the enumeration's;
    // an entry out of place would test another property's setter.
    const auto &table = propertyTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const PropertyEntry &entry = table[i];
        // Entries of other groups are skipped; this test says nothing about whether they notify or
        // paint.
        if (entry.group != SetterGroup::Stored && entry.group != SetterGroup::Drawn)
            continue;
        // A fresh control per entry keeps an earlier entry's repaint or notification out of this
        // entry's checks.
        TavoraChartCtl ctl;
        prepare(ctl, true);
        QSignalSpy changed(&ctl, &TavoraChartCtl::PropertyChanged);
        // Setting a property to the value it already holds must still notify once and, for the
        // drawn group, repaint; an unchanged value is not skipped.
        ctl.mp_SetProperty(PropertyId(i), ctl.mp_vProperty(PropertyId(i)));
        ASSERT_EQ(changed.count(), 1) << entry.name.toStdString();
        EXPECT_EQ(changed[0][0].toString(), entry.name);
        // Stored entries must leave the sentinel in place; drawn entries must replace it.
        EXPECT_EQ(framePainted(ctl), entry.group == SetterGroup::Drawn) << entry.name.toStdString();
    }
}

// Each typed accessor pair works on its own entry (the one-line members are easy to mix up).
TEST(ControlLifecycle, TypedAccessorsAddressTheirOwnEntries)
{
    using C = TavoraChartCtl;
    struct Case {
        const char *name;
        std::function<void(C &)> set;
        std::function<QVariant(const C &)> get;
    };
    const QFont serif(QStringLiteral("Serif"), 13);
    // Each value set here must differ from the InitProperties default, or its entry would not move
    // and the comparison below would fail. The font cases capture serif by reference, and it lives
    // until the loop ends.
    const std::vector<Case> cases = {
        {"AllowFixedColumnSize", [](C &c) { c.setAllowFixedColumnSize(false); }, [](const C &c) { return QVariant(c.AllowFixedColumnSize()); }},
        {"AllowRowHeadingSize", [](C &c) { c.setAllowRowHeadingSize(false); }, [](const C &c) { return QVariant(c.AllowRowHeadingSize()); }},
        {"AllowAdd", [](C &c) { c.setAllowAdd(false); }, [](const C &c) { return QVariant(c.AllowAdd()); }},
        {"AllowEdit", [](C &c) { c.setAllowEdit(false); }, [](const C &c) { return QVariant(c.AllowEdit()); }},
        {"AllowRowSize", [](C &c) { c.setAllowRowSize(false); }, [](const C &c) { return QVariant(c.AllowRowSize()); }},
        {"AllowRowSwap", [](C &c) { c.setAllowRowSwap(false); }, [](const C &c) { return QVariant(c.AllowRowSwap()); }},
        {"AllowRowHeadingSwap", [](C &c) { c.setAllowRowHeadingSwap(false); }, [](const C &c) { return QVariant(c.AllowRowHeadingSwap()); }},
        {"AllowTimeLineScroll", [](C &c) { c.setAllowTimeLineScroll(false); }, [](const C &c) { return QVariant(c.AllowTimeLineScroll()); }},
        {"DetectConflicts", [](C &c) { c.setDetectConflicts(false); }, [](const C &c) { return QVariant(c.DetectConflicts()); }},
        {"ScrollBarsVisible", [](C &c) { c.setScrollBarsVisible(false); }, [](const C &c) { return QVariant(c.ScrollBarsVisible()); }},
        {"SnapToGridWhenSelecting", [](C &c) { c.setSnapToGridWhenSelecting(false); }, [](const C &c) { return QVariant(c.SnapToGridWhenSelecting()); }},
        {"MoveWholeDay", [](C &c) { c.setMoveWholeDay(false); }, [](const C &c) { return QVariant(c.MoveWholeDay()); }},
        {"DefaultItemStyle", [](C &c) { c.setDefaultItemStyle("s1"); }, [](const C &c) { return QVariant(c.DefaultItemStyle()); }},
        {"AutomaticRedraw", [](C &c) { c.setAutomaticRedraw(false); }, [](const C &c) { return QVariant(c.AutomaticRedraw()); }},
        {"ErrorReports", [](C &c) { c.setErrorReports(RE_HIDE); }, [](const C &c) { return QVariant(c.ErrorReports()); }},
        {"EnableObjects", [](C &c) { c.setEnableObjects(1); }, [](const C &c) { return QVariant::fromValue(c.EnableObjects()); }},
        {"CurrentLayer", [](C &c) { c.setCurrentLayer("L"); }, [](const C &c) { return QVariant(c.CurrentLayer()); }},
        {"RowHeight", [](C &c) { c.setRowHeight(41); }, [](const C &c) { return QVariant::fromValue(c.RowHeight()); }},
        {"MinRowHeight", [](C &c) { c.setMinRowHeight(42); }, [](const C &c) { return QVariant::fromValue(c.MinRowHeight()); }},
        {"RowHeadingWidth", [](C &c) { c.setRowHeadingWidth(43); }, [](const C &c) { return QVariant::fromValue(c.RowHeadingWidth()); }},
        {"MinRowHeadingWidth", [](C &c) { c.setMinRowHeadingWidth(44); }, [](const C &c) { return QVariant::fromValue(c.MinRowHeadingWidth()); }},
        {"AddMode", [](C &c) { c.setAddMode(1); }, [](const C &c) { return QVariant::fromValue(c.AddMode()); }},
        {"EditMode", [](C &c) { c.setEditMode(1); }, [](const C &c) { return QVariant::fromValue(c.EditMode()); }},
        {"OLEDragMode", [](C &c) { c.setOLEDragMode(1); }, [](const C &c) { return QVariant::fromValue(c.OLEDragMode()); }},
        {"OLEDropMode", [](C &c) { c.setOLEDropMode(1); }, [](const C &c) { return QVariant(c.OLEDropMode()); }},
        {"MilestoneSelectionOffset", [](C &c) { c.setMilestoneSelectionOffset(45); }, [](const C &c) { return QVariant::fromValue(c.MilestoneSelectionOffset()); }},
        {"WebEnabled", [](C &c) { c.setWebEnabled(true); }, [](const C &c) { return QVariant(c.WebEnabled()); }},
        {"HorizontalScrollBarMax", [](C &c) { c.setHorizontalScrollBarMax(46); }, [](const C &c) { return QVariant(c.HorizontalScrollBarMax()); }},
        {"HorizontalScrollBarSmallChange", [](C &c) { c.setHorizontalScrollBarSmallChange(47); }, [](const C &c) { return QVariant(c.HorizontalScrollBarSmallChange()); }},
        {"HorizontalScrollBarLargeChange", [](C &c) { c.setHorizontalScrollBarLargeChange(48); }, [](const C &c) { return QVariant(c.HorizontalScrollBarLargeChange()); }},
        {"ScrollBarBehaviour", [](C &c) { c.setScrollBarBehaviour(0); }, [](const C &c) { return QVariant::fromValue(c.ScrollBarBehaviour()); }},
        {"TimeBlockBehaviour", [](C &c) { c.setTimeBlockBehaviour(1); }, [](const C &c) { return QVariant::fromValue(c.TimeBlockBehaviour()); }},
        {"UpperStripeHeight", [](C &c) { c.setUpperStripeHeight(15); }, [](const C &c) { return QVariant::fromValue(c.UpperStripeHeight()); }},
        {"LowerStripeHeight", [](C &c) { c.setLowerStripeHeight(16); }, [](const C &c) { return QVariant::fromValue(c.LowerStripeHeight()); }},
        {"NotchesAreaHeight", [](C &c) { c.setNotchesAreaHeight(17); }, [](const C &c) { return QVariant::fromValue(c.NotchesAreaHeight()); }},
        {"TimeLineStyleIndex", [](C &c) { c.setTimeLineStyleIndex("t"); }, [](const C &c) { return QVariant(c.TimeLineStyleIndex()); }},
        {"NotchTextOffset", [](C &c) { c.setNotchTextOffset(18); }, [](const C &c) { return QVariant::fromValue(c.NotchTextOffset()); }},
        {"TimeLineAppearance", [](C &c) { c.setTimeLineAppearance(0); }, [](const C &c) { return QVariant::fromValue(c.TimeLineAppearance()); }},
        {"ShowTimeLineNotches", [](C &c) { c.setShowTimeLineNotches(false); }, [](const C &c) { return QVariant(c.ShowTimeLineNotches()); }},
        {"ShowUpperStripe", [](C &c) { c.setShowUpperStripe(false); }, [](const C &c) { return QVariant(c.ShowUpperStripe()); }},
        {"ShowLowerStripe", [](C &c) { c.setShowLowerStripe(false); }, [](const C &c) { return QVariant(c.ShowLowerStripe()); }},
        {"TimeFormat", [](C &c) { c.setTimeFormat("hh"); }, [](const C &c) { return QVariant(c.TimeFormat()); }},
        {"DayFormat", [](C &c) { c.setDayFormat("dd"); }, [](const C &c) { return QVariant(c.DayFormat()); }},
        {"TrimTimeFormat", [](C &c) { c.setTrimTimeFormat(false); }, [](const C &c) { return QVariant(c.TrimTimeFormat()); }},
        {"DividerAppearance", [](C &c) { c.setDividerAppearance(1); }, [](const C &c) { return QVariant::fromValue(c.DividerAppearance()); }},
        {"BorderStyle", [](C &c) { c.setBorderStyle(0); }, [](const C &c) { return QVariant::fromValue(c.BorderStyle()); }},
        {"ButtonStyle", [](C &c) { c.setButtonStyle(1); }, [](const C &c) { return QVariant::fromValue(c.ButtonStyle()); }},
        {"HorizontalGridLinesVisible", [](C &c) { c.setHorizontalGridLinesVisible(false); }, [](const C &c) { return QVariant(c.HorizontalGridLinesVisible()); }},
        {"VerticalGridLinesVisible", [](C &c) { c.setVerticalGridLinesVisible(true); }, [](const C &c) { return QVariant(c.VerticalGridLinesVisible()); }},
        {"SnapToGrid", [](C &c) { c.setSnapToGrid(true); }, [](const C &c) { return QVariant(c.SnapToGrid()); }},
        {"TimeLineMarkerLength", [](C &c) { c.setTimeLineMarkerLength(4); }, [](const C &c) { return QVariant::fromValue(c.TimeLineMarkerLength()); }},
        {"TimeLineMarkerType", [](C &c) { c.setTimeLineMarkerType(1); }, [](const C &c) { return QVariant::fromValue(c.TimeLineMarkerType()); }},
        {"TimeLineMarkerDate", [](C &c) { c.setTimeLineMarkerDate(100.5); }, [](const C &c) { return QVariant(c.TimeLineMarkerDate()); }},
        {"ToolTipFormatZoom0To9", [](C &c) { c.setToolTipFormatZoom0To9("a"); }, [](const C &c) { return QVariant(c.ToolTipFormatZoom0To9()); }},
        {"ToolTipFormatZoom10To15", [](C &c) { c.setToolTipFormatZoom10To15("b"); }, [](const C &c) { return QVariant(c.ToolTipFormatZoom10To15()); }},
        {"ToolTipsVisible", [](C &c) { c.setToolTipsVisible(false); }, [](const C &c) { return QVariant(c.ToolTipsVisible()); }},
        {"HorizontalScrollBarStart", [](C &c) { c.setHorizontalScrollBarStart(200.5); }, [](const C &c) { return QVariant(c.HorizontalScrollBarStart()); }},
        {"HorizontalScrollBarEnabled", [](C &c) { c.setHorizontalScrollBarEnabled(true); }, [](const C &c) { return QVariant(c.HorizontalScrollBarEnabled()); }},
        {"HorizontalScrollBarFactor", [](C &c) { c.setHorizontalScrollBarFactor(3); }, [](const C &c) { return QVariant::fromValue(c.HorizontalScrollBarFactor()); }},
        {"BackColor", [](C &c) { c.setBackColor(0x010203); }, [](const C &c) { return QVariant(c.BackColor()); }},
        {"GridLinesColor", [](C &c) { c.setGridLinesColor(0x010204); }, [](const C &c) { return QVariant(c.GridLinesColor()); }},
        {"NonContainerRowBackColor", [](C &c) { c.setNonContainerRowBackColor(0x010205); }, [](const C &c) { return QVariant(c.NonContainerRowBackColor()); }},
        {"TimeLineBackColor", [](C &c) { c.setTimeLineBackColor(0x010206); }, [](const C &c) { return QVariant(c.TimeLineBackColor()); }},
        {"TimeLineForeColor", [](C &c) { c.setTimeLineForeColor(0x010207); }, [](const C &c) { return QVariant(c.TimeLineForeColor()); }},
        {"TimeLineMarkerColor", [](C &c) { c.setTimeLineMarkerColor(0x010208); }, [](const C &c) { return QVariant(c.TimeLineMarkerColor()); }},
        {"TimeLineCoreStartColor", [](C &c) { c.setTimeLineCoreStartColor(0x010209); }, [](const C &c) { return QVariant(c.TimeLineCoreStartColor()); }},
        {"TimeLineCoreEndColor", [](C &c) { c.setTimeLineCoreEndColor(0x01020A); }, [](const C &c) { return QVariant(c.TimeLineCoreEndColor()); }},
        {"Font", [&](C &c) { c.setFont(serif); }, [](const C &c) { return QVariant::fromValue(c.Font()); }},
        {"UpperStripeFont", [&](C &c) { c.setUpperStripeFont(serif); }, [](const C &c) { return QVariant::fromValue(c.UpperStripeFont()); }},
        {"LowerStripeFont", [&](C &c) { c.setLowerStripeFont(serif); }, [](const C &c) { return QVariant::fromValue(c.LowerStripeFont()); }},
        {"NotchFont", [&](C &c) { c.setNotchFont(serif); }, [](const C &c) { return QVariant::fromValue(c.NotchFont()); }},
    };
    for (const Case &c : cases) {
        TavoraChartCtl ctl;
        ctl.InitProperties();
        clsPropertyBag before;
        // A snapshot of every stored entry after the defaults, taken before the spy starts
        // counting.
        ctl.WriteProperties(before);
        QSignalSpy changed(&ctl, &TavoraChartCtl::PropertyChanged);
        c.set(ctl);
        // Exactly one notification per setter call, under the property's own name rather than a
        // related one.
        ASSERT_EQ(changed.count(), 1) << c.name;
        EXPECT_EQ(changed[0][0].toString(), c.name);

        // Exactly the named entry moved, and the getter reads it.
        clsPropertyBag after;
        ctl.WriteProperties(after);
        // Every stored entry is compared, so a setter that also moves a neighbour, or moves an
        // entry other than its own, fails here.
        for (const QString &name : after.names()) {
            const bool moved = after.get(name, {}) != before.get(name, {});
            EXPECT_EQ(moved, name == QLatin1String(c.name)) << c.name << " moved " << name.toStdString();
        }
        const QVariant stored = after.get(c.name, {});
        // Compared as strings, so a getter returning a long still matches a stored value kept as
        // another numeric QVariant type when the two read the same as text.
        EXPECT_EQ(c.get(ctl).toString(), stored.toString()) << c.name;
    }
}

TEST(ControlLifecycle, SetFontGivesTheWindowThatFont)
{
    TavoraChartCtl ctl;
    QFont font(QStringLiteral("Serif"), 15);
    font.setUnderline(true);
    ctl.setFont(font);
    // The setter hands the font to the widget as well: QWidget::font keeps the 15-point size and
    // the underline.
    EXPECT_EQ(ctl.font().pointSizeF(), 15.0);
    EXPECT_TRUE(ctl.font().underline());
    // The control's own Font getter reports the same underline.
    EXPECT_TRUE(ctl.Font().underline());
}

// Clear turns views off, drops the selection and repaints; properties keep their values.
TEST(ControlLifecycle, ClearKeepsPropertiesTurnsViewsOffAndRepaints)
{
    TavoraChartCtl ctl;
    prepare(ctl, true);
    // Redraw is held back, so the painted frame checked at the end must come from Clear itself.
    ctl.setAutomaticRedraw(false);
    ctl.setRowHeight(61);
    // The raw member turns views on without going through the public setter; Clear must turn them
    // off again.
    ctl.mp_SetUseViewsRaw(true);
    ctl.mp_SetSelectedGanttItemIndexRaw(2);
    ctl.Clear();
    EXPECT_FALSE(ctl.UseViews());
    EXPECT_EQ(ctl.SelectedGanttItemIndex(), 0);
    // Properties survive Clear: the row height stays 61.
    EXPECT_EQ(ctl.RowHeight(), 61);
    EXPECT_TRUE(framePainted(ctl));
}

TEST(ControlLifecycle, StateOutsideTheBlockNotifiesWithoutRepainting)
{
    TavoraChartCtl ctl;
    prepare(ctl, true);
    QSignalSpy changed(&ctl, &TavoraChartCtl::PropertyChanged);
    // These three properties notify like any other but must not repaint; the sentinel survives
    // even though AutomaticRedraw is on.
    ctl.setMarkCoretimes(true);
    ctl.setUpperStripeInterval("m");
    ctl.setLowerStripeFactor(2);
    EXPECT_TRUE(ctl.MarkCoretimes());
    EXPECT_EQ(ctl.UpperStripeInterval(), "m");
    EXPECT_EQ(ctl.LowerStripeFactor(), 2);
    ASSERT_EQ(changed.count(), 3);
    // Notifications arrive in call order, so the second one names UpperStripeInterval.
    EXPECT_EQ(changed[1][0].toString(), "UpperStripeInterval");
    EXPECT_FALSE(framePainted(ctl));
}

TEST(ControlServices, TextSizeFollowsTheFont)
{
    TavoraChartCtl ctl;
    const QFont small(QStringLiteral("Serif"), 8);
    const QFont large(QStringLiteral("Serif"), 24);
    // Widths grow with the length of the text and with the font's point size, and heights grow
    // with the point size.
    EXPECT_GT(ctl.mp_lTextWidth("WWWW", small), ctl.mp_lTextWidth("W", small));
    EXPECT_GT(ctl.mp_lTextWidth("W", large), ctl.mp_lTextWidth("W", small));
    EXPECT_GT(ctl.mp_lTextHeight("W", large), ctl.mp_lTextHeight("W", small));
    // An empty string measures 0 wide.
    EXPECT_EQ(ctl.mp_lTextWidth(QString(), small), 0);
}
