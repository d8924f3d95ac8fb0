// The guide chart: guide values and their hit test, the chart's brush and pen, the drawing
// of the lines, the hover cursor and the preview values.

#include "charts/GuideChart.h"

#include "chart/Axis.h"
#include "chart/AxisScale.h"
#include "chart/ChartPanel.h"
#include "charts/PreviewValues.h"
#include "graphics/Geometry.h"
#include "platform/core/Canvas.h"
#include "platform/core/Control.h"
#include "platform/core/LifeGuard.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"
#include "platform/core/UpdateGuard.h"

#include <cmath>
#include <optional>
#include <utility>

namespace vx {

// ---------------------------------------------------------------- values

void TVXGuideChartValue::SetOrientation(TLineOrientations Value) {
  if (SetField(FOrientation, Value)) Changed(false);
}

// Each test answers the whole orientation or nothing; the answer of the last test made
// counts. The horizontal line is where the chart draws it, at Y plus the offset.
TLineOrientations TVXGuideChartValue::GuideHit(const TVXRealRect& R, double Offset) const {
  const double GX = X();
  const double GY = Y() + Offset;
  const auto Test = [this, &R](double PX, double PY) {
    return PtInRealRect({PX, PY}, R) ? FOrientation : TLineOrientations{};
  };
  TLineOrientations Hit = Test(GX, GY);
  if (Hit.Empty() && FOrientation.Contains(lnHorizontal)) Hit = Test(R.Left, GY);
  if (Hit.Empty() && FOrientation.Contains(lnVertical)) Hit = Test(GX, R.Top);
  return Hit;
}

bool TVXGuideChartValue::IsInRect(const TVXRealRect& R, int Mode) const {
  const TVXChartValues* Values = ChartValues();
  const auto* Chart = Values ? dynamic_cast<const TVXCustomChart*>(Values->Chart()) : nullptr;
  const double Offset = Chart ? Chart->GetVerticalOffset() : 0.0;
  return ApplyHitMode(!GuideHit(R, Offset).Empty(), Mode);
}

void TVXGuideChartValue::Assign(const TPersistent* Source) {
  if (const auto* Src = dynamic_cast<const TVXGuideChartValue*>(Source))
    FOrientation = Src->FOrientation;
  TVX2DChartValue::Assign(Source);
}

TVXGuideChartValue* TVXGuideChartValues::Add(double X, double Y, const std::string& Caption,
                                             TColor Color, TLineOrientations Orientation) {
  TVXGuideChartValue* Value = nullptr;
  // Watches the new value through the closing notification, whose handlers may remove it.
  std::optional<TLifeGuard> Alive;
  {
    TUpdateGuard Guard(*this);
    Value = static_cast<TVXGuideChartValue*>(AddXY(Caption, Color, X, Y));
    if (!Value) return nullptr;
    Alive.emplace(LifeWatch(), Value);
    Value->SetOrientation(Orientation);
  }
  return *Alive ? Value : nullptr;
}

bool TVXGuideChartValues::HitIndexRange(const TVXRealRect&, int&, int&) const {
  return false;
}

// ---------------------------------------------------------------- chart

void TVXGuideChart::InitDefaults() {
  TVXChart::InitDefaults();
  Pen().SetStyle(psDashDot);
  Pen().SetWidth(1);
  Brush().SetStyle(bsClear);
}

std::unique_ptr<TBrush> TVXGuideChart::CreateBrush() {
  return std::make_unique<TVXGuideChartBrush>();
}

std::unique_ptr<TPen> TVXGuideChart::CreatePen() {
  return std::make_unique<TVXGuideChartPen>();
}

std::unique_ptr<TVXChartValues> TVXGuideChart::CreateValues() {
  return std::make_unique<TVXGuideChartValues>(this);
}

void TVXGuideChart::UpdateVisibleRange(TVXChartAxis* Axis) {
  if (Axis && Axis == HorizAxisObject()) SetVisibleRange(0, Values().Count() - 1);
}

void TVXGuideChart::CreatePreviewValues() {
  AddPreviewValues(*this, [this] {
    Values().Add(50, 10, "", -1, {lnHorizontal});
    Values().Add(50, 75, "", -1, {lnHorizontal});
  });
}

// Every guide, hidden or not, in the chart's pen (no colour per value, none for selection).
// The list is read anew at each step: DrawGuideLine is virtual and may reach application
// code.
void TVXGuideChart::Draw(TCanvas& Canvas, const TRect& Rect) {
  TVXChart::Draw(Canvas, Rect);
  const TVXChartAxis* HAxis = HorizAxisObject();
  const TVXChartAxis* VAxis = VertAxisObject();
  if (!HAxis || !VAxis) return;
  const TAxisScaleMap H = HAxis->ScaleMap(Rect);
  const TAxisScaleMap V = VAxis->ScaleMap(Rect);
  const double Offset = GetVerticalOffset();
  TLifeGuard Alive(LifeWatch());
  for (int I = 0; I < Values().Count(); ++I) {
    const TVXGuideChartValue& Item = *Values().Items(I);
    const TLineOrientations O = Item.Orientation();
    const double GX = Item.X();
    const double GY = Item.Y() + Offset;
    // A NaN coordinate would map to the window's low end, an infinite one to the int
    // limits: neither is where a guide is.
    const int PX = H.ValueToPixel(GX);
    const int PY = V.ValueToPixel(GY);
    if (O.Contains(lnHorizontal) && std::isfinite(GY)) {
      DrawGuideLine(Canvas, Rect, PX, PY, lnHorizontal);
      if (!Alive) return;
    }
    if (O.Contains(lnVertical) && std::isfinite(GX)) {
      DrawGuideLine(Canvas, Rect, PX, PY, lnVertical);
      if (!Alive) return;
    }
  }
}

void TVXGuideChart::DrawGuideLine(TCanvas& Canvas, const TRect& Rect, int X, int Y,
                                  TLineOrientation Kind) {
  if (Kind == lnHorizontal) {
    Canvas.MoveTo(Rect.Left, Y);
    Canvas.LineTo(Rect.Right, Y);
  } else {
    Canvas.MoveTo(X, Rect.Top);
    Canvas.LineTo(X, Rect.Bottom);
  }
}

const TVXGuideChartValue* TVXGuideChart::HoverHit(const TRect& Rect, TLineOrientations& Hit) const {
  Hit = {};
  if (!Parent() || !HorizAxisObject() || !VertAxisObject()) return nullptr;
  const TVXRealRect R = Parent()->PixelRectToValueRect(ShrinkRect(Rect, -HoverMargin), HorizAxisObject(),
                                                 VertAxisObject());
  const double Offset = GetVerticalOffset();
  // Later guides are drawn over earlier ones: the last one there answers.
  for (int I = Values().Count() - 1; I >= 0; --I) {
    const TVXGuideChartValue& Item = *Values().Items(I);
    if (!Item.Visible()) continue;
    Hit = Item.GuideHit(R, Offset);
    if (!Hit.Empty()) return &Item;
  }
  return nullptr;
}

bool TVXGuideChart::HasValueInRect(const TRect& Rect) {
  TLineOrientations Hit;
  return HoverHit(Rect, Hit) != nullptr;
}

void TVXGuideChart::UpdateCursor(const TRect& Rect) {
  TLineOrientations Hit;
  if (!HoverHit(Rect, Hit)) return;
  if (Hit.Contains(lnHorizontal) && Hit.Contains(lnVertical))
    Screen().SetCursor(crCross);
  else if (Hit.Contains(lnHorizontal))
    Screen().SetCursor(crVSplit);
  else
    Screen().SetCursor(crHSplit);
}

// ---------------------------------------------------------------- published properties

VX_PUBLISHED(TVXGuideChartValue, TVX2DChartValue) {
  P.Set("Orientation", &TVXGuideChartValue::Orientation, &TVXGuideChartValue::SetOrientation,
        TLineOrientations{lnHorizontal});
}

VX_PUBLISHED(TVXGuideChartValues, TVX2DChartValues) {}

VX_PUBLISHED(TVXGuideChartBrush, TBrush) {
  P.Enum("Style", &TVXGuideChartBrush::Style, &TVXGuideChartBrush::SetStyle, bsClear);
}

VX_PUBLISHED(TVXGuideChartPen, TPen) {
  P.Enum("Style", &TVXGuideChartPen::Style, &TVXGuideChartPen::SetStyle, psDashDot);
}

VX_PUBLISHED(TVXGuideChart, TVXChart) {
  // The guide collection class, so that the orientations are read back.
  P.Collection("Values", [](const TVXGuideChart& C) -> const TVXGuideChartValues& {
     return C.Values();
   }).Stored([](const TVXGuideChart& C) { return !C.Preview(); });
}

} // namespace vx
