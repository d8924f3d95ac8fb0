#include "graphics/GradientFill.h"

#include "graphics/CanvasGuards.h"
#include "platform/core/MathUtils.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace vx {

namespace {

// The colour of every band in closed form from its index. The walk adds to the running
// colour, after each band, the change per band of the segment in force; the segment changes
// at most once per band (when the band's far end has reached the next boundary), so after t
// bands min(t, t * Step div L) segments have started. Within a segment the change per band
// is constant: the colour of band k is the colour at the segment's anchor (the band after
// which its changes begin) plus the change times the bands since. Channels are exact
// fractions over L, held as integer numerators, so a band's colour does not depend on how
// the walk reached it, and halves round to even as in ClampChannel.
class TBandColors {
public:
  /// Bands after LastBand are never asked for.
  TBandColors(std::span<const TColor> Colors, std::int64_t SegmentLength, std::int64_t Step,
              std::int64_t LastBand)
      : FLength(SegmentLength), FInverse(1.0 / static_cast<double>(SegmentLength)) {
    const std::size_t Last = Colors.size() - 1;
    const auto ChannelsOf = [&](std::size_t I) {
      const TColor C = ColorToRGB(Colors[std::min(I, Last)]);
      return std::array<std::int64_t, 3>{GetRValue(C), GetGValue(C), GetBValue(C)};
    };
    TSegment S;
    S.Anchor = 0;
    S.Numerator = ChannelsOf(0);
    for (std::int64_t& N : S.Numerator)
      N *= FLength;
    // Segments 0 .. Last - 1 run from one colour to the next; segment Last (the last colour
    // paired with itself) holds its colour to the end. Segments that begin after LastBand
    // are left out, which bounds the work (and every numerator) by the bands painted.
    for (std::size_t M = 0;; ++M) {
      const auto From = ChannelsOf(M);
      const auto To = ChannelsOf(M + 1);
      for (int I = 0; I < 3; ++I)
        S.PerBand[I] = (To[I] - From[I]) * Step;
      FSegments.push_back(S);
      if (M >= Last) break;
      // Segment M + 1 takes over after band max(M + 1, ceil((M + 1) * L / Step)) - 1.
      const std::int64_t Next = static_cast<std::int64_t>(M) + 1;
      const std::int64_t Anchor = std::max(Next, (Next * FLength + Step - 1) / Step) - 1;
      if (Anchor >= LastBand) break;
      for (int I = 0; I < 3; ++I)
        S.Numerator[I] += (Anchor - S.Anchor) * S.PerBand[I];
      S.Anchor = Anchor;
    }
  }

  /// The colour of the band Band (0 at the near edge).
  TColor At(std::int64_t Band) {
    if (FCurrent + 1 < FSegments.size() && FSegments[FCurrent + 1].Anchor <= Band) {
      // The last segment anchored at or before Band (a jump may pass several).
      const auto It = std::upper_bound(
          FSegments.begin() + static_cast<std::ptrdiff_t>(FCurrent), FSegments.end(), Band,
          [](std::int64_t B, const TSegment& S) { return B < S.Anchor; });
      FCurrent = static_cast<std::size_t>(It - FSegments.begin()) - 1;
    } else if (FSegments[FCurrent].Anchor > Band) {
      FCurrent = 0;
      return At(Band);
    }
    const TSegment& S = FSegments[FCurrent];
    const std::int64_t Bands = Band - S.Anchor;
    return RGB(Channel(S.Numerator[0] + Bands * S.PerBand[0]),
               Channel(S.Numerator[1] + Bands * S.PerBand[1]),
               Channel(S.Numerator[2] + Bands * S.PerBand[2]));
  }

private:
  struct TSegment {
    std::int64_t Anchor = 0;                 // band after which the changes begin
    std::array<std::int64_t, 3> Numerator{}; // channels at the anchor, times L
    std::array<std::int64_t, 3> PerBand{};   // change per band, times L
  };

  // Numerator / L rounded to the nearest integer, halves to even, limited to 0..255. The
  // quotient is estimated in double (exact numerators stay far below 2^53) and corrected in
  // integers, so the result is exact without a division per channel.
  int Channel(std::int64_t Numerator) const {
    if (Numerator <= 0) return 0;
    if (Numerator >= 255 * FLength) return 255;
    std::int64_t Q = static_cast<std::int64_t>(static_cast<double>(Numerator) * FInverse);
    std::int64_t R = Numerator - Q * FLength;
    if (R < 0) {
      --Q;
      R += FLength;
    } else if (R >= FLength) {
      ++Q;
      R -= FLength;
    }
    if (2 * R > FLength || (2 * R == FLength && (Q & 1) != 0)) ++Q;
    return static_cast<int>(Q);
  }

  std::int64_t FLength;
  double FInverse;
  std::vector<TSegment> FSegments; // by anchor, ascending
  std::size_t FCurrent = 0;
};

void SetVertexColor(TTriVertex& V, TColor Color) {
  const TColor C = ColorToRGB(Color);
  V.Red = static_cast<std::uint16_t>(GetRValue(C) << 8);
  V.Green = static_cast<std::uint16_t>(GetGValue(C) << 8);
  V.Blue = static_cast<std::uint16_t>(GetBValue(C) << 8);
  V.Alpha = 0;
}

void FillDiagonal(TCanvas& Canvas, const TRect& R, std::span<const TColor> Colors,
                  TGradientDirection Direction) {
  // Corners 0 (Left, Top), 1 (Right, Top), 2 (Right, Bottom), 3 (Left, Bottom).
  std::array<TTriVertex, 4> V;
  V[0].X = V[3].X = R.Left;
  V[1].X = V[2].X = R.Right;
  V[0].Y = V[1].Y = R.Top;
  V[2].Y = V[3].Y = R.Bottom;
  int S = 0;
  int E = 2;
  switch (Direction) {
  case gdDownLeft:
    S = 1, E = 3;
    break;
  case gdUpRight:
    S = 3, E = 1;
    break;
  case gdUpLeft:
    S = 2, E = 0;
    break;
  default:
    break;
  }
  SetVertexColor(V[S], Colors[0]);
  SetVertexColor(V[E], Colors.size() > 1 ? Colors[1] : Colors[0]);
  // The middle corners take the mean, so the two triangles make one linear gradient.
  for (int M : {(S + 1) % 4, (S + 3) % 4}) {
    V[M].Red = static_cast<std::uint16_t>((V[S].Red + V[E].Red) / 2);
    V[M].Green = static_cast<std::uint16_t>((V[S].Green + V[E].Green) / 2);
    V[M].Blue = static_cast<std::uint16_t>((V[S].Blue + V[E].Blue) / 2);
    V[M].Alpha = 0;
  }
  Canvas.GradientTriangle(V[0], V[1], V[3]);
  Canvas.GradientTriangle(V[1], V[2], V[3]);
}

} // namespace

const char* GradientDirectionName(TGradientDirection Direction) {
  const auto Names = EnumInfoOf(Direction).Names;
  return Direction < Names.size() ? Names[Direction] : "";
}

int ClampChannel(double X) {
  if (std::isnan(X) || X <= 0) return 0;
  if (X >= 255) return 255;
  return static_cast<int>(Round(X));
}

TColor Blend(TColor Color1, TColor Color2, float T) {
  const TColor A = ColorToRGB(Color1);
  const TColor B = ColorToRGB(Color2);
  const double F = T;
  auto Mix = [F](int C1, int C2) { return ClampChannel((1 - F) * C1 + F * C2); };
  return RGB(Mix(GetRValue(A), GetRValue(B)), Mix(GetGValue(A), GetGValue(B)),
             Mix(GetBValue(A), GetBValue(B)));
}

void FillGradientBands(TCanvas& Canvas, const TRect& Rect, std::span<const TColor> Colors,
                       bool Vertical, int Coarseness) {
  if (Rect.Right == 0 || Rect.Bottom == 0 || Colors.empty()) return;
  const std::int64_t Step = std::max(Coarseness, 1);
  TRect R;
  NormalizeRect(Rect, R);
  const TRect Clip = Canvas.ClipRect();

  // Along the gradient: the rectangle's ends and the visible span; across it: whether any
  // band can be seen at all.
  const std::int64_t Start = Vertical ? R.Top : R.Left;
  const std::int64_t Stop = Vertical ? R.Bottom : R.Right;
  const std::int64_t VisibleLo = Vertical ? Clip.Top : Clip.Left;
  const std::int64_t VisibleHi = Vertical ? Clip.Bottom : Clip.Right;
  const int AcrossLo = Vertical ? std::max(R.Left, Clip.Left) : std::max(R.Top, Clip.Top);
  const int AcrossHi = Vertical ? std::min(R.Right, Clip.Right) : std::min(R.Bottom, Clip.Bottom);
  if (AcrossLo >= AcrossHi || VisibleLo >= VisibleHi) return;

  const std::int64_t Segments = std::max<std::int64_t>(1, std::int64_t(Colors.size()) - 1);
  const std::int64_t Length = std::max<std::int64_t>(1, (Stop - Start) / Segments);

  // Band k covers Start + k * Step .. Start + (k + 1) * Step; bands run while they start at
  // or before the far edge. Only those that reach into the visible span are painted, each
  // in the colour of its index, so the cost is bounded by what can be seen.
  if (VisibleHi <= Start) return;
  const std::int64_t First = VisibleLo > Start ? (VisibleLo - Start) / Step : 0;
  const std::int64_t Last = std::min((Stop - Start) / Step, (VisibleHi - 1 - Start) / Step);
  if (First > Last) return;
  TBandColors Color(Colors, Length, Step, Last);
  TBrushColorKeeper KeepBrush(Canvas);
  if (!Vertical && Step < INT_MAX) {
    // Columns go to the canvas in chunks, which a backend may fill at once.
    constexpr std::int64_t Chunk = 4096;
    std::vector<TColor> Run;
    Run.reserve(std::size_t(std::min(Chunk, Last - First + 1)));
    for (std::int64_t Band = First; Band <= Last; Band += Chunk) {
      const std::int64_t End = std::min(Last + 1, Band + Chunk);
      Run.clear();
      for (std::int64_t B = Band; B < End; ++B)
        Run.push_back(Color.At(B));
      const std::int64_t Pos = Start + Band * Step;
      if (Pos > INT_MAX) break;
      Canvas.FillColumns(ClampToInt(Pos), R.Top, R.Bottom, int(Step), Run);
    }
    return;
  }
  for (std::int64_t Band = First; Band <= Last; ++Band) {
    const std::int64_t Pos = Start + Band * Step;
    const int Near = ClampToInt(Pos);
    const int Far = ClampToInt(Pos + Step);
    Canvas.Brush().SetColor(Color.At(Band));
    Canvas.FillRect(Vertical ? TRect{R.Left, Near, R.Right, Far}
                             : TRect{Near, R.Top, Far, R.Bottom});
  }
}

void FillGradient(TCanvas& Canvas, const TRect& Rect, std::span<const TColor> Colors,
                  TGradientDirection Direction, int Coarseness) {
  switch (Direction) {
  case gdDown:
  case gdRight:
    FillGradientBands(Canvas, Rect, Colors, Direction == gdDown, Coarseness);
    break;
  case gdLeft:
  case gdUp: {
    const std::vector<TColor> Reversed(Colors.rbegin(), Colors.rend());
    FillGradientBands(Canvas, Rect, Reversed, Direction == gdUp, Coarseness);
    break;
  }
  case gdDownRight:
  case gdDownLeft:
  case gdUpRight:
  case gdUpLeft:
    if (Rect.Right == 0 || Rect.Bottom == 0 || Colors.empty()) return;
    FillDiagonal(Canvas, Rect, Colors, Direction);
    break;
  }
}

} // namespace vx
