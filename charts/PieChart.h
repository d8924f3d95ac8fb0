#pragma once
// The pie chart: its values are the slices of one pie (an ellipse when the chart area is
// not square) that fills the chart area. Each slice sweeps its share of the sum of the
// absolute values counter-clockwise, in index order, from Offset degrees (3 o'clock is 0);
// a negative value takes the angle of its magnitude and keeps its sign in the label. The
// pie draws every value, whatever the zoom of the axes it is bound to, and honours the
// panel's chart shadow. It takes part neither in the automatic axis ranges nor in hover
// and selection (its numbers are sizes, not positions).

#include "chart/Chart.h"
#include "chart/ChartValues.h"
#include "platform/core/Set.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vx {

/// One slice: the chart value with its one number, Value.
class TVXPieChartValue : public TVXChartValue {
  VX_CLASS_NAME(TVXPieChartValue)
public:
  using TVXChartValue::TVXChartValue;
};

class TVXPieChartValues : public TVXChartValues {
  VX_CLASS_NAME(TVXPieChartValues)
public:
  explicit TVXPieChartValues(TPersistent* AOwner)
      : TVXChartValues(AOwner, ValueClassOf<TVXPieChartValue>()) {}

  TVXPieChartValue* Items(int Index) const {
    return static_cast<TVXPieChartValue*>(TVXChartValues::Items(Index));
  }
  using TVXChartValues::Add;
  /// Appends a slice; Color -1 keeps the palette colour. nullptr when a handler of the
  /// closing notification removed it.
  TVXPieChartValue* Add(double Value, const std::string& Caption, TColor Color) {
    return static_cast<TVXPieChartValue*>(AddValues({Value}, Color, Caption));
  }
};

/// What one pass of TVXPieChart::DrawSlices paints; as a set the bits are 1, 2, 4 and 8.
enum TVXPieSlicePart : std::uint8_t {
  spValueColors, ///< each slice in its value's colour (else the canvas brush colour)
  spSlices,      ///< the slices
  spLabels,      ///< the value labels
  spSelection    ///< selected slices in SelectionColor
};
using TVXPieSliceParts = TSet<TVXPieSlicePart>;

class TVXPieChart : public TVXChart {
  VX_CLASS_NAME(TVXPieChart)
public:
  using TVXChart::TVXChart;

  TVXPieChartValues& Values() { return static_cast<TVXPieChartValues&>(TVXChart::Values()); }
  const TVXPieChartValues& Values() const {
    return static_cast<const TVXPieChartValues&>(TVXChart::Values());
  }

  /// The start angle of the first slice in degrees, counter-clockwise from 3 o'clock; kept
  /// as the remainder of division by 360 with the sign of the number given (450 is 90,
  /// -30 stays -30). A number whose remainder equals the stored angle changes nothing.
  int Offset() const { return FOffset; }
  void SetOffset(int Value);

  /// Options always hold coColorEachPoint.
  void SetOptions(TChartOptions Value) override;
  /// The shadow pass into the panel's shadow rectangle (unless coHideShadow or the shadow
  /// is hidden), the slices in their colours into the rest, then the labels
  /// (coLabelEachPoint).
  void Draw(TCanvas& Canvas, const TRect& Rect) override;
  /// One pass over all values into Rect: slices, labels or both as Parts says. Nothing for
  /// an empty or inverted Rect, or when the sum of the absolute values is 0 or not finite.
  /// A slice whose angles round to the same whole degree is skipped; a NaN value takes no
  /// angle; a hidden value leaves its wedge empty.
  void DrawSlices(TCanvas& Canvas, const TRect& Rect, TVXPieSliceParts Parts);
  /// Five sample values (not while loading).
  void CreatePreviewValues() override;
  /// The whole list, whatever the zoom: the pie's numbers are not positions.
  void UpdateVisibleRange(TVXChartAxis* Axis) override;
  /// Nothing: slice sizes are not positions in the axes' value space.
  void SelectValues(const TRect& Rect, int Mode) override;
  /// False, for the same reason.
  bool HasValueInRect(const TRect& Rect) override;

  /// Offset, then everything the chart base copies (and coColorEachPoint kept).
  void Assign(const TPersistent* Source) override;

protected:
  void InitDefaults() override;
  std::unique_ptr<TVXChartValues> CreateValues() override;

private:
  int FOffset = 0;
};

} // namespace vx
