#pragma once
// The guide chart: each value (X, Y) draws a horizontal line at Y, a vertical line at X, or
// both, across the whole chart area in the chart's pen (dash-dot by default), to mark
// thresholds or reference positions over the other charts of a panel. Zooming never hides
// a guide. Hovering over a line shows the direction in which it could be moved: crVSplit
// over a horizontal line, crHSplit over a vertical one, crCross over a two-way guide.

#include "chart/Chart.h"
#include "charts/Values2D.h"
#include "platform/core/GraphicsObjects.h"

#include <memory>
#include <string>

namespace vx {

class TVXGuideChartValue : public TVX2DChartValue {
  VX_CLASS_NAME(TVXGuideChartValue)
public:
  /// A horizontal guide at (0, 0).
  TVXGuideChartValue() = default;
  explicit TVXGuideChartValue(TCollection* Collection) : TVX2DChartValue(Collection) {}

  /// Which lines the guide draws: lnHorizontal at Y, lnVertical at X; both or none.
  TLineOrientations Orientation() const { return FOrientation; }
  /// Stores a different set and reports the value changed.
  void SetOrientation(TLineOrientations Value);

  /// Which of the guide's lines cross the value-space rectangle R (Left and Top
  /// inclusive, Right and Bottom exclusive), its horizontal line lying at Y + Offset: the
  /// whole Orientation when the point (X, Y + Offset) is inside R, or when a line of it
  /// crosses R; empty otherwise, and always for an empty Orientation.
  TLineOrientations GuideHit(const TVXRealRect& R, double Offset) const;
  /// The guide test in place of the point test, with the vertical offset of the owning
  /// chart, filtered by Mode as the base does.
  bool IsInRect(const TVXRealRect& R, int Mode) const override;

  /// Orientation without notification, then everything a value copies.
  void Assign(const TPersistent* Source) override;

private:
  TLineOrientations FOrientation{lnHorizontal};
};

class TVXGuideChartValues : public TVX2DChartValues {
  VX_CLASS_NAME(TVXGuideChartValues)
public:
  explicit TVXGuideChartValues(TPersistent* AOwner)
      : TVX2DChartValues(AOwner, ValueClassOf<TVXGuideChartValue>()) {}

  TVXGuideChartValue* Items(int Index) const {
    return static_cast<TVXGuideChartValue*>(TVXChartValues::Items(Index));
  }
  using TVX2DChartValues::Add;
  /// A guide at (X, Y) with its orientation, in one update bracket (closed also when
  /// adding fails); Color -1 keeps the palette colour. nullptr when a handler of the
  /// closing notification removed it.
  TVXGuideChartValue* Add(double X, double Y, const std::string& Caption, TColor Color,
                          TLineOrientations Orientation);

  /// False: a guide's lines reach across the whole area, so no index range can be ruled
  /// out by X.
  bool HitIndexRange(const TVXRealRect& R, int& First, int& Last) const override;
};

/// The guide chart's brush: clear from the start (and by default in descriptions).
class TVXGuideChartBrush : public TBrush {
  VX_CLASS_NAME(TVXGuideChartBrush)
public:
  TVXGuideChartBrush() { SetStyle(bsClear); }
};

/// The guide chart's pen: dash-dot from the start (and by default in descriptions).
class TVXGuideChartPen : public TPen {
  VX_CLASS_NAME(TVXGuideChartPen)
public:
  TVXGuideChartPen() { SetStyle(psDashDot); }
};

class TVXGuideChart : public TVXChart {
  VX_CLASS_NAME(TVXGuideChart)
public:
  using TVXChart::TVXChart;

  /// Hover tests look this many pixels around the mouse on every side: the panel hovers
  /// with an empty rectangle, in which no line would ever be found.
  static constexpr int HoverMargin = 3;

  TVXGuideChartValues& Values() { return static_cast<TVXGuideChartValues&>(TVXChart::Values()); }
  const TVXGuideChartValues& Values() const {
    return static_cast<const TVXGuideChartValues&>(TVXChart::Values());
  }

  /// Every guide's lines across Rect (hidden guides too), through (H(X), V(Y + D)), D
  /// being the vertical offset; a line whose coordinate is not finite is left out.
  void Draw(TCanvas& Canvas, const TRect& Rect) override;
  /// One line across Rect in the current pen: horizontal at Y (Left to Right), vertical
  /// at X (Top to Bottom).
  virtual void DrawGuideLine(TCanvas& Canvas, const TRect& Rect, int X, int Y,
                             TLineOrientation Kind);
  /// Whether a visible guide's line passes within HoverMargin pixels of Rect.
  bool HasValueInRect(const TRect& Rect) override;
  /// The cursor of the last visible guide whose line passes within HoverMargin pixels of
  /// Rect: crCross for a two-way guide, crVSplit for a horizontal, crHSplit for a vertical
  /// one; unchanged when there is none.
  void UpdateCursor(const TRect& Rect) override;
  /// The whole list: zooming never hides a guide.
  void UpdateVisibleRange(TVXChartAxis* Axis) override;
  /// Two horizontal guides at (50, 10) and (50, 75) (not while loading).
  void CreatePreviewValues() override;

protected:
  void InitDefaults() override;
  std::unique_ptr<TBrush> CreateBrush() override;
  std::unique_ptr<TPen> CreatePen() override;
  std::unique_ptr<TVXChartValues> CreateValues() override;

private:
  /// The last visible guide whose lines pass within HoverMargin pixels of Rect, with what
  /// its hit test answered; nullptr when there is none.
  const TVXGuideChartValue* HoverHit(const TRect& Rect, TLineOrientations& Hit) const;
};

} // namespace vx
