#include "control/stripe_entries.h"
#include "timescale/date_time.h"
#include "timescale/heading_notches.h"
#include "timescale/heading_stripes.h"
#include "timescale/zoom_table.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const clsMath math;
const QLocale english(QLocale::English, QLocale::UnitedStates);
// Captions are measured as 7 pixels a character.
const TextWidthFunction sevenPerCharacter = [](const QString &text) { return long(text.size()) * 7; };

constexpr long TimeLineLeft = 100;
constexpr long TimeLineRight = 699;
constexpr long ControlWidth = 700;

DateTime D(int y, int m, int d, int h = 0, int n = 0)
{
    return math.dtNewDate(y, m, d, h, n, 0);
}

QString text(DateTime value)
{
    return toQDateTime(value).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

TimeScale scaleOfZoom(long zoom)
{
    const ZoomLevel &z = zoomLevel(zoom);
    return {z.zoomInterval, z.pixelFactor, z.notchInterval, z.notchFactor};
}

// The frame of one zoom level: the start rounded to the notch grid, and the end.
struct Frame {
    clsTimeAxis axis;
    DateTime end;
};

Frame frameAt(long zoom, DateTime start)
{
    const TimeLineRange range =
        computeTimeLineRange(math, scaleOfZoom(zoom), start, {}, TimeLineLeft, TimeLineRight);
    return {clsTimeAxis(math, scaleOfZoom(zoom), range.start, TimeLineLeft), range.end};
}

// The default caption format of a stripe type, as the property block holds it.
QString defaultFormat(long stripeType, long zoom)
{
    return propertyEntry(*stripeFormatEntry(stripeType, zoom)).defaultValue.toString();
}

std::vector<StripePeriod> band(const Frame &frame, long zoom, long position)
{
    const long type = builtInStripeType(zoom, position);
    return computeStripePeriods(frame.axis, type, defaultFormat(type, zoom), frame.end,
                                TimeLineRight, sevenPerCharacter, english);
}

const NotchMark *markAt(const std::vector<NotchMark> &marks, DateTime date)
{
    for (const NotchMark &m : marks) {
        if (m.date == date)
            return &m;
    }
    return nullptr;
}

} // namespace

// Zoom 5 from Thursday 14 March 2024, 10:00: one weekday stripe captioned from the time-line
// start, notches every five minutes with time captions on the hours.
TEST(HeadingTest, ZoomFiveStripesAndNotches)
{
    const Frame frame = frameAt(5, D(2024, 3, 14, 10));
    EXPECT_EQ(text(frame.end), "2024-03-14 19:59");

    const auto lower = band(frame, 5, SP_LOWER);
    ASSERT_EQ(lower.size(), 1u);
    EXPECT_EQ(text(lower[0].start), "2024-03-14 10:00");
    EXPECT_EQ(text(lower[0].next), "2024-03-15 00:00");
    EXPECT_EQ(lower[0].left, 100);
    EXPECT_EQ(lower[0].right, 940);
    EXPECT_EQ(lower[0].captionRight, TimeLineRight);
    EXPECT_EQ(lower[0].colorIndex, 4);
    EXPECT_EQ(lower[0].caption, "Thursday 14 W11");
    EXPECT_TRUE(lower[0].captionShown);

    const auto upper = band(frame, 5, SP_UPPER);
    ASSERT_EQ(upper.size(), 1u);
    EXPECT_EQ(upper[0].caption, "March 2024");
    EXPECT_EQ(upper[0].colorIndex, 2);
    EXPECT_EQ(upper[0].right, 100 + 25320);

    const auto marks = computeZoomNotches(frame.axis, 5, ControlWidth, {}, english);
    ASSERT_EQ(marks.size(), 161u);
    EXPECT_EQ(text(marks.front().date), "2024-03-14 08:20");
    EXPECT_EQ(marks.front().x, 0);
    EXPECT_EQ(marks.back().x, 800);
    struct Expect {
        DateTime date;
        long type;
        const char *caption;
    };
    const Expect expected[] = {
        {D(2024, 3, 14, 9), TLT_BIG, "09:00am"},  {D(2024, 3, 14, 14), TLT_BIG, "02:00pm"},
        {D(2024, 3, 14, 9, 30), TLT_BIG, nullptr}, {D(2024, 3, 14, 9, 15), TLT_MEDIUM, nullptr},
        {D(2024, 3, 14, 9, 5), TLT_SMALL, nullptr},
    };
    for (const Expect &e : expected) {
        const NotchMark *mark = markAt(marks, e.date);
        ASSERT_TRUE(mark) << text(e.date).toStdString();
        EXPECT_EQ(mark->notchType, e.type) << text(e.date).toStdString();
        EXPECT_EQ(mark->hasCaption, e.caption != nullptr) << text(e.date).toStdString();
        if (e.caption) {
            EXPECT_EQ(mark->caption, e.caption);
        }
    }
    const auto captions = std::count_if(marks.begin(), marks.end(), [](const NotchMark &m) { return m.hasCaption; });
    EXPECT_EQ(captions, 13);

    // Without trimming the caption keeps its space.
    const auto untrimmed = computeZoomNotches(frame.axis, 5, ControlWidth,
                                              {QStringLiteral("hh:nn am/pm"), false, QStringLiteral("d")}, english);
    EXPECT_EQ(markAt(untrimmed, D(2024, 3, 14, 14))->caption, "02:00 pm");
}

// Zoom 9: thirteen weekday stripes of 48 pixels; the last is cut by the time line's right edge
// and too narrow for its caption. Only hours 0, 6, 12 and 18 get notches.
TEST(HeadingTest, ZoomNineStripesAndNotches)
{
    const Frame frame = frameAt(9, D(2024, 3, 14));
    const auto lower = band(frame, 9, SP_LOWER);
    ASSERT_EQ(lower.size(), 13u);
    EXPECT_EQ(lower[0].caption, "Thu 14");
    EXPECT_EQ(lower[0].right - lower[0].left, 48);
    EXPECT_EQ(lower[3].caption, "Sun 17");
    EXPECT_EQ(lower[3].colorIndex, 0);
    EXPECT_EQ(lower[12].caption, "Tue 26");
    EXPECT_EQ(lower[12].left, 676);
    EXPECT_EQ(lower[12].captionRight, TimeLineRight);
    EXPECT_FALSE(lower[12].captionShown);

    const auto marks = computeZoomNotches(frame.axis, 9, ControlWidth, {}, english);
    ASSERT_EQ(marks.size(), 67u);
    EXPECT_EQ(text(marks.front().date), "2024-03-12 00:00");
    EXPECT_EQ(marks.front().x, 4);
    EXPECT_EQ(marks.front().caption, "12:00am");
    EXPECT_EQ(markAt(marks, D(2024, 3, 14, 6))->notchType, TLT_MEDIUM);
    EXPECT_FALSE(markAt(marks, D(2024, 3, 14, 7)));

    // Zoom 8 gives the other hours a small notch.
    const Frame eight = frameAt(8, D(2024, 3, 14));
    EXPECT_EQ(markAt(computeZoomNotches(eight.axis, 8, ControlWidth, {}, english), D(2024, 3, 14, 7))->notchType,
              TLT_SMALL);
}

// Zoom 15 from 7 January 2024: year and quarter stripes, notches only on the first Sunday of a
// quarter. Zoom 14 marks the first of each month.
TEST(HeadingTest, ZoomFifteenAndFourteen)
{
    const Frame frame = frameAt(15, D(2024, 1, 9, 10)); // a Tuesday rounds back to Sunday
    EXPECT_EQ(text(frame.axis.start()), "2024-01-07 00:00");
    EXPECT_EQ(text(frame.end), "2035-07-01 00:00");

    const auto years = band(frame, 15, SP_UPPER);
    ASSERT_EQ(years.size(), 12u);
    EXPECT_EQ(years[0].caption, "2024");
    EXPECT_EQ(years[0].right, 151);
    EXPECT_EQ(years[0].colorIndex, 4);
    EXPECT_EQ(years[6].caption, "2030");
    EXPECT_EQ(years[6].colorIndex, 0);

    const auto quarters = band(frame, 15, SP_LOWER);
    ASSERT_EQ(quarters.size(), 47u);
    EXPECT_EQ(quarters[0].caption, "1");
    EXPECT_EQ(quarters[1].caption, "2");
    EXPECT_EQ(quarters[1].colorIndex, 1);

    const auto marks = computeZoomNotches(frame.axis, 15, ControlWidth, {}, english);
    ASSERT_GE(marks.size(), 4u);
    const char *firstCaptions[] = {"3", "3", "2", "1"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(marks[i].caption, firstCaptions[i]) << i;
    EXPECT_EQ(text(marks[0].date), "2022-04-03 00:00");
    for (const NotchMark &m : marks) {
        EXPECT_EQ(m.notchType, TLT_BIG);
        EXPECT_TRUE(m.hasCaption);
    }

    const Frame fourteen = frameAt(14, D(2024, 1, 10));
    const auto days = computeZoomNotches(fourteen.axis, 14, ControlWidth, {}, english);
    ASSERT_FALSE(days.empty());
    for (const NotchMark &m : days) {
        EXPECT_EQ(math.GetDay(m.date), 1);
        EXPECT_EQ(m.notchType, TLT_BIG);
        EXPECT_EQ(m.caption, "1");
    }
}

// A view of one hour a pixel: week stripes above, custom day stripes below, and notch
// definitions that may both draw at one position.
TEST(HeadingTest, ViewStripesAndNotches)
{
    clsViews views;
    const auto view = views.Add("h", 1, "h", 1, ST_WEEK, ST_CUSTOM, "hours");
    view->Notches()->Add(0, TLT_BIG, true, "d mmm");
    view->Notches()->Add(6, TLT_MEDIUM, false, {}, true);
    view->Notches()->Add(0, TLT_SMALL, true, "never", true);

    const TimeLineRange range = computeTimeLineRange(math, view->mp_oTimeScale(), D(2024, 3, 14),
                                                     {}, TimeLineLeft, TimeLineRight);
    const clsTimeAxis axis(math, view->mp_oTimeScale(), range.start, TimeLineLeft);

    const long upperType = view->UpperStripeType();
    const auto weeks = computeStripePeriods(axis, upperType,
                                            defaultFormat(upperType, stripeFormatZoom(upperType, 9, true)),
                                            range.end, TimeLineRight, sevenPerCharacter, english);
    ASSERT_FALSE(weeks.empty());
    EXPECT_EQ(weeks[0].caption, "11");
    EXPECT_EQ(weeks[0].colorIndex, 1);
    EXPECT_EQ(text(weeks[0].next), "2024-03-17 00:00");
    EXPECT_EQ(weeks[0].right, 172);

    const auto custom = computeCustomStripes(axis, "d", 1, range.end, TimeLineLeft, TimeLineRight);
    ASSERT_EQ(custom.size(), 26u);
    EXPECT_EQ(text(custom[0].start), "2024-03-13 00:00");
    EXPECT_EQ(custom[0].left, 76);
    EXPECT_EQ(custom[0].leftTrim, 100);
    EXPECT_EQ(custom[1].left, 100);
    EXPECT_EQ(custom[1].right, 124);
    EXPECT_EQ(text(custom.back().end), "2024-04-08 00:00");
    EXPECT_EQ(custom.back().rightTrim, TimeLineRight);
    EXPECT_TRUE(computeCustomStripes(axis, "", 1, range.end, TimeLineLeft, TimeLineRight).empty());
    EXPECT_TRUE(computeCustomStripes(axis, "d", 0, range.end, TimeLineLeft, TimeLineRight).empty());
    EXPECT_TRUE(computeCustomStripes(axis, "n", 1, range.end, TimeLineLeft, TimeLineRight).empty());

    const auto marks = computeViewNotches(axis, *view->Notches(), ControlWidth, english);
    std::vector<const NotchMark *> midnight;
    for (const NotchMark &m : marks) {
        if (m.date == D(2024, 3, 14))
            midnight.push_back(&m);
    }
    ASSERT_EQ(midnight.size(), 2u);
    EXPECT_EQ(midnight[0]->notchType, TLT_BIG);
    EXPECT_EQ(midnight[0]->caption, "14 Mar");
    EXPECT_EQ(midnight[0]->x, 100);
    EXPECT_EQ(midnight[1]->notchType, TLT_MEDIUM);
    EXPECT_FALSE(midnight[1]->hasCaption);
    EXPECT_EQ(markAt(marks, D(2024, 3, 14, 6))->notchType, TLT_MEDIUM);
    EXPECT_FALSE(markAt(marks, D(2024, 3, 14, 1)));
    for (const NotchMark &m : marks)
        EXPECT_NE(m.notchType, TLT_SMALL);

    // A notch step of no time draws nothing rather than looping.
    const clsTimeAxis stuck(math, {"h", 1, "h", 0}, range.start, TimeLineLeft);
    EXPECT_TRUE(computeViewNotches(stuck, *view->Notches(), ControlWidth, english).empty());
}

// Band positions and the box of a notch caption (halves rounded to even).
TEST(HeadingTest, BandsAndCaptionBox)
{
    const HeadingBands bands = headingBands(2, 14, 14, 23);
    EXPECT_EQ(bands.upperTop, 5);
    EXPECT_EQ(bands.lowerTop, 19);
    EXPECT_EQ(bands.notchTop, 33);
    EXPECT_EQ(bands.bottom, 56);
    EXPECT_EQ(headingBands(2, 0, 0, 0).bottom, 2);

    const CaptionBox box = notchCaptionBox(200, 41, 13, 56, 13);
    EXPECT_EQ(box.left, 170);
    EXPECT_EQ(box.right, 230);
    EXPECT_EQ(box.top, 30);
    EXPECT_EQ(box.bottom, 43);
}

// A time line starting at day 0 begins its notches on the day before, whose values run backwards
// by day and forwards by time; the walk still reaches the right edge hour by hour.
TEST(HeadingTest, NotchesAcrossDayZero)
{
    const Frame frame = frameAt(6, 0);
    const auto marks = computeZoomNotches(frame.axis, 6, ControlWidth, {}, english);
    ASSERT_FALSE(marks.empty());
    EXPECT_GE(marks.back().x, ControlWidth + 100);
    const NotchMark *noon = markAt(marks, 0.5);
    ASSERT_NE(noon, nullptr);
    EXPECT_TRUE(noon->hasCaption);
    EXPECT_EQ(noon->x, TimeLineLeft + 144);
}
