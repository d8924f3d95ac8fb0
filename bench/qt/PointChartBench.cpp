// Point and shape charts through the Qt backend: 10 x 10 rectangle markers in the chart's
// default 2-pixel outline, no labels, no antialiasing, on a 1200 x 800 image. Point charts
// of 10^4, 10^5 and 10^6 values (X uniform in 0..1000, sorted; Y uniform in 0..100) with and
// without the panel's shadow, a shape chart of 10^5 shapes of about 10 x 10 pixels, and the
// million values zoomed to 1 % of their X range. The counter us_per_marker is the time of
// one repaint divided by the number of values. The application comes from BenchMain.cpp.

#include "chart/Axis.h"
#include "chart/ChartPanel.h"
#include "chart/Shadow.h"
#include "charts/PointChart.h"
#include "charts/ShapeChart.h"
#include "platform/core/UpdateGuard.h"
#include "platform/qt/QtCanvas.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace vx;

constexpr int ImageW = 1200;
constexpr int ImageH = 800;

struct TScene {
  std::unique_ptr<TVXChartPanel> Panel = CreateUnique<TVXChartPanel>();
  std::unique_ptr<TVXCustomPointChart> Chart;
  QImage Image{ImageW, ImageH, QImage::Format_ARGB32_Premultiplied};
  std::unique_ptr<qt::TQtCanvas> Canvas;
  TRect Plot = Rect(0, 0, ImageW, ImageH);
  int Count;

  TScene(int N, bool Shapes) : Count(N) {
    if (Shapes)
      Chart = CreateUnique<TVXShapeChart>();
    else
      Chart = CreateUnique<TVXPointChart>();
    Chart->SetParent(Panel.get());
    Chart->SetOptions({});
    std::mt19937 Gen(7);
    std::uniform_real_distribution<double> X(0, 1000), Y(0, 100);
    // Added in X order: a sorted collection takes appends in order at once.
    std::vector<double> Xs(static_cast<std::size_t>(N));
    for (double& V : Xs)
      V = X(Gen);
    std::sort(Xs.begin(), Xs.end());
    {
      TUpdateGuard Guard(Chart->Values());
      if (auto* S = dynamic_cast<TVXShapeChart*>(Chart.get())) {
        // About 10 x 10 pixels: 1000 / 1200 and 100 / 800 units per pixel.
        for (const double V : Xs)
          S->Values().AddShape({V, Y(Gen), 8.3, 1.25}, ssRectangle, "", -1, -1);
      } else {
        for (const double V : Xs)
          Chart->Values().AddXY("", -1, V, Y(Gen));
      }
    }
    Panel->BottomAxis()->UpdateRange();
    Panel->LeftAxis()->UpdateRange();
    Image.fill(Qt::white);
    Canvas = std::make_unique<qt::TQtCanvas>(&Image);
    Canvas->SetClipRect(Plot);
  }
  void Paint() { Chart->Paint(*Canvas, Plot); }
};

TScene& SceneOf(int N, bool Shapes) {
  static std::map<std::pair<int, bool>, std::unique_ptr<TScene>> Scenes;
  auto& S = Scenes[{N, Shapes}];
  if (!S) S = std::make_unique<TScene>(N, Shapes);
  return *S;
}

void Report(benchmark::State& State, int Markers) {
  State.counters["us_per_marker"] =
      benchmark::Counter(double(Markers) / 1e6, benchmark::Counter::kIsIterationInvariantRate |
                                                    benchmark::Counter::kInvert);
}

// Arguments: the count and whether the panel's shadow shows.
void BM_PointChart(benchmark::State& State) {
  TScene& S = SceneOf(int(State.range(0)), false);
  S.Panel->ChartShadow().SetVisible(State.range(1) != 0);
  S.Panel->BottomAxis()->Unzoom();
  for (auto _ : State)
    S.Paint();
  Report(State, S.Count);
}
BENCHMARK(BM_PointChart)
    ->ArgsProduct({{10000, 100000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ShapeChart(benchmark::State& State) {
  TScene& S = SceneOf(int(State.range(0)), true);
  S.Panel->ChartShadow().SetVisible(State.range(1) != 0);
  for (auto _ : State)
    S.Paint();
  Report(State, S.Count);
}
BENCHMARK(BM_ShapeChart)
    ->ArgsProduct({{100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The million values zoomed to 1 % of the X range (500..510): about 10^4 markers drawn.
void BM_PointChartZoomed1Percent(benchmark::State& State) {
  TScene& S = SceneOf(1000000, false);
  S.Panel->ChartShadow().SetVisible(State.range(0) != 0);
  S.Panel->BottomAxis()->SetZoomMinimum(500);
  S.Panel->BottomAxis()->SetZoomMaximum(510);
  for (auto _ : State)
    S.Paint();
  State.counters["visible"] = double(S.Chart->VisibleValueCount());
  Report(State, S.Count);
  S.Panel->BottomAxis()->Unzoom();
}
BENCHMARK(BM_PointChartZoomed1Percent)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
