// The axis layout through the null canvas: four axes with titles, labels, minor ticks and
// grid measured and painted around an 800 x 600 plot as the panel lays them out; and the
// label pass of a bottom axis showing captions of 1,000 and 1,000,000 values (sorted
// two-dimensional values are searched by halving, one-dimensional ones found by index).

#include "chart/Axis.h"
#include "chart/Chart.h"
#include "chart/ChartValues.h"
#include "platform/core/Canvas.h"
#include "tests/support/AxisLayout.h"
#include "tests/support/XYChart.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace vx {
namespace {

std::unique_ptr<TVXChartAxis> FixedAxis(TVXChartAxisLocation Location, double Lo, double Hi) {
  auto A = std::make_unique<TVXChartAxis>();
  A->SetLocation(Location);
  A->SetOptions(A->Options() - axAutomaticMinimum - axAutomaticMaximum);
  A->SetMaximum(Hi);
  A->SetMinimum(Lo);
  A->Unzoom();
  A->Title().SetText("Title of the axis");
  A->Grid().SetDrawOptions({goDrawMajorGrid, goDrawMinorGrid, goDrawTickMarks});
  // Side titles turned, as a panel turns them.
  if (Location == caLeft) A->Title().SetAngle(90);
  if (Location == caRight) A->Title().SetAngle(270);
  return A;
}

void BM_FourAxesLayout(benchmark::State& State) {
  const auto Left = FixedAxis(caLeft, -50, 50);
  const auto Top = FixedAxis(caTop, 0, 1);
  const auto Right = FixedAxis(caRight, 0, 2000);
  const auto Bottom = FixedAxis(caBottom, 0, 60);
  const auto Chart1 = CreateUnique<TVXChart>();
  const auto Chart2 = CreateUnique<TVXChart>();
  Chart1->Values().AddValues({1});
  Chart2->Values().AddValues({1});
  Chart1->SetHorizAxisObject(Bottom.get());
  Chart1->SetVertAxisObject(Left.get());
  Chart2->SetHorizAxisObject(Top.get());
  Chart2->SetVertAxisObject(Right.get());
  TCanvas Canvas;
  const TRect ChartRect = Rect(0, 0, 923, 669);
  TRect Plot;
  for (auto _ : State)
    Plot = test::LayOutAxes(Canvas, ChartRect, {Left.get(), Top.get(), Right.get(), Bottom.get()});
  State.counters["plot_w"] = Plot.Right - Plot.Left;
  State.counters["plot_h"] = Plot.Bottom - Plot.Top;
}
BENCHMARK(BM_FourAxesLayout)->Unit(benchmark::kMicrosecond);

// Args: the value count, and 2 for sorted two-dimensional values or 1 for one-dimensional
// ones (their index is the number along the axis).
void BM_CaptionLabels(benchmark::State& State) {
  const int Count = static_cast<int>(State.range(0));
  const bool XY = State.range(1) == 2;
  std::unique_ptr<TVXChart> Chart;
  if (XY)
    Chart = CreateUnique<test::TXYChart>();
  else
    Chart = CreateUnique<TVXChart>();
  TVXChartValues& V = Chart->Values();
  V.SetSorted(true);
  V.BeginUpdate();
  const double Span = 1000;
  for (int I = 0; I < Count; ++I) {
    const double X = XY ? Span * I / Count : I;
    V.AddValues({X, 0.0}, -1, "v" + std::to_string(I));
  }
  V.EndUpdate();
  const auto Axis = FixedAxis(caBottom, 0, XY ? Span : Count - 1);
  Axis->SetLabelStyle(alsCaption);
  Chart->SetHorizAxisObject(Axis.get());
  TCanvas Canvas;
  const TRect R = Rect(0, 0, 800, 60);
  for (auto _ : State) {
    Axis->Measure(Canvas, R);
    Axis->Paint(Canvas, R);
  }
  State.counters["labels_w"] = Axis->MaxLabelWidth();
}
BENCHMARK(BM_CaptionLabels)
    ->Args({1000, 2})
    ->Args({1000000, 2})
    ->Args({1000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vx
