// The bar chart: painting the bars of the visible range (shadow, bar, label) and one bar
// in each of the eleven styles.

#include "chart/Axis.h"
#include "chart/AxisScale.h"
#include "chart/ChartGroups.h"
#include "chart/ChartList.h"
#include "chart/ChartPanel.h"
#include "chart/Shadow.h"
#include "charts/BarChart.h"
#include "charts/CategoryLayout.h"
#include "graphics/Arrows.h"
#include "graphics/GradientFill.h"
#include "graphics/Shapes.h"
#include "platform/core/Canvas.h"
#include "platform/core/MathUtils.h"
#include "platform/core/UpdateGuard.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace vx {

// The collections whose values a bar stands on (the visible bar charts of the chain before
// this chart) and those a 100 % total adds up (every bar chart of the group, hidden ones and
// this one included). Found once per Draw; the paint changes no chart, so they stay valid.
struct TVXBarChart::TGroupSums {
  std::vector<const TVXCustomChart*> Below;
  std::vector<const TVXCustomChart*> Total;

  static double Sum(const std::vector<const TVXCustomChart*>& Charts, int Index) {
    double S = 0;
    for (const TVXCustomChart* C : Charts)
      S += GroupItemValue(*C, Index, 0, nullptr);
    return S;
  }
};

namespace {

bool IsBar(const TVXCustomChart& C) {
  return dynamic_cast<const TVXBarChart*>(&C) != nullptr;
}

} // namespace

void TVXBarChart::Draw(TCanvas& Canvas, const TRect& Rect) {
  TVXBarChartValues& V = Values();
  if (V.Count() == 0) return;
  TVXChartAxis* HAxis = HorizAxisObject();
  TVXChartAxis* VAxis = VertAxisObject();
  if (!HAxis || !VAxis) return;
  // Changes made while hidden or in a bracket are not announced, and the base refreshes
  // the range from the horizontal axis only: refresh it from the category axis here.
  UpdateVisibleRange(CategoryAxis());
  TVXChart::Draw(Canvas, Rect);

  const bool Vertical = FOrientation == boVertical;
  const TAxisScaleMap HMap = HAxis->ScaleMap(Rect);
  const TAxisScaleMap VMap = VAxis->ScaleMap(Rect);
  const TAxisScaleMap& CategoryMap = Vertical ? HMap : VMap;
  const TAxisScaleMap& ValueMap = Vertical ? VMap : HMap;
  const TVXChartAxis& ValueAxis = Vertical ? *VAxis : *HAxis;
  const double O = GetBarOrigin();
  const double D = GetVerticalOffset();
  const double Half = FBarSizePct / 100.0 / 2;
  const TVXGroupStyle Style = GroupStyle();
  const double A = ValueAxis.Minimum();
  const double B = ValueAxis.Maximum();

  TGroupSums Group;
  if (Style != gsNone) {
    for (const TVXCustomChart* C : GroupChainBefore(*this))
      if (IsBar(*C)) Group.Below.push_back(C);
    if (Style == gsStacked100) {
      for (const TVXCustomChart* C : GroupMembers(*this))
        if (IsBar(*C)) Group.Total.push_back(C);
      if (!Parent()) Group.Total.push_back(this);
    }
  }

  TVXChartShadow* Shadow = nullptr;
  if (!Options().Contains(coHideShadow) && Parent() && Parent()->ChartShadow().Visible())
    Shadow = &Parent()->ChartShadow();
  const bool Labels = Options().Contains(coLabelEachPoint);
  const int Step = static_cast<int>(
      ClampToInt(std::int64_t{CategoryMap.ValueToPixel(1)} - CategoryMap.ValueToPixel(0)));

  // A derived DrawBar or label may reach application code: stop when the chart is gone.
  TLifeGuard Alive(LifeWatch());
  const int Last = std::min(LastVisible(), V.Count() - 1);
  for (int I = std::max(FirstVisible(), 0); I <= Last && I < V.Count(); ++I) {
    const TVXBarChartValue& Item = *V.Items(I);
    const double Value = Item.Numbers(0);
    if (!Item.Visible() || !std::isfinite(Value)) continue;
    const double S = Group.Below.empty() ? 0.0 : TGroupSums::Sum(Group.Below, I);
    // The value end and the base end of the bar along the value axis.
    double Far = 0, Near = 0;
    switch (Style) {
    case gsNone:
      Far = Value + D;
      Near = O + D;
      break;
    case gsStacked:
      Far = O + D + S + Value;
      Near = O + D + S;
      break;
    case gsStacked100: {
      // A total of 0 has no shares: nothing is drawn at this index in any chart of the
      // group (each finds the same total).
      const double T = TGroupSums::Sum(Group.Total, I);
      if (T == 0 || !std::isfinite(T)) continue;
      Far = A + (B - A) * (S + Value) / T;
      Near = A + (B - A) * S / T;
      break;
    }
    }
    if (!std::isfinite(Far) || !std::isfinite(Near)) continue;

    int Lo = CategoryMap.ValueToPixel(I - Half);
    int Hi = CategoryMap.ValueToPixel(I + Half);
    // Bars narrower than a pixel still show: one pixel thick.
    if (Lo == Hi) Hi = Lo == std::numeric_limits<int>::max() ? Lo : Lo + 1;
    const int FarPixel = ValueMap.ValueToPixel(Far);
    const int NearPixel = ValueMap.ValueToPixel(Near);
    TRect Bar = Vertical ? TRect{Lo, FarPixel, Hi, NearPixel} : TRect{FarPixel, Lo, NearPixel, Hi};

    if (Shadow) {
      Canvas.Brush().Assign(&Shadow->Brush());
      Canvas.Pen().Assign(&Shadow->Pen());
      {
        TFlagGuard Pass(FShadowPass);
        DrawBar(Canvas, Shadow->GetShadowRect(Bar), Item);
      }
      if (!Alive) return;
      Bar = Shadow->GetObjectRect(Bar);
    }
    TVXChart::Draw(Canvas, Rect);
    if (Item.Selected())
      Canvas.Brush().SetColor(SelectionColor());
    else if (Options().Contains(coColorEachPoint))
      Canvas.Brush().SetColor(Item.Color());
    DrawBar(Canvas, Bar, Item);
    if (!Alive) return;
    if (Labels) {
      const TPoint At =
          CategoryLabelPoint(Canvas, Bar, GetValueLabel(Item, ValueLabelStyle()), Vertical, Step);
      DrawValueLabel(Canvas, Item, At.X, At.Y);
      if (!Alive) return;
    }
  }
}

void TVXBarChart::DrawBar(TCanvas& Canvas, const TRect& Rect, const TVXBarChartValue& Value) {
  const bool Vertical = FOrientation == boVertical;
  switch (FBarStyle) {
  case bsGradientRect: {
    const TColor Colors[] = {Parent() ? Parent()->Color() : clBtnFace, Canvas.Brush().Color()};
    FillGradientBands(Canvas, Rect, Colors, Vertical, 1);
    return;
  }
  case bsArrow: {
    // The thickness counts, not its sign: the bar's corners come unnormalised (horizontal
    // bars on an upward axis have Bottom above Top), and a negative head would turn the
    // arrow inside out.
    const std::int64_t T =
        Vertical ? std::int64_t{Rect.Right} - Rect.Left : std::int64_t{Rect.Bottom} - Rect.Top;
    const int E = ClampToInt(Round(static_cast<double>(std::llabs(T)) * FBarSizePct / 100));
    const TArrowOptions Arrow{aoArrowAtEnd, aoFillHead};
    if (Vertical) {
      const int X = ClampToInt(Rect.Left + (std::int64_t{Rect.Right} - Rect.Left) / 2);
      DrawArrowLine(Canvas, X, Rect.Bottom, X, Rect.Top, E, "", Arrow, E / 2);
    } else {
      const int Y = ClampToInt(Rect.Top + (std::int64_t{Rect.Bottom} - Rect.Top) / 2);
      DrawArrowLine(Canvas, Rect.Left, Y, Rect.Right, Y, E, "", Arrow, E / 2);
    }
    return;
  }
  case bsImage:
    // A shadow keeps to the bar's outline, as the shadow decoration draws image shapes:
    // flat in the shadow's brush, not the picture again.
    if (FShadowPass) {
      Canvas.Rectangle(Rect);
      return;
    }
    break;
  default:
    break;
  }
  TRect Face;
  DrawShapeImage(Canvas, Rect, FImageList, Value.ImageIndex(),
                 static_cast<TVXShapeStyle>(FBarStyle), ssRectangle, true, clBtnHighlight,
                 clBtnShadow, 3, Face);
}

} // namespace vx
