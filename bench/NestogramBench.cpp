// The nestogram on the null canvas: 1,000 values, each with a five-slice pie sub-chart in a
// frame of about 16 x 12 pixels (below the label threshold), painted into 800 x 600; and
// adding those values with AddChart (with their slices) and destroying the nestogram.

#include "chart/Axis.h"
#include "charts/Nestogram.h"
#include "charts/PieChart.h"
#include "platform/core/Canvas.h"
#include "platform/core/UpdateGuard.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace vx {
namespace {

constexpr int Values = 1000;

// Values on a 40 x 25 grid over 0..1000 x 0..1000, each 20 x 20 units.
void Fill(TVXNestogram& Chart) {
  TUpdateGuard Guard(Chart.Values());
  for (int I = 0; I < Values; ++I) {
    const double X = (I % 40) * 25, Y = (I / 40) * 40;
    TVXNestogramValue* V = Chart.Values().AddChart<TVXPieChart>({X, Y, 20, 20}, ssRectangle, "");
    auto* Pie = V->SubChartAs<TVXPieChart>();
    TUpdateGuard PieGuard(Pie->Values());
    for (int S = 1; S <= 5; ++S)
      Pie->Values().Add(S, "", -1);
  }
}

void BM_NestogramPaint(benchmark::State& State) {
  auto Chart = CreateUnique<TVXNestogram>();
  TVXChartAxis H, V;
  H.SetLocation(caBottom);
  V.SetLocation(caLeft);
  for (TVXChartAxis* A : {&H, &V}) {
    A->SetOptions(A->Options() - axAutomaticMinimum - axAutomaticMaximum);
    A->SetMaximum(1000);
  }
  Chart->SetHorizAxisObject(&H);
  Chart->SetVertAxisObject(&V);
  Fill(*Chart);
  TCanvas Canvas;
  for (auto _ : State)
    Chart->Draw(Canvas, {0, 0, 800, 600});
  Chart.reset(); // before the axes it is bound to
}
BENCHMARK(BM_NestogramPaint)->Unit(benchmark::kMillisecond);

void BM_NestogramAddAndDestroy(benchmark::State& State) {
  for (auto _ : State) {
    auto Chart = CreateUnique<TVXNestogram>();
    Fill(*Chart);
    Chart.reset();
  }
}
BENCHMARK(BM_NestogramAddAndDestroy)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vx
