#include "chart/Header.h"

#include "chart/ChartPanel.h"
#include "chart/Label.h"
#include "graphics/CanvasGuards.h"
#include "graphics/Geometry.h"
#include "graphics/Text.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"
#include "platform/core/UpdateGuard.h"

#include <algorithm>
#include <cstdint>

namespace vx {

TVXChartHeader::TVXChartHeader(TVXCustomChartPanel* APanel, bool AIsHeader)
    : FFont(std::make_unique<TVXDeltaFont>()), FIsHeader(AIsHeader) {
  FHeight = 3 * FFont->Size();
  // The image area's [ioCenter, ioProportional] less ioCenter, then ioStretch added.
  StoreImageOptions(TImageOptions{ioStretch});
  Brush().SetStyle(bsClear);
  FFont->SetOnChange(SubObjectHandler());
  if (APanel) SetFont(APanel->Font());
  FFont->SetColor(AIsHeader ? clBlue : clRed);
  if (APanel) FFont->UpdateDeltas(APanel->Font());
  FFont->SetInitialDeltas(TDeltaAttributes{daColor});
}

TVXChartHeader::~TVXChartHeader() {
  FFont->SetOnChange(nullptr);
}

void TVXChartHeader::SetAlignment(TAlignment Value) {
  if (SetField(FAlignment, Value)) DoChange();
}

void TVXChartHeader::SetAngle(int Value) {
  if (!SetField(FAngle, NormalizeAngle(Value))) return;
  {
    TFlagGuard Quiet(FQuiet); // one notification for the whole change
    SetFontAngle(*FFont, static_cast<float>(FAngle));
  }
  DoChange();
}

void TVXChartHeader::SetText(const std::string& Value) {
  if (SetField(FText, Value)) DoChange();
}

void TVXChartHeader::SetFont(const TFont& Value) {
  AssignTurnedFont(*FFont, Value, FAngle);
}

void TVXChartHeader::SetHeight(int Value) {
  // A negative font Height (a size in points) is no minimum: the band would be inverted.
  const int Corrected = std::max({Value, FFont->Height(), 0});
  if (SetField(FHeight, Corrected)) DoChange();
}

void TVXChartHeader::SetWidth(int Value) {
  if (SetField(FWidth, Value)) DoChange();
}

void TVXChartHeader::SetImageOptions(TImageOptions Value) {
  const TImageOptions Old = ImageOptions();
  if (Value == Old) return;
  TImageOptions R = Value;
  // An option counts as added only while the earlier rules left it in the set.
  const auto Added = [&](TImageOption O) { return !Old.Contains(O) && R.Contains(O); };
  if (Added(ioCenter)) R = R - TImageOptions{ioStretch, ioTiled};
  if (Added(ioTiled)) R = R - TImageOptions{ioCenter, ioStretch};
  if (Added(ioStretch)) R = R - TImageOptions{ioCenter, ioProportional, ioTiled};
  if (Added(ioProportional)) R = R - TImageOptions{ioStretch};
  if (R == Old) return;
  StoreImageOptions(R);
  ApplyTransparency();
  DoChange();
}

void TVXChartHeader::SubObjectChanged(TObject* Sender) {
  if (FQuiet && Sender == FFont.get()) return;
  TVXChartImageArea::SubObjectChanged(Sender);
}

void TVXChartHeader::Assign(const TPersistent* Source) {
  if (const auto* H = dynamic_cast<const TVXChartHeader*>(Source)) {
    FAngle = H->FAngle;
    FText = H->FText;
    FAlignment = H->FAlignment;
    FHeight = H->FHeight;
    FWidth = H->FWidth;
    TFlagGuard Quiet(FQuiet); // the inherited Assign notifies
    SetFont(*H->FFont);
  }
  TVXChartImageArea::Assign(Source);
}

TRect TVXChartHeader::BandRect(const TRect& Rect) const {
  TRect T = Rect;
  if (FIsHeader)
    T.Bottom = ClampToInt(std::int64_t{T.Top} + FHeight);
  else
    T.Top = ClampToInt(std::int64_t{T.Bottom} - FHeight);
  return T;
}

void TVXChartHeader::Draw(TCanvas& Canvas, const TRect& Rect) {
  const TRect T = BandRect(Rect);
  const TGraphic* Graphic = Image().Graphic();
  if (Graphic && !Graphic->Empty()) {
    // A picture of natural size and the last tiles may reach beyond the band; the band is
    // all the header owns.
    TClipGuard Clip(Canvas, T);
    TVXChartImageArea::Draw(Canvas, T);
  } else {
    TVXChartImageArea::Draw(Canvas, T);
  }
  // The remainder keeps the sign of the angle, so negative angles count as upright.
  const int Rest = FAngle % 180;
  const bool Turned = Rest >= 46 && Rest <= 134;
  Canvas.Font().Assign(FFont.get());
  const TSize E = Canvas.TextExtent(FText);
  std::int64_t X = 0;
  std::int64_t Y = 0;
  switch (FAlignment) {
  case taLeftJustify:
    X = T.Left;
    Y = Turned ? std::int64_t{T.Bottom} - E.cy : T.Top;
    break;
  case taRightJustify:
    X = std::int64_t{T.Right} - E.cx;
    Y = T.Top;
    break;
  default: {
    const TPoint C = RectCenter(T);
    X = std::int64_t{C.X} - E.cx / 2;
    Y = std::int64_t{C.Y} - E.cy / 2;
  }
  }
  Canvas.TextRect(T, ClampToInt(X), ClampToInt(Y), FText);
}

// Font and brush are written whole: the band sets them up unlike new objects of their
// classes (blue or red text, a clear brush), so a value equal to the class's default must
// be written to be read back.
VX_PUBLISHED(TVXChartHeader, TVXChartImageArea) {
  P.Enum("Alignment", &TVXChartHeader::Alignment, &TVXChartHeader::SetAlignment, taCenter);
  P.Int("Angle", &TVXChartHeader::Angle, &TVXChartHeader::SetAngle, 0);
  P.String("Text", &TVXChartHeader::Text, &TVXChartHeader::SetText);
  const auto Font = [](const TVXChartHeader& H) -> const TVXDeltaFont& { return H.Font(); };
  const auto Brush = [](const TVXChartHeader& H) -> const TBrush& { return H.Brush(); };
  P.Object("Font", Font).WithDefaults();
  P.Int("Height", &TVXChartHeader::Height, &TVXChartHeader::SetHeight);
  P.Int("Width", &TVXChartHeader::Width, &TVXChartHeader::SetWidth);
  P.Object("Brush", Brush).WithDefaults();
  P.Object("Pen", [](const TVXChartHeader& H) -> const TPen& { return H.Pen(); });
  P.Object("Image", [](const TVXChartHeader& H) -> const TPicture& { return H.Image(); });
  P.Set("ImageOptions", &TVXChartHeader::ImageOptions, &TVXChartHeader::SetImageOptions);
  P.Bool("Visible", &TVXChartHeader::Visible, &TVXChartHeader::SetVisible);
}

} // namespace vx
