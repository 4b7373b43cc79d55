#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

// Every idle pointer movement asks what lies under the pointer, so the answer must cost what one
// row holds, not what the chart holds. Measured per call in microseconds on charts of up to
// 100 000 items on 1 000 rows: the hit tests alone, over an item and over the free client area,
// and a whole idle movement through the control's event handler (hover reaction, events and
// tool tip included).

namespace {

constexpr DateTime Day = 45000;
constexpr DateTime Minute = 1.0 / 1440;

// `items` ten-minute items spread round-robin over `rows` rows, one every quarter of an hour on
// each row, on a 1200 x 800 control at one minute per pixel from the start of the day. The
// items of the rows on screen are placed as the frame painter places them.
std::unique_ptr<TavoraChartCtl> newChart(long items, long rows)
{
    auto ctl = std::make_unique<TavoraChartCtl>();
    ctl->resize(1200, 800);
    ctl->InitProperties();
    ctl->setErrorReports(RE_HIDE);
    ctl->setAutomaticRedraw(false);
    for (long r = 1; r <= rows; ++r)
        ctl->Rows()->Add(QStringLiteral("R%1").arg(r));
    clsGanttItems &all = *ctl->GanttItems();
    all.BatchModeOn();
    for (long i = 0; i < items; ++i) {
        const DateTime start = Day + double(i / rows) * 15 * Minute;
        all.Add({}, QStringLiteral("R%1").arg(i % rows + 1), start, start + 10 * Minute);
    }
    all.BatchModeOff();
    ctl->PositionTimeLine(Day);

    const clsRows &rowList = *ctl->Rows();
    for (long r = ctl->FirstVisibleRow(); r <= ctl->LastVisibleRow(); ++r) {
        const auto row = rowList.mp_oAt(r);
        for (const long p : all.mp_ItemsOnRow(row->Key())) {
            const auto item = all.mp_oAt(p);
            ObjectGeometry &g = item->mp_oGeometry();
            g.left = ctl->mp_lGetXCoordinateFromDate(item->StartDate());
            g.right = ctl->mp_lGetXCoordinateFromDate(item->EndDate());
            g.leftTrim = std::max(g.left, ctl->mt_AfterFixedColumnPosition());
            g.rightTrim = std::min(g.right, ctl->mt_RightMargin());
            g.top = row->Top();
            g.bottom = row->Bottom() - 1;
            g.visible = item->StartDate() <= ctl->TimeLineEnd();
        }
    }
    return ctl;
}

// A point in the middle of a row on screen, `minutes` after the start of the day.
QPointF pointOnRow(const TavoraChartCtl &ctl, long row, double minutes)
{
    const auto r = ctl.Rows()->mp_oAt(row);
    return {double(ctl.mt_TimeLineLeft()) + minutes, double(r->Top() + r->Bottom()) / 2};
}

// Over an item (`offset` 5) or in the gap after it (`offset` 12), one quarter of an hour
// further at every call, as a moving pointer would be, over the first 40 items of the row.
void runHitTest(benchmark::State &state, double offset, HitTest expected)
{
    auto ctl = newChart(state.range(0), state.range(1));
    clsHitTester &tester = ctl->mp_oHitTester();
    const long row = std::min(ctl->LastVisibleRow(), 5L);
    const long positions = std::clamp(state.range(0) / state.range(1), 1L, 40L);
    long step = 0;
    for (auto _ : state) {
        const QPointF at = pointOnRow(*ctl, row, double(step++ % positions) * 15 + offset);
        const PointerHit hit = tester.mp_oClassify(at.x(), at.y());
        if (hit.test != expected)
            state.SkipWithError("the pointer is not where the benchmark put it");
        benchmark::DoNotOptimize(hit);
    }
    state.counters["itemsOnRow"] = double(state.range(0) / state.range(1));
}

void BM_HitTestOverItem(benchmark::State &state)
{
    runHitTest(state, 5, HitTest::Item);
}
BENCHMARK(BM_HitTestOverItem)
    ->Args({1000, 1000})
    ->Args({10000, 1000})
    ->Args({100000, 1000})
    ->Args({100000, 50})
    ->Unit(benchmark::kMicrosecond);

void BM_HitTestClientArea(benchmark::State &state)
{
    runHitTest(state, 12, HitTest::ClientArea);
}
BENCHMARK(BM_HitTestClientArea)
    ->Args({100000, 1000})
    ->Args({100000, 50})
    ->Unit(benchmark::kMicrosecond);

// A whole idle movement as Qt delivers it, alternating between an item and the gap beside it.
void BM_IdlePointerMove(benchmark::State &state)
{
    auto ctl = newChart(state.range(0), state.range(1));
    const long row = std::min(ctl->LastVisibleRow(), 5L);
    long step = 0;
    for (auto _ : state) {
        const QPointF at = pointOnRow(*ctl, row, double(step % 40) * 15 + (step % 2 ? 12 : 5));
        ++step;
        QMouseEvent move(QEvent::MouseMove, at, ctl->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ctl.get(), &move);
    }
}
BENCHMARK(BM_IdlePointerMove)->Args({100000, 1000})->Unit(benchmark::kMicrosecond);

} // namespace
