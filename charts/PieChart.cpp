// The pie chart: properties, preview values, the shadow pass and the slices with their
// labels.

#include "charts/PieChart.h"

#include "chart/Axis.h"
#include "chart/ChartPanel.h"
#include "chart/Shadow.h"
#include "charts/PreviewValues.h"
#include "graphics/Geometry.h"
#include "graphics/PieSlice.h"
#include "platform/core/Canvas.h"
#include "platform/core/LifeGuard.h"
#include "platform/core/MathUtils.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"
#include "platform/core/UpdateGuard.h"

#include <cmath>

namespace vx {

// ---------------------------------------------------------------- properties

void TVXPieChart::InitDefaults() {
  TVXChart::InitDefaults();
  SetOptions(Options() + coLabelEachPoint);
  Brush().SetStyle(bsSolid);
  SetAxisExempt({xyX});
}

std::unique_ptr<TVXChartValues> TVXPieChart::CreateValues() {
  return std::make_unique<TVXPieChartValues>(this);
}

void TVXPieChart::SetOffset(int Value) {
  if (SetField(FOffset, Value % 360)) Changed();
}

void TVXPieChart::SetOptions(TChartOptions Value) {
  TVXChart::SetOptions(Value + coColorEachPoint);
}

void TVXPieChart::Assign(const TPersistent* Source) {
  if (const auto* Src = dynamic_cast<const TVXPieChart*>(Source)) FOffset = Src->FOffset;
  // The base copies the options as they are: a chart of another kind may lack
  // coColorEachPoint. One bracket, one notification.
  TUpdateGuard Guard(*this);
  TVXChart::Assign(Source);
  SetOptions(Options());
}

void TVXPieChart::CreatePreviewValues() {
  AddPreviewValues(*this, [this] {
    TVXPieChartValues& V = Values();
    V.Add(1000, "Manufacturing", -1);
    V.Add(3000, "Marketing", -1);
    V.Add(500, "Research", -1);
    V.Add(4000, "Development", -1);
    V.Add(1500, "Purchases", -1);
  });
}

void TVXPieChart::UpdateVisibleRange(TVXChartAxis* Axis) {
  if (Axis && Axis == HorizAxisObject()) SetVisibleRange(0, Values().Count() - 1);
}

void TVXPieChart::SelectValues(const TRect&, int) {}

bool TVXPieChart::HasValueInRect(const TRect&) {
  return false;
}

// ---------------------------------------------------------------- drawing

void TVXPieChart::Draw(TCanvas& Canvas, const TRect& Rect) {
  TVXChart::Draw(Canvas, Rect);
  TRect R = Rect;
  TVXChartShadow* Shadow = nullptr;
  if (!Options().Contains(coHideShadow) && Parent() && Parent()->ChartShadow().Visible())
    Shadow = &Parent()->ChartShadow();
  if (Shadow) {
    // Pie and shadow together fill the chart area.
    const TRect ShadowRect = Shadow->GetShadowRect(R);
    R = Shadow->GetObjectRect(R);
    Canvas.Brush().Assign(&Shadow->Brush());
    Canvas.Pen().Assign(&Shadow->Pen());
    DrawSlices(Canvas, ShadowRect, {spSlices});
    Canvas.Brush().Assign(&Brush());
    Canvas.Pen().Assign(&Pen());
  }
  DrawSlices(Canvas, R, {spValueColors, spSlices, spSelection});
  if (Options().Contains(coLabelEachPoint)) DrawSlices(Canvas, R, {spLabels});
}

// Each slice sweeps |v| / sum x 360 degrees counter-clockwise after the one before. The
// canvas always runs counter-clockwise from the first point to the second, so a backward
// sweep for a negative value would paint the rest of the pie over the next slices. The
// labels may reach application code (GetValueLabel and DrawLabelText are virtual): the
// walk stops when the chart is gone, and reads the list anew at every step.
void TVXPieChart::DrawSlices(TCanvas& Canvas, const TRect& Rect, TVXPieSliceParts Parts) {
  if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
  // A tiny sum (values near 1e-13) still shares out the whole pie.
  const double Sum = Values().AbsoluteSum(0);
  if (!(Sum > 0) || !std::isfinite(Sum)) return;
  const TPoint Center = RectCenter(Rect);
  const std::int64_t QuarterW = (std::int64_t{Rect.Right} - Rect.Left) / 4;
  const std::int64_t QuarterH = (std::int64_t{Rect.Bottom} - Rect.Top) / 4;
  const TColor Entry = Canvas.Brush().Color();
  const bool Labels = Parts.Contains(spLabels);
  TLifeGuard Alive(LifeWatch());
  double End = 0;
  for (int I = 0; I < Values().Count(); ++I) {
    const TVXPieChartValue& Item = *Values().Items(I);
    const double V = Item.Value();
    const double Sweep = std::isnan(V) ? 0.0 : std::fabs(V) / Sum * 360;
    const double Start = End;
    End += Sweep;
    // Slices that round to less than a degree are skipped, labels with them.
    if (!Item.Visible() || Round(Start) == Round(End)) continue;
    if (Parts.Contains(spSelection) && Item.Selected())
      Canvas.Brush().SetColor(SelectionColor());
    else if (Parts.Contains(spValueColors))
      Canvas.Brush().SetColor(Item.Color());
    else
      Canvas.Brush().SetColor(Entry);
    if (Parts.Contains(spSlices)) DrawPieSlice(Canvas, Rect, FOffset, Start, End);
    if (Labels) {
      Canvas.Brush().SetStyle(bsClear);
      const TPoint At = PiePoint(Center, QuarterW, QuarterH, End + FOffset - Sweep / 2);
      DrawValueLabel(Canvas, Item, At.X, At.Y);
      if (!Alive) return;
      Canvas.Brush().SetStyle(Brush().Style());
    }
  }
}

// ---------------------------------------------------------------- published properties

VX_PUBLISHED(TVXPieChartValue, TVXChartValue) {}

VX_PUBLISHED(TVXPieChartValues, TVXChartValues) {}

VX_PUBLISHED(TVXPieChart, TVXChart) {
  // The pie's own collection class, so that what it stores is read back into it.
  P.Collection("Values", [](const TVXPieChart& C) -> const TVXPieChartValues& {
     return C.Values();
   }).Stored([](const TVXPieChart& C) { return !C.Preview(); });
  P.Int("Offset", &TVXPieChart::Offset, &TVXPieChart::SetOffset, 0);
}

} // namespace vx
