// One paint of a chart panel of 800 x 600 with bar charts through the Qt canvas (PaintTo
// on an image, axes automatic): 100,000 bars of one chart and a gsStacked100 group of four
// charts of 25,000 bars (labels and shadows off), and twelve bars with labels and shadows.
// The application and the backend come from BenchMain.cpp.

#include "chart/Axis.h"
#include "chart/ChartPanel.h"
#include "chart/Shadow.h"
#include "charts/BarChart.h"
#include "platform/qt/QtCanvas.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace vx;

std::unique_ptr<TVXChartPanel> MakeBarPanel(int ChartCount, int Bars, bool Decorated) {
  auto Panel = CreateUnique<TVXChartPanel>();
  Panel->SetBounds(0, 0, 800, 600);
  Panel->ChartShadow().SetVisible(Decorated);
  for (int C = 0; C < ChartCount; ++C) {
    auto* Chart = Create<TVXBarChart>(Panel.get());
    Chart->SetGroup(1);
    if (!Decorated) Chart->SetOptions(Chart->Options() - coLabelEachPoint);
    Chart->Values().BeginUpdate();
    for (int I = 0; I < Bars; ++I)
      Chart->Values().Add(1 + (I * 7 + C * 13) % 97, "bar");
    Chart->Values().EndUpdate();
    if (C == 0 && ChartCount > 1) Chart->SetGroupStyle(gsStacked100);
  }
  return Panel;
}

void BM_BarPanelPaint(benchmark::State& State) {
  const int Charts = static_cast<int>(State.range(0));
  const int Bars = static_cast<int>(State.range(1));
  const bool Decorated = State.range(2) != 0;
  auto Panel = MakeBarPanel(Charts, Bars, Decorated);
  QImage Image(800, 600, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  qt::TQtCanvas Canvas(&Image);
  for (auto _ : State)
    Panel->PaintTo(Canvas);
  State.SetLabel(Decorated ? "labels and shadows" : "no labels, no shadows");
}
BENCHMARK(BM_BarPanelPaint)
    ->Args({1, 100000, 0})
    ->Args({4, 25000, 0})
    ->Args({1, 12, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
