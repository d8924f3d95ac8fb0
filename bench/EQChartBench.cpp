// The equalizer chart's Draw on the null canvas (the cost of the chart itself, not of
// pixels), one meter at Max on a 200 x 100 chart area: 2,000,000,000 segments on the
// plain value axis, on a logarithmic one, and on one zoomed into a millionth of its range;
// and 20 default segments for comparison. Goal: at most 20 us per meter whatever the
// segments and the axis.

#include "chart/Axis.h"
#include "chart/ChartPanel.h"
#include "chart/Shadow.h"
#include "charts/EQChart.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace vx;

enum TAxisCase { acPlain, acLogarithmic, acZoomed };

void BM_EQMeter(benchmark::State& State) {
  const int Segments = static_cast<int>(State.range(0));
  const auto Case = static_cast<TAxisCase>(State.range(1));
  auto Panel = CreateUnique<TVXChartPanel>();
  Panel->ChartShadow().SetVisible(false);
  auto Chart = CreateUnique<TVXEQChart>();
  Chart->SetParent(Panel.get());
  Chart->SetOptions(Chart->Options() - coLabelEachPoint);
  Chart->SetSubdivisions(Segments);
  Chart->Values().Add(Chart->Max(), "");
  const TRect Area{0, 0, 200, 100};
  TVXChartAxis& Value = *Panel->LeftAxis();
  for (TVXChartAxis* A : {Panel->BottomAxis(), &Value})
    A->UpdateRange();
  if (Case == acLogarithmic) {
    Value.SetOptions(Value.Options() + axLogarithmic);
    Value.UpdateRange();
  }
  if (Case == acZoomed) {
    Value.SetZoomMaximum(50 + 1e-4);
    Value.SetZoomMinimum(50);
  }
  TCanvas Null;
  for (auto _ : State)
    Chart->Draw(Null, Area);
  State.SetLabel(Case == acPlain         ? "plain axis"
                 : Case == acLogarithmic ? "logarithmic"
                                         : "zoomed 1e-6");
}
BENCHMARK(BM_EQMeter)
    ->Args({2'000'000'000, acPlain})
    ->Args({2'000'000'000, acLogarithmic})
    ->Args({2'000'000'000, acZoomed})
    ->Args({20, acPlain})
    ->Args({20, acZoomed})
    ->Unit(benchmark::kMicrosecond);

} // namespace
