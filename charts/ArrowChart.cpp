// The arrow chart: its values with the statistics of both ends, the link between the
// caption option of the arrows and the label option of the chart, drawing with shadows,
// preview values and the published properties.

#include "charts/ArrowChart.h"

#include "chart/Axis.h"
#include "chart/AxisScale.h"
#include "chart/ChartPanel.h"
#include "chart/Shadow.h"
#include "platform/core/Canvas.h"
#include "platform/core/LifeGuard.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"
#include "platform/core/UpdateGuard.h"

#include <cmath>

namespace vx {

// ---------------------------------------------------------------- values

TVXArrowChartValue::TVXArrowChartValue() {
  SetDimensionCount(4);
}

// In an arrow collection the value gets four numbers when it joins; anywhere else it
// still needs its end point.
TVXArrowChartValue::TVXArrowChartValue(TCollection* Collection) : TVX2DChartValue(Collection) {
  SetDimensionCount(4);
}

VX_PUBLISHED(TVXArrowChartValue, TVX2DChartValue) {
  P.Double("EndX", &TVXArrowChartValue::EndX, &TVXArrowChartValue::SetEndX);
  P.Double("EndY", &TVXArrowChartValue::EndY, &TVXArrowChartValue::SetEndY);
}

TVXArrowChartValues::TVXArrowChartValues(TPersistent* AOwner)
    : TVX2DChartValues(AOwner, ValueClassOf<TVXArrowChartValue>()) {
  SetDimensionCount(4);
  CustomStatistics();
}

TVXArrowChartValue* TVXArrowChartValues::Add(double X, double Y, double EndX, double EndY,
                                             const std::string& Caption, TColor Color) {
  return static_cast<TVXArrowChartValue*>(AddValues({X, Y, EndX, EndY}, Color, Caption));
}

// fmax and fmin leave a NaN out: an arrow whose end is missing still counts with its start
// (the base leaves out a value whose own number is NaN before asking).
double TVXArrowChartValues::GetValueForMaximum(const TVXChartValue* Value, int Dimension) const {
  if (Dimension < 2) return std::fmax(Value->Numbers(Dimension), Value->Numbers(Dimension + 2));
  return TVX2DChartValues::GetValueForMaximum(Value, Dimension);
}

double TVXArrowChartValues::GetValueForMinimum(const TVXChartValue* Value, int Dimension) const {
  if (Dimension < 2) return std::fmin(Value->Numbers(Dimension), Value->Numbers(Dimension + 2));
  return TVX2DChartValues::GetValueForMinimum(Value, Dimension);
}

void TVXArrowChartValues::AccumulateStatistics(unsigned Kinds, const TVXChartValue* Value,
                                               int Dimension) const {
  if (Dimension >= 2) {
    TVX2DChartValues::AccumulateStatistics(Kinds, Value, Dimension);
    return;
  }
  const auto D = static_cast<std::size_t>(Dimension);
  if (Kinds & skMinimum) FLowValues[D] = GetValueForMinimum(Value, Dimension);
  if (Kinds & skMaximum) FHighValues[D] = GetValueForMaximum(Value, Dimension);
  if (Kinds & skAbsoluteSum) FAbsoluteSums[D] += std::fabs(Value->Numbers(Dimension));
}

VX_PUBLISHED(TVXArrowChartValues, TVX2DChartValues) {}

// ---------------------------------------------------------------- properties

void TVXArrowChart::InitDefaults() {
  TVXChart::InitDefaults();
  SetOptions(Options() + coHideShadow);
  SetArrowOptions({aoArrowAtEnd, aoFillHead});
  SetArrowHeadSize(5);
}

std::unique_ptr<TVXChartValues> TVXArrowChart::CreateValues() {
  return std::make_unique<TVXArrowChartValues>(this);
}

void TVXArrowChart::SetArrowOptions(TArrowOptions Value) {
  if (!SetField(FArrowOptions, Value)) return;
  // One notification for both sets, at the end of the bracket.
  TUpdateGuard Guard(*this);
  TChartOptions O = Options();
  if (Value.Contains(aoDrawCaption))
    O.Include(coLabelEachPoint);
  else
    O.Exclude(coLabelEachPoint);
  SetOptions(O);
}

void TVXArrowChart::SetArrowHeadSize(int Value) {
  if (SetField(FArrowHeadSize, Value)) Changed();
}

void TVXArrowChart::SetOptions(TChartOptions Value) {
  if (Value == Options()) return;
  if (Value.Contains(coLabelEachPoint))
    FArrowOptions.Include(aoDrawCaption);
  else
    FArrowOptions.Exclude(aoDrawCaption);
  TVXChart::SetOptions(Value);
}

void TVXArrowChart::Assign(const TPersistent* Source) {
  TUpdateGuard Guard(*this);
  if (const auto* Src = dynamic_cast<const TVXArrowChart*>(Source)) {
    FArrowOptions = Src->FArrowOptions;
    FArrowHeadSize = Src->FArrowHeadSize;
  }
  TVXChart::Assign(Source);
  // The base copies Options without the setter; a chart of another kind brings its own
  // label option, which the caption option must follow.
  if (Options().Contains(coLabelEachPoint))
    FArrowOptions.Include(aoDrawCaption);
  else
    FArrowOptions.Exclude(aoDrawCaption);
}

void TVXArrowChart::CreatePreviewValues() {
  if (ComponentState().Contains(csLoading)) return;
  // The end of the bracket reaches application handlers, which may destroy the chart.
  TLifeGuard Alive(LifeWatch());
  TVXArrowChartValues& V = Values();
  try {
    TUpdateGuard Guard(V);
    V.Add(55, 5, -20, -20, "Research", -1);
    V.Add(10, 10, 20, 30, "Manufacturing", -1);
    V.Add(15, 20, 20, 15, "Purchases", -1);
    V.Add(30, -10, 35, 20, "Marketing", -1);
    V.Add(40, 40, 60, 20, "Development", -1);
    V.Add(50, 50, 70, 60, "Testing", -1);
  } catch (...) {
    if (Alive) SetPreview(true);
    throw;
  }
  if (Alive) SetPreview(true);
}

// ---------------------------------------------------------------- drawing

void TVXArrowChart::UpdateVisibleRange(TVXChartAxis*) {
  SetVisibleRange(0, Values().Count() - 1);
}

void TVXArrowChart::Draw(TCanvas& Canvas, const TRect& Rect) {
  // Changes while hidden or inside a bracket are not announced: the range may be stale.
  UpdateVisibleRange(HorizAxisObject());
  TVXChart::Draw(Canvas, Rect);
  if (!HorizAxisObject() || !VertAxisObject()) return;
  const TVXArrowChartValues& V = Values();
  for (int I = std::max(FirstVisible(), 0); I <= LastVisible() && I < V.Count(); ++I) {
    const TVXArrowChartValue& Item = *V.Items(I);
    if (Item.Visible()) DrawArrow(Canvas, Rect, Item);
  }
}

void TVXArrowChart::DrawArrow(TCanvas& Canvas, const TRect& Rect, const TVXArrowChartValue& Item) {
  const TVXChartAxis* HAxis = HorizAxisObject();
  const TVXChartAxis* VAxis = VertAxisObject();
  if (!HAxis || !VAxis) return;
  const double D = GetVerticalOffset();
  const double X1 = Item.X(), Y1 = Item.Y() + D, X2 = Item.EndX(), Y2 = Item.EndY() + D;
  // No pixel stands for a missing number; infinite ones map to clamped pixels and clip.
  if (std::isnan(X1) || std::isnan(Y1) || std::isnan(X2) || std::isnan(Y2)) return;
  const std::string Caption = GetValueLabel(Item, ValueLabelStyle());
  const auto DrawWithin = [&](const TRect& R) {
    const TAxisScaleMap H = HAxis->ScaleMap(R);
    const TAxisScaleMap V = VAxis->ScaleMap(R);
    DrawArrowLine(Canvas, H.ValueToPixel(X1), V.ValueToPixel(Y1), H.ValueToPixel(X2),
                  V.ValueToPixel(Y2), FArrowHeadSize, Caption, FArrowOptions, 1);
  };

  // The shrunk rectangle belongs to this arrow only: every shadow is mapped in the chart
  // area as given.
  TRect R = Rect;
  if (!Options().Contains(coHideShadow) && Parent() && Parent()->ChartShadow().Visible()) {
    const TVXChartShadow& Shadow = Parent()->ChartShadow();
    Canvas.Brush().Assign(&Shadow.Brush());
    Canvas.Pen().Assign(&Shadow.Pen());
    DrawWithin(R);
    R = Shadow.GetObjectRect(R);
  }
  // The chart's own pen colour, not what the canvas pen holds now: after a shadow or a
  // selected arrow that would be the shadow's or the selection colour.
  TColor C = Pen().Color();
  if (Item.Selected())
    C = SelectionColor();
  else if (Options().Contains(coColorEachPoint))
    C = Item.Color();
  Canvas.Brush().Assign(&Brush());
  Canvas.Brush().SetColor(C);
  Canvas.Pen().Assign(&Pen());
  Canvas.Pen().SetColor(C);
  DrawWithin(R);
}

// ---------------------------------------------------------------- published properties

VX_PUBLISHED(TVXArrowChart, TVXChart) {
  // The declared default keeps coLabelEachPoint although a new chart starts without it
  // (39): the description of a new chart says so.
  P.Set("Options", &TVXArrowChart::Options, &TVXArrowChart::SetOptions,
        TChartOptions{coColorEachPoint, coShowInLegend, coAllowSingleValue, coLabelEachPoint,
                      coHideShadow});
  // The arrow collection, so that its own properties and the end points are read back.
  P.Collection("Values", [](const TVXArrowChart& C) -> const TVXArrowChartValues& {
     return C.Values();
   }).Stored([](const TVXArrowChart& C) { return !C.Preview(); });
  P.Set("ArrowOptions", &TVXArrowChart::ArrowOptions, &TVXArrowChart::SetArrowOptions,
        TArrowOptions{aoArrowAtEnd, aoFillHead});
  P.Int("ArrowHeadSize", &TVXArrowChart::ArrowHeadSize, &TVXArrowChart::SetArrowHeadSize, 5);
}

} // namespace vx
