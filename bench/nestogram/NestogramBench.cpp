// The Nestogram window's map panel at the window's start size (744 x 696): one full repaint
// (PaintTo on an image through the Qt canvas) with the world map stretched over the plot,
// the 28 office frames with their 34 sub-charts, labels, axes, header and gradient; and
// the same zoomed into Europe, past the label threshold. Goal: at most 8 ms per repaint, so
// zooming and panning stay smooth.

#include "NestogramMain.h"

#include "chart/Axis.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtCanvas.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

using namespace vx;

void PaintMap(benchmark::State& State, bool Zoomed) {
  nestogram::TForm1 Form(nestogram::Description(), VX_WORLD_MAP_DIR);
  TVXChartPanel& Panel = *Form.VXChartPanel1;
  if (Zoomed) Panel.ZoomToValueRect({-12, 35, 30, 60}, true, true);
  QImage Image(Panel.Width(), Panel.Height(), QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  qt::TQtCanvas Canvas(&Image);
  for (auto _ : State)
    Panel.PaintTo(Canvas);
  State.SetLabel(std::to_string(Panel.Width()) + " x " + std::to_string(Panel.Height()));
}

void BM_NestogramMapRepaint(benchmark::State& State) {
  PaintMap(State, false);
}
BENCHMARK(BM_NestogramMapRepaint)->Unit(benchmark::kMillisecond);

void BM_NestogramMapRepaintEurope(benchmark::State& State) {
  PaintMap(State, true);
}
BENCHMARK(BM_NestogramMapRepaintEurope)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The form's window controls are widgets: a widget application is needed.
  QApplication App(argc, argv);
  qt::RegisterQtBackend();
  try {
    benchmark::RunSpecifiedBenchmarks();
  } catch (const std::exception& E) {
    std::fprintf(stderr, "vx_bench_nestogram: %s\n", E.what());
    return 1;
  }
  benchmark::Shutdown();
  return 0;
}
