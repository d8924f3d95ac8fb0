#pragma once
// TVXCustomChartPanel: the control that shows charts. It owns every decoration of the
// picture (four axes, background, chart background and foreground layers, gradient,
// header, footer, legend, chart shadow, margins), keeps the list of attached charts (not
// owning them), lays the picture out and paints it in a fixed order on every paint,
// collects every change of its charts and decorations into one deferred repaint and its
// own events, and turns mouse gestures into zoom, pan and selection. TVXChartPanel
// publishes its properties.
//
// Sources: ChartPanel.cpp (construction, destruction, properties, published
// properties), ChartPanelPaint.cpp (layout and painting), ChartPanelChanges.cpp (change
// notifications), ChartPanelMouse.cpp (user actions).
//
// Construction is two-phase (platform/core/Component.h): make a panel with
// Create<TVXChartPanel>(Owner) or CreateUnique<TVXChartPanel>(). AfterConstruction runs
// the factory notifications (CreateAxis, CreateLayer, CreateHeader, CreateLegend,
// CreateShadow, CreateGradient) on the complete object, so a derived panel's overrides
// make its decorations.
//
// Handlers: any panel or chart event may destroy charts or the panel, or attach, detach
// or hide charts. Every operation checks the panel's life watch after each call out and
// stops quietly; walks over Charts visit only charts still attached.

#include "chart/ChartConsts.h"
#include "chart/ChartEvents.h"
#include "chart/ChartList.h"
#include "graphics/Geometry.h"
#include "platform/core/Color.h"
#include "platform/core/Control.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vx {

class TStrings;
class TVXChartAxis;
class TVXChartGradient;
class TVXChartHeader;
class TVXChartLayer;
class TVXChartLegend;
class TVXChartShadow;
class TVXChartValue;
class TVXCustomChart;
class TVXObjectRect;

/// The gesture in progress.
enum TVXDragAction : std::uint8_t { dgNone, dgZoom, dgPan, dgSelect };

class TVXCustomChartPanel : public TCustomPanel {
  VX_CLASS_NAME(TVXCustomChartPanel)
public:
  /// For Create: the decorations are made by AfterConstruction.
  TVXCustomChartPanel(TCreateKey Key, TComponent* AOwner);
  /// Clears the panel's and the decorations' events, detaches every chart (charts are not
  /// destroyed here; those the panel owns as a component go with it), then frees the
  /// decorations.
  ~TVXCustomChartPanel() override;

  // ---- Charts and axes

  /// The attached charts in attachment order.
  TVXChartList& Charts() { return *FCharts; }
  const TVXChartList& Charts() const { return *FCharts; }

  TVXChartAxis* BottomAxis() const { return FBottomAxis.get(); }
  TVXChartAxis* TopAxis() const { return FTopAxis.get(); }
  TVXChartAxis* LeftAxis() const { return FLeftAxis.get(); }
  TVXChartAxis* RightAxis() const { return FRightAxis.get(); }
  /// The bottom axis for haBottomAxis, the top axis for haTopAxis, nullptr for
  /// haCustomAxis.
  TVXChartAxis* GetHorizAxis(THorizontalAxis Axis) const;
  /// The left axis for vaLeftAxis, the right axis for vaRightAxis, nullptr for vaCustomAxis.
  TVXChartAxis* GetVertAxis(TVerticalAxis Axis) const;

  // ---- Decorations (owned, never replaced; the setters copy with Assign)

  TVXChartLayer& Background() const { return *FBackground; }
  TVXChartLayer& ChartBackground() const { return *FChartBackground; }
  TVXChartLayer& Foreground() const { return *FForeground; }
  TVXChartGradient& Gradient() const { return *FGradient; }
  TVXChartHeader& Header() const { return *FHeader; }
  TVXChartHeader& Footer() const { return *FFooter; }
  TVXChartLegend& Legend() const { return *FLegend; }
  TVXChartShadow& ChartShadow() const { return *FChartShadow; }
  /// Distance in pixels from the client edges; 3, 4, 3, 4.
  TVXObjectRect& Margins() const { return *FMargins; }
  void SetBackground(const TVXChartLayer& Value);
  void SetChartBackground(const TVXChartLayer& Value);
  void SetForeground(const TVXChartLayer& Value);
  void SetGradient(const TVXChartGradient& Value);
  void SetHeader(const TVXChartHeader& Value);
  void SetFooter(const TVXChartHeader& Value);
  void SetLegend(const TVXChartLegend& Value);
  void SetChartShadow(const TVXChartShadow& Value);
  void SetMargins(const TVXObjectRect& Value);
  void SetBottomAxis(const TVXChartAxis& Value);
  void SetTopAxis(const TVXChartAxis& Value);
  void SetLeftAxis(const TVXChartAxis& Value);
  void SetRightAxis(const TVXChartAxis& Value);

  /// The colour of selected values; charts with ParentSelectionColor take it over.
  /// Default clActiveBorder.
  TColor SelectionColor() const { return FSelectionColor; }
  /// Stores a different colour, hands it to the charts (SelectionColorChanged) and
  /// repaints; fires no OnChange.
  void SetSelectionColor(TColor Value);

  /// The plot rectangle of the panel's own last paint; empty before the first paint. A
  /// DrawTo on another canvas leaves it as it was.
  TRect ChartRect() const { return FChartRect; }
  /// The value rectangle of a pixel rectangle of this panel's plot: (X1, Y1) from
  /// (R.Left, R.Bottom), (X2, Y2) from (R.Right, R.Top), each through the axis's
  /// PixelToValue within ChartRect and the zoom window (also for another panel's axis).
  /// A missing axis gives 0 for its coordinates. The result is in order (Left <= Right,
  /// Top <= Bottom) also on inverted axes.
  TVXRealRect PixelRectToValueRect(const TRect& R, const TVXChartAxis* HorizAxis,
                                   const TVXChartAxis* VertAxis) const;

  // ---- Painting

  /// Paints the picture into Rect of any canvas: OnDrawing (which may cancel it),
  /// DrawPanel, OnDraw. Pen, brush, font and clip of the canvas are restored afterwards.
  /// Raises EInvalidOperation while the panel paints already (a nested layout would
  /// overwrite the axes' measurements).
  virtual void DrawTo(TCanvas& Canvas, const TRect& Rect);
  /// The layout and painting of the picture in twelve steps (see ChartPanelPaint.cpp).
  virtual void DrawPanel(TCanvas& Canvas, const TRect& Rect);
  /// OnDrawingCharts (which may cancel it), every visible chart bound to two axes clipped
  /// to Rect within the clip in force, OnDrawCharts. The caller's clip, pen, brush and
  /// font are restored.
  virtual void DrawCharts(TCanvas& Canvas, const TRect& Rect);
  /// OnGetLegendStrings; called by the legend while it builds its lines.
  virtual void DoGetLegendStrings(TStrings& Strings);
  /// Marks the legend lines stale when they may show Chart (its caption or options
  /// changed): when stale already, when the legend shows chart names, or when Chart is
  /// the first visible chart.
  virtual void InvalidateLegend(TVXCustomChart* Chart);

  // ---- User actions

  TChartUserActions UserActions() const { return FUserActions; }
  void SetUserActions(TChartUserActions Value) { FUserActions = Value; }
  TShiftState UserZoom() const { return FUserZoom; }
  void SetUserZoom(TShiftState Value) { FUserZoom = Value; }
  TShiftState UserPan() const { return FUserPan; }
  void SetUserPan(TShiftState Value) { FUserPan = Value; }
  TShiftState UserSelect() const { return FUserSelect; }
  void SetUserSelect(TShiftState Value) { FUserSelect = Value; }
  /// Keys ignored when a gesture is chosen; held while dragging a zoom or selection
  /// rectangle they keep it in the plot's proportions. [ssShift]; empty: no such key.
  TShiftState AspectShift() const { return FAspectShift; }
  void SetAspectShift(TShiftState Value) { FAspectShift = Value; }
  /// The gesture in progress and its rectangle (Left/Top: where it started, for a pan the
  /// last position; Right/Bottom: the current position).
  TVXDragAction DragAction() const { return FDragAction; }
  TRect DragRect() const { return FDragRect; }

  /// Zooms the chosen horizontal, then vertical axis to the pixel rectangle; OnZoom.
  virtual void ZoomToPixelRect(const TRect& Rect, bool UseBottomAxis, bool UseLeftAxis);
  /// Zooms the chosen axes to the value rectangle (X1, Y1, X2, Y2); OnZoom.
  virtual void ZoomToValueRect(const TVXRealRect& Rect, bool UseBottomAxis, bool UseLeftAxis);
  /// Unzooms the chosen axes; OnUnzoom.
  void Unzoom(bool UseBottomAxis, bool UseLeftAxis);
  /// Pans the chosen axes by pixels of the plot; OnPan.
  virtual void PanByPixels(int DX, int DY, bool UseBottomAxis, bool UseLeftAxis);
  /// Pans the chosen axes by values; OnPan.
  virtual void PanByValues(bool UseBottomAxis, bool UseLeftAxis, double DX, double DY);
  /// SelectValues(Rect, Mode) of every visible chart bound to two axes, in list order.
  virtual void SelectChartValues(const TRect& Rect, int Mode);
  /// The host's focus rectangle on the panel's own canvas; drawing it twice removes it.
  void DrawDragRect(const TRect& Rect);
  /// Ends a gesture in progress without its effect: the rubber band is removed and the
  /// cursor reset. Hosts call it on Escape or when the panel loses the mouse.
  void CancelDrag();
  /// The gestures: each runs the control's own handling (its mouse event) first.
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  // ---- Events

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
  const TVXChartEvent& OnChartChange() const { return FOnChartChange; }
  void SetOnChartChange(TVXChartEvent Value) { FOnChartChange = std::move(Value); }
  const TVXChartValueEvent& OnChartValueChange() const { return FOnChartValueChange; }
  void SetOnChartValueChange(TVXChartValueEvent Value) { FOnChartValueChange = std::move(Value); }
  const TVXChartValueEvent& OnChartValueSelectionChange() const {
    return FOnChartValueSelectionChange;
  }
  void SetOnChartValueSelectionChange(TVXChartValueEvent Value) {
    FOnChartValueSelectionChange = std::move(Value);
  }
  const TVXChartValueEvent& OnChartValueVisibleChange() const { return FOnChartValueVisibleChange; }
  void SetOnChartValueVisibleChange(TVXChartValueEvent Value) {
    FOnChartValueVisibleChange = std::move(Value);
  }
  const TGetStringsEvent& OnGetLegendStrings() const { return FOnGetLegendStrings; }
  void SetOnGetLegendStrings(TGetStringsEvent Value) { FOnGetLegendStrings = std::move(Value); }
  const TVXChartDrawingEvent& OnDrawing() const { return FOnDrawing; }
  void SetOnDrawing(TVXChartDrawingEvent Value) { FOnDrawing = std::move(Value); }
  const TVXChartDrawEvent& OnDraw() const { return FOnDraw; }
  void SetOnDraw(TVXChartDrawEvent Value) { FOnDraw = std::move(Value); }
  const TVXChartDrawingEvent& OnDrawingCharts() const { return FOnDrawingCharts; }
  void SetOnDrawingCharts(TVXChartDrawingEvent Value) { FOnDrawingCharts = std::move(Value); }
  const TVXChartDrawEvent& OnDrawCharts() const { return FOnDrawCharts; }
  void SetOnDrawCharts(TVXChartDrawEvent Value) { FOnDrawCharts = std::move(Value); }
  const TNotifyEvent& OnZoom() const { return FOnZoom; }
  void SetOnZoom(TNotifyEvent Value) { FOnZoom = std::move(Value); }
  const TNotifyEvent& OnUnzoom() const { return FOnUnzoom; }
  void SetOnUnzoom(TNotifyEvent Value) { FOnUnzoom = std::move(Value); }
  const TNotifyEvent& OnPan() const { return FOnPan; }
  void SetOnPan(TNotifyEvent Value) { FOnPan = std::move(Value); }

  // ---- Called by the charts

  /// A chart changed: OnChartChange, legend lines stale when they may show it, repaint,
  /// OnChange.
  virtual void ChartChanged(TVXCustomChart* Chart);
  /// A value of Chart changed (Value nullptr: its collection as a whole):
  /// OnChartValueChange, then ChartChanged.
  virtual void ChartValueChanged(TVXCustomChart* Chart, TVXChartValue* Value);
  /// OnChartValueSelectionChange; no repaint of its own.
  virtual void ChartValueSelectionChanged(TVXCustomChart* Chart, TVXChartValue* Value);
  /// OnChartValueVisibleChange; no repaint of its own.
  virtual void ChartValueVisibleChanged(TVXCustomChart* Chart, TVXChartValue* Value);
  /// Chart's Visible changed: legend lines stale, then ChartChanged unless the chart is
  /// inside an update bracket.
  virtual void ChartVisibleChanged(TVXCustomChart* Chart);

protected:
  /// The decorations, in order: axes, layers, footer and header, margins, legend, shadow,
  /// gradient; then the chart list, user actions and the size 400 x 300.
  void AfterConstruction() override;
  /// The toolkit panel's own painting, then DrawTo(Canvas, ClientRect).
  void Paint(TCanvas& Canvas) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

  // Factory notifications; the panel points each new object's change event at
  // SubObjectChanged.
  /// An axis of this panel at Location (title turned 90 on the left, 270 on the right).
  virtual std::unique_ptr<TVXChartAxis> CreateAxis(TVXChartAxisLocation Location);
  /// A layer: Transparent as given, Visible its opposite, brush in the panel's Color.
  virtual std::unique_ptr<TVXChartLayer> CreateLayer(bool Transparent);
  /// The header (IsHeader) or the footer, with Text.
  virtual std::unique_ptr<TVXChartHeader> CreateHeader(const std::string& Text, bool IsHeader);
  virtual std::unique_ptr<TVXChartLegend> CreateLegend();
  /// The chart shadow: Size 2.
  virtual std::unique_ptr<TVXChartShadow> CreateShadow();
  virtual std::unique_ptr<TVXChartGradient> CreateGradient();

  /// OnDrawing with DoDraw starting true; returns DoDraw.
  virtual bool DoDrawing(TCanvas& Canvas, const TRect& Rect);
  /// OnDraw.
  virtual void DoDraw(TCanvas& Canvas, const TRect& Rect);
  /// Fires OnChange.
  virtual void DoChange();
  /// The change handler of every decoration, the margins and the panel's font: a font
  /// change reaches the fonts of header, footer, legend and the axes' labels and titles
  /// (ApplyBaseFont), as one change; then repaint and DoChange.
  virtual void SubObjectChanged(TObject* Sender);
  /// Every chart with ParentSelectionColor takes the colour over.
  virtual void SelectionColorChanged();

  TRect FChartRect;

private:
  template <typename T>
  T& Hook(std::unique_ptr<T>& Field, std::unique_ptr<T> Made, const char* What);
  /// A chart was attached or detached: legend lines stale, repaint.
  void ChartListChanged();
  /// The charts of the list now (a handler may change the list during a walk).
  std::vector<TVXCustomChart*> ChartsNow() const;
  bool Attached(const TVXCustomChart* Chart) const;
  /// The final corner of a zoom or selection rectangle for a mouse at (X, Y).
  TPoint DragCorner(TShiftState Shift, int X, int Y) const;
  /// The rubber band as drawn: normalised for a selection.
  TRect DragFrame() const;
  /// The gesture ends: rubber band removed, pan cursor reset, DragAction none.
  void EndDrag();
  void HoverAt(int X, int Y);

  std::unique_ptr<TVXChartList> FCharts;
  std::unique_ptr<TVXChartAxis> FRightAxis;
  std::unique_ptr<TVXChartAxis> FTopAxis;
  std::unique_ptr<TVXChartAxis> FLeftAxis;
  std::unique_ptr<TVXChartAxis> FBottomAxis;
  std::unique_ptr<TVXChartLayer> FBackground;
  std::unique_ptr<TVXChartLayer> FForeground;
  std::unique_ptr<TVXChartHeader> FHeader;
  std::unique_ptr<TVXChartHeader> FFooter;
  std::unique_ptr<TVXObjectRect> FMargins;
  std::unique_ptr<TVXChartLegend> FLegend;
  std::unique_ptr<TVXChartShadow> FChartShadow;
  std::unique_ptr<TVXChartGradient> FGradient;
  std::unique_ptr<TVXChartLayer> FChartBackground;
  TGetStringsEvent FOnGetLegendStrings;
  TVXChartEvent FOnChartChange;
  TVXChartValueEvent FOnChartValueChange;
  TNotifyEvent FOnChange;
  TChartUserActions FUserActions{cuaZoom, cuaPan};
  TShiftState FUserZoom{ssLeft};
  TShiftState FUserPan{ssAlt, ssLeft};
  TShiftState FUserSelect{ssCtrl, ssLeft};
  TShiftState FAspectShift{ssShift};
  TVXDragAction FDragAction = dgNone;
  TRect FDragRect;
  bool FDragDrawn = false; // the rubber band is on the screen
  TVXChartDrawEvent FOnDraw;
  TVXChartDrawingEvent FOnDrawing;
  TNotifyEvent FOnPan;
  TNotifyEvent FOnUnzoom;
  TNotifyEvent FOnZoom;
  TVXChartValueEvent FOnChartValueSelectionChange;
  TVXChartValueEvent FOnChartValueVisibleChange;
  TColor FSelectionColor = clActiveBorder;
  TVXChartDrawEvent FOnDrawCharts;
  TVXChartDrawingEvent FOnDrawingCharts;
  bool FDrawing = false;      // DrawTo runs
  bool FOwnPaint = false;     // Paint is calling DrawTo with the panel's own canvas
  bool FForeignDraw = false;  // the running DrawTo paints another canvas: ChartRect stays
  bool FApplyingFont = false; // the panel font reaches the decorations: one change
};

/// The chart panel with its properties published.
class TVXChartPanel : public TVXCustomChartPanel {
  VX_CLASS_NAME(TVXChartPanel)
public:
  using TVXCustomChartPanel::TVXCustomChartPanel;
};

} // namespace vx
