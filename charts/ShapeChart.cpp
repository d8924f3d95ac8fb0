// Shape charts: shape values with their look, the statistics of their extents, the default
// shape, and the drawing of shapes with their shadows and aligned labels.

#include "charts/ShapeChart.h"

#include "chart/Axis.h"
#include "chart/AxisScale.h"
#include "chart/Shadow.h"
#include "graphics/Geometry.h"
#include "graphics/Text.h"
#include "platform/core/LifeGuard.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace vx {

// ---------------------------------------------------------------- TVXShapeChartValue

TVXShapeChartValue::TVXShapeChartValue()
    : FBrush(std::make_unique<TBrush>()), FPen(std::make_unique<TPen>()),
      FFont(std::make_unique<TFont>()) {
  // Four numbers: X, Y, Width and Height. The change handlers are attached last, so that building
  // the value reports nothing.
  SetDimensionCount(4);
  Connect();
}

TVXShapeChartValue::TVXShapeChartValue(TCollection* Collection)
    : TVX2DImageChartValue(Collection), FBrush(std::make_unique<TBrush>()),
      FPen(std::make_unique<TPen>()), FFont(std::make_unique<TFont>()) {
  // Inside a value collection the value takes the collection's dimension count, but never fewer
  // than four. For example, a collection of 5 gives 5, and one of 2 gives 4.
  const auto* Values = dynamic_cast<const TVXChartValues*>(Collection);
  SetDimensionCount(Values ? std::max(Values->DimensionCount(), 4) : 4);
  if (Values) {
    // Only a point chart's marker description supplies brush, pen, style and size. Other
    // collections leave the defaults.
    if (const auto* Chart = dynamic_cast<const TVXCustomPointChart*>(Values->Chart())) {
      const TVXChartPointInfo& Info = Chart->PointsInfo();
      FBrush->Assign(&Info.Brush());
      FPen->Assign(&Info.Pen());
      FStyle = Info.Style();
      // The value has not joined its collection yet: nobody is told.
      SetNumbers(2, Info.Width());
      SetNumbers(3, Info.Height());
      // Only the shape chart's marker (TVXDefaultShape) carries a font and a label alignment.
      if (const auto* Shape = dynamic_cast<const TVXDefaultShape*>(&Info)) {
        FFont->Assign(&Shape->Font());
        FAlignment = Shape->Alignment();
      }
    }
  }
  // Connecting after the copies means none of the Assign calls above reaches StyleChanged.
  Connect();
}

// The handlers capture this, and the brush, pen and font are destroyed only after this body runs.
TVXShapeChartValue::~TVXShapeChartValue() {
  // Freeing brush, pen and font reports nothing.
  FBrush->SetOnChange(nullptr);
  FPen->SetOnChange(nullptr);
  FFont->SetOnChange(nullptr);
}

// One handler serves all three objects. Each SetOnChange replaces the previous handler, so calling
// Connect again (as Assign does) does not stack handlers.
void TVXShapeChartValue::Connect() {
  const TNotifyEvent Handler = [this](TObject* Sender) { StyleChanged(Sender); };
  FBrush->SetOnChange(Handler);
  FPen->SetOnChange(Handler);
  FFont->SetOnChange(Handler);
}

void TVXShapeChartValue::StyleChanged(TObject* Sender) {
  (void)Sender;
  // Any change of brush, pen or font counts as a change of the whole value. Sender is ignored.
  Changed(false);
}

double TVXShapeChartValue::Radius() const {
  // hypot avoids overflow when squaring the extents; for example, Width 3 and Height 4 give 5.
  return std::hypot(Width(), Height());
}

void TVXShapeChartValue::SetRadius(double Value) {
  const double R = Radius();
  // Both extents are scaled by the same factor. A 3 x 4 shape with radius 5, set to 10, gets F = 2
  // and becomes 6 x 8. A negative Value flips both extents. When R is 0 both extents are zero and
  // stay zero.
  const double F = R != 0 ? Value / R : Value;
  // Width and Height are set one after the other, so two separate changes are reported.
  SetWidth(Width() * F);
  SetHeight(Height() * F);
}

void TVXShapeChartValue::SetStyle(TVXShapeStyle Value) {
  // Changed is reported only when SetField reports a difference.
  if (SetField(FStyle, Value)) Changed(false);
}

void TVXShapeChartValue::SetAlignment(T2DTextAlignment Value) {
  if (SetField(FAlignment, Value)) Changed(false);
}

void TVXShapeChartValue::Assign(const TPersistent* Source) {
  if (const auto* Src = dynamic_cast<const TVXShapeChartValue*>(Source)) {
    // Self-assignment returns before the base Assign too, so it changes nothing at all.
    if (Src == this) return;
    FAlignment = Src->FAlignment;
    FStyle = Src->FStyle;
    // One report for the whole copy: the base's Assign ends with the item change.
    FBrush->SetOnChange(nullptr);
    FPen->SetOnChange(nullptr);
    FFont->SetOnChange(nullptr);
    FBrush->Assign(Src->FBrush.get());
    FPen->Assign(Src->FPen.get());
    FFont->Assign(Src->FFont.get());
    Connect();
  }
  // Every source reaches the base. Image values also bring their ImageIndex, and the numbers come
  // from there.
  TVX2DImageChartValue::Assign(Source);
}

bool TVXShapeChartValue::IsInRect(const TVXRealRect& R, int Mode) const {
  const double X = this->X(), Y = this->Y(), W = Width(), H = Height();
  // ApplyHitMode still sees the false result, so Mode decides the final answer.
  if (!std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(W) || !std::isfinite(H))
    return ApplyHitMode(false, Mode);
  // The extent is ordered, so negative extents work. For example, X 10 with Width -4 spans 6..10.
  const TVXRealRect Extent{std::min(X, X + W), std::min(Y, Y + H), std::max(X, X + W),
                           std::max(Y, Y + H)};
  return IntersectsRect(R, Extent, Mode);
}

// ---------------------------------------------------------------- TVXShapeChartValues

TVXShapeChartValues::TVXShapeChartValues(TPersistent* AOwner, TVXChartValueClass ItemClass)
    : TVX2DImageChartValues(AOwner, ItemClass) {
  SetDimensionCount(4);
  // Width belongs to X (0) and Height to Y (1), as paired in ExtentOf.
  FWidthDimension = 2;
  FHeightDimension = 3;
  CustomStatistics();
}

int TVXShapeChartValues::ExtentOf(int Dimension) const {
  // X maps to 2 and Y to 3. Any other dimension, including the extents themselves, has no extent
  // and gives -1.
  if (Dimension == FXDimension) return FWidthDimension;
  if (Dimension == FYDimension) return FHeightDimension;
  return -1;
}

// The near (High false) or far end of a number with its extent; an extent that is not
// finite, or that takes the sum beyond the doubles, stays out.
double TVXShapeChartValues::End(const TVXChartValue* Value, int Dimension, bool High) const {
  const double X = Value->Numbers(Dimension);
  const int E = ExtentOf(Dimension);
  if (E < 0) return X;
  const double Extent = Value->Numbers(E), Far = X + Extent;
  // For example, X 10 with Width -4 gives Far 6, so the high end is 10 and the low end is 6. With
  // X 1e308 and extent 1e308, Far is infinite, so X alone counts. A NaN X gives NaN either way.
  if (!std::isfinite(Extent) || !std::isfinite(Far)) return X;
  return High ? std::max(X, Far) : std::min(X, Far);
}

double TVXShapeChartValues::GetValueForMaximum(const TVXChartValue* Value, int Dimension) const {
  return End(Value, Dimension, true);
}

double TVXShapeChartValues::GetValueForMinimum(const TVXChartValue* Value, int Dimension) const {
  return End(Value, Dimension, false);
}

void TVXShapeChartValues::AccumulateStatistics(unsigned Kinds, const TVXChartValue* Value,
                                               int Dimension) const {
  const auto D = static_cast<std::size_t>(Dimension);
  // Minimum and maximum take the near and far edges from End. The absolute sum below takes the
  // bare number without its extent.
  if (Kinds & skMinimum) FLowValues[D] = GetValueForMinimum(Value, Dimension);
  if (Kinds & skMaximum) FHighValues[D] = GetValueForMaximum(Value, Dimension);
  if (Kinds & skAbsoluteSum) FAbsoluteSums[D] += std::fabs(Value->Numbers(Dimension));
}

bool TVXShapeChartValues::StatisticsOfDimensionOnly(int Dimension) const {
  // Returns false for the four shape dimensions, so they go through End. A fifth dimension returns
  // true.
  return Dimension != FXDimension && Dimension != FYDimension && Dimension != FWidthDimension &&
         Dimension != FHeightDimension;
}

bool TVXShapeChartValues::HitIndexRange(const TVXRealRect& R, int& First, int& Last) const {
  (void)R;
  (void)First;
  (void)Last;
  // Returns false for every R and leaves First and Last unwritten.
  return false;
}

TVXShapeChartValue* TVXShapeChartValues::AddShape(const TVXRealRect& Bounds, TVXShapeStyle Style,
                                                  const std::string& Caption, TColor Color,
                                                  int ImageIndex) {
  return AddInBracket<TVXShapeChartValue>(
      [&] {
        // Bounds is read as X, Y, Width, Height: Right is the width, not a right edge. For
        // example, {1, 2, 3, 4} gives X 1, Y 2, Width 3, Height 4.
        return AddValues({Bounds.Left, Bounds.Top, Bounds.Right, Bounds.Bottom}, Color, Caption);
      },
      [Style, ImageIndex](TVXShapeChartValue& Value) {
        // Style and ImageIndex are set once the value exists, inside the same bracket.
        Value.SetStyle(Style);
        Value.SetImageIndex(ImageIndex);
      });
}

// ---------------------------------------------------------------- TVXDefaultShape

TVXDefaultShape::TVXDefaultShape(TVXCustomPointChart* Chart)
    : TVXChartPointInfo(Chart), FFont(std::make_unique<TFont>()) {
  // The default size is 25 x 25. Font changes go to the marker's sub-object handler.
  SetWidth(25);
  SetHeight(25);
  FFont->SetOnChange(SubObjectHandler());
}

TVXDefaultShape::~TVXDefaultShape() {
  FFont->SetOnChange(nullptr);
}

void TVXDefaultShape::SetAlignment(T2DTextAlignment Value) {
  // DoChange fires only when SetField reports a difference.
  if (SetField(FAlignment, Value)) DoChange();
}

namespace {

// An extent as a marker size: rounded halves to even, saturated at the int range, NaN 0.
int MarkerSize(double Extent) {
  // For example, 2.5 gives 2 and 3.5 gives 4 under the default rounding mode. 1e20 gives INT_MAX,
  // and -inf gives INT_MIN.
  if (std::isnan(Extent)) return 0;
  const double R = std::nearbyint(Extent);
  if (R >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (R <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(R);
}

} // namespace

void TVXDefaultShape::Assign(const TPersistent* Source) {
  if (const auto* Value = dynamic_cast<const TVXShapeChartValue*>(Source)) {
    // Sizes are stored at least 0 by the marker's rule; one notification for the copy.
    const TNotifyEvent Handler = OnChange();
    SetOnChange(nullptr);
    SetHeight(MarkerSize(Value->Height()));
    SetWidth(MarkerSize(Value->Width()));
    SetStyle(Value->Style());
    Brush().Assign(&Value->Brush());
    Pen().Assign(&Value->Pen());
    // The alignment is written to the field directly, so no separate notification fires.
    FAlignment = Value->Alignment();
    FFont->Assign(&Value->Font());
    SetOnChange(Handler);
    DoChange();
    return;
  }
  // From another default shape: first the fields this class adds, then the base copies the
  // marker's own members.
  if (const auto* Src = dynamic_cast<const TVXDefaultShape*>(Source)) {
    FAlignment = Src->FAlignment;
    FFont->Assign(Src->FFont.get());
  }
  TVXChartPointInfo::Assign(Source);
}

void TVXDefaultShape::AssignLookTo(TVXShapeChartValue& Dest) const {
  // The size is left alone. Style and alignment report through the value's setters, and brush, pen
  // and font through its Connect handler, so up to five changes are reported.
  Dest.SetStyle(Style());
  Dest.SetBrush(Brush());
  Dest.SetPen(Pen());
  Dest.SetAlignment(FAlignment);
  Dest.SetFont(*FFont);
}

void TVXDefaultShape::AssignTo(TPersistent* Dest) const {
  if (auto* Value = dynamic_cast<TVXShapeChartValue*>(Dest)) {
    // The marker's sizes become the value's Height and Width numbers, before the look is copied.
    Value->SetHeight(Height());
    Value->SetWidth(Width());
    AssignLookTo(*Value);
    return;
  }
  TVXChartPointInfo::AssignTo(Dest);
}

// ---------------------------------------------------------------- TVXShapeChart

unsigned ShapeLabelFlags(T2DTextAlignment Alignment) {
  switch (Alignment) {
  case taTopLeft:
    // DT_TOP and DT_LEFT are zero in DrawText, so top-left needs no flag.
    return 0;
  case taTopCenter:
    return DT_CENTER;
  case taTopRight:
    return DT_RIGHT;
  case taCenterLeft:
    return DT_VCENTER;
  case taCentered:
    return DT_VCENTER | DT_CENTER;
  case taCenterRight:
    return DT_VCENTER | DT_RIGHT;
  case taBottomLeft:
    return DT_BOTTOM;
  case taBottomCenter:
    return DT_BOTTOM | DT_CENTER;
  case taBottomRight:
    return DT_BOTTOM | DT_RIGHT;
  }
  // Values outside the enum fall back to a centred label, the same as taCentered.
  return DT_VCENTER | DT_CENTER;
}

void TVXShapeChart::InitDefaults() {
  TVXCustomPointChart::InitDefaults();
  // Shapes take the chart colour unless coColorEachPoint is set again, and they are labelled by
  // default.
  SetOptions(Options() - coColorEachPoint + coLabelEachPoint);
}

std::unique_ptr<TVXChartValues> TVXShapeChart::CreateValues() {
  auto Values = std::make_unique<TVXShapeChartValues>(this);
  // Each item notification goes to ValueNotify, which gives added values the default shape's look.
  Values->SetOnItemNotify(
      [this](TCollectionItem* Item, TCollectionNotification Action) { ValueNotify(Item, Action); });
  return Values;
}

std::unique_ptr<TVXChartPointInfo> TVXShapeChart::CreatePointsInfo() {
  auto Shape = std::make_unique<TVXDefaultShape>(this);
  // Changes of the default shape reach the chart through its points-info handler.
  Shape->SetOnChange(PointsInfoHandler());
  return Shape;
}

void TVXShapeChart::ValueNotify(TCollectionItem* Item, TCollectionNotification Action) {
  // Removals and other notifications are ignored.
  if (Action != cnAdded) return;
  // The value's numbers (its size among them) came with the operation that added it; the
  // look comes from the default shape.
  if (auto* Value = dynamic_cast<TVXShapeChartValue*>(Item)) DefaultShape().AssignLookTo(*Value);
}

namespace {

// Sides of a shape are kept within the reach of every canvas.
constexpr double Reach = 1 << 30;

int SidePixel(double P) {
  // For example, 5e9 gives 1073741824. NaN must not reach this clamp; GetShapeRect rejects it
  // first.
  return static_cast<int>(std::clamp(P, -Reach, Reach));
}

bool Overlaps(const TRect& A, const TRect& B) {
  // A may have unordered sides; B must be ordered. The comparisons are strict, so rectangles that
  // only touch, such as 0..10 and 10..20, do not overlap.
  return std::min(A.Left, A.Right) < B.Right && std::max(A.Left, A.Right) > B.Left &&
         std::min(A.Top, A.Bottom) < B.Bottom && std::max(A.Top, A.Bottom) > B.Top;
}

TRect Normalized(const TRect& R) {
  return {std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
          std::max(R.Top, R.Bottom)};
}

} // namespace

bool TVXShapeChart::GetShapeRect(const TRect& Rect, const TVXShapeChartValue& Value,
                                 TRect& Shape) const {
  const TVXChartAxis* HAxis = HorizAxisObject();
  const TVXChartAxis* VAxis = VertAxisObject();
  if (!HAxis || !VAxis) return false;
  const double X = Value.X(), W = Value.Width();
  // The chart's vertical offset shifts Y before mapping; the height is not shifted.
  const double Y = Value.Y() + GetVerticalOffset(), H = Value.Height();
  // The sums are checked too: X 1e308 plus Width 1e308 overflows to infinity and is rejected.
  if (!std::isfinite(X) || !std::isfinite(W) || !std::isfinite(Y) || !std::isfinite(H) ||
      !std::isfinite(X + W) || !std::isfinite(Y + H))
    return false;
  const TAxisScaleMap Hm = HAxis->ScaleMap(Rect);
  const TAxisScaleMap Vm = VAxis->ScaleMap(Rect);
  const double L = Hm.PixelOf(X), R = Hm.PixelOf(X + W);
  const double T = Vm.PixelOf(Y), B = Vm.PixelOf(Y + H);
  // A NaN pixel from either scale map also rejects the value.
  if (std::isnan(L) || std::isnan(R) || std::isnan(T) || std::isnan(B)) return false;
  Shape = {SidePixel(L), SidePixel(T), SidePixel(R), SidePixel(B)};
  // Only Top and Bottom are ordered. Left and Right keep the mapped order, so DrawValue can detect
  // a horizontally mirrored shape.
  if (Shape.Bottom < Shape.Top) std::swap(Shape.Top, Shape.Bottom);
  return true;
}

void TVXShapeChart::ShapeRange(int& First, int& Last) {
  const TVXShapeChartValues& V = Values();
  First = std::max(FirstVisible(), 0);
  Last = std::min(LastVisible(), V.Count() - 1);
  // When the visible range already covers every index, nothing needs widening.
  if (First == 0 && Last == V.Count() - 1) return;
  // The range found by X alone misses shapes that reach into the window from outside it.
  const TVXChartAxis* HAxis = HorizAxisObject();
  // The widest extent in either direction. This local Reach hides the pixel constant of the same
  // name.
  const double Reach = std::max(std::fabs(V.HighValue(V.WidthDimension())),
                                std::fabs(V.LowValue(V.WidthDimension())));
  // Without an axis, a finite extent bound, or X ascending without NaN, a binary search is
  // impossible, so every index is drawn.
  if (!HAxis || !std::isfinite(Reach) || !V.AscendsWithoutNaN(V.XDimension())) {
    First = 0;
    Last = V.Count() - 1;
    return;
  }
  // For example, with X 0, 10, 20, 30, 40, widths up to 5 and a zoom of 22..28, Lo is 17 and Hi is
  // 33.
  const double Lo = HAxis->ZoomMinimum() - Reach, Hi = HAxis->ZoomMaximum() + Reach;
  // Finds the first index whose X is at or above Bound, or strictly above it when Strict is set.
  const auto FirstFrom = [&V](double Bound, bool Strict) {
    int Low = 0, High = V.Count();
    while (Low < High) {
      const int Mid = Low + (High - Low) / 2;
      const double X = V.Items(Mid)->X();
      if (Strict ? X > Bound : X >= Bound)
        High = Mid;
      else
        Low = Mid + 1;
    }
    return Low;
  };
  // In the example, FirstFrom(17) is 2, so First becomes at most 1, one extra index before the
  // bound.
  First = std::min(First, std::max(0, FirstFrom(Lo, false) - 1));
  // In the example, FirstFrom(33, strict) is 4 (X 40), so Last reaches 4.
  Last = std::max(Last, std::min(V.Count() - 1, FirstFrom(Hi, true)));
}

void TVXShapeChart::Draw(TCanvas& Canvas, const TRect& Rect) {
  TVXShapeChartValues& V = Values();
  TVXChartAxis* HAxis = HorizAxisObject();
  if (V.Count() == 0 || !HAxis || !VertAxisObject()) return;
  UpdateVisibleRange(HAxis);
  // A negative FirstVisible means no value falls in the visible range.
  if (FirstVisible() < 0) return;
  // The chart's general drawing runs before the shapes, which are drawn over it.
  TVXChart::Draw(Canvas, Rect);
  int First, Last;
  ShapeRange(First, Last);
  TLifeGuard Alive(LifeWatch());
  // Count is checked on every round, because drawing can reach application code that removes
  // values.
  for (int I = First; I <= Last && I < V.Count(); ++I) {
    const TVXShapeChartValue& Value = *V.Items(I);
    if (!Value.Visible()) continue;
    DrawValue(Canvas, Rect, Value);
    // Stop at once when the chart itself was destroyed during a shape's drawing.
    if (!Alive) return;
  }
}

TRect TVXShapeChart::DrawingBox(TCanvas& Canvas, const TRect& Rect,
                                const TVXShapeChartValue& Value) const {
  const TVXChartShadow* Shadow = ItemShadow();
  const TRect Clip = Canvas.ClipRect();
  // The pen width is capped at 65536, then the shadow's size magnitude and 2 are added. For
  // example, pen 3 and shadow -4 grow the box by 9 on each side.
  const int Grow =
      std::min(Value.Pen().Width(), 1 << 16) + (Shadow ? std::abs(Shadow->Size()) : 0) + 2;
  // The plot is first intersected with the clip, then grown on every side.
  return {std::max(Rect.Left, Clip.Left) - Grow, std::max(Rect.Top, Clip.Top) - Grow,
          std::min(Rect.Right, Clip.Right) + Grow, std::min(Rect.Bottom, Clip.Bottom) + Grow};
}

TVXShapeStyle MirroredStyle(TVXShapeStyle Style) {
  // Only left and right swap, because GetShapeRect always orders Top and Bottom, so vertical
  // inversion never reaches the style.
  switch (Style) {
  case ssLeftTriangle:
    return ssRightTriangle;
  case ssRightTriangle:
    return ssLeftTriangle;
  case ss3DLeftTriangle:
    return ss3DRightTriangle;
  case ss3DRightTriangle:
    return ss3DLeftTriangle;
  default:
    return Style;
  }
}

void TVXShapeChart::DrawValue(TCanvas& Canvas, const TRect& Rect, const TVXShapeChartValue& Value) {
  TRect S;
  if (!GetShapeRect(Rect, Value, S)) return;
  // A shape mirrored by an inverted axis is drawn as its mirror image in the ordered
  // rectangle: squared shapes, bevels and shadows need ordered sides.
  const TVXShapeStyle Style = S.Left > S.Right ? MirroredStyle(Value.Style()) : Value.Style();
  S = Normalized(S);
  TVXChartShadow* Shadow = ItemShadow();
  // Nothing to draw where the shape with its shadow and outline misses the plot.
  if (!Overlaps(S, DrawingBox(Canvas, Rect, Value))) return;
  TLifeGuard Alive(LifeWatch());
  // Watches this value through the collection, since the reference may dangle after the shadow's
  // events.
  TLifeGuard ValueAlive(TVXChart::Values().LifeWatch(), &Value);
  if (Shadow) {
    // The shadow's drawing events reach the application, which may destroy the chart, the
    // value or the panel with its shadow.
    TLifeGuard ShadowAlive(Shadow->LifeWatch());
    Shadow->DrawShadow(Canvas, S, Style);
    if (!Alive || !ValueAlive) return;
    // If the shadow itself was destroyed, the shape keeps S rather than the shadow's object
    // rectangle.
    if (ShadowAlive) S = Shadow->GetObjectRect(S);
  }
  const bool Labels = Options().Contains(coLabelEachPoint);
  Canvas.Brush().Assign(&Value.Brush());
  Canvas.Pen().Assign(&Value.Pen());
  // The font is only needed when labels are drawn.
  if (Labels) Canvas.Font().Assign(&Value.Font());
  TColor Color = GetColor();
  // Priority: selection colour, then the value's colour under coColorEachPoint, then the chart
  // colour.
  if (Value.Selected())
    Color = SelectionColor();
  else if (Options().Contains(coColorEachPoint))
    Color = Value.Color();
  Canvas.Brush().SetColor(Color);
  // The width is computed in 64 bits because clamped sides can lie 2^31 apart. The depth is a
  // twentieth of the width, at least 1: 100 pixels give 5, and 30 give 1.
  const std::int64_t Width = std::int64_t{S.Right} - S.Left;
  const int Depth = static_cast<int>(std::max<std::int64_t>(1, Width / 20));
  TRect Face;
  // Bevels use the button highlight and shadow colours. The default shape's DefaultStyle goes
  // along with the value's style.
  DrawShapeImage(Canvas, S, ImageList(), Value.ImageIndex(), Style, DefaultShape().DefaultStyle(),
                 true, clBtnHighlight, clBtnShadow, Depth, Face);
  // The label uses S after any shadow adjustment.
  if (Labels) DrawValueLabelInRect(Canvas, Value, S);
}

void TVXShapeChart::DrawValueLabelInRect(TCanvas& Canvas, const TVXChartValue& Value,
                                         const TRect& Rect) {
  const auto* Shape = dynamic_cast<const TVXShapeChartValue*>(&Value);
  // Values that are not shape values get a centred label.
  const unsigned Flags = ShapeLabelFlags(Shape ? Shape->Alignment() : taCentered);
  // A mirrored shape (an inverted axis) keeps its label.
  DrawAlignedText(Canvas, GetValueLabel(Value, ValueLabelStyle()),
                  DT_WORDBREAK | DT_END_ELLIPSIS | Flags, Normalized(Rect));
}

// ---------------------------------------------------------------- published properties

VX_PUBLISHED(TVXShapeChartValue, TVX2DImageChartValue) {
  P.Double("Width", &TVXShapeChartValue::Width, &TVXShapeChartValue::SetWidth);
  P.Double("Height", &TVXShapeChartValue::Height, &TVXShapeChartValue::SetHeight);
  // Style is stored unless it is ssRectangle, and Alignment unless it is taCentered.
  P.Enum("Style", &TVXShapeChartValue::Style, &TVXShapeChartValue::SetStyle, ssRectangle);
  P.Object("Brush", [](const TVXShapeChartValue& V) -> const TBrush& { return V.Brush(); });
  P.Object("Pen", [](const TVXShapeChartValue& V) -> const TPen& { return V.Pen(); });
  P.Object("Font", [](const TVXShapeChartValue& V) -> const TFont& { return V.Font(); });
  P.Enum("Alignment", &TVXShapeChartValue::Alignment, &TVXShapeChartValue::SetAlignment,
         taCentered);
}

VX_PUBLISHED(TVXShapeChartValues, TVX2DImageChartValues) {}

VX_PUBLISHED(TVXDefaultShape, TVXChartPointInfo) {
  P.Enum("Alignment", &TVXDefaultShape::Alignment, &TVXDefaultShape::SetAlignment, taCentered);
  P.Object("Font", [](const TVXDefaultShape& S) -> const TFont& { return S.Font(); });
}

VX_PUBLISHED(TVXShapeChart, TVXCustomPointChart) {
  // The stored default matches InitDefaults' result when the point chart's defaults show in the
  // legend.
  P.Set("Options", &TVXShapeChart::Options, &TVXShapeChart::SetOptions,
        TChartOptions{coShowInLegend, coLabelEachPoint});
  P.Collection("Values", [](const TVXShapeChart& C) -> const TVXShapeChartValues& {
     return C.Values();
   }).Stored([](const TVXShapeChart& C) { return !C.Preview(); });
  P.Object("DefaultShape",
           [](const TVXShapeChart& C) -> const TVXDefaultShape& { return C.DefaultShape(); });
}

} // namespace vx
