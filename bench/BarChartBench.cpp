// The bar chart's Draw on the null canvas (the cost of the chart itself, not of pixels):
// 100,000 bars of one vertical chart, and a gsStacked100 group of four charts of 25,000
// bars each, on a 772 x 522 plot with fixed axes. Shadows off; labels off and on. Goals:
// at most 1 us per bar for the single chart, at most 2 us per bar in the group. Times are
// per Draw; the per-bar figure is the "per bar" counter.

#include "chart/Axis.h"
#include "chart/ChartPanel.h"
#include "chart/Shadow.h"
#include "charts/BarChart.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace vx;

struct TBarBench {
  std::unique_ptr<TVXChartPanel> Panel = CreateUnique<TVXChartPanel>();
  std::vector<std::unique_ptr<TVXBarChart>> Charts;
  TRect Plot{14, 40, 786, 562};

  TBarBench(int ChartCount, int Bars, bool Labels) {
    Panel->ChartShadow().SetVisible(false);
    for (int C = 0; C < ChartCount; ++C) {
      Charts.push_back(CreateUnique<TVXBarChart>());
      TVXBarChart& Chart = *Charts.back();
      Chart.SetParent(Panel.get());
      Chart.SetGroup(1);
      if (!Labels) Chart.SetOptions(Chart.Options() - coLabelEachPoint);
      Chart.Values().BeginUpdate();
      for (int I = 0; I < Bars; ++I)
        Chart.Values().Add(1 + (I * 7 + C * 13) % 97, "bar");
      Chart.Values().EndUpdate();
    }
    if (ChartCount > 1) Charts.front()->SetGroupStyle(gsStacked100);
    for (TVXChartAxis* A : {Panel->BottomAxis(), Panel->LeftAxis()}) {
      A->SetOptions(A->Options() - axAutomaticMinimum - axAutomaticMaximum);
      A->SetMaximum(Bars);
      A->SetMinimum(-0.5);
    }
    Panel->LeftAxis()->SetMaximum(100);
    Panel->LeftAxis()->SetMinimum(0);
  }
};

void Run(benchmark::State& State, int ChartCount, int Bars) {
  const bool Labels = State.range(0) != 0;
  TBarBench Bench(ChartCount, Bars, Labels);
  TCanvas Null;
  for (auto _ : State)
    for (auto& C : Bench.Charts)
      C->Draw(Null, Bench.Plot);
  State.counters["per bar"] =
      benchmark::Counter(double(ChartCount) * Bars, benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
  State.SetLabel(Labels ? "labels on" : "labels off");
}

void BM_BarChart100k(benchmark::State& State) {
  Run(State, 1, 100000);
}
BENCHMARK(BM_BarChart100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BarGroupStacked100(benchmark::State& State) {
  Run(State, 4, 25000);
}
BENCHMARK(BM_BarGroupStacked100)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
