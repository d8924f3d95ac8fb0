#pragma once
// The equalizer chart: each value is a level meter at category position 0, 1, 2 ... (its
// index), a column (boVertical) or row (boHorizontal) of Subdivisions segments between the
// chart's own Min and Max, lit up to the value, graded from MinColor at the base towards
// the value's colour (or MaxColor), with a one-pixel peak mark at High. Three styles:
// segments up to the value (eqNormal), one bar (eqSmooth), the value's segment only
// (eqValue). Placement, orientation and visible range follow the bar chart's scheme
// (charts/CategoryLayout.h).
//
// Every value keeps High >= Value: the partner number is written before the change is
// reported, so one change sends one notification. A meter costs about its length in
// pixels whatever Subdivisions is: the segment walk (charts/EQSegments.h) skips segments
// that cannot show.

#include "chart/Chart.h"
#include "chart/ChartValues.h"

#include <memory>
#include <string>

namespace vx {

class TVXEQChart;
class TVXChartAxis;

class TVXEQChartValue : public TVXChartValue {
  VX_CLASS_NAME(TVXEQChartValue)
public:
  /// A meter outside any collection: (0, 0).
  TVXEQChartValue();
  /// A meter built for Collection; a High its adder does not give follows Value.
  explicit TVXEQChartValue(TCollection* Collection);

  /// The level (number 0); raising it above High raises High too.
  double Value() const { return Numbers(0); }
  /// The peak mark (number 1); setting it below Value lowers Value too. A NaN High is
  /// replaced by the next Value.
  double High() const { return Numbers(1); }
  void SetHigh(double Value) { SetNumbers(1, Value); }

  /// Resolves the numbers of a value that has just joined a collection as if they had
  /// been set in dimension order (a High not given takes the Value).
  void Arrived();

protected:
  /// Keeps High >= Value by writing the partner number, then reports the change.
  void ValueChanged(int Dimension) override;
};

class TVXEQChartValues : public TVXChartValues {
  VX_CLASS_NAME(TVXEQChartValues)
public:
  /// Two numbers per value: Value and High.
  explicit TVXEQChartValues(TPersistent* AOwner);

  TVXEQChartValue* Items(int Index) const {
    return static_cast<TVXEQChartValue*>(TVXChartValues::Items(Index));
  }
  /// The owning equalizer chart, or nullptr.
  TVXEQChart* Chart() const;
  using TVXChartValues::Add;
  /// A meter at Value with High = Value; Color -1 keeps the palette colour. nullptr when a
  /// handler of the notification removed it again.
  TVXEQChartValue* Add(double Value, const std::string& Caption, TColor Color = -1);

  /// With an owning chart: the category dimension spans -0.5 .. Count - 0.5, the value
  /// dimension Min .. Max whatever the values are; otherwise the base results.
  double GetMaximum(int Dimension) const override;
  double GetMinimum(int Dimension) const override;

  /// Marks the statistics for recalculation (the range depends on the chart's settings).
  void InvalidateStatistics() { MarkStatisticsDirty(); }

protected:
  /// An arriving value gets its numbers resolved before the bookkeeping sees them.
  void Notify(TCollectionItem* Item, TCollectionNotification Action) override;
};

class TVXEQChart : public TVXChart {
  VX_CLASS_NAME(TVXEQChart)
public:
  using TVXChart::TVXChart;

  TVXEQChartValues& Values() { return static_cast<TVXEQChartValues&>(TVXChart::Values()); }
  const TVXEQChartValues& Values() const {
    return static_cast<const TVXEQChartValues&>(TVXChart::Values());
  }

  /// Meter thickness in percent of the category step, kept in 1 .. 100.
  int EQSizePct() const { return FEQSizePct; }
  void SetEQSizePct(int Value);
  TEQOptions EQOptions() const { return FEQOptions; }
  void SetEQOptions(TEQOptions Value);
  TEQChartStyle Style() const { return FStyle; }
  void SetStyle(TEQChartStyle Value);
  /// The top and bottom of the meter scale (and the value axis's range). Finite numbers
  /// only (ERangeError otherwise, nothing changed); a Max below Min takes Min along, a
  /// Min above Max takes Max along.
  double Max() const { return FMax; }
  void SetMax(double Value);
  double Min() const { return FMin; }
  void SetMin(double Value);
  /// The colour the gradient runs to without coColorEachPoint.
  TColor MaxColor() const { return FMaxColor; }
  void SetMaxColor(TColor Value);
  /// The colour of the lowest segment and of the gradient's start.
  TColor MinColor() const { return FMinColor; }
  void SetMinColor(TColor Value);
  /// boVertical meters rise from the horizontal axis, boHorizontal ones extend from the
  /// vertical axis. In a group every equalizer chart of the group follows. Keeps Preview.
  TBarOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TBarOrientation Value);
  /// The gap between segments in percent of a segment step; negative numbers become 0.
  int Spacing() const { return FSpacing; }
  void SetSpacing(int Value);
  /// The number of segments; 0 and below become 1.
  int Subdivisions() const { return FSubdivisions; }
  void SetSubdivisions(int Value);

  /// The axis the categories lie along: horizontal for boVertical, vertical otherwise.
  TVXChartAxis* CategoryAxis() const;
  /// With either bound axis: the indices of the category axis's zoom window.
  void UpdateVisibleRange(TVXChartAxis* Axis) override;
  /// Shadow, meter, high mark and label of each visible item in the visible range.
  void Draw(TCanvas& Canvas, const TRect& Rect) override;
  /// Paints one meter: segments (eqNormal, eqValue) or one bar (eqSmooth) with the brush
  /// the canvas holds. Rect is the meter as computed (not normalised); DrawSegments leaves
  /// in it the last segment painted.
  virtual void DrawBar(TCanvas& Canvas, TRect& Rect, const TVXEQChartValue& Item,
                       const TRect& ChartRect);
  /// Paints the segments of a meter at Value across Rect, graded from MinColor towards
  /// Color (coColorEachPoint) or MaxColor with eqoGradient. Leaves in Rect the last segment
  /// painted, its edges along the value axis as computed (the far one moved a pixel back
  /// where it would touch the next segment).
  virtual void DrawSegments(TCanvas& Canvas, TRect& Rect, TColor Color, double Value,
                            const TRect& ChartRect);
  /// Fills the one-pixel line of High across Rect, in the brush colour blended from
  /// MinColor by the mark's height. Nothing for a High that is not finite.
  virtual void DrawHigh(TCanvas& Canvas, const TRect& Rect, double High, const TRect& ChartRect);
  /// Seven random levels 0 .. 99 (not while loading).
  void CreatePreviewValues() override;
  /// Meters take no part in the rectangle selection of values.
  void SelectValues(const TRect& Rect, int Mode) override;
  /// The ordinal of Orientation: 1 for boVertical, 0 for boHorizontal.
  int GetValueDimension() const override;

  /// From another equalizer chart: Style, Orientation, Subdivisions, Spacing, Max, Min,
  /// MaxColor, MinColor, EQSizePct and EQOptions, then the base assignment.
  void Assign(const TPersistent* Source) override;

protected:
  void InitDefaults() override;
  std::unique_ptr<TVXChartValues> CreateValues() override;

private:
  /// ValueChanged for a setting that changes the range, keeping Preview.
  void RangeSettingChanged();
  /// Whether Max and Min make a scale at all (a finite, non-zero span).
  bool HasScale() const;

  TBarOrientation FOrientation = boVertical;
  int FSpacing = 10;
  int FSubdivisions = 20;
  TColor FMaxColor = clLime;
  TColor FMinColor = clRed;
  double FMin = 0;
  double FMax = 100;
  TEQOptions FEQOptions{eqoGradient, eqoDrawHigh};
  int FEQSizePct = 95;
  TEQChartStyle FStyle = eqNormal;
};

} // namespace vx
