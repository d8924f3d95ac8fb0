// Building a line chart's values: AddY reads the largest X before every append, so each
// append must leave that statistic valid (100,000 appends cost about ten times 10,000),
// also in a rolling window whose departing values hold the smallest X. And the memory of
// a drawn line chart per value, its per-block summary of Y included.

#include "chart/Axis.h"
#include "charts/LineChart.h"
#include "platform/core/Canvas.h"
#include "platform/core/UpdateGuard.h"

#include <benchmark/benchmark.h>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vx {
namespace {

double Y(int I) {
  return (I * 7919 % 1000) * 0.5;
}

// Count AddY calls on an empty line chart (the chart is built and torn down untimed).
void BM_AddY(benchmark::State& State, int Limit) {
  const int Count = static_cast<int>(State.range(0));
  for (auto _ : State) {
    State.PauseTiming();
    auto Chart = CreateUnique<TVXLineChart>();
    Chart->Values().SetLimit(Limit);
    State.ResumeTiming();
    for (int I = 0; I < Count; ++I)
      Chart->Values().AddY("", -1, Y(I));
    benchmark::DoNotOptimize(Chart->Values().HighValue(0));
    State.PauseTiming();
    Chart.reset();
    State.ResumeTiming();
  }
  State.SetComplexityN(Count);
  State.counters["ns_per_append"] =
      benchmark::Counter(double(State.iterations()) * Count * 1e-9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_AddY, unlimited, 0)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_AddY, limit_10000, 10000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

#if defined(__GLIBC__)
std::size_t BytesInUse() {
  const struct mallinfo2 M = mallinfo2();
  return M.uordblks + M.hblkhd;
}

// A million values of a line chart drawn once (which builds its summary), per value.
void BM_LineChartBytesPerValue(benchmark::State& State) {
  const int Count = static_cast<int>(State.range(0));
  double Bytes = 0;
  for (auto _ : State) {
    TVXChartAxis H, V;
    H.SetLocation(caBottom);
    V.SetLocation(caLeft);
    TCanvas Canvas;
    const std::size_t Before = BytesInUse();
    auto Chart = CreateUnique<TVXLineChart>();
    Chart->SetOptions({});
    Chart->SetHorizAxisObject(&H);
    Chart->SetVertAxisObject(&V);
    {
      TUpdateGuard Guard(Chart->Values());
      for (int I = 0; I < Count; ++I)
        Chart->Values().AddXY("", -1, I, Y(I));
    }
    H.UpdateRange();
    V.UpdateRange();
    Chart->Draw(Canvas, Rect(0, 0, 1200, 800));
    Bytes = double(BytesInUse() - Before) / Count;
    State.PauseTiming();
    Chart.reset();
    State.ResumeTiming();
  }
  State.counters["bytes_per_value"] = Bytes;
}
BENCHMARK(BM_LineChartBytesPerValue)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

} // namespace
} // namespace vx
