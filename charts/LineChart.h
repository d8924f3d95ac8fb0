#pragma once
// The line family: charts that join their two-dimensional values (sorted by X) with
// straight segments, stair steps or smooth curves (TVXCustomLineChart), drawn as lines
// (TVXLineChart, whose Color is its pen colour) or as areas down to the bottom of the plot
// (TVXAreaChart). The point and shape charts derive from the same base.
//
// Values whose X or Y (plus the vertical offset) is NaN or infinite are gaps: no segment,
// area piece or label reaches into or out of them, and a curve starts again after them.
// Segments to values far outside the zoom window are cut in doubles to the plot grown by a
// few pixels, so the part inside keeps its true slope and no pixel arithmetic overflows.
//
// Dense lines are drawn reduced: consecutive segments of one colour form a run, and per
// pixel column a run keeps only its first, last, lowest and highest point (all points in
// its last column), which sets the same pixels as drawing every segment. With values known
// to ascend in X and linear axes, the columns are found by halving and the extremes of Y
// in a per-block summary, so a repaint reads only a few values per column.

#include "chart/Chart.h"
#include "charts/Values2D.h"
#include "platform/core/GraphicsObjects.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vx {

class TVXChartAxis;

/// The pen of the line family: the same pen, stored with the default width 2.
class TVXLineChartPen : public TPen {
  VX_CLASS_NAME(TVXLineChartPen)
public:
  using TPen::TPen;
};

class TVXCustomLineChart : public TVXChart {
  VX_CLASS_NAME(TVXCustomLineChart)
public:
  using TVXChart::TVXChart;

  TVX2DChartValues& Values() { return static_cast<TVX2DChartValues&>(TVXChart::Values()); }
  const TVX2DChartValues& Values() const {
    return static_cast<const TVX2DChartValues&>(TVXChart::Values());
  }

  /// How consecutive points are joined.
  TLineChartStyle LineStyle() const { return FLineStyle; }
  void SetLineStyle(TLineChartStyle Value);
  /// Which of line and area drawing is done.
  TBasicCharts Enabled() const { return FEnabled; }
  void SetEnabled(TBasicCharts Value);

  /// Whether dense lines are drawn reduced per pixel column (the same pixels, far fewer
  /// points); on by default. Not stored: for comparisons of the two drawings.
  bool ReducedDrawing() const { return FReducedDrawing; }
  void SetReducedDrawing(bool Value) { FReducedDrawing = Value; }

  /// Options never hold coAllowSingleValue here.
  void SetOptions(TChartOptions Value) override;
  /// Paints the values into the plot rectangle Rect.
  void Draw(TCanvas& Canvas, const TRect& Rect) override;
  /// Five sample values (not while loading).
  void CreatePreviewValues() override;
  /// The points of one segment from Prev to Cur: with bcArea it starts and ends on
  /// Rect.Bottom; a stair step adds its corner.
  virtual void GetSegmentPoints(TPoint Prev, TPoint Cur, TPoints& Points, const TRect& Rect);

  /// LineStyle and the enabled set, then everything the chart base copies.
  void Assign(const TPersistent* Source) override;

protected:
  void InitDefaults() override;
  std::unique_ptr<TVXChartValues> CreateValues() override;
  std::unique_ptr<TPen> CreatePen() override;
  /// Whether lines, areas and curves label their points (coLabelEachPoint); a kind that
  /// labels its points otherwise (the markers of a point chart) says no.
  virtual bool LabelsOnLines() const;

private:
  struct TPlot;
  struct TRun;
  void DrawSegments(TCanvas& Canvas, TPlot& Plot, int First, int Last);
  void DrawCurve(TCanvas& Canvas, TPlot& Plot, int First, int Last);
  bool DrawReducedFast(TCanvas& Canvas, TPlot& Plot, int First, int Last);
  void DrawReducedRuns(TCanvas& Canvas, TPlot& Plot, int First, int Last);
  void FlushRun(TCanvas& Canvas, TPlot& Plot, TRun& Run);
  void DrawLabels(TCanvas& Canvas, TPlot& Plot, int First, int Last);
  /// The pen (line) or brush (area) colour of a segment into Value.
  TColor SegmentColor(const TVXChartValue& Value, bool Area) const;
  /// The per-block summary of Y, rebuilt when the values changed since.
  void UpdateSummary();

  TBasicCharts FEnabled;
  TLineChartStyle FLineStyle = lsStraight;
  bool FReducedDrawing = true;

  struct TBlock {
    double Min, Max;
    std::int32_t ArgMin, ArgMax;
    bool Finite;
  };
  std::vector<TBlock> FSummary;
  std::uint64_t FSummaryStamp = 0;
  int FSummaryCount = -1;
};

class TVXLineChart : public TVXCustomLineChart {
  VX_CLASS_NAME(TVXLineChart)
public:
  using TVXCustomLineChart::TVXCustomLineChart;
  /// The pen colour.
  TColor GetColor() const override;
  void SetColor(TColor Value) override;

protected:
  void InitDefaults() override;
};

class TVXAreaChart : public TVXCustomLineChart {
  VX_CLASS_NAME(TVXAreaChart)
public:
  using TVXCustomLineChart::TVXCustomLineChart;

protected:
  void InitDefaults() override;
};

} // namespace vx
