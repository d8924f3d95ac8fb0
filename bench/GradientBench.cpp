// Cost of the band walk of FillGradientBands itself (the null canvas draws nothing): one
// band per pixel column of a panel, and a huge rectangle of which only a small clip shows,
// which must cost what shows, not the whole walk.

#include "graphics/GradientFill.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace vx;

void BM_GradientBands(benchmark::State& State) {
  const bool Huge = State.range(0) != 0;
  TCanvas Canvas;
  Canvas.SetClipRect(Huge ? Rect(100, 0, 1100, 600) : Rect(0, 0, 800, 600));
  const std::array<TColor, 5> Colors{clNavy, clYellow, clRed, clBtnFace, clTeal};
  const TRect R = Huge ? Rect(-2000000000, 0, 2000000000, 600) : Rect(0, 0, 800, 600);
  for (auto _ : State)
    FillGradientBands(Canvas, R, Colors, false, 1);
  State.SetLabel(Huge ? "4e9 pixels, 1000 visible" : "800 pixels");
}
BENCHMARK(BM_GradientBands)->Arg(0)->Arg(1);

} // namespace
