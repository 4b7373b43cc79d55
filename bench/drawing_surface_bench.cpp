// Cost of the drawing primitives a frame uses most, on the control's window image.
#include "control/tavora_chart_ctl.h"

#include <benchmark/benchmark.h>

namespace {

struct Surface {
    Surface()
    {
        ctl.resize(1600, 1000);
        ctl.mp_oGraphics().ClearClipRegion();
    }
    TavoraChartCtl ctl;
};

// One Gantt bar: a raised, filled 3D edge with its caption.
void BM_RaisedBarWithCaption(benchmark::State &state)
{
    Surface s;
    clsGraphics &g = s.ctl.mp_oGraphics();
    const QFont font(QStringLiteral("DejaVu Sans"), 8);
    long x = 0;
    for (auto _ : state) {
        x = (x + 37) % 1400;
        g.DrawEdge(x, 100, x + 180, 120, 0xC0C0C0, ET_RAISED, true);
        g.TextOutEx(x, 100, x + 180, 120, QStringLiteral("Service"), HAL_CENTER, VAL_CENTER, 0,
                    font, false);
    }
    state.SetItemsProcessed(state.iterations());
}

// A hatched box of the given width clipped to the window: the cost follows what shows.
void BM_DiagonalHatch(benchmark::State &state)
{
    Surface s;
    clsGraphics &g = s.ctl.mp_oGraphics();
    const long width = state.range(0);
    g.ClipRegion(200, 100, 1400, 140, false);
    for (auto _ : state)
        g.DrawHatch(-width / 2, 100, width / 2, 140, 0xFF0000, FP_DIAGONALCROSS, 5);
    state.SetItemsProcessed(state.iterations());
}

void BM_Figure(benchmark::State &state)
{
    Surface s;
    clsGraphics &g = s.ctl.mp_oGraphics();
    for (auto _ : state)
        g.DrawFigure(300, 100, 20, 20, FT_CIRCLEARROWDOWN, 0, 0x00FF00, LDS_SOLID);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_RaisedBarWithCaption);
BENCHMARK(BM_DiagonalHatch)->Arg(1000)->Arg(100000)->Arg(10000000);
BENCHMARK(BM_Figure);
