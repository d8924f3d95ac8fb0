#pragma once
// TVXChartAxis: the scale of one side of the chart area. Charts bind to one horizontal
// and one vertical axis and map their values to pixels only through them.
//
// The axis keeps the charts bound to it, the value range (Minimum..Maximum, automatic from
// the charts or fixed) and the zoom window inside it, maps values to pixels and back
// (linear, logarithmic compressing to the right or to the left, fisheye; inverted or not),
// zooms and pans, and computes the scale step and first tick that labels, ticks and grid
// use, and lays out and paints its title, labels, line, ticks and grid. The arithmetic
// lives in chart/AxisScale.h.
//
// Sources: Axis.cpp (construction, properties, Assign, notifications, UpdateRange),
// AxisMapping.cpp (span, mappings, zoom window, zoom and pan), AxisStep.cpp (step, first
// tick, tick walk), AxisFormat.cpp (scale value texts and label style), AxisDraw.cpp
// (layout and painting); the grid pass is TVXAxisGrid's (AxisGrid.cpp).
//
// Changes: every setter ends in DoChange, which tells the bound charts (NotifyCharts) and
// then the owner (OnChange): the application's handlers come last. A handler may destroy
// the axis's panel (and with it the axis) or a chart: operations that notify more than once
// (setters that call other setters, zoom, pan) check the axis's LifeWatch after each call
// and stop quietly.

#include "chart/AxisGrid.h"
#include "chart/AxisScale.h"
#include "chart/ChartConsts.h"
#include "chart/ChartGraphic.h"
#include "chart/ChartList.h"
#include "chart/Label.h"
#include "graphics/Geometry.h"
#include "platform/core/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace vx {

class TCanvas;
class TVXCustomChart;
class TVXCustomChartPanel;

class TVXChartAxis : public TVXChartGraphicArea {
  VX_CLASS_NAME(TVXChartAxis)
public:
  /// An axis of APanel (which owns it), or with nullptr a free axis owned by its creator
  /// (a nestogram's sub-chart axes). With a panel the fonts of Title and Labels are copies
  /// of the panel's font, their Deltas computed against it. Location caLeft, Dimension 1,
  /// range and window 0..0, Options [axAutomaticMinimum, axAutomaticMaximum,
  /// axShowLabels, axShowGrid, axShowTitle], Format "#,##0.###", clear brush.
  explicit TVXChartAxis(TVXCustomChartPanel* APanel = nullptr);
  /// Ends the axis's life watch first, then unbinds every chart still bound to it, so that
  /// no chart keeps a pointer to it.
  ~TVXChartAxis() override;

  /// The owning panel, or nullptr.
  TVXCustomChartPanel* Panel() const { return FPanel; }
  /// The charts bound to the axis, in binding order (not owned).
  TVXChartList& Charts() { return *FCharts; }
  const TVXChartList& Charts() const { return *FCharts; }

  /// The side of the chart area; caLeft until set.
  TVXChartAxisLocation Location() const { return FLocation; }
  /// Stores a different location; Dimension becomes 1 for caLeft/caRight, 0 for
  /// caBottom/caTop. Notifies.
  void SetLocation(TVXChartAxisLocation Value);
  /// The value dimension the axis shows: 0 (X) for horizontal, 1 (Y) for vertical axes.
  int Dimension() const { return FDimension; }
  /// True for caBottom and caTop.
  bool IsHorizontal() const { return FLocation == caBottom || FLocation == caTop; }

  // ---- Published properties

  /// The FormatFloat pattern of scale values and value labels; empty: fixed notation with
  /// four decimals.
  const std::string& Format() const { return FFormat; }
  void SetFormat(const std::string& Value);
  /// The FormatDateTime pattern of scale values on a date-time axis; empty: the general
  /// date-time form.
  const std::string& DateTimeFormat() const { return FDateTimeFormat; }
  void SetDateTimeFormat(const std::string& Value);
  /// The grid (owned); its Visible always equals axShowGrid. The setter copies into it.
  TVXAxisGrid& Grid() { return *FGrid; }
  const TVXAxisGrid& Grid() const { return *FGrid; }
  void SetGrid(const TVXAxisGrid& Value) { FGrid->Assign(&Value); }
  /// Font, angle and alignment of the value labels (owned); Visible equals axShowLabels.
  TVXChartLabelMetaData& Labels() { return *FLabels; }
  const TVXChartLabelMetaData& Labels() const { return *FLabels; }
  void SetLabels(const TVXChartLabelMetaData& Value) { FLabels->Assign(&Value); }
  /// The title (owned); Visible equals axShowTitle.
  TVXChartLabel& Title() { return *FTitle; }
  const TVXChartLabel& Title() const { return *FTitle; }
  void SetTitle(const TVXChartLabel& Value) { FTitle->Assign(&Value); }
  /// When not 0, the scale step whatever the labels need.
  double LabelIncrement() const { return FLabelIncrement; }
  void SetLabelIncrement(double Value);
  TAxisLabelStyle LabelStyle() const { return FLabelStyle; }
  void SetLabelStyle(TAxisLabelStyle Value);
  /// Kept and stored; the logarithmic mappings do not depend on the base.
  int LogBase() const { return FLogBase; }
  void SetLogBase(int Value);
  TVXLogarithmicType LogarithmicType() const { return FLogarithmicType; }
  void SetLogarithmicType(TVXLogarithmicType Value);

  /// The value range the axis covers; never Minimum > Maximum.
  double Minimum() const { return FMinimum; }
  double Maximum() const { return FMaximum; }
  /// Stores the bound and switches its automatic option off; Maximum follows when it
  /// would lie below; the zoom window follows while not zoomed. NaN is ignored.
  void SetMinimum(double Value);
  /// The mirror image of SetMinimum.
  void SetMaximum(double Value);
  /// The zoom window inside the range.
  double ZoomMinimum() const { return FZoomMinimum; }
  double ZoomMaximum() const { return FZoomMaximum; }
  /// Stores Value, raised to Minimum; when the window would be inverted, ZoomMaximum is
  /// set to Value as well (one such call, so the two end even with an inverted range).
  /// Recomputes IsZoomed also when nothing changed. NaN is ignored.
  void SetZoomMinimum(double Value);
  /// Stores Value, lowered to Maximum; the mirror image of SetZoomMinimum.
  void SetZoomMaximum(double Value);
  /// The zoom window differs from the range (tolerant comparison of both ends).
  bool IsZoomed() const { return FIsZoomed; }

  /// The smallest scale step; negative values (and NaN) are stored as 0.
  double MinStepIncrement() const { return FMinStepIncrement; }
  void SetMinStepIncrement(double Value);
  TAxisOptions Options() const { return FOptions; }
  /// Stores a different set; Title, Labels and Grid show or hide with it; with an
  /// automatic option in it the range is recomputed before the next layout. One
  /// notification.
  void SetOptions(TAxisOptions Value);
  /// The span of the axis in percent of the rectangle; StartPosition <= EndPosition (the
  /// other end follows a setter that would cross it).
  int StartPosition() const { return FStartPosition; }
  void SetStartPosition(int Value);
  int EndPosition() const { return FEndPosition; }
  void SetEndPosition(int Value);
  /// How far the axis moves into the plot, in percent (used by the drawing).
  int InwardPosition() const { return FInwardPosition; }
  void SetInwardPosition(int Value);
  /// The least gap between labels in percent of the label rectangle; negative values are
  /// stored as 0.
  int MinSeparationPct() const { return FMinSeparationPct; }
  void SetMinSeparationPct(int Value);
  /// Ticks on multiples of the step (true) or on Maximum - k * Step (false).
  bool SnapGrid() const { return FSnapGrid; }
  void SetSnapGrid(bool Value);
  /// Pixels between title and labels (used by the drawing).
  int TitleMargin() const { return FTitleMargin; }
  void SetTitleMargin(int Value);

  /// From another axis copies MinSeparationPct, TitleMargin, MinStepIncrement,
  /// LabelStyle, LogBase, Format, DateTimeFormat, Options, the range, the zoom window,
  /// IsZoomed, the positions, Title and Labels, then brush, pen and Visible; one
  /// notification. Grid, LabelIncrement, SnapGrid, LogarithmicType, Location and the
  /// chart list stay (the grid's Visible follows the copied Options). Other sources go
  /// to the inherited assignment.
  void Assign(const TPersistent* Source) override;

  // ---- Range

  /// The automatic range must be recomputed before the next layout.
  bool NeedsRangeUpdate() const { return FNeedsRangeUpdate; }
  void SetNeedsRangeUpdate(bool Value) { FNeedsRangeUpdate = Value; }
  /// Recomputes the automatic ends of the range from the visible bound charts (stacking
  /// grouped charts; an automatic end never crosses the other end), then cuts the zoom
  /// window back to the range (unzooming when they no longer overlap); clears
  /// NeedsRangeUpdate and tells the charts. Sends no change notification: it runs during
  /// layout.
  virtual void UpdateRange();
  /// UpdateVisibleRange(this) of every bound chart, in list order.
  virtual void NotifyCharts();
  /// Called by a bound chart whose values, visibility or binding changed: with an
  /// automatic option the range is marked stale. Chart may be nullptr.
  virtual void DataChanged(TVXCustomChart* Chart);

  // ---- Mapping

  /// The mapping of the zoom window (or with FullRange of Minimum..Maximum) within R.
  TAxisScaleMap ScaleMap(const TRect& R, bool FullRange = false) const;
  /// The pixel (x for horizontal, y for vertical axes) of Value in the zoom window within
  /// R. Values outside the window map outside the span, not clamped (only to int); NaN
  /// maps as ZoomMinimum does.
  virtual int ValueToPixel(const TRect& R, double Value) const;
  /// The value at Pixel along the axis within R, clamped to the window: Minimum..Maximum
  /// when FullRange, else the zoom window. An empty span gives the window's low end.
  virtual double PixelToValue(int Pixel, const TRect& R, bool FullRange) const;
  /// PixelToValue within the panel's plot rectangle ((0, 0, 100, 100) without a panel).
  double ChartPixelToValue(int Pixel, bool FullRange) const;
  /// The value distance of a pixel distance along the axis (linear on every mapping);
  /// 0 for an empty span.
  double PixelsToDelta(int Pixels, const TRect& R) const;

  // ---- Zoom and pan (each ends with one more notification)

  /// Zooms to the part of the window that the pixel rectangle R of the plot covers.
  void ZoomToRect(const TRect& R);
  /// Zooms to the value rectangle: Left..Right on horizontal, Top..Bottom on vertical
  /// axes. A NaN end leaves the axis as it is.
  void ZoomToValueRect(const TVXRealRect& R);
  /// Shows the whole range again.
  void Unzoom();
  /// Moves the window by Delta, stopping at the ends of the range. NaN does nothing.
  void Pan(double Delta);
  /// Pan by the value distance of Pixels in the panel's plot rectangle.
  void PanPixels(int Pixels);

  // ---- Scale step and label texts

  /// The step pass of the labels, with the label rectangle R: selects Labels.Font on the
  /// canvas, measures formatted values, and stores Step and FirstTick in Grid. Runs only
  /// when the window has a width and a visible chart is bound (otherwise Step and
  /// FirstTick keep their values). Returns whether ticks follow (a step above 0).
  bool UpdateStep(TCanvas& Canvas, const TRect& R);
  /// The tick values from the top of the window down for Grid's Step (empty while it is
  /// 0): the bounded walk of AxisScale.h from the start TickStart gives.
  std::vector<double> TickValues() const;
  /// A date-time axis: the first visible chart has the axis's dimension in its values'
  /// DateTimeAxes.
  bool IsDateTime() const;
  /// The text of a scale value: FormatDateTime on a date-time axis (empty for NaN,
  /// infinities and dates outside the years 1 to 9999), else FormatFloat with Format, or
  /// fixed notation with four decimals when Format is empty.
  std::string FormatValue(double Value) const;
  /// LabelStyle, or for alsAutomatic alsCaption when the first visible chart takes part
  /// in the range, is sorted along the axis's dimension and has values with captions;
  /// otherwise alsValue.
  TAxisLabelStyle GetActualLabelStyle() const;

  // ---- Layout and painting
  //
  // From the outer edge of its rectangle inward an axis lays out a title band, a label band
  // and a tick band; the axis line runs along the inner edge of the tick band, the edge of
  // the plot. The same layout without painting (Measure) tells the panel the room it needs.

  /// True while Draw runs: the layout paints.
  bool Painting() const { return FPainting; }
  /// After Measure: the room the axis takes across (the width for caLeft/caRight, the
  /// height for caBottom/caTop; the other one is 0). After a paint: the rectangle's extents.
  int UsedWidth() const { return FUsedWidth; }
  int UsedHeight() const { return FUsedHeight; }
  /// The widest label text of the latest label pass (every label counted, drawn or not).
  int MaxLabelWidth() const { return FMaxLabelWidth; }
  /// The tallest label box of the latest label pass (turned labels are measured turned).
  int MaxLabelHeight() const { return FMaxLabelHeight; }

  /// Selects the brush (clear by default, so labels print without background) and the
  /// pen, and renders with painting on; Painting is reset also when an exception passes.
  /// Reached through Paint, between the axis's drawing events.
  void Draw(TCanvas& Canvas, const TRect& Rect) override;
  /// Renders without painting; afterwards UsedWidth and UsedHeight hold the room needed.
  virtual void Measure(TCanvas& Canvas, const TRect& Rect);
  /// The layout: range update when stale, inward shift, title, labels, line, grid.
  virtual void Render(TCanvas& Canvas, const TRect& Rect);
  /// Each returns Rect reduced by its band and paints only while Painting.
  virtual TRect DrawTitle(TCanvas& Canvas, const TRect& Rect);
  virtual TRect DrawLabels(TCanvas& Canvas, const TRect& Rect);
  virtual TRect DrawLine(TCanvas& Canvas, const TRect& Rect);
  /// While Painting, Grid.Paint(Canvas, Rect) (the grid rectangle: the plot side of the
  /// label band).
  virtual void DrawGrid(TCanvas& Canvas, const TRect& Rect);

protected:
  /// Tells the charts, then the owner (OnChange) last.
  void DoChange() override;
  /// Brush, pen and grid changes notify (not while the axis adjusts them itself); after a
  /// grid change axShowGrid follows the grid's Visible.
  void SubObjectChanged(TObject* Sender) override;
  /// Title or Labels changed: axShowTitle or axShowLabels follows its Visible, then
  /// DoChange.
  virtual void LabelChanged(TObject* Sender);
  /// The chart list changed: the axis shows itself while a visible chart is bound and
  /// hides otherwise; the range is marked stale.
  virtual void ChartListChanged();
  /// IsZoomed := the window differs from the range.
  void UpdateIsZoomed();
  /// The window has a finite width above 0 and a visible chart is bound: labels, ticks and
  /// grid have values to show.
  bool HasTickWindow() const;

  // The fields a derived UpdateRange writes directly, as the base's does.
  double FMaximum = 0;
  double FMinimum = 0;
  double FZoomMaximum = 0;
  double FZoomMinimum = 0;
  bool FIsZoomed = false;
  bool FNeedsRangeUpdate = false;

private:
  class TQuietScope;
  /// The span of the last rectangle, kept so that mapping many values into one plot does
  /// not recompute it per value; it depends only on the rectangle, the location and the
  /// positions, all compared on every use.
  struct TSpanCache {
    TRect R{0, 0, 0, 0};
    int Start = 0;
    int End = 100;
    bool Horizontal = false;
    TAxisSpan Span;
  };
  mutable TSpanCache FSpanCache;
  std::string FormatScaleValue(double Value, bool DateTime) const;

  TVXCustomChartPanel* FPanel;
  std::unique_ptr<TVXChartList> FCharts;
  std::unique_ptr<TVXChartLabel> FTitle;
  std::unique_ptr<TVXChartLabelMetaData> FLabels;
  std::unique_ptr<TVXAxisGrid> FGrid;
  TVXChartAxisLocation FLocation = caLeft;
  int FDimension = 1;
  std::string FFormat = "#,##0.###";
  std::string FDateTimeFormat;
  double FLabelIncrement = 0;
  TAxisLabelStyle FLabelStyle = alsAutomatic;
  int FLogBase = 10;
  TVXLogarithmicType FLogarithmicType = ltCompressRight;
  double FMinStepIncrement = 0;
  TAxisOptions FOptions{axAutomaticMinimum, axAutomaticMaximum, axShowLabels, axShowGrid,
                        axShowTitle};
  int FStartPosition = 0;
  int FEndPosition = 100;
  int FInwardPosition = 0;
  int FMinSeparationPct = 10;
  bool FSnapGrid = true;
  int FTitleMargin = 3;
  int FUsedWidth = 0;
  int FUsedHeight = 0;
  int FMaxLabelWidth = 0;
  int FMaxLabelHeight = 0;
  bool FPainting = false;
  bool FStepCurrent = false;  // the running layout computed a step: ticks and grid may draw
  bool FQuiet = false;        // the axis adjusts its own sub-objects: no notification
  bool FZoomCrossing = false; // a zoom setter is calling the other one
};

} // namespace vx
