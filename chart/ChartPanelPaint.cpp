// The chart panel's layout and painting: Paint, DrawTo, the twelve steps of DrawPanel and
// DrawCharts.

#include "chart/Axis.h"
#include "chart/Chart.h"
#include "chart/ChartPanel.h"
#include "chart/Gradient.h"
#include "chart/Header.h"
#include "chart/Layer.h"
#include "chart/Legend.h"
#include "graphics/CanvasGuards.h"
#include "graphics/Geometry.h"
#include "graphics/ObjectRect.h"
#include "platform/core/Exceptions.h"

#include <cstdint>

namespace vx {

namespace {

// Layout arithmetic in 64 bits, saturated at the int range: margins larger than the
// panel, sizes near INT_MAX and inverted rectangles give inverted or empty areas, never an
// overflow.
TRect Shrink(const TRect& R, std::int64_t L, std::int64_t T, std::int64_t Rt, std::int64_t B) {
  return {ClampToInt(std::int64_t{R.Left} + L), ClampToInt(std::int64_t{R.Top} + T),
          ClampToInt(std::int64_t{R.Right} - Rt), ClampToInt(std::int64_t{R.Bottom} - B)};
}

// No canvas shows more than +-2^30 pixels (the null canvas's surface): the layout keeps
// every rectangle within that range, so every width and height it hands on fits an int.
constexpr int Reach = 0x3FFFFFFF;

TRect Limited(const TRect& R) {
  const auto L = [](int V) { return V < -Reach ? -Reach : V > Reach ? Reach : V; };
  return {L(R.Left), L(R.Top), L(R.Right), L(R.Bottom)};
}

bool HasArea(const TRect& R) {
  return R.Right > R.Left && R.Bottom > R.Top;
}

// Restores the clip in force (or none) when it leaves scope, unless nothing changed it.
class TClipKeeper {
public:
  explicit TClipKeeper(TCanvas& Canvas)
      : FCanvas(Canvas), FHadClip(Canvas.HasClip()), FOld(Canvas.ClipRect()) {}
  ~TClipKeeper() {
    if (FCanvas.HasClip() == FHadClip && (!FHadClip || FCanvas.ClipRect() == FOld)) return;
    if (FHadClip)
      FCanvas.SetClipRect(FOld);
    else
      FCanvas.RemoveClip();
  }
  TClipKeeper(const TClipKeeper&) = delete;
  TClipKeeper& operator=(const TClipKeeper&) = delete;

private:
  TCanvas& FCanvas;
  bool FHadClip;
  TRect FOld;
};

// Sets a flag of the panel for a scope and puts the old value back, unless a handler
// destroyed the panel meanwhile.
class TPanelFlag {
public:
  TPanelFlag(TLifeWatch& Watch, bool& Flag, bool Value) : FAlive(Watch), FFlag(Flag), FOld(Flag) {
    Flag = Value;
  }
  ~TPanelFlag() {
    if (FAlive) FFlag = FOld;
  }
  TPanelFlag(const TPanelFlag&) = delete;
  TPanelFlag& operator=(const TPanelFlag&) = delete;

private:
  TLifeGuard FAlive;
  bool& FFlag;
  bool FOld;
};

} // namespace

void TVXCustomChartPanel::Paint(TCanvas& Canvas) {
  TLifeGuard Alive(LifeWatch());
  TCustomPanel::Paint(Canvas);
  if (!Alive) return;
  // DrawTo takes the flag over at once; it tells the panel's own paint from a DrawTo that
  // an application runs with another canvas.
  TPanelFlag Own(LifeWatch(), FOwnPaint, true);
  DrawTo(Canvas, ClientRect());
}

void TVXCustomChartPanel::DrawTo(TCanvas& Canvas, const TRect& Rect) {
  if (FDrawing)
    throw EInvalidOperation("Cannot draw a chart panel while it paints (" + Name() + ")");
  const bool Own = FOwnPaint && &Canvas == &this->Canvas();
  FOwnPaint = false;
  const TRect R = Rect;
  // Declared before the guards of the panel's flags, so that the canvas comes back last,
  // also when an exception or a handler that destroys the panel ends the paint.
  TCanvasStateSaver Saver(Canvas);
  TClipKeeper Clip(Canvas);
  TLifeGuard Alive(LifeWatch());
  TPanelFlag Drawing(LifeWatch(), FDrawing, true);
  TPanelFlag Foreign(LifeWatch(), FForeignDraw, !Own);
  if (!DoDrawing(Canvas, R) || !Alive) return;
  DrawPanel(Canvas, R);
  if (Alive) DoDraw(Canvas, R);
}

bool TVXCustomChartPanel::DoDrawing(TCanvas& Canvas, const TRect& Rect) {
  bool Result = true;
  CallHandler(FOnDrawing, this, &Canvas, Rect, Result);
  return Result;
}

void TVXCustomChartPanel::DoDraw(TCanvas& Canvas, const TRect& Rect) {
  CallHandler(FOnDraw, this, &Canvas, Rect);
}

// Every decoration's Paint fires its drawing events, which may destroy the panel (and the
// decorations with it) or change anything: the guard is asked after each, and nothing
// read before a call out is trusted afterwards except the rectangles computed here.
void TVXCustomChartPanel::DrawPanel(TCanvas& Canvas, const TRect& Rect) {
  TLifeGuard Alive(LifeWatch());
  const TRect R = Limited(Rect);

  // 1. The full area: margins, then the border the control paints inside its bounds.
  TRect Full = Limited(
      Shrink(R, FMargins->Left(), FMargins->Top(), FMargins->Right(), FMargins->Bottom()));
  const std::int64_t Inset = std::int64_t{BorderStyle() != bsNone ? 1 : 0} +
                             std::int64_t{BevelOuter() != bvNone ? BevelWidth() : 0} +
                             BorderWidth() +
                             std::int64_t{BevelInner() != bvNone ? BevelWidth() : 0};
  if (Inset > 0) Full = Shrink(Full, Inset, Inset, Inset, Inset);
  TRect C = Full;

  // 2. Background and gradient over the full area.
  if (FBackground->Visible()) {
    FBackground->Paint(Canvas, Full);
    if (!Alive) return;
  }
  if (FGradient->Visible()) {
    FGradient->Paint(Canvas, Full);
    if (!Alive) return;
  }

  // 3., 4. Header and footer bands, from the rectangle's own left (and top) edge.
  if (FHeader->Visible()) {
    C.Top = Limited({0, ClampToInt(std::int64_t{C.Top} + FHeader->Height()), 0, 0}).Top;
    FHeader->Paint(Canvas, {R.Left, R.Top, C.Right, C.Top});
    if (!Alive) return;
  }
  if (FFooter->Visible()) {
    C.Bottom = Limited({0, 0, 0, ClampToInt(std::int64_t{C.Bottom} - FFooter->Height())}).Bottom;
    FFooter->Paint(Canvas, {R.Left, C.Bottom, Full.Right, Full.Bottom});
    if (!Alive) return;
  }

  // 5., 6. The legend area, and the legend's rectangle cut from the chart area.
  const TRect LegendArea = C;
  if (FLegend->Visible() && !FLegend->Overlay()) {
    // Reading the lines may ask OnGetLegendStrings, whose handler may destroy the panel:
    // the count is read only after the check.
    TStrings& Lines = FLegend->Lines();
    if (!Alive) return;
    if (Lines.Count() > 0) {
      int ColumnWidth = 0;
      const TRect L = FLegend->GetLegendRect(Canvas, C, ColumnWidth);
      if (!Alive) return;
      switch (FLegend->Align()) {
      case laLeft:
        C = {L.Right, L.Top, C.Right, C.Bottom};
        break;
      case laRight:
        C = {C.Left, L.Top, L.Left, C.Bottom};
        break;
      case laBottom:
        C = {L.Left, C.Top, L.Right, L.Top};
        break;
      case laTop:
        C = {L.Left, L.Bottom, L.Right, C.Bottom};
        break;
      }
    }
  }

  // 7. The room each axis takes. Without a chart area the axes are not measured (nor
  // painted, nor the charts): there is nothing to scale.
  std::int64_t SLeft = 10, STop = 10, SRight = 10, SBottom = 10;
  const bool Room = HasArea(Full) && HasArea(C);
  if (Room) {
    const auto Measure = [&](TVXChartAxis* Axis, std::int64_t& Space) {
      Axis->Measure(Canvas, C);
      if (!Alive) return false;
      if (Axis->Visible() && Axis->InwardPosition() == 0)
        Space = Axis->IsHorizontal() ? Axis->UsedHeight() : Axis->UsedWidth();
      return true;
    };
    if (!Measure(FLeftAxis.get(), SLeft) || !Measure(FTopAxis.get(), STop) ||
        !Measure(FRightAxis.get(), SRight) || !Measure(FBottomAxis.get(), SBottom))
      return;
  }

  // 8. The plot and the chart background, which follows the zoom of the bottom and left
  // axes.
  const TRect Plot = Shrink(C, SLeft, STop, SRight, SBottom);
  const bool HasPlot = Room && HasArea(Plot);
  if (HasPlot && FChartBackground->Visible()) {
    FChartBackground->PaintWithAxes(Canvas, Plot, FLeftAxis.get(), FBottomAxis.get());
    if (!Alive) return;
  }

  // 9. The axes, each in the plot extended to its own outer edge.
  if (HasPlot) {
    const int L = ClampToInt(std::int64_t{C.Left} + SLeft);
    const int T = ClampToInt(std::int64_t{C.Top} + STop);
    const int Rt = ClampToInt(std::int64_t{C.Right} - SRight);
    const int B = ClampToInt(std::int64_t{C.Bottom} - SBottom);
    const auto PaintAxis = [&](TVXChartAxis* Axis, const TRect& AxisRect) {
      if (Axis->Visible()) Axis->Paint(Canvas, AxisRect);
      return bool(Alive);
    };
    if (!PaintAxis(FBottomAxis.get(), {L, T, Rt, C.Bottom}) ||
        !PaintAxis(FTopAxis.get(), {L, C.Top, Rt, B}) ||
        !PaintAxis(FLeftAxis.get(), {C.Left, T, Rt, B}) ||
        !PaintAxis(FRightAxis.get(), {L, T, C.Right, B}))
      return;
  }

  // 10. The plot is kept for the mouse (only by the panel's own paint) and the charts
  // paint in it.
  if (!FForeignDraw) FChartRect = Plot;
  if (HasPlot) {
    DrawCharts(Canvas, Plot);
    if (!Alive) return;
  }

  // 11. The legend over the charts, in the area it was offered.
  if (FLegend->Visible()) {
    TStrings& Lines = FLegend->Lines();
    if (!Alive) return;
    if (Lines.Count() > 0) {
      FLegend->Paint(Canvas, LegendArea);
      if (!Alive) return;
    }
  }

  // 12. The foreground over everything.
  if (FForeground->Visible()) FForeground->Paint(Canvas, Full);
}

void TVXCustomChartPanel::DrawCharts(TCanvas& Canvas, const TRect& Rect) {
  const TRect R = Rect;
  TLifeGuard Alive(LifeWatch());
  bool Draw = true;
  CallHandler(FOnDrawingCharts, this, &Canvas, R, Draw);
  if (!Alive || !Draw) return;
  {
    // Charts are clipped to the plot on every canvas, within the clip the caller set, and
    // the caller's clip, pen, brush and font come back afterwards.
    TCanvasStateSaver Saver(Canvas);
    TClipGuard Clip(Canvas, R);
    for (TVXCustomChart* Chart : ChartsNow()) {
      // Handlers of charts painted before may have detached or destroyed this one.
      if (!Attached(Chart) || !Chart->CanPaint()) continue;
      Chart->Paint(Canvas, R);
      if (!Alive) return;
    }
  }
  CallHandler(FOnDrawCharts, this, &Canvas, R);
}

} // namespace vx
