// Drawing a pie and guides on the null canvas: one walk over the values, so a pie of a
// million slices and thousands of guides cost time in proportion to their count.

#include "chart/Axis.h"
#include "charts/GuideChart.h"
#include "charts/PieChart.h"
#include "platform/core/Canvas.h"
#include "platform/core/UpdateGuard.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace vx {
namespace {

// A pie of N values of sizes 1, 2 and 3 drawn with its labels into 800 x 600.
void BM_PieDraw(benchmark::State& State) {
  const int Count = static_cast<int>(State.range(0));
  auto Chart = CreateUnique<TVXPieChart>();
  {
    TUpdateGuard Guard(Chart->Values());
    for (int I = 0; I < Count; ++I)
      Chart->Values().Add(1 + I % 3, "", -1);
  }
  TCanvas Canvas;
  for (auto _ : State)
    Chart->Draw(Canvas, {0, 0, 800, 600});
  State.SetComplexityN(Count);
}
BENCHMARK(BM_PieDraw)
    ->Arg(10000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// N two-way guides on free axes fixed to 0..100, drawn into 800 x 600.
void BM_GuidesDraw(benchmark::State& State) {
  const int Count = static_cast<int>(State.range(0));
  auto Chart = CreateUnique<TVXGuideChart>();
  TVXChartAxis H, V;
  H.SetLocation(caBottom);
  V.SetLocation(caLeft);
  for (TVXChartAxis* A : {&H, &V}) {
    A->SetOptions(A->Options() - axAutomaticMinimum - axAutomaticMaximum);
    A->SetMaximum(100);
  }
  Chart->SetHorizAxisObject(&H);
  Chart->SetVertAxisObject(&V);
  {
    TUpdateGuard Guard(Chart->Values());
    for (int I = 0; I < Count; ++I)
      Chart->Values().Add(I % 101, (I * 7) % 101, "", -1, {lnHorizontal, lnVertical});
  }
  TCanvas Canvas;
  for (auto _ : State)
    Chart->Draw(Canvas, {0, 0, 800, 600});
  State.SetComplexityN(Count);
  Chart.reset(); // before the axes it is bound to
}
BENCHMARK(BM_GuidesDraw)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

} // namespace
} // namespace vx
