// The equalizer chart: painting the meters of the visible range (shadow, meter, high mark,
// label), one meter in each style, its segments and its high mark.

#include "chart/Axis.h"
#include "chart/AxisScale.h"
#include "chart/ChartPanel.h"
#include "chart/Shadow.h"
#include "charts/CategoryLayout.h"
#include "charts/EQChart.h"
#include "charts/EQSegments.h"
#include "graphics/GradientFill.h"
#include "platform/core/Canvas.h"
#include "platform/core/LifeGuard.h"
#include "platform/core/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vx {

namespace {

// Takes one option out of a set for the lifetime of the scope, without notification, and
// puts the set back as it was also when an exception passes.
class TOptionsOff {
public:
  TOptionsOff(TEQOptions& Options, TEQOption Off) : FOptions(Options), FSaved(Options) {
    FOptions.Exclude(Off);
  }
  ~TOptionsOff() { FOptions = FSaved; }
  TOptionsOff(const TOptionsOff&) = delete;
  TOptionsOff& operator=(const TOptionsOff&) = delete;

private:
  TEQOptions& FOptions;
  TEQOptions FSaved;
};

TRect Normalized(const TRect& R) {
  return {std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
          std::max(R.Top, R.Bottom)};
}

int ToInt(std::int64_t X) {
  return ClampToInt(X);
}

} // namespace

void TVXEQChart::Draw(TCanvas& Canvas, const TRect& Rect) {
  TVXEQChartValues& V = Values();
  if (V.Count() == 0) return;
  TVXChartAxis* HAxis = HorizAxisObject();
  TVXChartAxis* VAxis = VertAxisObject();
  if (!HAxis || !VAxis) return;
  // Changes made while hidden or in a bracket are not announced: refresh the range from
  // the category axis here.
  UpdateVisibleRange(CategoryAxis());
  TVXChart::Draw(Canvas, Rect);
  if (!HasScale()) return;

  const bool Vertical = FOrientation == boVertical;
  const TAxisScaleMap HMap = HAxis->ScaleMap(Rect);
  const TAxisScaleMap VMap = VAxis->ScaleMap(Rect);
  const TAxisScaleMap& CategoryMap = Vertical ? HMap : VMap;
  const TAxisScaleMap& ValueMap = Vertical ? VMap : HMap;
  const double B = (Vertical ? *VAxis : *HAxis).Minimum();
  const double Half = FEQSizePct / 100.0 / 2;
  const double D = GetVerticalOffset();
  const bool Stacked = GroupStyle() != gsNone;

  TVXChartShadow* Shadow = nullptr;
  if (!Options().Contains(coHideShadow) && Parent() && Parent()->ChartShadow().Visible())
    Shadow = &Parent()->ChartShadow();
  const bool Labels = Options().Contains(coLabelEachPoint);
  const int Step =
      ClampToInt(std::int64_t{CategoryMap.ValueToPixel(1)} - CategoryMap.ValueToPixel(0));

  // A derived DrawBar or label may reach application code: stop when the chart is gone.
  TLifeGuard Alive(LifeWatch());
  const int Last = std::min(LastVisible(), V.Count() - 1);
  for (int I = std::max(FirstVisible(), 0); I <= Last && I < V.Count(); ++I) {
    const TVXEQChartValue& Item = *V.Items(I);
    if (!Item.Visible()) continue;
    const double Value = Item.Value();
    const int Lo = CategoryMap.ValueToPixel(I - Half);
    int Hi = CategoryMap.ValueToPixel(I + Half);
    // Meters narrower than a pixel still show: one pixel thick.
    if (Lo == Hi) Hi = Lo == std::numeric_limits<int>::max() ? Lo : Lo + 1;
    const int Far = ValueMap.ValueToPixel(Stacked ? B + D + Value : Value + D);
    const int Near = ValueMap.ValueToPixel(B + D);
    TRect Meter = Vertical ? TRect{Lo, Far, Hi, Near} : TRect{Far, Lo, Near, Hi};
    // A level that is no number lights nothing; its mark still shows.
    const bool Lit = !std::isnan(Value);

    if (Shadow) {
      Canvas.Brush().Assign(&Shadow->Brush());
      Canvas.Pen().Assign(&Shadow->Pen());
      if (Lit) {
        // The shadow is one colour: no gradient, and no notification in the middle of a
        // paint.
        TOptionsOff Flat(FEQOptions, eqoGradient);
        TRect ShadowRect = Shadow->GetShadowRect(Meter);
        DrawBar(Canvas, ShadowRect, Item, Rect);
      }
      if (!Alive) return;
      Meter = Shadow->GetObjectRect(Meter);
    }
    TVXChart::Draw(Canvas, Rect);
    if (Item.Selected())
      Canvas.Brush().SetColor(SelectionColor());
    else if (Options().Contains(coColorEachPoint))
      Canvas.Brush().SetColor(Item.Color());
    if (Lit) {
      DrawBar(Canvas, Meter, Item, Rect);
      if (!Alive) return;
    }
    if (FEQOptions.Contains(eqoDrawHigh)) {
      Canvas.Brush().SetColor(Options().Contains(coColorEachPoint) ? Item.Color() : Color());
      DrawHigh(Canvas, Meter, Item.High(), Rect);
      if (!Alive) return;
    }
    if (Labels && Lit) {
      const TPoint At =
          CategoryLabelPoint(Canvas, Meter, GetValueLabel(Item, ValueLabelStyle()), Vertical, Step);
      DrawValueLabel(Canvas, Item, At.X, At.Y);
      if (!Alive) return;
    }
  }
}

void TVXEQChart::DrawBar(TCanvas& Canvas, TRect& Rect, const TVXEQChartValue& Item,
                         const TRect& ChartRect) {
  if (FStyle != eqSmooth) {
    DrawSegments(Canvas, Rect, Item.Color(), Item.Value(), ChartRect);
    return;
  }
  const TRect Bar = Normalized(Rect);
  if (!FEQOptions.Contains(eqoGradient)) {
    Canvas.Rectangle(Bar);
    return;
  }
  if (!HasScale()) return;
  const bool Vertical = FOrientation == boVertical;
  const TVXChartAxis* Axis = Vertical ? VertAxisObject() : HorizAxisObject();
  const bool Inverted = Axis && Axis->ScaleMap(ChartRect).Inverted;
  const auto T = static_cast<float>((Item.Value() - FMin) / (FMax - FMin));
  const TColor Top = Blend(FMinColor, Canvas.Brush().Color(), T);
  // MinColor lies at the base end: left for a horizontal meter on a normal axis, at the
  // top for a vertical one on an inverted axis.
  const bool BaseFirst = Vertical == Inverted;
  const TColor Colors[] = {BaseFirst ? FMinColor : Top, BaseFirst ? Top : FMinColor};
  FillGradientBands(Canvas, Bar, Colors, Vertical, 1);
}

void TVXEQChart::DrawSegments(TCanvas& Canvas, TRect& Rect, TColor Color, double Value,
                              const TRect& ChartRect) {
  if (std::isnan(Value) || !HasScale()) return;
  const bool Vertical = FOrientation == boVertical;
  const TVXChartAxis* Axis = Vertical ? VertAxisObject() : HorizAxisObject();
  if (!Axis) return;

  TEQSegmentWalk W;
  W.Map = Axis->ScaleMap(ChartRect);
  W.Min = FMin;
  W.Count = FSubdivisions;
  W.Step = (FMax - FMin) / FSubdivisions;
  W.Fill = (100.0 - FSpacing) / 100.0 * W.Step;
  W.Offset = GetVerticalOffset();
  W.Level = Value;
  W.Partial = FEQOptions.Contains(eqoPartial);
  W.OnlyLevel = FStyle == eqValue;
  W.Lo = Vertical ? ChartRect.Top : ChartRect.Left;
  W.Hi = Vertical ? ChartRect.Bottom : ChartRect.Right;
  if (!(W.Step > 0) || !std::isfinite(W.Step)) return;

  // Segment k has MinColor - k * (dR, dG, dB): the steps are whole numbers per channel,
  // taken from the RGB values (a system colour has its own channels only as RGB).
  const bool Gradient = FEQOptions.Contains(eqoGradient);
  const TColor Base = ColorToRGB(FMinColor);
  const TColor End = ColorToRGB(Options().Contains(coColorEachPoint) ? Color : FMaxColor);
  const std::int64_t DR = (GetRValue(Base) - GetRValue(End)) / FSubdivisions;
  const std::int64_t DG = (GetGValue(Base) - GetGValue(End)) / FSubdivisions;
  const std::int64_t DB = (GetBValue(Base) - GetBValue(End)) / FSubdivisions;
  auto Channel = [](std::int64_t X) {
    return static_cast<int>(std::clamp<std::int64_t>(X, 0, 255));
  };

  const TRect Across = Rect;
  W.Fast([&](std::int64_t K, std::int64_t A, std::int64_t B) {
    if (Gradient)
      Canvas.Brush().SetColor(RGB(Channel(GetRValue(Base) - K * DR),
                                  Channel(GetGValue(Base) - K * DG),
                                  Channel(GetBValue(Base) - K * DB)));
    TRect Segment = Across;
    if (Vertical) {
      Segment.Bottom = ToInt(A);
      Segment.Top = ToInt(B);
    } else {
      Segment.Left = ToInt(A);
      Segment.Right = ToInt(B);
    }
    Canvas.FillRect(Normalized(Segment));
    Rect = Segment;
  });
}

void TVXEQChart::DrawHigh(TCanvas& Canvas, const TRect& Rect, double High, const TRect& ChartRect) {
  (void)ChartRect;
  if (!std::isfinite(High) || !HasScale()) return;
  const bool Vertical = FOrientation == boVertical;
  const TVXChartAxis* Axis = Vertical ? VertAxisObject() : HorizAxisObject();
  if (!Axis) return;
  const auto T = static_cast<float>((High - FMin) / (FMax - FMin));
  Canvas.Brush().SetColor(Blend(FMinColor, Canvas.Brush().Color(), T));
  // Placed with the offset like the segments, so that a stacked meter shows its own mark.
  const int P = Axis->ScaleMap(ChartRect).ValueToPixel(High + GetVerticalOffset());
  if (P == std::numeric_limits<int>::max()) return;
  TRect Mark = Normalized(Rect);
  if (Vertical) {
    Mark.Top = P;
    Mark.Bottom = P + 1;
  } else {
    Mark.Left = P;
    Mark.Right = P + 1;
  }
  Canvas.FillRect(Mark);
}

} // namespace vx
