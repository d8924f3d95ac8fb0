/*
 * Shadow of a chart object, with a solid black brush by default, drawn as a shape offset by Size
 * pixels in one of four directions. GetShadowRect and GetObjectRect split one rectangle into two
 * of the same size, shifted Size apart: the shadow takes the part away from the chosen corner's
 * opposite side, and the object takes the rest. Draw paints the shadow shape into the shadow part.
 * DrawShadow picks the shape per call and then paints.
 */
#include "chart/Shadow.h"

#include "graphics/Geometry.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"

#include <cstdint>

namespace vx {

namespace {

// R with each side moved by the given amounts, saturating at the 32-bit range.
TRect Moved(const TRect& R, std::int64_t L, std::int64_t T, std::int64_t Rt, std::int64_t B) {
  return {ClampToInt(R.Left + L), ClampToInt(R.Top + T), ClampToInt(R.Right + Rt),
          ClampToInt(R.Bottom + B)};
}

} // namespace

// Black and solid, which is why the published Brush is written whole.
TVXChartShadow::TVXChartShadow() {
  Brush().SetColor(clBlack);
  Brush().SetStyle(bsSolid);
}

void TVXChartShadow::SetDirection(TVXShadowDirection Value) {
  if (SetField(FDirection, Value)) DoChange();
}

void TVXChartShadow::SetSize(int Value) {
  if (SetField(FSize, Value)) DoChange();
}

void TVXChartShadow::SetShape(TVXShapeStyle Value) {
  if (Value == FShape) return;
  // An image can't be drawn as a shadow, so ssImage is stored as ssRectangle.
  FShape = Value == ssImage ? ssRectangle : Value;
  DoChange();
}

void TVXChartShadow::DrawShadow(TCanvas& Canvas, const TRect& Rect, TVXShapeStyle Shape) {
  // Stored without DoChange, so the shape stays set for later Draw calls.
  FShape = Shape;
  Paint(Canvas, Rect);
}

// Example for sdBottomRight with R (0, 0, 100, 50) and Size 3: (3, 3, 100, 50). The 64-bit sums
// let a huge Size saturate rather than wrap.
TRect TVXChartShadow::GetShadowRect(const TRect& R) const {
  const std::int64_t S = FSize;
  switch (FDirection) {
  case sdBottomLeft:
    return Moved(R, 0, S, -S, 0);
  case sdTopRight:
    return Moved(R, S, 0, 0, -S);
  case sdTopLeft:
    return Moved(R, 0, 0, -S, -S);
  case sdBottomRight:
  default:
    return Moved(R, S, S, 0, 0);
  }
}

// The counterpart of GetShadowRect, where the other side moves. Example for sdBottomRight with R
// (0, 0, 100, 50) and Size 3: (0, 0, 97, 47), so the shadow shows 3 pixels to the right and below.
TRect TVXChartShadow::GetObjectRect(const TRect& R) const {
  const std::int64_t S = FSize;
  switch (FDirection) {
  case sdBottomLeft:
    return Moved(R, S, 0, 0, -S);
  case sdTopRight:
    return Moved(R, 0, S, -S, 0);
  case sdTopLeft:
    return Moved(R, S, S, 0, 0);
  case sdBottomRight:
  default:
    return Moved(R, 0, 0, -S, -S);
  }
}

// Only Size and Direction come from another shadow; the base copies the rest.
void TVXChartShadow::Assign(const TPersistent* Source) {
  if (const auto* S = dynamic_cast<const TVXChartShadow*>(Source)) {
    FSize = S->FSize;
    FDirection = S->FDirection;
  }
  TVXChartGraphicArea::Assign(Source);
}

void TVXChartShadow::Draw(TCanvas& Canvas, const TRect& Rect) {
  TVXChartGraphicArea::Draw(Canvas, Rect);
  TRect Face;
  // The shadow has no bevel: a three-dimensional outline is drawn as its flat form.
  DrawShape(Canvas, GetShadowRect(Rect), nullptr, FlatShapeStyle(FShape), true, clBtnHighlight,
            clBtnShadow, 3, Face);
}

VX_PUBLISHED(TVXChartShadow, TVXChartGraphicArea) {
  // Whole: the shadow's black brush differs from a new brush, so a white one must be written.
  const auto Brush = [](const TVXChartShadow& S) -> const TBrush& { return S.Brush(); };
  P.Object("Brush", Brush).WithDefaults();
  P.Enum("Direction", &TVXChartShadow::Direction, &TVXChartShadow::SetDirection, sdBottomRight);
  P.Int("Size", &TVXChartShadow::Size, &TVXChartShadow::SetSize, 3);
  P.Bool("Visible", &TVXChartShadow::Visible, &TVXChartShadow::SetVisible);
}

} // namespace vx
