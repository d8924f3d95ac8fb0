// A million values through the Qt backend: a line chart repainted on a 1200 x 800 image
// against a floor that reduces the same raw doubles to the first, last, lowest and highest
// point of each pixel column and draws them with one QPainter::drawPolyline (1-pixel pen),
// or, for 2-pixel pens, as separate segments through drawLines. Chart and floor frames
// alternate in one loop; both are reported with their ratio. Further: the reduced drawing
// of an area, a curve and a line in the values' own colours (segment by segment).
// x = i, y a fixed random walk with steps in [-1, 1), axes fitted, no labels, no
// antialiasing. The application and the backend come from BenchMain.cpp.

#include "chart/Axis.h"
#include "chart/ChartPanel.h"
#include "charts/LineChart.h"
#include "platform/core/UpdateGuard.h"
#include "platform/qt/QtCanvas.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace vx;

constexpr int ImageW = 1200;
constexpr int ImageH = 800;
constexpr int Count = 1000000;

struct TMillion {
  std::vector<double> Xs, Ys;
  TVXChartAxis H, V;
  std::unique_ptr<TVXCustomLineChart> Chart;
  QImage Image{ImageW, ImageH, QImage::Format_ARGB32_Premultiplied};
  std::unique_ptr<qt::TQtCanvas> Canvas;
  TRect Plot = Rect(0, 0, ImageW, ImageH);

  explicit TMillion(bool Area = false) {
    std::mt19937 Gen(42);
    std::uniform_real_distribution<double> Step(-1, 1);
    double Y = 0;
    for (int I = 0; I < Count; ++I) {
      Y += Step(Gen);
      Xs.push_back(I);
      Ys.push_back(Y);
    }
    if (Area)
      Chart = CreateUnique<TVXAreaChart>();
    else
      Chart = CreateUnique<TVXLineChart>();
    H.SetLocation(caBottom);
    V.SetLocation(caLeft);
    Chart->SetHorizAxisObject(&H);
    Chart->SetVertAxisObject(&V);
    Chart->SetOptions({});
    Chart->Pen().SetWidth(1);
    {
      TUpdateGuard Guard(Chart->Values());
      for (int I = 0; I < Count; ++I)
        Chart->Values().AddXY("", -1, Xs[std::size_t(I)], Ys[std::size_t(I)]);
    }
    H.UpdateRange();
    V.UpdateRange();
    Image.fill(Qt::white);
    Canvas = std::make_unique<qt::TQtCanvas>(&Image);
    Canvas->SetClipRect(Plot);
  }
  void Paint() { Chart->Paint(*Canvas, Plot); }
};

// The floor: every raw double read and mapped, a few points per pixel column kept.
struct TFloor {
  QImage Image{ImageW, ImageH, QImage::Format_ARGB32_Premultiplied};
  QPainter Painter;
  std::vector<QPointF> Kept;
  std::vector<QLineF> Lines;
  explicit TFloor(int PenWidth) {
    Image.fill(Qt::white);
    Painter.begin(&Image);
    QPen Pen(Qt::darkBlue);
    Pen.setWidth(PenWidth);
    Painter.setPen(Pen);
  }
  // The fitted range, as the axes hold it.
  double XLo = 0, XHi = 0, YLo = 0, YHi = 0;
  void Fit(const std::vector<double>& Xs, const std::vector<double>& Ys) {
    XLo = *std::min_element(Xs.begin(), Xs.end());
    XHi = *std::max_element(Xs.begin(), Xs.end());
    YLo = *std::min_element(Ys.begin(), Ys.end());
    YHi = *std::max_element(Ys.begin(), Ys.end());
  }
  void Paint(const std::vector<double>& Xs, const std::vector<double>& Ys, bool AsLines) {
    const double SX = (ImageW - 1) / (XHi - XLo), SY = (ImageH - 1) / (YHi - YLo);
    Kept.clear();
    long Col = -1;
    std::size_t First = 0, Lo = 0, Hi = 0, Last = 0;
    const auto Emit = [&] {
      std::size_t A = Lo, B = Hi;
      if (A > B) std::swap(A, B);
      const auto Put = [&](std::size_t I) {
        Kept.emplace_back(std::floor((Xs[I] - XLo) * SX + 0.5),
                          std::floor((YHi - Ys[I]) * SY + 0.5));
      };
      Put(First);
      if (A != First) Put(A);
      if (B != A && B != First) Put(B);
      if (Last != B && Last != A && Last != First) Put(Last);
    };
    for (std::size_t I = 0; I < Xs.size(); ++I) {
      const long C = static_cast<long>((Xs[I] - XLo) * SX + 0.5);
      if (C != Col) {
        if (Col >= 0) Emit();
        Col = C;
        First = Lo = Hi = I;
      }
      if (Ys[I] < Ys[Lo]) Lo = I;
      if (Ys[I] > Ys[Hi]) Hi = I;
      Last = I;
    }
    Emit();
    if (!AsLines) {
      Painter.drawPolyline(Kept.data(), int(Kept.size()));
      return;
    }
    Lines.clear();
    for (std::size_t I = 1; I < Kept.size(); ++I)
      Lines.emplace_back(Kept[I - 1], Kept[I]);
    Painter.drawLines(Lines.data(), int(Lines.size()));
  }
};

double Seconds(std::chrono::steady_clock::duration D) {
  return std::chrono::duration<double>(D).count();
}

// Chart and floor frames alternate; the benchmark's own time is the chart's.
void BM_MillionAgainstFloor(benchmark::State& State) {
  const int PenWidth = static_cast<int>(State.range(0));
  TMillion M;
  M.Chart->Pen().SetWidth(PenWidth);
  TFloor F(PenWidth);
  F.Fit(M.Xs, M.Ys);
  M.Paint(); // builds the summary once, as the first paint after a change does
  double ChartTime = 0, FloorTime = 0;
  for (auto _ : State) {
    const auto T0 = std::chrono::steady_clock::now();
    M.Paint();
    const auto T1 = std::chrono::steady_clock::now();
    F.Paint(M.Xs, M.Ys, PenWidth > 1);
    const auto T2 = std::chrono::steady_clock::now();
    ChartTime += Seconds(T1 - T0);
    FloorTime += Seconds(T2 - T1);
    State.SetIterationTime(Seconds(T1 - T0));
  }
  const double N = double(State.iterations());
  State.counters["chart_ms"] = ChartTime / N * 1e3;
  State.counters["floor_ms"] = FloorTime / N * 1e3;
  State.counters["ratio"] = ChartTime / FloorTime;
}
BENCHMARK(BM_MillionAgainstFloor)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.5);

enum TVariant { vArea, vCurve, vColorEachPoint, vFirstPaint, vNullCanvas };

void BM_Million(benchmark::State& State) {
  const auto Variant = static_cast<TVariant>(State.range(0));
  TMillion M(Variant == vArea);
  if (Variant == vCurve) M.Chart->SetLineStyle(lsCurveInterpolation);
  if (Variant == vColorEachPoint) M.Chart->SetOptions({coColorEachPoint});
  M.Paint();
  for (auto _ : State) {
    // A value rewritten and back: the summary is rebuilt on the next paint.
    if (Variant == vFirstPaint) {
      const double Y = M.Chart->Values().Items(0)->Y();
      M.Chart->Values().Items(0)->SetY(Y + 1);
      M.Chart->Values().Items(0)->SetY(Y);
    }
    if (Variant == vNullCanvas) {
      TCanvas Null;
      M.Chart->Paint(Null, M.Plot);
    } else {
      M.Paint();
    }
  }
  static const char* const Names[] = {"area", "curve interpolation", "coColorEachPoint",
                                      "first paint after a change",
                                      "reduction alone (null canvas)"};
  State.SetLabel(Names[Variant]);
}
BENCHMARK(BM_Million)
    ->Arg(vArea)
    ->Arg(vCurve)
    ->Arg(vColorEachPoint)
    ->Arg(vFirstPaint)
    ->Arg(vNullCanvas)
    ->Unit(benchmark::kMillisecond);

// The values of a live window: x = 0, 1, 2, ... and a random walk with steps in [-1, 1).
struct TWalk {
  std::mt19937 Gen{1};
  std::uniform_real_distribution<double> Step{-1, 1};
  double Y = 0;
  int I = 0;
  void Append(TVXLineChart& Chart) { Chart.Values().AddXY("", -1, I++, Y += Step(Gen)); }
};

// Live plotting at the chart (the panel's part is not measured here): a rolling window of
// 10,000 values, one AddXY and one repaint per frame, against a static repaint of the same
// 10,000 values.
void BM_LiveWindow(benchmark::State& State) {
  const bool Append = State.range(0) != 0;
  TVXChartAxis H, V;
  H.SetLocation(caBottom);
  V.SetLocation(caLeft);
  auto Chart = CreateUnique<TVXLineChart>();
  Chart->SetHorizAxisObject(&H);
  Chart->SetVertAxisObject(&V);
  Chart->SetOptions({});
  Chart->Pen().SetWidth(1);
  Chart->Values().SetLimit(10000);
  TWalk Walk;
  for (int K = 0; K < 10000; ++K)
    Walk.Append(*Chart);
  QImage Image(ImageW, ImageH, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  qt::TQtCanvas Canvas(&Image);
  const TRect Plot = Rect(0, 0, ImageW, ImageH);
  Canvas.SetClipRect(Plot);
  for (auto _ : State) {
    if (Append) Walk.Append(*Chart);
    H.UpdateRange();
    V.UpdateRange();
    Chart->Paint(Canvas, Plot);
  }
  State.SetLabel(Append ? "one AddXY and a repaint per frame" : "static repaint");
}
BENCHMARK(BM_LiveWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same through a panel of the image's size with its default decorations and axes: a
// live frame (one AddXY into the 10,000-value window, then PaintTo, which lays the panel
// out, ranges the axes and paints) against a static repaint; and the whole panel with a
// line chart of a million values.
std::unique_ptr<TVXChartPanel> LinePanel(TVXLineChart*& Chart) {
  auto Panel = CreateUnique<TVXChartPanel>();
  Panel->SetBounds(0, 0, ImageW, ImageH);
  Chart = Create<TVXLineChart>(Panel.get());
  Chart->SetOptions({});
  Chart->Pen().SetWidth(1);
  return Panel;
}

void BM_PanelLiveWindow(benchmark::State& State) {
  const bool Append = State.range(0) != 0;
  TVXLineChart* Chart = nullptr;
  const auto Panel = LinePanel(Chart);
  Chart->Values().SetLimit(10000);
  TWalk Walk;
  for (int K = 0; K < 10000; ++K)
    Walk.Append(*Chart);
  QImage Image(ImageW, ImageH, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  qt::TQtCanvas Canvas(&Image);
  for (auto _ : State) {
    if (Append) Walk.Append(*Chart);
    Panel->PaintTo(Canvas);
  }
  State.SetLabel(Append ? "one AddXY and a panel repaint per frame" : "static panel repaint");
}
BENCHMARK(BM_PanelLiveWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PanelMillion(benchmark::State& State) {
  TVXLineChart* Chart = nullptr;
  const auto Panel = LinePanel(Chart);
  Chart->Pen().SetWidth(int(State.range(0)));
  std::mt19937 Gen(42);
  std::uniform_real_distribution<double> Step(-1, 1);
  double Y = 0;
  {
    TUpdateGuard Guard(Chart->Values());
    for (int I = 0; I < Count; ++I)
      Chart->Values().AddXY("", -1, I, Y += Step(Gen));
  }
  QImage Image(ImageW, ImageH, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  qt::TQtCanvas Canvas(&Image);
  Panel->PaintTo(Canvas); // the first paint after the change builds the summary
  for (auto _ : State)
    Panel->PaintTo(Canvas);
  State.SetLabel(State.range(0) == 1 ? "whole panel, a million values, pen 1"
                                     : "whole panel, a million values, the default pen 2");
}
BENCHMARK(BM_PanelMillion)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
