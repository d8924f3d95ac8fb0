#pragma once
// The bar chart: one bar per value at category positions 0, 1, 2 ... (the value's index),
// standing on the horizontal axis (boVertical) or extending from the vertical axis
// (boHorizontal), from a baseline (the origin) to the value. Bar charts of one panel that
// share a Group stack (gsStacked) or stack and fill the value axis (gsStacked100): each
// starts where the bars of the visible charts before it in the panel's list end. A bar is
// drawn as a flat shape, an image, a two-colour gradient or an arrow.
//
// Bad input draws a sane picture: a bar whose value or computed edge is not finite draws
// nothing (label included), NaN counts as 0 in stacks and totals, and where a 100 % group
// adds up to 0 no chart of the group draws anything at that index.

#include "chart/Chart.h"
#include "chart/ChartValues.h"
#include "platform/core/ImageList.h"

#include <memory>
#include <string>
#include <vector>

namespace vx {

class TVXBarChart;
class TVXChartAxis;

class TVXBarChartValue : public TVXChartValue {
  VX_CLASS_NAME(TVXBarChartValue)
public:
  TVXBarChartValue() = default;
  explicit TVXBarChartValue(TCollection* Collection) : TVXChartValue(Collection) {}

  /// The image of the value in the chart's ImageList (bsImage); -1 none. Numbers below -1
  /// are stored as -1; a change reports the value changed.
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int Value);
  /// ImageIndex, then everything the base copies.
  void Assign(const TPersistent* Source) override;

private:
  int FImageIndex = -1;
};

class TVXBarChartValues : public TVXChartValues {
  VX_CLASS_NAME(TVXBarChartValues)
public:
  explicit TVXBarChartValues(TPersistent* AOwner);

  TVXBarChartValue* Items(int Index) const {
    return static_cast<TVXBarChartValue*>(TVXChartValues::Items(Index));
  }
  /// The owning bar chart, or nullptr.
  TVXBarChart* Chart() const;
  using TVXChartValues::Add;
  /// Value, caption and colour (-1 keeps the palette colour), then the image index, in
  /// one update bracket (closed also when adding fails). nullptr when a handler of the
  /// closing notification removed the value.
  TVXBarChartValue* Add(double Value, const std::string& Caption, TColor Color = -1,
                        int ImageIndex = -1);

  /// The base dimension, turned to the other one for horizontal bars, so that the value
  /// captions follow the category axis.
  int GetSortByDimension() const override;
  /// With an owning chart: the category dimension spans -0.5 .. Count - 0.5; the value
  /// dimension the finite extremes of the values (0 .. 100 in a 100 % group), widened to
  /// a finite origin outside a 100 % group. Other dimensions and collections without a
  /// bar chart: the base results.
  double GetMaximum(int Dimension) const override;
  double GetMinimum(int Dimension) const override;

  /// Marks the statistics for recalculation (the range depends on the chart's settings).
  void InvalidateStatistics() { MarkStatisticsDirty(); }

private:
  double ValueBound(int Dimension, bool Max) const;
};

class TVXBarChart : public TVXChart {
  VX_CLASS_NAME(TVXBarChart)
public:
  using TVXChart::TVXChart;
  /// Lets go of the image list, then the base destruction.
  ~TVXBarChart() override;

  TVXBarChartValues& Values() { return static_cast<TVXBarChartValues&>(TVXChart::Values()); }
  const TVXBarChartValues& Values() const {
    return static_cast<const TVXBarChartValues&>(TVXChart::Values());
  }

  /// Bar thickness in percent of the category step, kept in 1 .. 100.
  int BarSizePct() const { return FBarSizePct; }
  void SetBarSizePct(int Value);
  TBarChartStyle BarStyle() const { return FBarStyle; }
  void SetBarStyle(TBarChartStyle Value);
  /// Images of bsImage; held by free notification (freeing the list clears it).
  TCustomImageList* ImageList() const { return FImageList; }
  void SetImageList(TCustomImageList* Value);
  /// The baseline value while UseOrigin is on (0 otherwise). Keeps Preview.
  double Origin() const { return FOrigin; }
  void SetOrigin(double Value);
  bool UseOrigin() const { return FUseOrigin; }
  void SetUseOrigin(bool Value);
  /// boVertical bars rise from the horizontal axis, boHorizontal bars extend from the
  /// vertical one. In a stacked group every bar chart of the group follows. Keeps Preview.
  TBarOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TBarOrientation Value);

  /// The axis the categories lie along: horizontal for boVertical, vertical otherwise.
  TVXChartAxis* CategoryAxis() const;
  /// The baseline: Origin with UseOrigin, else 0; in a group, the origin of the first bar
  /// chart of the chain of visible bar charts before this one.
  double GetBarOrigin() const;
  /// The base offset, or in a group that of the first bar chart of the chain; a chart that
  /// leads only because the charts before it are hidden takes the group's first chart's.
  double GetVerticalOffset() const override;
  /// With Axis the category axis: the indices of the zoom window's categories.
  void UpdateVisibleRange(TVXChartAxis* Axis) override;
  /// Shadow, bar and label of each visible item in the visible range, in index order.
  void Draw(TCanvas& Canvas, const TRect& Rect) override;
  /// Paints one bar into Rect (pixels, not normalised) with the brush and pen the canvas
  /// holds, in BarStyle.
  virtual void DrawBar(TCanvas& Canvas, const TRect& Rect, const TVXBarChartValue& Value);
  /// Five sample values (not while loading).
  void CreatePreviewValues() override;
  /// Bars take no part in the rectangle selection of values.
  void SelectValues(const TRect& Rect, int Mode) override;
  /// The ordinal of Orientation: 1 for boVertical, 0 for boHorizontal.
  int GetValueDimension() const override;

  /// From another bar chart: UseOrigin, BarSizePct, BarStyle, Origin and Orientation,
  /// ImageList through its setter, then the base assignment.
  void Assign(const TPersistent* Source) override;

protected:
  void InitDefaults() override;
  std::unique_ptr<TVXChartValues> CreateValues() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  /// The charts of the group a bar of this chart stands on and the charts whose values
  /// make up a 100 % total, found once per Draw.
  struct TGroupSums;
  /// Whether the shadow pass is drawing (DrawBar draws an image bar's shadow flat).
  bool FShadowPass = false;
  /// ValueChanged for a setting that changes the range, keeping Preview.
  void RangeSettingChanged();
  /// The chart whose origin and offset this one takes (the first bar chart of its chain).
  /// AtFront: whether that chart is the first visible chart of the group.
  const TVXBarChart& ChainBase(bool& AtFront) const;

  int FBarSizePct = 70;
  TBarChartStyle FBarStyle = bsRectangle;
  TCustomImageList* FImageList = nullptr;
  double FOrigin = 0;
  bool FUseOrigin = true;
  TBarOrientation FOrientation = boVertical;
};

} // namespace vx
