// The chart base: painting, value labels, the visible index range and the hit tests.

#include "chart/Axis.h"
#include "chart/Chart.h"
#include "chart/ChartPanel.h"
#include "chart/ChartValues.h"
#include "graphics/Text.h"
#include "platform/core/Canvas.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace vx {

// ---------------------------------------------------------------- painting

void TVXCustomChart::Paint(TCanvas& Canvas, const TRect& Rect) {
  // Rect may belong to whatever a handler destroys: work on a copy.
  const TRect R = Rect;
  TLifeGuard Alive(LifeWatch());
  bool Draw = true;
  DoDrawing(Canvas, R, Draw);
  if (!Draw || !Alive) return;
  this->Draw(Canvas, R);
  if (Alive) DoDraw(Canvas, R);
}

void TVXCustomChart::DoDrawing(TCanvas& Canvas, const TRect& Rect, bool& DoDraw) {
  CallHandler(FOnDrawing, this, &Canvas, Rect, DoDraw);
}

void TVXCustomChart::DoDraw(TCanvas& Canvas, const TRect& Rect) {
  CallHandler(FOnDraw, this, &Canvas, Rect);
}

void TVXCustomChart::Draw(TCanvas& Canvas, const TRect& Rect) {
  (void)Rect;
  Canvas.Font().Assign(FFont.get());
  Canvas.Brush().Assign(FBrush.get());
  Canvas.Pen().Assign(FPen.get());
}

namespace {

// No axis: a guard that watches nothing; nullptr is what is restored then either way.
TLifeWatch* WatchOf(const TVXChartAxis* Axis) {
  return Axis ? &Axis->LifeWatch() : nullptr;
}

} // namespace

// The temporary binding writes the axis fields directly and joins the given axes' lists
// without their hooks: binding through the setters would hide or show axes, take over group
// styles and reach the handlers of a panel the chart is attached to, on every paint. The
// chart stays in its own axes' lists meanwhile. A paint handler may destroy the chart, one
// of the axes, or the panel that owns the remembered axes: what survived is restored, also
// when an exception passes.
void TVXCustomChart::PaintWithAxes(TCanvas& Canvas, const TRect& Rect, TVXChartAxis* VertAxis,
                                   TVXChartAxis* HorizAxis, bool Recalculate) {
  struct TJoin {
    TVXChartAxis* Axis;
    TLifeGuard Alive;
    bool Joined = false;
    explicit TJoin(TVXChartAxis* A) : Axis(A), Alive(WatchOf(A)) {}
    void Enter(TVXCustomChart& C) {
      TComponentList& List = Axis->Charts();
      if (List.IndexOf(&C) < 0) {
        List.Add(&C);
        Joined = true;
      }
    }
    void Leave(TVXCustomChart& C) {
      if (Joined && Alive) static_cast<TComponentList&>(Axis->Charts()).Extract(&C);
    }
  };
  struct TRestore {
    TVXCustomChart& Chart;
    TLifeGuard Alive;
    TVXChartAxis* Horiz;
    TVXChartAxis* Vert;
    TLifeGuard HorizAlive;
    TLifeGuard VertAlive;
    TNotifyEvent OnChange;
    TChartOptions Options;
    TVXGroupStyle GroupStyle;
    double OffsetVertical;
    int First, Last;
    TJoin V, H;
    TRestore(TVXCustomChart& C, TVXChartAxis* NewVert, TVXChartAxis* NewHoriz)
        : Chart(C), Alive(C.LifeWatch()), Horiz(C.FHorizAxisObject), Vert(C.FVertAxisObject),
          HorizAlive(WatchOf(Horiz)), VertAlive(WatchOf(Vert)), OnChange(std::move(C.FOnChange)),
          Options(C.FOptions), GroupStyle(C.FGroupStyle), OffsetVertical(C.FOffsetVertical),
          First(C.FFirstVisible), Last(C.FLastVisible), V(NewVert), H(NewHoriz) {
      C.FOnChange = nullptr;
      ++C.FUpdateCount;
    }
    ~TRestore() {
      if (!Alive) return;
      V.Leave(Chart);
      H.Leave(Chart);
      Chart.FVertAxisObject = VertAlive ? Vert : nullptr;
      Chart.FHorizAxisObject = HorizAlive ? Horiz : nullptr;
      Chart.FOnChange = std::move(OnChange);
      Chart.FOptions = Options;
      Chart.FGroupStyle = GroupStyle;
      Chart.FOffsetVertical = OffsetVertical;
      Chart.SetVisibleRange(First, Last);
      --Chart.FUpdateCount;
    }
    TRestore(const TRestore&) = delete;
    TRestore& operator=(const TRestore&) = delete;
  } Restore(*this, VertAxis, HorizAxis);
  if (VertAxis) Restore.V.Enter(*this);
  if (HorizAxis) Restore.H.Enter(*this);
  FVertAxisObject = VertAxis;
  FHorizAxisObject = HorizAxis;
  TLifeGuard Alive(LifeWatch());
  if (Recalculate) {
    // The stacking of UpdateRange may write the chart's options and offset through their
    // setters; the notifications stay inside the bracket, the values are put back.
    if (VertAxis && Restore.V.Alive) VertAxis->UpdateRange();
    if (!Alive) return;
    if (HorizAxis && Restore.H.Alive) HorizAxis->UpdateRange();
    if (!Alive) return;
  }
  UpdateVisibleRange(FHorizAxisObject);
  Paint(Canvas, Rect);
}

// ---------------------------------------------------------------- labels

std::string TVXCustomChart::GetValueLabel(const TVXChartValue& Value,
                                          TVXLegendTextStyle Style) const {
  const auto Number = [this](double V) {
    if (FVertAxisObject && !FVertAxisObject->Format().empty())
      return FormatFloat(FVertAxisObject->Format(), V);
    return FloatToStrF(V, ffFixed, 15, 4);
  };
  const auto Percent = [this, &Value] {
    // A collection whose numbers are all 0 has no shares: each value is 0 %.
    const double Sum = FValues->AbsoluteSum(0);
    const double P = Sum != 0 ? Value.Value() / Sum * 100 : 0.0;
    return vx::Format("%.2f %%", P);
  };
  switch (Style) {
  case ltsCaption:
    return Value.Caption();
  case ltsValue:
    return Number(Value.Value());
  case ltsValueNCaption:
    return Number(Value.Value()) + " " + Value.Caption();
  case ltsCaptionNValue:
    return Value.Caption() + " " + Number(Value.Value());
  case ltsPercent:
    return Percent();
  case ltsPercentNCaption:
    return Percent() + " " + Value.Caption();
  case ltsCaptionNPercent:
    return Value.Caption() + " " + Percent();
  }
  return Value.Caption();
}

void TVXCustomChart::DrawLabelText(TCanvas& Canvas, const std::string& Text, int X, int Y) {
  const int Up = static_cast<int>(Trunc(0.5 * Canvas.TextHeight("W")));
  const TRect R{X, ClampToInt(std::int64_t{Y} - Up), X, ClampToInt(std::int64_t{Y} - Up)};
  DrawAlignedText(Canvas, Text, DT_CENTER | DT_NOCLIP, R);
}

void TVXCustomChart::DrawWrappedText(TCanvas& Canvas, const std::string& Text, const TRect& Rect) {
  DrawAlignedText(Canvas, Text, DT_WORDBREAK | DT_END_ELLIPSIS, Rect);
}

void TVXCustomChart::DrawValueLabel(TCanvas& Canvas, const TVXChartValue& Value, int X, int Y) {
  DrawLabelText(Canvas, GetValueLabel(Value, FValueLabelStyle), X, Y);
}

void TVXCustomChart::DrawValueLabelInRect(TCanvas& Canvas, const TVXChartValue& Value,
                                          const TRect& Rect) {
  DrawWrappedText(Canvas, GetValueLabel(Value, FValueLabelStyle), Rect);
}

// ---------------------------------------------------------------- visible range

void TVXCustomChart::UpdateVisibleRange(TVXChartAxis* Axis) {
  if (!Axis || Axis != FHorizAxisObject) return;
  const int Count = FValues->Count();
  FFirstVisible = 0;
  FLastVisible = Count - 1;
  if (Axis->IsZoomed()) {
    const int D = Axis->Dimension();
    const double Lo = Axis->ZoomMinimum();
    const double Hi = Axis->ZoomMaximum();
    // Values without that dimension are placed by their index.
    const bool ByIndex = D >= FValues->DimensionCount();
    const auto NumberOf = [this, D, ByIndex](int I) {
      return ByIndex ? static_cast<double>(I) : FValues->Items(I)->Numbers(D);
    };
    // The first index whose value satisfies Pred (Count when none). Values known to ascend
    // along D without NaN (or placed by their index) are searched by halving, so a pan over
    // a million values costs microseconds; others are scanned. Both give the same result.
    const bool Ascending = ByIndex || FValues->AscendsWithoutNaN(D);
    const auto FirstWhere = [&](auto Pred) {
      if (!Ascending) {
        for (int I = 0; I < Count; ++I)
          if (Pred(NumberOf(I))) return I;
        return Count;
      }
      int Low = 0;
      int High = Count;
      while (Low < High) {
        const int Middle = Low + (High - Low) / 2;
        if (Pred(NumberOf(Middle)))
          High = Middle;
        else
          Low = Middle + 1;
      }
      return Low;
    };
    const int First = FirstWhere([Lo](double V) { return V >= Lo; });
    if (First < Count) FFirstVisible = std::max(0, First - 1);
    const int Beyond = FirstWhere([Hi](double V) { return V > Hi; });
    if (Beyond < Count) FLastVisible = Beyond;
  }
  FVisibleValueCount = FLastVisible - FFirstVisible + 1;
}

// ---------------------------------------------------------------- hit tests

bool TVXCustomChart::ValueRectOf(const TRect& Rect, TVXRealRect& R) const {
  if (!FParent || !FHorizAxisObject || !FVertAxisObject) return false;
  R = FParent->PixelRectToValueRect(Rect, FHorizAxisObject, FVertAxisObject);
  return true;
}

template <typename F> bool TVXCustomChart::ForVisibleValues(F&& Fn, const TVXRealRect* Hit) {
  // The range may be stale (values removed since it was computed, also by a handler that
  // Fn reached): stay inside the list, and stop when a handler destroyed the chart. A hit
  // test looks only where the collection says a value can be inside.
  TLifeGuard Alive(LifeWatch());
  int First = std::max(0, FFirstVisible);
  int Last = FLastVisible;
  int HitFirst = 0, HitLast = 0;
  if (Hit && FValues->HitIndexRange(*Hit, HitFirst, HitLast)) {
    First = std::max(First, HitFirst);
    Last = std::min(Last, HitLast);
  }
  for (int I = First; I <= Last && I < FValues->Count(); ++I) {
    TVXChartValue& V = *FValues->Items(I);
    if (V.Visible() && Fn(V)) return true;
    if (!Alive) return false;
  }
  return false;
}

void TVXCustomChart::SelectValues(const TRect& Rect, int Mode) {
  SelectValuesInRect(Rect, Mode);
}

void TVXCustomChart::SelectValuesInRect(const TRect& Rect, int Mode) {
  TVXRealRect R;
  if (!ValueRectOf(Rect, R)) return;
  ForVisibleValues([&R, Mode](TVXChartValue& V) {
    V.SetSelected(V.IsInRect(R, Mode));
    return false;
  });
}

bool TVXCustomChart::HasValueInRect(const TRect& Rect) {
  TVXRealRect R;
  if (!ValueRectOf(Rect, R)) return false;
  return ForVisibleValues([&R](TVXChartValue& V) { return V.IsInRect(R, 0); }, &R);
}

void TVXCustomChart::UpdateCursor(const TRect& Rect) {
  if (HasValueInRect(Rect)) Screen().SetCursor(FValueCursor);
}

} // namespace vx
