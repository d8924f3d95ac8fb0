// The axis scale under a million values into a 772 x 522 plot: ValueToPixel per mapping
// and orientation, PixelToValue, the step pass with its tick walk on an 800-pixel axis,
// and a pan of a zoomed axis bound to a chart of a million values sorted along it (a pan
// tells the charts three times; each finds its visible range by halving).
//
// The per_call counter is the time of one conversion. The "Axis" variants call the axis
// (which builds its scale map per call); the "Map" variants hoist the map out of the
// loop, as a chart that paints many values can.

#include "chart/Axis.h"
#include "chart/Chart.h"
#include "chart/ChartValues.h"
#include "platform/core/Canvas.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace vx {
namespace {

constexpr int Count = 1000000;
const TRect Plot = Rect(0, 0, 772, 522);

std::vector<double> Values() {
  std::vector<double> V(Count);
  for (int I = 0; I < Count; ++I)
    V[static_cast<std::size_t>(I)] = (I * 7919LL % Count) / 10000.0; // 0..100, scattered
  return V;
}

enum TSetup { sLinear, sVertical, sInverted, sPositions, sCompressRight, sCompressLeft, sFishEye };

std::unique_ptr<TVXChartAxis> MakeAxis(TSetup Setup) {
  auto A = std::make_unique<TVXChartAxis>();
  A->SetLocation(Setup == sVertical ? caLeft : caBottom);
  A->SetMaximum(100);
  A->SetMinimum(-1);
  A->SetMinimum(0);
  A->SetZoomMinimum(10);
  A->SetZoomMaximum(90);
  TAxisOptions O = A->Options();
  if (Setup == sInverted) O = O + axInverted;
  if (Setup >= sCompressRight) O = O + axLogarithmic;
  A->SetOptions(O);
  if (Setup == sPositions) {
    A->SetStartPosition(10);
    A->SetEndPosition(90);
  }
  if (Setup == sCompressLeft) A->SetLogarithmicType(ltCompressLeft);
  if (Setup == sFishEye) A->SetLogarithmicType(ltFishEye);
  return A;
}

void PerCall(benchmark::State& State) {
  // Seconds per call, printed with its SI prefix (n for nanoseconds).
  State.counters["per_call"] = benchmark::Counter(
      Count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_AxisValueToPixel(benchmark::State& State) {
  const auto A = MakeAxis(static_cast<TSetup>(State.range(0)));
  const std::vector<double> V = Values();
  for (auto _ : State) {
    long Sum = 0;
    for (double X : V)
      Sum += A->ValueToPixel(Plot, X);
    benchmark::DoNotOptimize(Sum);
  }
  PerCall(State);
}

void BM_MapValueToPixel(benchmark::State& State) {
  const auto A = MakeAxis(static_cast<TSetup>(State.range(0)));
  const std::vector<double> V = Values();
  for (auto _ : State) {
    const TAxisScaleMap M = A->ScaleMap(Plot);
    long Sum = 0;
    for (double X : V)
      Sum += M.ValueToPixel(X);
    benchmark::DoNotOptimize(Sum);
  }
  PerCall(State);
}

void BM_AxisPixelToValue(benchmark::State& State) {
  const auto A = MakeAxis(static_cast<TSetup>(State.range(0)));
  std::vector<int> P(Count);
  for (int I = 0; I < Count; ++I)
    P[static_cast<std::size_t>(I)] = static_cast<int>(I * 7919LL % 800) - 14;
  for (auto _ : State) {
    double Sum = 0;
    for (int X : P)
      Sum += A->PixelToValue(X, Plot, false);
    benchmark::DoNotOptimize(Sum);
  }
  PerCall(State);
}

#define VX_SETUPS(B)                                                                               \
  BENCHMARK(B)                                                                                     \
      ->ArgName("setup")                                                                           \
      ->Arg(sLinear)                                                                               \
      ->Arg(sVertical)                                                                             \
      ->Arg(sInverted)                                                                             \
      ->Arg(sPositions)                                                                            \
      ->Arg(sCompressRight)                                                                        \
      ->Arg(sCompressLeft)                                                                         \
      ->Arg(sFishEye)                                                                              \
      ->Unit(benchmark::kMillisecond)

VX_SETUPS(BM_AxisValueToPixel);
VX_SETUPS(BM_MapValueToPixel);
VX_SETUPS(BM_AxisPixelToValue);

// The step pass (label measuring included) and the tick walk of an 800-pixel axis.
void BM_StepAndTicks(benchmark::State& State) {
  TVXChartAxis Axis;
  Axis.SetLocation(caBottom);
  const auto Chart = CreateUnique<TVXChart>();
  Chart->Values().AddValues({0});
  Chart->Values().AddValues({1234.5});
  Chart->SetHorizAxisObject(&Axis);
  Axis.UpdateRange();
  TCanvas Canvas;
  const TRect R = Rect(0, 0, 800, 20);
  for (auto _ : State) {
    Axis.UpdateStep(Canvas, R);
    benchmark::DoNotOptimize(Axis.TickValues());
  }
}
BENCHMARK(BM_StepAndTicks)->Unit(benchmark::kMicrosecond);

// A pan of a zoomed axis bound to a chart of a million sorted values.
void BM_PanSortedMillion(benchmark::State& State) {
  TVXChartAxis Axis;
  Axis.SetLocation(caBottom);
  const auto Chart = CreateUnique<TVXChart>();
  Chart->Values().SetSorted(true);
  Chart->Values().BeginUpdate();
  for (int I = 0; I < Count; ++I)
    Chart->Values().AddValues({static_cast<double>(I)});
  Chart->Values().EndUpdate();
  Chart->SetHorizAxisObject(&Axis);
  Axis.UpdateRange();
  Axis.ZoomToValueRect({400000, 0, 410000, 0});
  double Step = 1;
  for (auto _ : State) {
    Axis.Pan(Step);
    Step = -Step;
  }
  State.counters["visible"] = Chart->VisibleValueCount();
}
BENCHMARK(BM_PanSortedMillion)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vx
