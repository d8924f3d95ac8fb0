// Header, footer and labels on real pixels, and their picture (docs/headers.png): bands in
// each alignment, a stretched, a tiled and a centred picture under a clear and a solid
// brush, and labels turned by 0, 90 and 270 degrees in narrow boxes.

#include "chart/ChartPanel.h"
#include "chart/Header.h"
#include "chart/Label.h"
#include "graphics/GradientFill.h"
#include "tests/qt/DocPictures.h"
#include "tests/qt/QtTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

namespace vx::qt::test {
namespace {

constexpr int PicW = 48, PicH = 24;
constexpr int Gap = 12, CaptionH = 20, Width = 780;
constexpr int BandCellW = 244, BandCellH = 130;
constexpr int PicCellW = 244, PicCellH = 60;
constexpr int LabelColW = 126, LabelBoxW = 40, LabelBoxH = 150;
const TColor Panel = RGB(236, 236, 230);
const TColor HeaderBrush = RGB(208, 224, 248);
const TColor FooterBrush = RGB(250, 226, 216);
const TColor SolidBrush = RGB(255, 244, 190);
const TColor BoxColor = RGB(170, 170, 170);

const std::array<TAlignment, 3> Alignments = {taLeftJustify, taCenter, taRightJustify};
const std::array<const char*, 3> AlignmentNames = {"taLeftJustify", "taCenter", "taRightJustify"};

TRect BandCell(int N) {
  const int Left = Gap + N * (BandCellW + Gap);
  return Bounds(Left, Gap + CaptionH, BandCellW, BandCellH);
}

constexpr int PicTop = Gap + CaptionH + BandCellH + Gap;
TRect PicCell(int Column, int Row) {
  return Bounds(Gap + Column * (PicCellW + Gap),
                PicTop + CaptionH + Row * (PicCellH + CaptionH + Gap), PicCellW, PicCellH);
}

struct TLabelCase {
  int Angle;
  TAlignment Alignment;
  const char* Caption;
};
const std::array<TLabelCase, 6> LabelCases = {{{0, taCenter, "0, centred"},
                                               {90, taCenter, "90, centred"},
                                               {270, taCenter, "270, centred"},
                                               {90, taLeftJustify, "90, left"},
                                               {90, taRightJustify, "90, right"},
                                               {270, taLeftJustify, "270, left"}}};

constexpr int LabelTop = PicTop + 2 * (CaptionH + PicCellH + Gap) + CaptionH;
TRect LabelBox(int N) {
  const int Left = Gap + N * LabelColW + (LabelColW - LabelBoxW) / 2;
  return Bounds(Left, LabelTop, LabelBoxW, LabelBoxH);
}
constexpr int NotesTop = LabelTop + LabelBoxH + CaptionH + Gap;
constexpr int Height = NotesTop + 2 * 16 + Gap;

void Frame(TCanvas& C, const TRect& R, TColor Color) {
  C.Brush().SetStyle(bsClear);
  C.Pen().SetStyle(psSolid);
  C.Pen().SetWidth(1);
  C.Pen().SetColor(Color);
  C.Rectangle(R.Left - 1, R.Top - 1, R.Right + 1, R.Bottom + 1);
}

QImage HeadersPicture() {
  TImageCanvas S(Width, Height);
  TCanvas& C = *S.Canvas;

  // Bands: a panel's header and footer, made with the panel and following its font.
  auto OwnerOwned = CreateUnique<TVXCustomChartPanel>();
  auto& Owner = *OwnerOwned;
  for (int N = 0; N < 3; ++N) {
    const TRect R = BandCell(N);
    CaptionFont(C);
    Caption(C, R.Left, R.Right, R.Top - CaptionH, AlignmentNames[N]);
    C.Brush().SetStyle(bsSolid);
    C.Brush().SetColor(Panel);
    C.FillRect(R);
    TVXChartHeader Header(&Owner, true);
    TVXChartHeader Footer(&Owner, false);
    Header.SetText("Chart");
    Footer.SetText("Footer");
    TFont Base;
    Base.SetName("Arial");
    Base.SetHeight(-15);
    Base.SetStyle({fsBold});
    for (TVXChartHeader* H : {&Header, &Footer}) {
      H->Font().ApplyBaseFont(Base); // the panel's font changed: face, size, style follow
      H->SetAlignment(Alignments[N]);
      H->SetHeight(26);
      H->Brush().SetStyle(bsSolid);
    }
    Header.Brush().SetColor(HeaderBrush);
    Footer.Brush().SetColor(FooterBrush);
    Header.Paint(C, R);
    Footer.Paint(C, R);
    Frame(C, R, clGray);
  }

  // Pictures in a band of the full cell's height, under a clear and a solid brush.
  const std::array<TImageOptions, 3> Options = {TImageOptions{ioStretch}, TImageOptions{ioTiled},
                                                TImageOptions{ioCenter}};
  const std::array<const char*, 3> OptionNames = {"ioStretch", "ioTiled", "ioCenter"};
  for (int Row = 0; Row < 2; ++Row) {
    for (int Column = 0; Column < 3; ++Column) {
      const TRect R = PicCell(Column, Row);
      CaptionFont(C);
      Caption(C, R.Left, R.Right, R.Top - CaptionH,
              std::string(OptionNames[Column]) + (Row == 0 ? ", bsClear" : ", bsSolid"));
      C.Brush().SetStyle(bsSolid);
      C.Brush().SetColor(Panel);
      C.FillRect(R);
      TVXChartHeader Header(&Owner, true);
      Header.SetText("Chart");
      Header.Font().SetName("Arial");
      Header.Font().SetHeight(-15);
      Header.SetHeight(PicCellH);
      Header.Image().SetGraphic(SamplePicture(PicW, PicH, 12));
      Header.SetImageOptions(Options[Column]);
      if (Row == 1) {
        Header.Brush().SetStyle(bsSolid);
        Header.Brush().SetColor(SolidBrush);
      }
      Header.Paint(C, R);
      Frame(C, R, clGray);
    }
  }

  // Labels in boxes narrower than their text.
  for (int N = 0; N < int(LabelCases.size()); ++N) {
    const TRect Box = LabelBox(N);
    Frame(C, Box, BoxColor);
    TVXChartLabel Label;
    Label.SetText("Revenue 2024");
    Label.Font().SetName("Arial");
    Label.Font().SetHeight(-14);
    Label.Font().SetColor(clNavy);
    Label.SetAngle(LabelCases[N].Angle);
    Label.SetAlignment(LabelCases[N].Alignment);
    C.Brush().SetStyle(bsClear); // the caller's brush: no background behind the text
    Label.Paint(C, Box);
    CaptionFont(C);
    Caption(C, Gap + N * LabelColW, Gap + (N + 1) * LabelColW, Box.Bottom + 4,
            LabelCases[N].Caption);
  }
  CaptionFont(C);
  C.Font().SetHeight(-11);
  C.TextOut(Gap, NotesTop,
            "A brush other than bsClear fills the band before the text (TextRect), "
            "covering the picture.");
  C.TextOut(Gap, NotesTop + 16,
            "Labels in boxes 40 pixels wide (grey): turned, the text's box "
            "is placed by the alignment; upright, it overhangs on both sides.");
  return S.Done().copy();
}

// The horizontal extent of the pixels in Area that are neither of the two colours.
std::pair<int, int> InkColumns(const QImage& I, const TRect& Area, QRgb A, QRgb B) {
  int Lo = Area.Right, Hi = Area.Left - 1;
  for (int Y = Area.Top; Y < Area.Bottom; ++Y)
    for (int X = Area.Left; X < Area.Right; ++X) {
      const QRgb P = I.pixel(X, Y);
      if (P == A || P == B) continue;
      Lo = std::min(Lo, X);
      Hi = std::max(Hi, X);
    }
  return {Lo, Hi};
}

TEST(HeaderPicture, BandsPicturesAndTurnedLabels) {
  const QImage I = HeadersPicture();

  // Bands: the header's band at the top and the footer's at the bottom of each cell, the
  // texts placed by the alignment.
  for (int N = 0; N < 3; ++N) {
    const TRect R = BandCell(N);
    EXPECT_EQ(I.pixel(R.Left + 2, R.Top + 25), ToRgb(HeaderBrush)) << N;
    EXPECT_EQ(I.pixel(R.Left + 2, R.Top + 26), ToRgb(Panel)) << N;
    EXPECT_EQ(I.pixel(R.Left + 2, R.Bottom - 1), ToRgb(FooterBrush)) << N;
    EXPECT_EQ(I.pixel(R.Left + 2, R.Bottom - 27), ToRgb(Panel)) << N;
    for (const TRect& Band : {Rect(R.Left, R.Top, R.Right, R.Top + 26),
                              Rect(R.Left, R.Bottom - 26, R.Right, R.Bottom)}) {
      const auto [Lo, Hi] = InkColumns(I, Band, ToRgb(HeaderBrush), ToRgb(FooterBrush));
      ASSERT_LT(Lo, Hi) << "no text in band " << N;
      // A pixel or two of slack for the glyphs' side bearings.
      switch (Alignments[N]) {
      case taLeftJustify:
        EXPECT_LE(Lo - R.Left, 3) << N;
        break;
      case taRightJustify:
        EXPECT_LE(R.Right - 1 - Hi, 3) << N;
        break;
      default:
        EXPECT_LE(std::abs((Lo + Hi) / 2 - (R.Left + R.Right) / 2), 3) << N;
      }
    }
  }

  // Pictures: with a clear brush the picture shows, with a solid one the band is filled.
  const auto Picture = SamplePicture(PicW, PicH, 12);
  const auto Pic = [&](int X, int Y) { return ToRgb(Picture->Pixel(X, Y)); };
  const auto At = [&](int Column, int Row, int X, int Y) {
    const TRect R = PicCell(Column, Row);
    return I.pixel(R.Left + X, R.Top + Y);
  };
  EXPECT_EQ(At(0, 0, 0, 0), Pic(0, 0)); // stretched: corners
  EXPECT_EQ(At(0, 0, PicCellW - 1, PicCellH - 1), Pic(PicW - 1, PicH - 1));
  EXPECT_EQ(At(1, 0, PicW + 5, 5), Pic(5, 5)); // tiled: the second tile
  EXPECT_EQ(At(1, 0, 5, PicH + 5), Pic(5, 5)); // and the second row
  const int CX = (PicCellW - PicW) / 2, CY = (PicCellH - PicH) / 2;
  EXPECT_EQ(At(2, 0, CX, CY), Pic(0, 0)); // centred, natural size
  EXPECT_EQ(At(2, 0, CX - 1, CY), ToRgb(Panel));
  for (int Column = 0; Column < 3; ++Column) {
    EXPECT_EQ(At(Column, 1, 1, 1), ToRgb(SolidBrush)) << Column;
    EXPECT_EQ(At(Column, 1, CX + 2, CY + 2), ToRgb(SolidBrush)) << Column;
  }

  // Labels: turned by 90 or 270 degrees the text stays within its narrow box (a pixel of
  // slack for antialiased edges); upright it reaches out on both sides.
  for (int N = 0; N < int(LabelCases.size()); ++N) {
    const TRect Box = LabelBox(N);
    const TRect Column = Rect(Gap + N * LabelColW, Box.Top, Gap + (N + 1) * LabelColW, Box.Bottom);
    const auto [Lo, Hi] = InkColumns(I, Column, White, ToRgb(BoxColor));
    ASSERT_LT(Lo, Hi) << "no text for label " << N;
    if (LabelCases[N].Angle == 0) {
      EXPECT_LT(Lo, Box.Left - 10) << N;
      EXPECT_GT(Hi, Box.Right + 10) << N;
    } else {
      EXPECT_GE(Lo, Box.Left - 2) << N;
      EXPECT_LE(Hi, Box.Right + 1) << N;
    }
  }
  if (WriteDocs()) SaveDocPicture(I, "headers.png");
}

} // namespace
} // namespace vx::qt::test
