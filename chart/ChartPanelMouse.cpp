// The chart panel's user actions: zoom, pan and selection as operations and as mouse
// gestures, and the hover cursor.

#include "chart/Axis.h"
#include "chart/Chart.h"
#include "chart/ChartPanel.h"
#include "graphics/Geometry.h"

#include <cmath>
#include <cstdint>

namespace vx {

namespace {

bool HasArea(const TRect& R) {
  return R.Right > R.Left && R.Bottom > R.Top;
}

TRect Normalized(const TRect& R) {
  TRect N;
  NormalizeRect(R, N);
  return N;
}

// The mouse buttons of a gesture's shift state: all of them must stay held while it runs.
TShiftState ButtonsOf(TShiftState Shift) {
  return Shift * TShiftState{ssLeft, ssRight, ssMiddle};
}

} // namespace

// ---------------------------------------------------------------- operations

// Each operation changes the axes (whose change events reach the application through
// SubObjectChanged) and fires its own event last; a handler may destroy the panel.

void TVXCustomChartPanel::ZoomToPixelRect(const TRect& Rect, bool UseBottomAxis, bool UseLeftAxis) {
  const TRect R = Rect;
  TLifeGuard Alive(LifeWatch());
  (UseBottomAxis ? FBottomAxis : FTopAxis)->ZoomToRect(R);
  if (!Alive) return;
  (UseLeftAxis ? FLeftAxis : FRightAxis)->ZoomToRect(R);
  if (Alive) CallHandler(FOnZoom, this);
}

void TVXCustomChartPanel::ZoomToValueRect(const TVXRealRect& Rect, bool UseBottomAxis,
                                          bool UseLeftAxis) {
  const TVXRealRect R = Rect;
  TLifeGuard Alive(LifeWatch());
  (UseBottomAxis ? FBottomAxis : FTopAxis)->ZoomToValueRect(R);
  if (!Alive) return;
  (UseLeftAxis ? FLeftAxis : FRightAxis)->ZoomToValueRect(R);
  if (Alive) CallHandler(FOnZoom, this);
}

void TVXCustomChartPanel::Unzoom(bool UseBottomAxis, bool UseLeftAxis) {
  TLifeGuard Alive(LifeWatch());
  (UseBottomAxis ? FBottomAxis : FTopAxis)->Unzoom();
  if (!Alive) return;
  (UseLeftAxis ? FLeftAxis : FRightAxis)->Unzoom();
  if (Alive) CallHandler(FOnUnzoom, this);
}

void TVXCustomChartPanel::PanByPixels(int DX, int DY, bool UseBottomAxis, bool UseLeftAxis) {
  TLifeGuard Alive(LifeWatch());
  (UseBottomAxis ? FBottomAxis : FTopAxis)->PanPixels(DX);
  if (!Alive) return;
  (UseLeftAxis ? FLeftAxis : FRightAxis)->PanPixels(DY);
  if (Alive) CallHandler(FOnPan, this);
}

void TVXCustomChartPanel::PanByValues(bool UseBottomAxis, bool UseLeftAxis, double DX, double DY) {
  TLifeGuard Alive(LifeWatch());
  (UseBottomAxis ? FBottomAxis : FTopAxis)->Pan(DX);
  if (!Alive) return;
  (UseLeftAxis ? FLeftAxis : FRightAxis)->Pan(DY);
  if (Alive) CallHandler(FOnPan, this);
}

void TVXCustomChartPanel::SelectChartValues(const TRect& Rect, int Mode) {
  const TRect R = Rect;
  TLifeGuard Alive(LifeWatch());
  for (TVXCustomChart* Chart : ChartsNow()) {
    // Selection events of charts told before may have detached or destroyed this one.
    if (!Attached(Chart) || !Chart->CanPaint()) continue;
    Chart->SelectValues(R, Mode);
    if (!Alive) return;
  }
}

void TVXCustomChartPanel::DrawDragRect(const TRect& Rect) {
  Canvas().DrawFocusRect(Rect);
}

// ---------------------------------------------------------------- gestures

TRect TVXCustomChartPanel::DragFrame() const {
  // Shown normalised for both gestures: a leftward (unzooming) drag shows its rectangle
  // too.
  return Normalized(FDragRect);
}

TPoint TVXCustomChartPanel::DragCorner(TShiftState Shift, int X, int Y) const {
  if (FAspectShift.Empty() || (Shift * FAspectShift) != FAspectShift) return {X, Y};
  // The plot's proportions; they need a plot width above 0.
  const std::int64_t W = std::int64_t{FChartRect.Right} - FChartRect.Left;
  const std::int64_t H = std::int64_t{FChartRect.Bottom} - FChartRect.Top;
  if (W <= 0) return {X, Y};
  const double Ratio = std::fabs(static_cast<double>(H) / static_cast<double>(W));
  const double Dy = Ratio * static_cast<double>(std::int64_t{X} - FDragRect.Left);
  return {X, ClampToInt(std::int64_t{FDragRect.Top} + RoundClamped(Dy))};
}

void TVXCustomChartPanel::EndDrag() {
  const bool Drawn = FDragDrawn;
  FDragAction = dgNone;
  FDragDrawn = false;
  if (Drawn) DrawDragRect(DragFrame());
  Screen().SetCursor(crDefault);
}

void TVXCustomChartPanel::CancelDrag() {
  if (FDragAction != dgNone) EndDrag();
}

void TVXCustomChartPanel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TLifeGuard Alive(LifeWatch());
  TCustomPanel::MouseDown(Button, Shift, X, Y);
  if (!Alive) return;
  // A press during a gesture (another button, or a release the panel never saw) ends it.
  CancelDrag();
  // No plot (before the first paint, or a panel too small for one): nothing to act on.
  if (!HasArea(FChartRect)) return;
  const TShiftState K = Shift - FAspectShift;
  TVXDragAction Action = dgNone;
  if (K == FUserZoom && FUserActions.Contains(cuaZoom))
    Action = dgZoom;
  else if (K == FUserPan && FUserActions.Contains(cuaPan) &&
           (FBottomAxis->IsZoomed() || FLeftAxis->IsZoomed()))
    Action = dgPan;
  else if (K == FUserSelect && FUserActions.Contains(cuaSelection))
    Action = dgSelect;
  if (Action == dgNone) return;
  FDragAction = Action;
  FDragRect = {X, Y, X, Y};
  if (Action == dgPan) {
    Screen().SetCursor(crHandPoint);
  } else {
    FDragDrawn = true;
    DrawDragRect(DragFrame());
  }
}

void TVXCustomChartPanel::MouseMove(TShiftState Shift, int X, int Y) {
  TLifeGuard Alive(LifeWatch());
  TCustomPanel::MouseMove(Shift, X, Y);
  if (!Alive) return;
  if (FDragAction == dgNone) {
    HoverAt(X, Y);
    return;
  }
  // A move without the gesture's buttons: something else took the mouse and the release
  // never came. The gesture ends without its effect.
  const TShiftState Buttons = ButtonsOf(FDragAction == dgZoom  ? FUserZoom
                                        : FDragAction == dgPan ? FUserPan
                                                               : FUserSelect);
  if ((Shift * Buttons) != Buttons) {
    EndDrag();
    return;
  }
  if (FDragAction == dgPan) {
    FDragRect.Right = X;
    FDragRect.Bottom = Y;
    std::int64_t DX = FBottomAxis->IsZoomed() ? std::int64_t{FDragRect.Left} - FDragRect.Right : 0;
    std::int64_t DY = FLeftAxis->IsZoomed() ? std::int64_t{FDragRect.Bottom} - FDragRect.Top : 0;
    if (FBottomAxis->Options().Contains(axInverted)) DX = -DX;
    if (FLeftAxis->Options().Contains(axInverted)) DY = -DY;
    FDragRect.Left = X;
    FDragRect.Top = Y;
    try {
      PanByPixels(ClampToInt(DX), ClampToInt(DY), true, true);
    } catch (...) {
      if (Alive) EndDrag();
      throw;
    }
    return;
  }
  const TPoint Corner = DragCorner(Shift, X, Y);
  if (Corner.X == FDragRect.Right && Corner.Y == FDragRect.Bottom) return;
  if (FDragDrawn) DrawDragRect(DragFrame());
  FDragRect.Right = Corner.X;
  FDragRect.Bottom = Corner.Y;
  FDragDrawn = true;
  DrawDragRect(DragFrame());
}

void TVXCustomChartPanel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TLifeGuard Alive(LifeWatch());
  TCustomPanel::MouseUp(Button, Shift, X, Y);
  if (!Alive) return;
  const TVXDragAction Action = FDragAction;
  if (Action == dgNone) return;
  if (Action != dgPan) {
    const TPoint Corner = DragCorner(Shift, X, Y);
    // The band comes off with the rectangle it was drawn with.
    if (FDragDrawn) {
      FDragDrawn = false;
      DrawDragRect(DragFrame());
    }
    FDragRect.Right = Corner.X;
    FDragRect.Bottom = Corner.Y;
  }
  const TRect R = FDragRect;
  // The gesture is over before its effect reaches any handler.
  EndDrag();
  if (!Alive) return;
  if (Action == dgSelect) {
    SelectChartValues(Normalized(R), 2);
  } else if (Action == dgZoom) {
    if (R.Left > R.Right) {
      Unzoom(true, true);
    } else {
      // A rectangle that has no width or height within the plot (a click) zooms nothing:
      // it would collapse both axes to a single value.
      TRect Cut;
      if (IntersectRect(Cut, Normalized(R), FChartRect)) ZoomToPixelRect(R, true, true);
    }
  }
}

void TVXCustomChartPanel::HoverAt(int X, int Y) {
  TLifeGuard Alive(LifeWatch());
  if (FUserActions.Contains(cuaSelection) && HasArea(FChartRect)) {
    const TRect R{X, Y, X, Y};
    // Later charts paint over earlier ones: the topmost chart with a value there wins.
    // Hidden charts show nothing to point at.
    const std::vector<TVXCustomChart*> Charts = ChartsNow();
    for (auto It = Charts.rbegin(); It != Charts.rend(); ++It) {
      TVXCustomChart* Chart = *It;
      if (!Attached(Chart) || !Chart->CanPaint()) continue;
      const bool Hit = Chart->HasValueInRect(R);
      if (!Alive) return;
      if (Hit) {
        // The cursor changes once per move: straight to the value cursor.
        Chart->UpdateCursor(R);
        return;
      }
    }
  }
  Screen().SetCursor(crDefault);
}

} // namespace vx
