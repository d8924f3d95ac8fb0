#pragma once
// TVXAxisGrid: the ticks and grid lines of an axis. It holds the scale step and the first
// tick that the axis's step pass computes, and its Visible is tied both ways to the
// axis's axShowGrid. Ticks, pens and the grid pass come with the axis drawing; until then
// the grid draws nothing.

#include "chart/ChartGraphic.h"

namespace vx {

class TVXChartAxis;

class TVXAxisGrid : public TVXChartGraphic {
  VX_CLASS_NAME(TVXAxisGrid)
public:
  /// The grid of AAxis (which owns it), or of no axis.
  explicit TVXAxisGrid(TVXChartAxis* AAxis = nullptr) : FAxis(AAxis) {}

  /// The owning axis, or nullptr.
  TVXChartAxis* Axis() const { return FAxis; }
  /// The scale step of the latest step pass: held in single precision where a float holds
  /// it, 0 before any pass and when no step fits.
  double Step() const { return FStep; }
  void SetStep(double Value) { FStep = Value; }
  /// The first tick of the latest step pass (Trunc(ZoomMaximum / Step) * Step with
  /// SnapGrid, else ZoomMaximum).
  double FirstTick() const { return FFirstTick; }
  void SetFirstTick(double Value) { FFirstTick = Value; }

  /// Draws nothing yet.
  void Draw(TCanvas& Canvas, const TRect& Rect) override;

protected:
  /// The inherited notification, then the axis's axShowGrid follows Visible.
  void VisibleChanged() override;

private:
  TVXChartAxis* FAxis;
  double FStep = 0;
  double FFirstTick = 0;
};

} // namespace vx
