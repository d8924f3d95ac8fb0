#pragma once
// TVXAxisGrid: the ticks and grid lines of an axis. It draws the major and minor tick
// marks on the axis line and the grid lines across the plot, holds the scale step and the
// first tick that the axis's step pass computes, and its Visible is tied both ways to the
// axis's axShowGrid.

#include "chart/ChartConsts.h"
#include "chart/ChartGraphic.h"
#include "platform/core/GraphicsObjects.h"

#include <memory>

namespace vx {

class TVXChartAxis;

class TVXAxisGrid : public TVXChartGraphic {
  VX_CLASS_NAME(TVXAxisGrid)
public:
  /// The grid of AAxis (which owns it), or of no axis (which draws nothing). Three minor
  /// ticks per step, ticks 4 pixels out, minor ticks 2, major grid and tick marks drawn;
  /// a dotted grid pen, the minor grid in clInactiveBorder, the ticks in clGray.
  explicit TVXAxisGrid(TVXChartAxis* AAxis = nullptr);
  ~TVXAxisGrid() override;

  /// The owning axis, or nullptr.
  TVXChartAxis* Axis() const { return FAxis; }

  // ---- Published properties (setters store negative counts and lengths as 0)

  /// Minor ticks between two major ticks.
  int MinorTickCount() const { return FMinorTickCount; }
  void SetMinorTickCount(int Value);
  TAxisDrawGridOptions DrawOptions() const { return FDrawOptions; }
  void SetDrawOptions(TAxisDrawGridOptions Value);
  /// The pens of the major grid lines, the minor grid lines and the tick marks (owned;
  /// the setters copy into them).
  TPen& GridPen() { return *FGridPen; }
  const TPen& GridPen() const { return *FGridPen; }
  void SetGridPen(const TPen& Value) { FGridPen->Assign(&Value); }
  TPen& MinorGridPen() { return *FMinorGridPen; }
  const TPen& MinorGridPen() const { return *FMinorGridPen; }
  void SetMinorGridPen(const TPen& Value) { FMinorGridPen->Assign(&Value); }
  TPen& TicksPen() { return *FTicksPen; }
  const TPen& TicksPen() const { return *FTicksPen; }
  void SetTicksPen(const TPen& Value) { FTicksPen->Assign(&Value); }
  /// Pixels a major tick reaches out of the plot (the tick band of the axis).
  int TickLength() const { return FTickLength; }
  void SetTickLength(int Value);
  /// Pixels a minor tick reaches out of the plot.
  int MinorTickLength() const { return FMinorTickLength; }
  void SetMinorTickLength(int Value);
  /// Pixels a major tick reaches into the plot.
  int InnerLength() const { return FInnerLength; }
  void SetInnerLength(int Value);

  /// From another grid copies the counts, lengths, options and pens, then Visible; one
  /// notification. Other sources go to the inherited assignment.
  void Assign(const TPersistent* Source) override;

  /// Visible, a major tick length (out or in) and goDrawTickMarks.
  bool HasMajorTicks() const;
  /// Visible, a minor tick length, minor ticks and goDrawTickMarks.
  bool HasMinorTicks() const;

  // ---- What the axis's passes leave

  /// The scale step of the latest step pass: held in single precision where a float holds
  /// it, 0 before any pass and when no step fits.
  double Step() const { return FStep; }
  void SetStep(double Value) { FStep = Value; }
  /// The first tick of the latest step pass (Trunc(ZoomMaximum / Step) * Step with
  /// SnapGrid, else ZoomMaximum).
  double FirstTick() const { return FFirstTick; }
  void SetFirstTick(double Value) { FFirstTick = Value; }
  /// The tick band of the latest axis line: TickLength while major ticks are drawn, else 0.
  int TickSpace() const { return FTickSpace; }
  void SetTickSpace(int Value) { FTickSpace = Value; }

  /// The grid pass in the grid rectangle G (the plot side of the axis's label band): major
  /// ticks and grid lines at the axis's tick values, minor ones between them inside G.
  void Draw(TCanvas& Canvas, const TRect& Rect) override;

protected:
  /// The inherited notification, then the axis's axShowGrid follows Visible.
  void VisibleChanged() override;

private:
  TVXChartAxis* FAxis;
  std::unique_ptr<TPen> FGridPen;
  std::unique_ptr<TPen> FMinorGridPen;
  std::unique_ptr<TPen> FTicksPen;
  int FMinorTickCount = 3;
  TAxisDrawGridOptions FDrawOptions{goDrawMajorGrid, goDrawTickMarks};
  int FTickLength = 4;
  int FMinorTickLength = 2;
  int FInnerLength = 0;
  double FStep = 0;
  double FFirstTick = 0;
  int FTickSpace = 0;
};

} // namespace vx
