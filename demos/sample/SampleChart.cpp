/*
 * Builds the sample window's chart: a line chart whose values carry an X and a Y, drawn through
 * the panel's two axes as a thick polyline with a small white square at each point.
 * FillSampleChart styles the panel's header, footer, gradient and chart background, creates the
 * chart on the panel and adds Count points of a damped wave.
 */
#include "SampleChart.h"

#include "chart/Axis.h"
#include "chart/Chart.h"
#include "chart/ChartValues.h"
#include "chart/Gradient.h"
#include "chart/Header.h"
#include "chart/Layer.h"
#include "platform/core/Canvas.h"

#include <cmath>
#include <memory>
#include <vector>

namespace sample {

using namespace vx;

namespace {

// Two numbers per value: X and Y.
class TXYValues : public TVXChartValues {
public:
  // Two dimensions make each value hold Numbers(0) as X and Numbers(1) as Y, which Draw reads.
  explicit TXYValues(TVXCustomChart* Chart) : TVXChartValues(Chart) { SetDimensionCount(2); }
};

// The values joined by a line, each with a small square, through the chart's two axes.
class TSampleLineChart : public TVXChart {
  VX_CLASS_NAME(TSampleLineChart)
public:
  using TVXChart::TVXChart;

  void Draw(TCanvas& Canvas, const TRect& Rect) override {
    // The line and squares are drawn after the base Draw, so they lie on top of what it paints.
    TVXChart::Draw(Canvas, Rect);
    const TVXChartAxis* H = HorizAxisObject();
    const TVXChartAxis* V = VertAxisObject();
    std::vector<TPoint> Points;
    for (int I = 0; I < Values().Count(); ++I) {
      const TVXChartValue& Value = *Values().Items(I);
      Points.push_back({H->ValueToPixel(Rect, Value.Numbers(0)),
                        V->ValueToPixel(Rect, Value.Numbers(1))});
    }
    Canvas.Pen().SetColor(Color());
    Canvas.Pen().SetWidth(2);
    Canvas.Polyline(Points);
    Canvas.Pen().SetWidth(1);
    Canvas.Pen().SetColor(clNavy);
    Canvas.Brush().SetColor(clWhite);
    // Each square runs from 3 pixels before to 4 after its point, in the navy pen with white fill.
    for (const TPoint& P : Points)
      Canvas.Rectangle({P.X - 3, P.Y - 3, P.X + 4, P.Y + 4});
  }

protected:
  // The chart gets TXYValues, so each AddValues call below takes an X, Y pair.
  std::unique_ptr<TVXChartValues> CreateValues() override {
    return std::make_unique<TXYValues>(this);
  }
};

} // namespace

void FillSampleChart(TVXCustomChartPanel& Panel, int Count) {
  Panel.Header().SetText("Drag to zoom, drag leftwards to unzoom, Alt+drag to pan");
  Panel.Footer().SetText("Sample values: a damped wave");
  Panel.Gradient().SetDirection(gdDown);
  Panel.Gradient().SetStartColor(RGB(214, 228, 246));
  Panel.Gradient().SetEndColor(clWhite);
  Panel.ChartBackground().SetVisible(true);
  Panel.ChartBackground().SetTransparent(false);
  Panel.ChartBackground().Brush().SetColor(RGB(255, 255, 240));
  auto* Chart = Create<TSampleLineChart>(&Panel);
  Chart->SetCaption("wave");
  Chart->SetColor(RGB(0, 90, 200));
  Chart->Values().BeginUpdate();
  for (int I = 0; I < Count; ++I) {
    // X steps by 0.25, so the default 40 values span 0 to 9.75; Y starts at 50 and the 45
    // amplitude decays by exp(-X/8), to about 13 at the last point, keeping Y within 5 to 95.
    const double X = I * 0.25;
    Chart->Values().AddValues({X, 50 + 45 * std::exp(-X / 8) * std::sin(X * 1.3)});
  }
  Chart->Values().EndUpdate();
}

} // namespace sample
