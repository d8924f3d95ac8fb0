#include "chart/Label.h"

#include "graphics/Geometry.h"
#include "graphics/Text.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"
#include "platform/core/UpdateGuard.h"

#include <cstdint>

namespace vx {

void AssignTurnedFont(TVXDeltaFont& Font, const TFont& Value, int Angle) {
  // Built in a copy and taken over in one step: one change of the font, and its Deltas
  // stay unless Value brings its own.
  TVXDeltaFont Next;
  Next.Assign(&Font);
  Next.Assign(&Value);
  if (Angle != 0)
    SetFontAngle(Next, static_cast<float>(Angle));
  else
    Next.SetOrientation(0); // a copy of a turned font would draw turned text placed upright
  Font.Assign(&Next);
}

// ---- TVXCustomChartLabel ----

TVXCustomChartLabel::TVXCustomChartLabel() : FFont(std::make_unique<TVXDeltaFont>()) {
  FFont->SetColor(clBlack);
  FFont->SetOnChange(SubObjectHandler());
}

TVXCustomChartLabel::~TVXCustomChartLabel() {
  FFont->SetOnChange(nullptr);
}

void TVXCustomChartLabel::SetAngle(int Value) {
  const int A = NormalizeAngle(Value);
  if (A == FAngle) {
    // A font replaced since the angle was set is turned again; the font itself tells
    // the owner when that changed anything.
    if (A != 0) SetFontAngle(*FFont, static_cast<float>(A));
    return;
  }
  FAngle = A;
  {
    TFlagGuard Quiet(FQuiet);
    SetFontAngle(*FFont, static_cast<float>(A));
  }
  DoChange();
}

void TVXCustomChartLabel::SetText(const std::string& Value) {
  if (SetField(FText, Value)) DoChange();
}

void TVXCustomChartLabel::SetFont(const TFont& Value) {
  AssignTurnedFont(*FFont, Value, FAngle);
}

void TVXCustomChartLabel::SetAlignment(TAlignment Value) {
  if (SetField(FAlignment, Value)) DoChange();
}

void TVXCustomChartLabel::SubObjectChanged(TObject* Sender) {
  if (FQuiet) return;
  TVXChartGraphic::SubObjectChanged(Sender);
}

void TVXCustomChartLabel::Assign(const TPersistent* Source) {
  if (const auto* L = dynamic_cast<const TVXCustomChartLabel*>(Source)) {
    FAlignment = L->FAlignment;
    FAngle = L->FAngle;
    FText = L->FText;
    TFlagGuard Quiet(FQuiet); // the inherited Assign notifies once for everything
    SetFont(*L->FFont);
  }
  TVXChartGraphic::Assign(Source);
}

void TVXCustomChartLabel::Draw(TCanvas& Canvas, const TRect& Rect) {
  Canvas.Font().Assign(FFont.get());
  const std::string S = GetText();
  TSize Size;
  TPoint Offset;
  GetRotatedTextExtent(Canvas, FAngle, S, Size, Offset);
  // The box's top-left corner, in 64 bits: rectangles near the int limits do not overflow.
  std::int64_t X = 0;
  std::int64_t Y = 0;
  switch (FAlignment) {
  case taLeftJustify:
    X = Rect.Left;
    Y = Rect.Top;
    break;
  case taRightJustify:
    X = std::int64_t{Rect.Right} - Size.cx;
    Y = Rect.Top;
    break;
  default: {
    const TPoint C = RectCenter(Rect);
    X = std::int64_t{C.X} - Size.cx / 2;
    Y = std::int64_t{C.Y} - Size.cy / 2;
  }
  }
  Canvas.TextOut(ClampToInt(X + Offset.X), ClampToInt(Y + Offset.Y), S);
}

VX_PUBLISHED(TVXCustomChartLabel, TVXChartGraphic) {}

VX_PUBLISHED(TVXChartLabelMetaData, TVXCustomChartLabel) {
  P.Enum("Alignment", &TVXChartLabelMetaData::Alignment, &TVXChartLabelMetaData::SetAlignment,
         taCenter);
  // Whole: the label's clBlack differs from a new font's colour.
  const auto Font = [](const TVXChartLabelMetaData& L) -> const TVXDeltaFont& { return L.Font(); };
  P.Object("Font", Font).WithDefaults();
  P.Int("Angle", &TVXChartLabelMetaData::Angle, &TVXChartLabelMetaData::SetAngle, 0);
  P.Bool("Visible", &TVXChartLabelMetaData::Visible, &TVXChartLabelMetaData::SetVisible);
}

// The label adds its text to the meta data's list (so it follows Visible).
VX_PUBLISHED(TVXChartLabel, TVXChartLabelMetaData) {
  P.String("Text", &TVXChartLabel::Text, &TVXChartLabel::SetText);
}

} // namespace vx
