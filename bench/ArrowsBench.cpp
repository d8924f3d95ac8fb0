// Cost of the arrow routines on the null canvas (which draws nothing): a chain of arrows
// along many points must take time in proportion to its points.

#include "graphics/Arrows.h"
#include "platform/core/Canvas.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawArrowLine(benchmark::State& State) {
  vx::TCanvas Canvas;
  const vx::TArrowOptions Options{vx::aoArrowAtStart, vx::aoArrowAtEnd, vx::aoFillHead};
  for (auto _ : State)
    vx::DrawArrowLine(Canvas, 10, 20, 310, 170, 8, "Caption", Options,
                      static_cast<int>(State.range(0)));
}
BENCHMARK(BM_DrawArrowLine)->Arg(1)->Arg(9);

void BM_DrawArrowPolyline(benchmark::State& State) {
  vx::TPoints Points;
  for (int I = 0; I < State.range(0); ++I)
    Points.push_back({I, (I * 7) % 13});
  vx::TCanvas Canvas;
  for (auto _ : State)
    vx::DrawArrowPolyline(Canvas, Points, 10, "Caption", {vx::aoArrowAtEnd}, 1, -1);
  State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_DrawArrowPolyline)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN);

} // namespace
