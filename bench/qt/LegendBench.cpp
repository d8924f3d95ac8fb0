// The legend at the right of an 800 x 600 panel with 10 and 10,000 fixed lines and
// MaxRows as large as the line count: layout and paint through the Qt canvas (PaintTo on
// an image). Goal: under one frame (16 ms) with 10,000 lines; painting walks only the rows
// inside the panel. The application and the backend come from BenchMain.cpp.

#include "chart/ChartPanel.h"
#include "chart/Legend.h"
#include "platform/qt/QtCanvas.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace vx;

void BM_LegendSidePaint(benchmark::State& State) {
  const int Lines = static_cast<int>(State.range(0));
  auto Panel = CreateUnique<TVXChartPanel>();
  Panel->SetBounds(0, 0, 800, 600);
  TVXChartLegend& Legend = Panel->Legend();
  Legend.SetMaxRows(Lines);
  Legend.SetFixed(true);
  Legend.Lines().BeginUpdate();
  for (int I = 0; I < Lines; ++I)
    Legend.Lines().AddColored("Entry " + std::to_string(I), RGB(I % 256, 90, 200));
  Legend.Lines().EndUpdate();
  QImage Image(800, 600, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  qt::TQtCanvas Canvas(&Image);
  for (auto _ : State)
    Panel->PaintTo(Canvas);
  State.SetLabel(std::to_string(Lines) + " fixed lines");
}
BENCHMARK(BM_LegendSidePaint)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
