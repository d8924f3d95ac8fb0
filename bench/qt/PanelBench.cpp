// The chart panel, 800 x 600, with every decoration visible (gradient at coarseness 1,
// header, footer, four axes with titles, chart background, foreground), empty and with one
// base chart of 1,000 values: the layout alone (DrawPanel on the null canvas) and a full
// paint (PaintTo on an image through the Qt canvas). Goals: layout at most 50 us, full
// paint at most 2 ms. The application and the backend come from BenchMain.cpp.

#include "chart/Axis.h"
#include "chart/Chart.h"
#include "chart/ChartPanel.h"
#include "chart/ChartValues.h"
#include "chart/Gradient.h"
#include "chart/Header.h"
#include "chart/Layer.h"
#include "platform/qt/QtCanvas.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace vx;

constexpr int PanelW = 800;
constexpr int PanelH = 600;

// Every decoration visible; with Values > 0 one base chart of that many values.
std::unique_ptr<TVXChartPanel> MakePanel(int Values) {
  auto Panel = CreateUnique<TVXChartPanel>();
  Panel->SetBounds(0, 0, PanelW, PanelH);
  Panel->Gradient().SetCoarseness(1);
  Panel->Gradient().SetVisible(true);
  Panel->ChartBackground().SetVisible(true);
  Panel->ChartBackground().SetTransparent(false);
  Panel->Foreground().SetVisible(true);
  const char* Titles[] = {"Bottom", "Top", "Left", "Right"};
  int I = 0;
  for (TVXChartAxis* A : {Panel->BottomAxis(), Panel->TopAxis(), Panel->LeftAxis(), Panel->RightAxis()})
    A->Title().SetText(Titles[I++]);
  if (Values > 0) {
    auto* Chart = Create<TVXChart>(Panel.get());
    Chart->Values().BeginUpdate();
    for (int V = 0; V < Values; ++V)
      Chart->Values().AddValues({double(V % 97)});
    Chart->Values().EndUpdate();
  }
  for (TVXChartAxis* A : {Panel->BottomAxis(), Panel->TopAxis(), Panel->LeftAxis(), Panel->RightAxis()})
    A->SetVisible(true);
  return Panel;
}

void BM_PanelLayout(benchmark::State& State) {
  auto Panel = MakePanel(static_cast<int>(State.range(0)));
  TCanvas Null;
  for (auto _ : State)
    Panel->DrawPanel(Null, Panel->ClientRect());
  State.SetLabel(State.range(0) ? "one chart of 1,000 values" : "empty");
}
BENCHMARK(BM_PanelLayout)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PanelPaint(benchmark::State& State) {
  auto Panel = MakePanel(static_cast<int>(State.range(0)));
  QImage Image(PanelW, PanelH, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  qt::TQtCanvas Canvas(&Image);
  for (auto _ : State)
    Panel->PaintTo(Canvas);
  State.SetLabel(State.range(0) ? "one chart of 1,000 values" : "empty");
}
BENCHMARK(BM_PanelPaint)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
