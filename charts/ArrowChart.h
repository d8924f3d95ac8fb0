#pragma once
// The arrow chart: each value is an arrow from its start point (X, Y) to its end point
// (EndX, EndY) in axis coordinates, drawn with the arrow routines of graphics/Arrows.h, its
// value label as the caption at the arrow's middle. The automatic axis ranges take in both
// ends of every arrow; hit tests look at the start point.

#include "chart/Chart.h"
#include "charts/Values2D.h"
#include "graphics/Arrows.h"

#include <memory>
#include <string>

namespace vx {

class TVXArrowChartValue : public TVX2DChartValue {
  VX_CLASS_NAME(TVXArrowChartValue)
public:
  /// An arrow from (0, 0) to (0, 0); it has four numbers wherever it lives.
  TVXArrowChartValue();
  explicit TVXArrowChartValue(TCollection* Collection);

  /// The end point: numbers 2 and 3. Writing reports the change like X and Y.
  double EndX() const { return Numbers(2); }
  void SetEndX(double Value) { SetNumbers(2, Value); }
  double EndY() const { return Numbers(3); }
  void SetEndY(double Value) { SetNumbers(3, Value); }
};

class TVXArrowChartValues : public TVX2DChartValues {
  VX_CLASS_NAME(TVXArrowChartValues)
public:
  /// Four numbers per value: X, Y, EndX, EndY.
  explicit TVXArrowChartValues(TPersistent* AOwner);

  TVXArrowChartValue* Items(int Index) const {
    return static_cast<TVXArrowChartValue*>(TVXChartValues::Items(Index));
  }
  using TVX2DChartValues::Add;
  /// Appends an arrow (one notification); Color -1 keeps the palette colour. nullptr when
  /// a handler of the notification removed it again.
  TVXArrowChartValue* Add(double X, double Y, double EndX, double EndY, const std::string& Caption,
                          TColor Color);

protected:
  /// Dimensions 0 and 1 compare the larger (smaller) of start and end, NaN left out, so
  /// the statistics of X and Y cover both ends of every arrow; 2 and 3 their own number.
  double GetValueForMaximum(const TVXChartValue* Value, int Dimension) const override;
  double GetValueForMinimum(const TVXChartValue* Value, int Dimension) const override;
  /// Stores those extremes as minimum and maximum (not the plain number); the absolute
  /// sum adds the value's own number.
  void AccumulateStatistics(unsigned Kinds, const TVXChartValue* Value,
                            int Dimension) const override;
};

class TVXArrowChart : public TVXChart {
  VX_CLASS_NAME(TVXArrowChart)
public:
  using TVXChart::TVXChart;

  TVXArrowChartValues& Values() { return static_cast<TVXArrowChartValues&>(TVXChart::Values()); }
  const TVXArrowChartValues& Values() const {
    return static_cast<const TVXArrowChartValues&>(TVXChart::Values());
  }

  /// Passed to the arrow drawing. aoDrawCaption always agrees with coLabelEachPoint in
  /// Options: setting either side sets the other.
  TArrowOptions ArrowOptions() const { return FArrowOptions; }
  /// Stores a different set, makes coLabelEachPoint follow aoDrawCaption; one Changed.
  virtual void SetArrowOptions(TArrowOptions Value);
  /// Head length in pixels; stored and drawn as given (no bounds).
  int ArrowHeadSize() const { return FArrowHeadSize; }
  void SetArrowHeadSize(int Value);

  /// A different set first makes aoDrawCaption follow coLabelEachPoint, then is stored.
  void SetOptions(TChartOptions Value) override;
  /// Every arrow: zooming never hides one (FirstVisible 0, LastVisible Count - 1).
  void UpdateVisibleRange(TVXChartAxis* Axis) override;
  /// The chart's font, brush and pen, then DrawArrow for every visible value, inside the
  /// list also when the values changed unannounced.
  void Draw(TCanvas& Canvas, const TRect& Rect) override;
  /// One arrow between the pixels of its ends within Rect (the chart area). With a
  /// visible panel shadow (and coHideShadow off) first once in the shadow's brush and pen;
  /// the arrow proper is then mapped into the shadow's object rectangle of Rect. Its
  /// colour: the selection colour when selected, else its own with coColorEachPoint, else
  /// the chart pen's. A value with a NaN coordinate draws nothing.
  virtual void DrawArrow(TCanvas& Canvas, const TRect& Rect, const TVXArrowChartValue& Item);
  /// Six sample arrows (not while loading); Preview is on again afterwards.
  void CreatePreviewValues() override;

  /// From another arrow chart ArrowOptions and ArrowHeadSize, then everything the chart
  /// base copies, with one Changed; aoDrawCaption then follows the copied Options.
  void Assign(const TPersistent* Source) override;

protected:
  /// The base defaults, then coHideShadow, ArrowOptions {aoArrowAtEnd, aoFillHead} and
  /// ArrowHeadSize 5: Options end as 39 (the label option goes with aoDrawCaption).
  void InitDefaults() override;
  std::unique_ptr<TVXChartValues> CreateValues() override;

private:
  TArrowOptions FArrowOptions;
  int FArrowHeadSize = 0;
};

} // namespace vx
