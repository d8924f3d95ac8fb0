#include "graphics/GradientFill.h"
#include "platform/core/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vx {
namespace {

struct TBand {
  TRect Rect;
  TColor Color;
};

std::vector<TBand> Bands(const TRecordingCanvas& C) {
  std::vector<TBand> Result;
  for (const TCanvasCommand* Cmd : C.CommandsOf(copFillRect))
    Result.push_back({Cmd->Rect, Cmd->Brush.Color});
  return Result;
}

TEST(GradientBands, RedToBlueOverAHundredPixelsStopsOneStepShort) {
  TRecordingCanvas C;
  const TColors Colors{clRed, clBlue};
  FillGradientBands(C, Rect(0, 0, 100, 20), Colors, false, 1);
  const auto B = Bands(C);
  ASSERT_EQ(B.size(), 101u) << C.Dump();
  for (int X = 0; X <= 100; ++X)
    ASSERT_EQ(B[X].Rect, Rect(X, 0, X + 1, 20)) << X;

  const struct {
    int X;
    TColor Color;
  } Expected[] = {{0, RGB(255, 0, 0)},  {1, RGB(252, 0, 3)},  {2, RGB(250, 0, 5)},
                  {98, RGB(5, 0, 250)}, {99, RGB(3, 0, 252)}, {100, RGB(3, 0, 252)}};
  for (const auto& E : Expected)
    EXPECT_EQ(B[E.X].Color, E.Color) << "x = " << E.X;
  for (int X = 1; X <= 100; ++X) {
    EXPECT_LE(GetRValue(B[X].Color), GetRValue(B[X - 1].Color)) << X;
    EXPECT_GE(GetBValue(B[X].Color), GetBValue(B[X - 1].Color)) << X;
  }
}

TEST(GradientBands, ThreeColoursRunSegmentBySegmentFromWhereTheColourStands) {
  TRecordingCanvas C;
  const TColors Colors{clRed, clLime, clBlue};
  FillGradientBands(C, Rect(0, 0, 100, 20), Colors, false, 1);
  const auto B = Bands(C);
  ASSERT_EQ(B.size(), 101u);
  // 50-pixel segments: red to lime over x = 0..49, then lime to blue; green overshoots
  // below 0 at the end and is clamped.
  const struct {
    int X;
    TColor Color;
  } Expected[] = {{0, RGB(255, 0, 0)},    {49, RGB(5, 250, 0)}, {50, RGB(5, 245, 5)},
                  {75, RGB(5, 117, 133)}, {99, RGB(5, 0, 255)}, {100, RGB(5, 0, 255)}};
  for (const auto& E : Expected)
    EXPECT_EQ(B[E.X].Color, E.Color) << "x = " << E.X;
}

TEST(GradientBands, CoarseBandsMayReachBeyondTheFarEdge) {
  TRecordingCanvas C;
  const TColors Colors{clRed, clBlue};
  FillGradientBands(C, Rect(0, 0, 50, 100), Colors, true, 10);
  const auto B = Bands(C);
  ASSERT_EQ(B.size(), 11u) << C.Dump();
  for (int I = 0; I <= 10; ++I)
    EXPECT_EQ(B[I].Rect, Rect(0, 10 * I, 50, 10 * I + 10)) << I;
  EXPECT_EQ(B[0].Color, clRed);
  EXPECT_EQ(B[10].Color, B[9].Color);            // the band at the edge repeats the one before
  EXPECT_NEAR(GetRValue(B[9].Color), 25.5, 0.5); // 255 - 9 x 25.5

  // 95 pixels: the last band starts at 90, no band at the edge itself.
  C.Clear();
  FillGradientBands(C, Rect(0, 0, 50, 95), Colors, true, 10);
  EXPECT_EQ(C.Count(copFillRect), 10u);
  EXPECT_EQ(C.BoundsOf(copFillRect), Rect(0, 0, 50, 100));
}

TEST(GradientBands, CoarsenessBelowOneCountsAsOne) {
  const TColors Colors{clRed, clBlue};
  TRecordingCanvas One;
  FillGradientBands(One, Rect(0, 0, 30, 5), Colors, false, 1);
  for (int Coarseness : {0, -7}) {
    TRecordingCanvas C;
    FillGradientBands(C, Rect(0, 0, 30, 5), Colors, false, Coarseness);
    EXPECT_EQ(C.Dump(), One.Dump()) << Coarseness;
  }
}

TEST(GradientBands, PaintsNothingForAZeroRightOrBottomOrNoColours) {
  const TColors Two{clRed, clBlue};
  const struct {
    const char* Name;
    TRect R;
    TColors Colors;
  } Cases[] = {{"right 0", Rect(-50, 0, 0, 20), Two},
               {"bottom 0", Rect(0, -20, 50, 0), Two},
               {"no colours", Rect(0, 0, 50, 20), {}}};
  for (const auto& Case : Cases)
    for (bool Vertical : {false, true}) {
      TRecordingCanvas C;
      FillGradientBands(C, Case.R, Case.Colors, Vertical, 1);
      EXPECT_TRUE(C.Commands().empty()) << Case.Name << "\n" << C.Dump();
      for (int D = gdDownRight; D <= gdUpLeft; ++D) {
        FillGradient(C, Case.R, Case.Colors, TGradientDirection(D), 1);
        EXPECT_TRUE(C.Commands().empty()) << Case.Name << " " << D << "\n" << C.Dump();
      }
    }
}

TEST(GradientBands, InvertedRectangleIsNormalisedAndOneColourIsFlat) {
  TRecordingCanvas C;
  const TColors One{clTeal};
  FillGradientBands(C, Rect(40, 30, 10, 20), One, false, 10);
  const auto B = Bands(C);
  ASSERT_EQ(B.size(), 4u) << C.Dump();
  EXPECT_EQ(B.front().Rect, Rect(10, 20, 20, 30));
  EXPECT_EQ(B.back().Rect, Rect(40, 20, 50, 30));
  for (const TBand& Band : B)
    EXPECT_EQ(Band.Color, clTeal);
}

TEST(GradientBands, SystemColoursPaintInTheirRGBValueAndTheBrushColourIsRestored) {
  TRecordingCanvas C;
  C.Brush().SetColor(clInfoBk);
  C.Brush().SetStyle(bsClear);
  const TColors Colors{clBtnFace, clBtnFace};
  FillGradientBands(C, Rect(0, 0, 4, 4), Colors, true, 1);
  ASSERT_FALSE(Bands(C).empty());
  for (const TBand& Band : Bands(C))
    EXPECT_EQ(Band.Color, ColorToRGB(clBtnFace));
  EXPECT_EQ(C.Brush().Color(), clInfoBk);
  EXPECT_EQ(C.Brush().Style(), bsClear);
}

// The band walk as documented, one band after the other, with the running colour held
// exactly (numerators over the segment length L, so no rounding creeps in): after each band
// the position advances, a segment boundary reached moves on to the next colour pair, and
// the running colour goes on from where it stands by the new pair's change per band.
std::vector<TBand> ReferenceBands(const TRect& Rect, const TColors& Colors, bool Vertical,
                                  int Coarseness) {
  TRect R;
  NormalizeRect(Rect, R);
  const std::int64_t Step = std::max(Coarseness, 1);
  const std::int64_t Start = Vertical ? R.Top : R.Left;
  const std::int64_t Stop = Vertical ? R.Bottom : R.Right;
  const std::size_t N = Colors.size();
  const std::int64_t L =
      std::max<std::int64_t>(1, (Stop - Start) / std::max<std::int64_t>(1, std::int64_t(N) - 1));
  const auto Channel = [](TColor C, int I) -> std::int64_t {
    C = ColorToRGB(C);
    return I == 0 ? GetRValue(C) : I == 1 ? GetGValue(C) : GetBValue(C);
  };
  std::size_t Index = N > 1 ? 1 : 0;
  TColor C1 = Colors[0], C2 = Colors[Index];
  std::int64_t Running[3] = {Channel(C1, 0) * L, Channel(C1, 1) * L, Channel(C1, 2) * L};
  std::int64_t Boundary = L;
  std::vector<TBand> Result;
  for (std::int64_t Pos = Start; Pos <= Stop;) {
    const auto ToInt = [](std::int64_t V) {
      return int(std::clamp<std::int64_t>(V, INT_MIN, INT_MAX));
    };
    const int Near = ToInt(Pos), Far = ToInt(Pos + Step);
    // The numerators stay far below 2^53 and L below 2^20 in these tests, so the double
    // quotient is exact where it matters: ClampChannel sees every half as a half.
    const auto At = [&](int I) { return ClampChannel(double(Running[I]) / double(L)); };
    Result.push_back(
        {Vertical ? TRect{R.Left, Near, R.Right, Far} : TRect{Near, R.Top, Far, R.Bottom},
         RGB(At(0), At(1), At(2))});
    Pos += Step;
    if (Pos - Start >= Boundary) {
      Boundary += L;
      Index = std::min(Index + 1, N - 1);
      C1 = C2;
      C2 = Colors[Index];
    }
    for (int I = 0; I < 3; ++I)
      Running[I] += (Channel(C2, I) - Channel(C1, I)) * Step;
  }
  return Result;
}

// Every band the walk paints has the colour of the full walk, whatever the clip leaves out
// before it: the walk paints the reference bands unclipped, and exactly those that reach
// into the clip when clipped (along the gradient; the clip covers the rectangle across it).
TEST(GradientBands, ClippedWalkPaintsTheBandsOfTheFullWalk) {
  const struct {
    TRect R;
    bool Vertical;
  } Rects[] = {
      {Rect(0, 0, 250, 10), false},   // 251 one-pixel bands at coarseness 1
      {Rect(-37, 5, 160, 30), false}, // off the origin; segments leave a remainder
      {Rect(3, 181, 40, -20), true},  // vertical, given bottom-up
      {Rect(0, 0, 10, 10), false},    // segments shorter than the coarser bands
  };
  const TColors Lists[] = {
      {clTeal},
      {clRed, clBlue},
      {clRed, clLime, clBlue},
      {clBtnFace, clNavy, clYellow, clInfoBk, RGB(1, 2, 3)}, // with system colours
  };
  for (const auto& Case : Rects)
    for (const TColors& Colors : Lists)
      for (int Coarseness : {1, 2, 3, 7}) {
        const std::string Name =
            "(" + std::to_string(Case.R.Left) + ", " + std::to_string(Case.R.Top) + ", " +
            std::to_string(Case.R.Right) + ", " + std::to_string(Case.R.Bottom) + ")" +
            (Case.Vertical ? " vertical" : "") + ", " + std::to_string(Colors.size()) +
            " colours, coarseness " + std::to_string(Coarseness);
        const std::vector<TBand> Reference =
            ReferenceBands(Case.R, Colors, Case.Vertical, Coarseness);
        const auto Along = [&](const TRect& B) {
          return Case.Vertical ? std::pair{B.Top, B.Bottom} : std::pair{B.Left, B.Right};
        };
        TRecordingCanvas Full(Rect(-1000, -1000, 2000, 2000));
        FillGradientBands(Full, Case.R, Colors, Case.Vertical, Coarseness);
        const auto FullBands = Bands(Full);
        ASSERT_EQ(FullBands.size(), Reference.size()) << Name;
        for (std::size_t I = 0; I < Reference.size(); ++I) {
          ASSERT_EQ(FullBands[I].Rect, Reference[I].Rect) << Name << " band " << I;
          ASSERT_EQ(FullBands[I].Color, Reference[I].Color) << Name << " band " << I;
        }

        const int Start = Along(Reference.front().Rect).first;
        const int Stop = Case.Vertical ? std::max(Case.R.Top, Case.R.Bottom)
                                       : std::max(Case.R.Left, Case.R.Right);
        const struct {
          const char* Name;
          int Lo, Hi;
        } Clips[] = {
            {"from before the start", Start - 40, Start + 60},
            {"inside", Start + 50, Start + 120},
            {"one band", Start + 5, Start + 6},
            {"at the far edge", Stop, Stop + 20},
            {"just past the far edge", Stop + 3, Stop + 100},
            {"beyond", Stop + 8, Stop + 100},
        };
        for (const auto& Clip : Clips) {
          TRecordingCanvas Part(Rect(-1000, -1000, 2000, 2000));
          Part.SetClipRect(Case.Vertical ? Rect(-1000, Clip.Lo, 2000, Clip.Hi)
                                         : Rect(Clip.Lo, -1000, Clip.Hi, 2000));
          Part.Brush().SetColor(clFuchsia);
          FillGradientBands(Part, Case.R, Colors, Case.Vertical, Coarseness);
          std::vector<TBand> Expected;
          for (const TBand& B : Reference)
            if (Along(B.Rect).second > Clip.Lo && Along(B.Rect).first < Clip.Hi)
              Expected.push_back(B);
          const auto Actual = Bands(Part);
          ASSERT_EQ(Actual.size(), Expected.size()) << Name << ", clip " << Clip.Name;
          for (std::size_t I = 0; I < Actual.size(); ++I) {
            EXPECT_EQ(Actual[I].Rect, Expected[I].Rect)
                << Name << ", clip " << Clip.Name << " #" << I;
            EXPECT_EQ(Actual[I].Color, Expected[I].Color)
                << Name << ", clip " << Clip.Name << " #" << I;
          }
          EXPECT_EQ(Part.Brush().Color(), clFuchsia) << Name << ", clip " << Clip.Name;
        }
      }
}

TEST(GradientBands, HugeRectangleIsBoundedByTheVisibleSurface) {
  TRecordingCanvas C(Rect(0, 0, 1000, 50));
  const TColors Colors{clRed, clBlue};
  FillGradientBands(C, Rect(-2000000000, 0, 2000000000, 10), Colors, false, 1);
  const auto B = Bands(C);
  ASSERT_EQ(B.size(), 1000u);
  EXPECT_EQ(B.front().Rect, Rect(0, 0, 1, 10));
  EXPECT_EQ(B.back().Rect, Rect(999, 0, 1000, 10));
  // Halfway along the whole rectangle both channels stand exactly at 127.5 (halves round to
  // even); one band later red has fallen just below it.
  EXPECT_EQ(B[0].Color, RGB(128, 0, 128));
  EXPECT_EQ(B[1].Color, RGB(127, 0, 128));

  // Five colours over 4e9 pixels: 1e9-pixel segments, and x = 0 starts the third one.
  C.Clear();
  const TColors Five{clRed, clLime, clBlue, clYellow, clNavy};
  FillGradientBands(C, Rect(-2000000000, 0, 2000000000, 10), Five, false, 1);
  ASSERT_EQ(C.Count(copFillRect), 1000u);
  EXPECT_EQ(Bands(C).front().Color, clBlue);
  EXPECT_EQ(Bands(C).back().Color, clBlue);

  C.Clear();
  FillGradientBands(C, Rect(0, -2147483647, 10, 2147483647), Colors, true, 1000000);
  EXPECT_EQ(C.Count(copFillRect), 1u);

  // A long colour list with the widest bands: three bands over the whole range, each far
  // longer than a segment, so the running colour overshoots (and is clamped).
  C.Clear();
  TColors Many(100000);
  for (std::size_t I = 0; I < Many.size(); ++I)
    Many[I] = RGB(int(I % 256), 255 - int(I % 256), int(I / 256 % 256));
  FillGradientBands(C, Rect(-2147483647, 0, 2147483647, 10), Many, false, 2147483647);
  const auto Wide = Bands(C);
  ASSERT_EQ(Wide.size(), 1u); // only the band that covers the surface is painted
  EXPECT_EQ(Wide[0].Rect, Rect(0, 0, 2147483647, 10));
  const auto Reference =
      ReferenceBands(Rect(-2147483647, 0, 2147483647, 10), Many, false, 2147483647);
  ASSERT_EQ(Reference.size(), 3u);
  EXPECT_EQ(Wide[0].Color, Reference[1].Color);
  EXPECT_EQ(Wide[0].Color, clRed); // colour 0 plus 2^31 - 1 bands' worth of colour 1 to 2
}

TEST(FillGradient, BandDirectionsRunFromTheFirstColourAtTheirStartingEdge) {
  const TColors Colors{clYellow, clWhite};
  // Colours one step short of the last colour after 100 bands: 255 - 99 * 2.55 = 2.55.
  const TColor NearWhite = RGB(255, 255, 252);
  const TColor NearYellow = RGB(255, 255, 3);
  const struct {
    TGradientDirection Direction;
    TRect FirstBand, LastBand;
    TColor First, Last;
  } Cases[] = {
      {gdRight, Rect(0, 0, 1, 10), Rect(100, 0, 101, 10), clYellow, NearWhite},
      {gdLeft, Rect(0, 0, 1, 10), Rect(100, 0, 101, 10), clWhite, NearYellow},
      {gdDown, Rect(0, 0, 100, 1), Rect(0, 100, 100, 101), clYellow, NearWhite},
      // gdUp: white at the top, yellow at the bottom.
      {gdUp, Rect(0, 0, 100, 1), Rect(0, 100, 100, 101), clWhite, NearYellow},
  };
  for (const auto& Case : Cases) {
    TRecordingCanvas C;
    const bool Vertical = Case.Direction == gdDown || Case.Direction == gdUp;
    FillGradient(C, Vertical ? Rect(0, 0, 100, 100) : Rect(0, 0, 100, 10), Colors, Case.Direction,
                 1);
    const auto B = Bands(C);
    ASSERT_EQ(B.size(), 101u) << GradientDirectionName(Case.Direction);
    EXPECT_EQ(B.front().Rect, Case.FirstBand) << GradientDirectionName(Case.Direction);
    EXPECT_EQ(B.back().Rect, Case.LastBand) << GradientDirectionName(Case.Direction);
    EXPECT_EQ(B.front().Color, Case.First) << GradientDirectionName(Case.Direction);
    EXPECT_EQ(B.back().Color, Case.Last) << GradientDirectionName(Case.Direction);
  }
}

TEST(FillGradient, DiagonalsShadeTwoTrianglesFromStartToEndCorner) {
  // Corners 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
  const TRect R = Rect(10, 20, 110, 70);
  const TPoint Corner[4] = {{10, 20}, {110, 20}, {110, 70}, {10, 70}};
  const struct {
    TGradientDirection Direction;
    int Start, End;
  } Cases[] = {{gdDownRight, 0, 2}, {gdDownLeft, 1, 3}, {gdUpRight, 3, 1}, {gdUpLeft, 2, 0}};
  // A third colour and the coarseness are ignored.
  const TColors Colors{RGB(200, 0, 10), RGB(0, 101, 255), clLime};
  for (const auto& Case : Cases) {
    TRecordingCanvas C;
    FillGradient(C, R, Colors, Case.Direction, 25);
    const auto T = C.CommandsOf(copGradientTriangle);
    ASSERT_EQ(C.Commands().size(), 2u) << C.Dump();
    ASSERT_EQ(T.size(), 2u);
    const int Order[2][3] = {{0, 1, 3}, {1, 2, 3}};
    for (int Tri = 0; Tri < 2; ++Tri)
      for (int K = 0; K < 3; ++K) {
        const int N = Order[Tri][K];
        const TTriVertex& V = T[Tri]->Vertices[K];
        SCOPED_TRACE(std::string(GradientDirectionName(Case.Direction)) + " corner " +
                     std::to_string(N));
        EXPECT_EQ((TPoint{V.X, V.Y}), Corner[N]);
        EXPECT_EQ(V.Alpha, 0);
        if (N == Case.Start) {
          EXPECT_EQ(V.Red, 200 * 256);
          EXPECT_EQ(V.Green, 0);
          EXPECT_EQ(V.Blue, 10 * 256);
        } else if (N == Case.End) {
          EXPECT_EQ(V.Red, 0);
          EXPECT_EQ(V.Green, 101 * 256);
          EXPECT_EQ(V.Blue, 255 * 256);
        } else { // the mean of the 16-bit channels, truncated
          EXPECT_EQ(V.Red, 100 * 256);
          EXPECT_EQ(V.Green, 101 * 128);
          EXPECT_EQ(V.Blue, (10 * 256 + 255 * 256) / 2);
        }
      }
  }
}

TEST(FillGradient, DiagonalWithOneColourIsFlatAndKeepsAnInvertedRectangle) {
  TRecordingCanvas C;
  const TColors One{clBtnFace};
  FillGradient(C, Rect(50, 40, 10, 5), One, gdDownRight, 1);
  const auto T = C.CommandsOf(copGradientTriangle);
  ASSERT_EQ(T.size(), 2u);
  const TColor Face = ColorToRGB(clBtnFace);
  EXPECT_EQ((TPoint{T[0]->Vertices[0].X, T[0]->Vertices[0].Y}), Point(50, 40));
  for (const auto* Tri : T)
    for (const TTriVertex& V : Tri->Vertices) {
      EXPECT_EQ(V.Red, GetRValue(Face) * 256);
      EXPECT_EQ(V.Green, GetGValue(Face) * 256);
      EXPECT_EQ(V.Blue, GetBValue(Face) * 256);
    }
}

TEST(ColourFunctions, BlendRoundsHalvesToEvenAndClampsEachChannel) {
  const struct {
    TColor A, B;
    float T;
    TColor Expected;
  } Cases[] = {
      {clBlack, clWhite, 0.5f, RGB(128, 128, 128)}, // 127.5 -> 128
      {RGB(0, 0, 0), RGB(5, 7, 3), 0.5f, RGB(2, 4, 2)},
      {clRed, clBlue, 0.0f, clRed},
      {clRed, clBlue, 1.0f, clBlue},
      {clRed, clBlue, 0.25f, RGB(191, 0, 64)},
      {clBtnFace, clBtnFace, 0.3f, ColorToRGB(clBtnFace)},
      {clGray, clWhite, 2.0f, clWhite},       // extrapolated past white, clamped
      {clGray, clWhite, -1.0f, RGB(1, 1, 1)}, // 2 x 128 - 255
      {clWhite, clGray, -1.0f, clWhite},      // 510 - 128 > 255
  };
  for (const auto& C : Cases)
    EXPECT_EQ(Blend(C.A, C.B, C.T), C.Expected) << C.A << " " << C.B << " " << C.T;
}

TEST(ColourFunctions, ClampChannelRoundsThenLimits) {
  const struct {
    double X;
    int Expected;
  } Cases[] = {{-3, 0},      {0.5, 0},     {1.5, 2},         {2.5, 2},
               {2.51, 3},    {254.5, 254}, {255.4, 255},     {255.5, 255},
               {1e300, 255}, {-1e300, 0},  {std::nan(""), 0}};
  for (const auto& C : Cases)
    EXPECT_EQ(ClampChannel(C.X), C.Expected) << C.X;
}

} // namespace
} // namespace vx
