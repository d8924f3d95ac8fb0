// The nestogram through the Qt backend: a chart panel of 800 x 600 with 1,000 values, each
// with a five-slice pie sub-chart in a frame below the label threshold, painted with every
// decoration of the panel. The application comes from BenchMain.cpp.

#include "chart/Axis.h"
#include "chart/ChartPanel.h"
#include "charts/Nestogram.h"
#include "charts/PieChart.h"
#include "platform/core/UpdateGuard.h"
#include "platform/qt/QtCanvas.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace vx;

void BM_NestogramPanelPaintQt(benchmark::State& State) {
  auto Panel = CreateUnique<TVXChartPanel>();
  Panel->SetBounds(0, 0, 800, 600);
  TVXNestogram* Chart = Create<TVXNestogram>(Panel.get());
  {
    TUpdateGuard Guard(Chart->Values());
    for (int I = 0; I < 1000; ++I) {
      const double X = (I % 40) * 25, Y = (I / 40) * 40;
      TVXNestogramValue* V = Chart->Values().AddChart<TVXPieChart>({X, Y, 20, 20}, ssRectangle, "");
      auto* Pie = V->SubChartAs<TVXPieChart>();
      TUpdateGuard PieGuard(Pie->Values());
      for (int S = 1; S <= 5; ++S)
        Pie->Values().Add(S, "", -1);
    }
  }
  QImage Image(800, 600, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : State) {
    Image.fill(Qt::white);
    qt::TQtCanvas Canvas(&Image);
    Panel->DrawTo(Canvas, Rect(0, 0, 800, 600));
  }
}
BENCHMARK(BM_NestogramPanelPaintQt)->Unit(benchmark::kMillisecond);

} // namespace
