// Point charts: the marker description, the image list held by free notification, and the
// drawing of markers on top of the line family's lines and areas.

#include "charts/PointChart.h"

#include "chart/Axis.h"
#include "chart/AxisScale.h"
#include "chart/ChartPanel.h"
#include "chart/Shadow.h"
#include "chart/ValuePalette.h"
#include "graphics/Clipping.h"
#include "graphics/Geometry.h"
#include "platform/core/ImageList.h"
#include "platform/core/LifeGuard.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"
#include "platform/core/UpdateGuard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace vx {

// ---------------------------------------------------------------- TVXChartPointInfo

TVXChartPointInfo::TVXChartPointInfo(TVXCustomPointChart* Chart) : FChart(Chart) {
  Brush().SetColor(NextValuePaletteColor());
}

void TVXChartPointInfo::SetWidth(int Value) {
  if (SetField(FWidth, std::max(Value, 0))) DoChange();
}

void TVXChartPointInfo::SetHeight(int Value) {
  if (SetField(FHeight, std::max(Value, 0))) DoChange();
}

void TVXChartPointInfo::SetStyle(TVXShapeStyle Value) {
  if (SetField(FStyle, Value)) DoChange();
}

void TVXChartPointInfo::SetDefaultStyle(TVXShapeStyle Value) {
  // The fallback of a missing picture cannot be a picture.
  if (Value == ssImage) return;
  if (SetField(FDefaultStyle, Value)) DoChange();
}

void TVXChartPointInfo::Assign(const TPersistent* Source) {
  if (const auto* Src = dynamic_cast<const TVXChartPointInfo*>(Source)) {
    FHeight = Src->FHeight;
    FWidth = Src->FWidth;
    FStyle = Src->FStyle;
    FDefaultStyle = Src->FDefaultStyle;
  }
  TVXChartGraphicArea::Assign(Source);
}

void TVXChartPointInfo::Draw(TCanvas& Canvas, const TRect& Rect) {
  TVXChartGraphicArea::Draw(Canvas, Rect);
  DrawPoint(Canvas, Rect, -1, FChart ? FChart->ImageList() : nullptr);
}

void TVXChartPointInfo::DrawPoint(TCanvas& Canvas, const TRect& Rect, int ImageIndex,
                                  const TCustomImageList* ImageList) {
  const std::int64_t Width = std::llabs(std::int64_t{Rect.Right} - Rect.Left);
  const int Depth = static_cast<int>(std::max<std::int64_t>(1, Width / 20));
  TRect Face;
  DrawShapeImage(Canvas, Rect, ImageList, ImageIndex, FStyle, FDefaultStyle, true, clBtnHighlight,
                 clBtnShadow, Depth, Face);
}

// ---------------------------------------------------------------- TVXCustomPointChart

TVXCustomPointChart::~TVXCustomPointChart() {
  // No notification may leave a chart being destroyed.
  BeginDestruction();
  if (FImageList) FImageList->RemoveFreeNotification(this);
  FImageList = nullptr;
}

void TVXCustomPointChart::InitDefaults() {
  // The marker exists before the base defaults set the chart's colour, which lands in it.
  FPointsInfo = CreatePointsInfo();
  TVXCustomLineChart::InitDefaults();
  FPointsInfo->Brush().SetColor(TVXChart::Brush().Color());
}

std::unique_ptr<TVXChartValues> TVXCustomPointChart::CreateValues() {
  return std::make_unique<TVX2DImageChartValues>(this);
}

TNotifyEvent TVXCustomPointChart::PointsInfoHandler() {
  return [this](TObject* Sender) { GraphicChanged(Sender); };
}

std::unique_ptr<TVXChartPointInfo> TVXCustomPointChart::CreatePointsInfo() {
  auto Info = std::make_unique<TVXChartPointInfo>(this);
  Info->SetOnChange(PointsInfoHandler());
  return Info;
}

void TVXCustomPointChart::SetImageList(TCustomImageList* Value) {
  if (Value == FImageList) return;
  TUpdateGuard Guard(*this);
  if (FImageList) FImageList->RemoveFreeNotification(this);
  FImageList = Value;
  if (!Value) return;
  Value->FreeNotification(this);
  // A description being read brings its own marker size.
  if (ComponentState().Contains(csLoading)) return;
  FPointsInfo->SetHeight(Value->Height());
  FPointsInfo->SetWidth(Value->Width());
}

void TVXCustomPointChart::Notification(TComponent* AComponent, TOperation Operation) {
  TVXCustomLineChart::Notification(AComponent, Operation);
  if (Operation != opRemove || AComponent == nullptr || AComponent != FImageList) return;
  // The list is going away: forget it; the next paint draws DefaultStyle.
  FImageList = nullptr;
  if (!ComponentState().Contains(csDestroying)) Changed();
}

void TVXCustomPointChart::SetPointsInfo(const TVXChartPointInfo& Value) {
  FPointsInfo->Assign(&Value);
}

TColor TVXCustomPointChart::GetColor() const {
  return FPointsInfo->Brush().Color();
}

void TVXCustomPointChart::SetColor(TColor Value) {
  if (FPointsInfo->Brush().Color() != Value) FPointsInfo->Brush().SetColor(Value);
}

void TVXCustomPointChart::Assign(const TPersistent* Source) {
  const auto* Src = dynamic_cast<const TVXCustomPointChart*>(Source);
  if (!Src || Src == this) {
    TVXCustomLineChart::Assign(Source);
    return;
  }
  TUpdateGuard Guard(*this);
  SetImageList(Src->FImageList);
  FPointsInfo->Assign(Src->FPointsInfo.get());
  TVXCustomLineChart::Assign(Source);
}

bool TVXCustomPointChart::LabelsOnLines() const {
  // A label drawn by the line and again by the marker would show twice, a pixel or two
  // apart where the shadow shrinks the marker.
  return TVXCustomLineChart::LabelsOnLines() && !FPointsInfo->Visible();
}

TColor TVXCustomPointChart::MarkerColor(const TVXChartValue& Value) const {
  if (Value.Selected()) return SelectionColor();
  // Values' own colours only for a chart that has an owner component.
  if (Owner() && Options().Contains(coColorEachPoint)) return Value.Color();
  return GetColor();
}

TVXChartShadow* TVXCustomPointChart::ItemShadow() const {
  if (Options().Contains(coHideShadow) || !Parent()) return nullptr;
  TVXChartShadow& Shadow = Parent()->ChartShadow();
  return Shadow.Visible() ? &Shadow : nullptr;
}

// ---------------------------------------------------------------- drawing

namespace {

// Pixels of values far outside the window are kept here, far outside every plot.
constexpr double FarPixel = 1e15;

double Tame(double P) {
  return std::clamp(P, -FarPixel, FarPixel);
}

bool Overlaps(const TRect& A, const TRect& B) {
  return std::min(A.Left, A.Right) < B.Right && std::max(A.Left, A.Right) > B.Left &&
         std::min(A.Top, A.Bottom) < B.Bottom && std::max(A.Top, A.Bottom) > B.Top;
}

// The picture index of a value that carries one, else -1.
int ImageIndexOf(const TVXChartValue& Value) {
  const auto* Image = dynamic_cast<const TVX2DImageChartValue*>(&Value);
  return Image ? Image->ImageIndex() : -1;
}

} // namespace

void TVXCustomPointChart::Draw(TCanvas& Canvas, const TRect& Rect) {
  TVX2DImageChartValues& V = Values();
  TVXChartAxis* HAxis = HorizAxisObject();
  TVXChartAxis* VAxis = VertAxisObject();
  if (V.Count() == 0 || !HAxis || !VAxis) return;
  // Lines and areas first (nothing with an empty enabled set or a single value).
  TVXCustomLineChart::Draw(Canvas, Rect);
  UpdateVisibleRange(HAxis);
  const int First = std::max(FirstVisible(), 0);
  const int Last = std::min(LastVisible(), V.Count() - 1);
  if (FirstVisible() < 0 || First > Last || !FPointsInfo->Visible()) return;
  TVXChart::Draw(Canvas, Rect);
  Canvas.Brush().Assign(&FPointsInfo->Brush());
  Canvas.Pen().Assign(&FPointsInfo->Pen());

  const TAxisScaleMap H = HAxis->ScaleMap(Rect);
  const TAxisScaleMap Vm = VAxis->ScaleMap(Rect);
  const double Offset = GetVerticalOffset();
  const std::int64_t HalfW = FPointsInfo->Width() / 2;
  const std::int64_t HalfH = FPointsInfo->Height() / 2;
  const bool Labels = Options().Contains(coLabelEachPoint);
  // What a marker can paint into: the plot within the clip, grown by the outline.
  const TRect Clip = Canvas.ClipRect();
  const int Grow = std::min(Pen().Width(), 1 << 16) + 2;
  const TRect Box{std::max(Rect.Left, Clip.Left) - Grow, std::max(Rect.Top, Clip.Top) - Grow,
                  std::min(Rect.Right, Clip.Right) + Grow,
                  std::min(Rect.Bottom, Clip.Bottom) + Grow};
  const int TextUp = Labels ? Canvas.TextHeight("W") : 0;

  // The marker last drawn: a value that would draw the same again is left out.
  struct TDrawn {
    bool Valid = false;
    TRect Rect;
    TColor Color = clBlack;
    int Image = -1;
    std::string Label;
  } Drawn;

  TLifeGuard Alive(LifeWatch());
  for (int I = First; I <= Last && I < V.Count(); ++I) {
    const TVXChartValue& Value = *V.Items(I);
    if (!Value.Visible()) continue;
    const double Xv = Value.Numbers(0), Yv = Value.Numbers(1) + Offset;
    if (!std::isfinite(Xv) || !std::isfinite(Yv)) continue;
    const double Px = H.PixelOf(Xv), Py = Vm.PixelOf(Yv);
    if (std::isnan(Px) || std::isnan(Py)) continue;
    const TPoint P = RoundPoint({Tame(Px), Tame(Py)});
    const TRect R{ClampToInt(P.X - HalfW), ClampToInt(P.Y - HalfH), ClampToInt(P.X + HalfW),
                  ClampToInt(P.Y + HalfH)};
    std::string Label;
    if (Labels) Label = GetValueLabel(Value, ValueLabelStyle());
    if (!Overlaps(R, Box)) {
      // Off the plot: only a label that reaches into it is drawn.
      if (Label.empty()) continue;
      const std::int64_t Cy = R.Top + (std::int64_t{R.Bottom} - R.Top) / 2 - 2 * TextUp;
      const std::int64_t Cx = R.Left + (std::int64_t{R.Right} - R.Left) / 2;
      const std::int64_t HalfText = Canvas.TextWidth(Label) / 2 + 1;
      const TRect LabelBox{ClampToInt(Cx - HalfText), ClampToInt(Cy - TextUp),
                           ClampToInt(Cx + HalfText), ClampToInt(Cy + 2 * TextUp)};
      if (!Overlaps(LabelBox, Box)) continue;
    }
    const TColor Color = MarkerColor(Value);
    const int Image = ImageIndexOf(Value);
    if (Drawn.Valid && Drawn.Rect == R && Drawn.Color == Color && Drawn.Image == Image &&
        Drawn.Label == Label)
      continue;
    DrawPointValue(Canvas, R, Value);
    if (!Alive) return;
    Drawn.Valid = true;
    Drawn.Rect = R;
    Drawn.Color = Color;
    Drawn.Image = Image;
    Drawn.Label = std::move(Label);
  }
}

void TVXCustomPointChart::DrawPointValue(TCanvas& Canvas, const TRect& Rect,
                                         const TVXChartValue& Value) {
  TRect R = Rect;
  // A marker of size 0 draws nothing; its label stays.
  const bool Empty = R.Right == R.Left || R.Bottom == R.Top;
  TLifeGuard Alive(LifeWatch());
  TLifeGuard ValueAlive(TVXChart::Values().LifeWatch(), &Value);
  if (TVXChartShadow* Shadow = Empty ? nullptr : ItemShadow()) {
    // The shadow's drawing events reach the application, which may destroy the chart, the
    // value or the panel with its shadow.
    TLifeGuard ShadowAlive(Shadow->LifeWatch());
    Shadow->DrawShadow(Canvas, R, FPointsInfo->Style());
    if (!Alive || !ValueAlive) return;
    if (ShadowAlive) R = Shadow->GetObjectRect(R);
  }
  const bool Labels = Options().Contains(coLabelEachPoint);
  if (Labels) Canvas.Font().Assign(&Font());
  Canvas.Brush().Assign(&Brush());
  Canvas.Pen().Assign(&Pen());
  Canvas.Brush().SetColor(MarkerColor(Value));
  if (!Empty) FPointsInfo->DrawPoint(Canvas, R, ImageIndexOf(Value), FImageList);
  if (Labels) {
    const std::int64_t Cx = R.Left + (std::int64_t{R.Right} - R.Left) / 2;
    const std::int64_t Cy = R.Top + (std::int64_t{R.Bottom} - R.Top) / 2;
    DrawValueLabel(Canvas, Value, ClampToInt(Cx), ClampToInt(Cy - Canvas.TextHeight("W")));
  }
}

// ---------------------------------------------------------------- published properties

VX_PUBLISHED(TVXChartPointInfo, TVXChartGraphicArea) {
  P.Object("Brush", [](const TVXChartPointInfo& I) -> const TBrush& { return I.Brush(); });
  P.Object("Pen", [](const TVXChartPointInfo& I) -> const TPen& { return I.Pen(); });
  P.Enum("DefaultStyle", &TVXChartPointInfo::DefaultStyle, &TVXChartPointInfo::SetDefaultStyle,
         ssRectangle);
  P.Enum("Style", &TVXChartPointInfo::Style, &TVXChartPointInfo::SetStyle, ssRectangle);
  // Always stored: the default shape of a shape chart starts at another size.
  P.Int("Height", &TVXChartPointInfo::Height, &TVXChartPointInfo::SetHeight);
  P.Int("Width", &TVXChartPointInfo::Width, &TVXChartPointInfo::SetWidth);
  P.Bool("Visible", &TVXChartPointInfo::Visible, &TVXChartPointInfo::SetVisible);
}

VX_PUBLISHED(TVXCustomPointChart, TVXCustomLineChart) {
  P.Collection("Values", [](const TVXCustomPointChart& C) -> const TVX2DImageChartValues& {
     return C.Values();
   }).Stored([](const TVXCustomPointChart& C) { return !C.Preview(); });
  P.Component("ImageList", &TVXCustomPointChart::ImageList, &TVXCustomPointChart::SetImageList);
}

VX_PUBLISHED(TVXPointChart, TVXCustomPointChart) {
  P.Set("Enabled", &TVXPointChart::Enabled, &TVXPointChart::SetEnabled);
  P.Object("PointsInfo",
           [](const TVXPointChart& C) -> const TVXChartPointInfo& { return C.PointsInfo(); });
  P.Enum("LineStyle", &TVXPointChart::LineStyle, &TVXPointChart::SetLineStyle, lsStraight);
}

} // namespace vx
