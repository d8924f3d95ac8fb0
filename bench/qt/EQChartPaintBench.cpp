// One paint of a chart panel of 800 x 600 with 64 default level meters through the Qt
// canvas (PaintTo on an image, axes automatic, shadows and labels as they come). The
// application and the backend come from BenchMain.cpp.

#include "chart/ChartPanel.h"
#include "charts/EQChart.h"
#include "platform/qt/QtCanvas.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace vx;

void BM_EQPanelPaint(benchmark::State& State) {
  auto Panel = CreateUnique<TVXChartPanel>();
  Panel->SetBounds(0, 0, 800, 600);
  auto* Chart = Create<TVXEQChart>(Panel.get());
  Chart->Values().BeginUpdate();
  for (int I = 0; I < 64; ++I)
    Chart->Values().Add((I * 37) % 101, "")->SetHigh((I * 37) % 101 + 5);
  Chart->Values().EndUpdate();
  QImage Image(800, 600, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  qt::TQtCanvas Canvas(&Image);
  for (auto _ : State)
    Panel->PaintTo(Canvas);
  State.SetLabel("64 default meters");
}
BENCHMARK(BM_EQPanelPaint)->Unit(benchmark::kMillisecond);

} // namespace
