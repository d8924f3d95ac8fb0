/*
 * Each public TCanvas operation checks or normalises its arguments and then calls one of the
 * virtual Do... operations, which backends override. The base Do... bodies draw nothing, and
 * DoTextExtent measures with FixedTextExtent on the canvas font. The clip set by SetClipRect is
 * kept in FClip and also passed to DoSetClip, so ClipRect can answer without asking the backend.
 * TCanvasStateSaver copies pen, brush and font when it is constructed and assigns them back when
 * it is destroyed.
 */
#include "platform/core/Canvas.h"

#include "platform/core/Graphic.h"
#include "platform/core/TextCompare.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

namespace vx {

namespace {

// Saturates a 64-bit sum, such as a position plus a width or step, at the int range instead of
// wrapping.
int ClampToInt(std::int64_t V) {
  return static_cast<int>(std::clamp<std::int64_t>(V, INT_MIN, INT_MAX));
}

// The toolkit's shape functions accept their two corners in any order.
TRect Normalized(int X1, int Y1, int X2, int Y2) {
  return {std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
}

// Faces that are bitmap fonts on the platform and so cannot be turned.
constexpr const char* BitmapFaces[] = {"MS Sans Serif", "MS Serif", "System",     "Terminal",
                                       "Fixedsys",      "Courier",  "Small Fonts"};

} // namespace

// Counts lead bytes only, so "é" (two bytes in UTF-8) counts as one; stray continuation bytes
// count as nothing.
std::size_t CodePointCount(const std::string& Text) {
  std::size_t N = 0;
  for (unsigned char C : Text)
    if ((C & 0xC0) != 0x80) // every byte but a UTF-8 continuation byte starts a code point
      ++N;
  return N;
}

TSize FixedTextExtent(const TFont& Font, const std::string& Text) {
  // Held in 64 bits so that negating INT_MIN cannot overflow.
  std::int64_t Em = Font.Height();
  if (Em < 0) Em = -Em;
  // A zero height falls back to the negated default font height, which is 11 for the default
  // Height of -11.
  if (Em == 0) Em = -TFont().Height();
  // 0.6 and 1.2 em, rounded half up, in integers.
  const std::int64_t Advance = std::max<std::int64_t>(1, (Em * 6 + 5) / 10);
  // For em 11: Advance = (66 + 5) / 10 = 7 and Line = (132 + 5) / 10 = 13, the 7 x 13 cell.
  const std::int64_t Line = std::max<std::int64_t>(1, (Em * 12 + 5) / 10);
  // Capped at INT_MAX, so Advance * Count stays far below the int64 limit before ClampToInt.
  const std::int64_t Count = static_cast<std::int64_t>(
      std::min<std::size_t>(CodePointCount(Text), static_cast<std::size_t>(INT_MAX)));
  return {ClampToInt(Advance * Count), ClampToInt(Line)};
}

// ---- TCanvas ----

TCanvas::TCanvas()
    : FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()),
      FFont(std::make_unique<TFont>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(int X, int Y) {
  FPenPos = {X, Y};
}

void TCanvas::LineTo(int X, int Y) {
  const TPoint To{X, Y};
  // The end pixel is never set, so a line to the pen position itself sets nothing.
  if (To != FPenPos) DoLine(FPenPos, To);
  // The pen moves even when the line was skipped.
  FPenPos = To;
}

void TCanvas::Polyline(std::span<const TPoint> Points) {
  if (Points.size() >= 2) DoPolyline(Points);
}

void TCanvas::Lines(std::span<const TPoint> Ends) {
  // An odd trailing point is dropped: for 5 ends, only the first 4 are passed, giving the pairs
  // (0,1) and (2,3).
  if (Ends.size() >= 2) DoLines(Ends.first(Ends.size() - Ends.size() % 2));
}

void TCanvas::DoLines(std::span<const TPoint> Ends) {
  for (std::size_t I = 0; I + 1 < Ends.size(); I += 2)
    DoPolyline(Ends.subspan(I, 2));
}

void TCanvas::Polygon(std::span<const TPoint> Points) {
  if (Points.size() >= 2) DoPolygon(Points);
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  const TRect R = Normalized(X1, Y1, X2, Y2);
  if (!IsRectEmpty(R)) DoRectangle(R);
}

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3) {
  const TRect R = Normalized(X1, Y1, X2, Y2);
  if (IsRectEmpty(R)) return;
  // A negative corner size means no rounding, not a mirrored one.
  DoRoundRect(R, std::max(X3, 0), std::max(Y3, 0));
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  const TRect R = Normalized(X1, Y1, X2, Y2);
  if (!IsRectEmpty(R)) DoEllipse(R);
}

void TCanvas::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
  const TRect R = Normalized(X1, Y1, X2, Y2);
  if (!IsRectEmpty(R)) DoArc(akArc, R, {X3, Y3}, {X4, Y4});
}

void TCanvas::Chord(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
  const TRect R = Normalized(X1, Y1, X2, Y2);
  if (!IsRectEmpty(R)) DoArc(akChord, R, {X3, Y3}, {X4, Y4});
}

void TCanvas::Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
  const TRect R = Normalized(X1, Y1, X2, Y2);
  if (!IsRectEmpty(R)) DoArc(akPie, R, {X3, Y3}, {X4, Y4});
}

void TCanvas::FillRect(const TRect& R) {
  if (!IsRectEmpty(R)) DoFillRect(R);
}

void TCanvas::FillColumns(int Left, int Top, int Bottom, int Step, std::span<const TColor> Colors) {
  if (Colors.empty() || Step <= 0 || Top >= Bottom) return;
  const TColor Kept = FBrush->Color();
  // DoFillColumns changes the brush colour per column, so the colour saved just before is written
  // back afterwards.
  DoFillColumns(Left, Top, Bottom, Step, Colors);
  FBrush->SetColor(Kept);
}

void TCanvas::DoFillColumns(int Left, int Top, int Bottom, int Step,
                            std::span<const TColor> Colors) {
  // Pos is kept in 64 bits so that Left + k * Step cannot overflow. Left = INT_MAX - 1 with Step 4
  // gives a first column ending at INT_MAX, and later columns clamp to zero width, which FillRect
  // then skips.
  std::int64_t Pos = Left;
  for (const TColor Color : Colors) {
    FBrush->SetColor(Color);
    // Goes through the public FillRect, so an empty clamped column paints nothing.
    FillRect({ClampToInt(Pos), Top, ClampToInt(Pos + Step), Bottom});
    Pos += Step;
  }
}

void TCanvas::FrameRect(const TRect& R) {
  if (IsRectEmpty(R)) return;
  // Four one-pixel strips in the brush; none overlaps another, so an inverting or
  // translucent backend draws each pixel once. Bottom > Top, so Top + 1 cannot overflow.
  DoFillRect({R.Left, R.Top, R.Right, R.Top + 1});
  // The bottom strip needs a height of at least 2, and the side strips a height of at least 3. A 1
  // x 1 rectangle paints only the top strip.
  if (R.Bottom - 1 > R.Top) DoFillRect({R.Left, R.Bottom - 1, R.Right, R.Bottom});
  if (R.Bottom - 1 > R.Top + 1) {
    DoFillRect({R.Left, R.Top + 1, R.Left + 1, R.Bottom - 1});
    // The right strip needs a width of at least 2, so that it does not repaint the left one.
    if (R.Right - 1 > R.Left) DoFillRect({R.Right - 1, R.Top + 1, R.Right, R.Bottom - 1});
  }
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
  if (!Text.empty()) DoTextOut(X, Y, Text, nullptr);
  // Set even for empty text, which has width 0 and leaves the pen at X. The sum is made in 64 bits
  // and clamped.
  FPenPos = {ClampToInt(std::int64_t{X} + DoTextExtent(Text).cx), Y};
}

void TCanvas::TextRect(const TRect& R, int X, int Y, const std::string& Text) {
  if (IsRectEmpty(R)) return;
  // An opaque brush fills the whole rectangle behind the text, as the toolkit does.
  if (FBrush->Style() != bsClear) DoFillRect(R);
  if (!Text.empty()) DoTextOut(X, Y, Text, &R);
}

TSize TCanvas::TextExtent(const std::string& Text) const {
  return DoTextExtent(Text);
}

void TCanvas::Draw(int X, int Y, const TGraphic* Graphic) {
  if (Graphic && !Graphic->Empty()) DoDraw(X, Y, *Graphic);
}

void TCanvas::StretchDraw(const TRect& R, const TGraphic* Graphic) {
  if (Graphic && !Graphic->Empty() && !IsRectEmpty(R)) DoStretchDraw(R, *Graphic);
}

void TCanvas::CopyRect(const TRect& Dest, const TCanvas& Source, const TRect& SourceRect) {
  const TBitmap* Bitmap = Source.Bitmap();
  // Only a source that draws on a non-empty bitmap can be copied from. Other canvases give
  // nothing.
  if (Bitmap && !Bitmap->Empty() && !IsRectEmpty(Dest) && !IsRectEmpty(SourceRect))
    DoCopyRect(Dest, *Bitmap, SourceRect);
}

TRect TCanvas::ClipRect() const {
  const TRect Surface = Bounds();
  if (!FClip) return Surface;
  TRect R;
  // Without overlap, the result is the empty rectangle described by ClipRect in the header.
  IntersectRect(R, *FClip, Surface);
  return R;
}

void TCanvas::SetClipRect(const TRect& R) {
  // Stored before the backend is told, so HasClip and ClipRect reflect R even when R is empty.
  FClip = R;
  DoSetClip(&R);
}

void TCanvas::RemoveClip() {
  FClip.reset();
  DoSetClip(nullptr);
}

void TCanvas::GradientTriangle(const TTriVertex& A, const TTriVertex& B, const TTriVertex& C) {
  // No checks are made: the three vertices reach the backend as given.
  DoGradientTriangle(A, B, C);
}

void TCanvas::DrawFocusRect(const TRect& R) {
  if (!IsRectEmpty(R)) DoDrawFocusRect(R);
}

bool TCanvas::IsTrueTypeFont(const TFont& F) const {
  for (const char* Face : BitmapFaces)
    if (SameText(F.Name(), Face)) return false;
  return true;
}

TRect TCanvas::Bounds() const {
  // The extent is 0x3FFFFFFF, so the full width of 2 * 0x3FFFFFFF still fits an int.
  return {-UnboundedExtent, -UnboundedExtent, UnboundedExtent, UnboundedExtent};
}

void TCanvas::SetAntialiasing(bool Value) {
  // The backend is told only on a real change.
  if (FAntialiasing == Value) return;
  FAntialiasing = Value;
  DoSetAntialiasing(Value);
}

// The null backend: draws nothing, measures with the fixed metrics.
void TCanvas::DoLine(TPoint, TPoint) {}
void TCanvas::DoPolyline(std::span<const TPoint>) {}
void TCanvas::DoPolygon(std::span<const TPoint>) {}
void TCanvas::DoRectangle(const TRect&) {}
void TCanvas::DoFillRect(const TRect&) {}
void TCanvas::DoRoundRect(const TRect&, int, int) {}
void TCanvas::DoEllipse(const TRect&) {}
void TCanvas::DoArc(TArcKind, const TRect&, TPoint, TPoint) {}
void TCanvas::DoTextOut(int, int, const std::string&, const TRect*) {}
// Measures in the current font, so changing Font() changes every extent and TextOut pen advance.
TSize TCanvas::DoTextExtent(const std::string& Text) const {
  return FixedTextExtent(*FFont, Text);
}
void TCanvas::DoDraw(int, int, const TGraphic&) {}
void TCanvas::DoStretchDraw(const TRect&, const TGraphic&) {}
void TCanvas::DoCopyRect(const TRect&, const TBitmap&, const TRect&) {}
void TCanvas::DoSetClip(const TRect*) {}
void TCanvas::DoGradientTriangle(const TTriVertex&, const TTriVertex&, const TTriVertex&) {}
void TCanvas::DoDrawFocusRect(const TRect&) {}
void TCanvas::DoSetAntialiasing(bool) {}

// ---- TCanvasStateSaver ----

TCanvasStateSaver::TCanvasStateSaver(TCanvas& Canvas) : FCanvas(Canvas) {
  // Copies rather than pointers, so later changes to the canvas objects do not reach the saved
  // state.
  FPen.Assign(&Canvas.Pen());
  FBrush.Assign(&Canvas.Brush());
  FFont.Assign(&Canvas.Font());
}

TCanvasStateSaver::~TCanvasStateSaver() {
  // Assign only notifies on a real change, so restoring an untouched canvas is silent.
  FCanvas.Pen().Assign(&FPen);
  FCanvas.Brush().Assign(&FBrush);
  FCanvas.Font().Assign(&FFont);
}

} // namespace vx
