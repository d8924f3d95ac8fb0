// Header and footer: construction with the panel's font, the setters' rules, the picture
// options, and the band, picture and text through the recording canvas (7 x 13 pixels per
// character with the default font).

#include "chart/Header.h"
#include "chart/ChartPanel.h"
#include "platform/core/Published.h"
#include "platform/core/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vx {
namespace {

// Builds "[a,b]" from the set by the enum's name table, indexed by position, so failure messages
// name the options; an empty set gives "[]".
std::string OptionNames(TImageOptions O) {
  std::string S;
  const TEnumInfo& Info = EnumInfoOf(ioCenter);
  for (std::size_t I = 0; I < Info.Names.size(); ++I)
    if (O.Contains(TImageOption(I))) S += std::string(S.empty() ? "" : ",") + Info.Names[I];
  return "[" + S + "]";
}

// Gives the header a new bitmap of W by Ht as its picture.
void SetPicture(TVXChartHeader& H, int W, int Ht) {
  H.Image().SetGraphic(std::make_unique<TBitmap>(W, Ht));
}

TEST(ChartHeader, NewHeaderAndFooterFollowThePanelFontInAnotherColour) {
  auto PanelOwned = CreateUnique<TVXCustomChartPanel>();
  auto& Panel = *PanelOwned;
  Panel.Font().SetName("Tahoma");
  Panel.Font().SetStyle({fsItalic});
  TVXChartHeader Header(&Panel, true);
  TVXChartHeader Footer(&Panel, false);
  // The panel sets the texts when it creates them.
  Header.SetText("Chart");
  Footer.SetText("Footer");
  EXPECT_TRUE(Header.IsHeader());
  EXPECT_FALSE(Footer.IsHeader());
  for (const TVXChartHeader* H : {&Header, &Footer}) {
    EXPECT_EQ(H->ImageOptions(), TImageOptions{ioStretch});
    EXPECT_EQ(H->Height(), 24); // three times the 8 points of a new font
    EXPECT_EQ(H->Width(), 0);
    EXPECT_EQ(H->Alignment(), taCenter);
    EXPECT_EQ(H->Angle(), 0);
    EXPECT_EQ(H->Brush().Style(), bsClear);
    EXPECT_EQ(H->Brush().Color(), clBtnFace);
    EXPECT_EQ(H->Pen().Color(), clBlack);
    EXPECT_EQ(H->Font().Deltas(), TDeltaAttributes{daColor});
    EXPECT_EQ(H->Font().Name(), "Tahoma");
    EXPECT_EQ(H->Font().Style(), TFontStyles{fsItalic});
    EXPECT_TRUE(H->Visible());
  }
  EXPECT_EQ(Header.Text(), "Chart");
  EXPECT_EQ(Footer.Text(), "Footer");
  EXPECT_EQ(Header.Font().Color(), clBlue);
  EXPECT_EQ(Footer.Font().Color(), clRed);

  // The panel font becomes Arial 12 bold: the header takes all of it but its colour.
  Panel.Font().SetName("Arial");
  Panel.Font().SetSize(12);
  Panel.Font().SetStyle({fsBold});
  // Only the colour is a delta, so ApplyBaseFont takes the panel's face, size and style and keeps
  // clBlue.
  Header.Font().ApplyBaseFont(Panel.Font());
  EXPECT_EQ(Header.Font().Name(), "Arial");
  EXPECT_EQ(Header.Font().Size(), 12);
  EXPECT_EQ(Header.Font().Style(), TFontStyles{fsBold});
  EXPECT_EQ(Header.Font().Color(), clBlue);

  // Without a panel there is nothing to differ from.
  TVXChartHeader Alone(nullptr, false);
  EXPECT_TRUE(Alone.Font().Deltas().Empty());
  EXPECT_EQ(Alone.Font().Color(), clRed);
  // A footer without a panel still takes red, on the default face.
  EXPECT_EQ(Alone.Font().Name(), "MS Sans Serif");
}

// Each newly added option removes its rivals: ioCenter, ioStretch and ioTiled exclude one another,
// and ioProportional excludes ioStretch but not ioCenter. In the all-new case ioCenter prevails
// over ioStretch and ioTiled arriving with it. Exactly one change is sent when the result differs
// from the old set.
TEST(ChartHeader, ImageOptionsKeepRivalsApart) {
  using O = TImageOptions;
  const O All{ioCenter, ioStretch, ioProportional, ioTiled, ioTransparent};
  const struct {
    O Old, New, Expected;
  } Cases[] = {
      {O{}, O{ioCenter, ioStretch}, O{ioCenter}},
      {O{ioStretch}, O{ioStretch, ioProportional}, O{ioProportional}},
      {O{ioCenter}, O{ioCenter, ioTiled}, O{ioTiled}},
      {O{ioStretch}, O{ioCenter, ioStretch}, O{ioCenter}},
      // ioStretch arrives but ioCenter removed it first; ioProportional stays beside ioCenter.
      {O{}, All, O{ioCenter, ioProportional, ioTransparent}},
      {O{ioTiled}, O{ioTiled, ioStretch}, O{ioStretch}},
      {O{ioProportional}, O{ioProportional, ioStretch}, O{ioStretch}},
      {O{ioStretch}, O{ioStretch, ioTransparent}, O{ioStretch, ioTransparent}},
      // Options already set remove nothing, even rivals.
      {O{ioCenter, ioStretch}, O{ioCenter, ioStretch, ioProportional}, O{ioCenter, ioProportional}},
      {O{ioStretch}, O{}, O{}},
      {O{ioCenter, ioTiled}, O{ioCenter, ioTiled}, O{ioCenter, ioTiled}},
  };
  for (const auto& C : Cases) {
    TVXChartHeader H;
    // The qualified call bypasses the header's rival rules, so a start state such as ioCenter with
    // ioStretch can be set up.
    H.TVXChartImageArea::SetImageOptions(C.Old); // the plain store of the image area
    ASSERT_EQ(H.ImageOptions(), C.Old);
    int Changes = 0;
    H.SetOnChange([&](TObject*) { ++Changes; });
    H.SetImageOptions(C.New);
    const std::string Why = OptionNames(C.Old) + " -> " + OptionNames(C.New);
    EXPECT_EQ(OptionNames(H.ImageOptions()), OptionNames(C.Expected)) << Why;
    EXPECT_EQ(Changes, C.Expected == C.Old ? 0 : 1) << Why;
  }
}

// ioTransparent is copied onto the graphic's Transparent flag, both when set and when cleared.
TEST(ChartHeader, ImageOptionsReachTheGraphicsTransparency) {
  TVXChartHeader H;
  SetPicture(H, 10, 10);
  H.SetImageOptions({ioStretch, ioTransparent});
  EXPECT_TRUE(H.Image().Graphic()->Transparent());
  H.SetImageOptions({ioStretch});
  EXPECT_FALSE(H.Image().Graphic()->Transparent());
}

// SetHeight clamps at 0, and a positive font height is a second floor, so 10 becomes 20 under a
// 20-high font. With -11 only 0 applies: INT_MAX stays and INT_MIN becomes 0. A change is sent
// only when the result differs from the default 24.
TEST(ChartHeader, HeightIsNeverBelowZeroNorBelowACellHeightFont) {
  const struct {
    int FontHeight;
    int Set;
    int Expected;
  } Cases[] = {
      {-11, 30, 30}, {-11, -5, 0}, {-11, -50, 0},           {-11, 0, 0},
      {20, 10, 20},  {20, 21, 21}, {-11, INT_MAX, INT_MAX}, {-11, INT_MIN, 0},
      {-11, 24, 24}, // the stored value: nothing sent
  };
  for (const auto& C : Cases) {
    TVXChartHeader H;
    H.Font().SetHeight(C.FontHeight);
    int Changes = 0;
    H.SetOnChange([&](TObject*) { ++Changes; });
    H.SetHeight(C.Set);
    EXPECT_EQ(H.Height(), C.Expected) << C.FontHeight << " " << C.Set;
    EXPECT_EQ(Changes, C.Expected == 24 ? 0 : 1) << C.FontHeight << " " << C.Set;
  }
  // A value corrected to the stored one sends nothing either.
  TVXChartHeader H;
  // -3 is stored as 0, and -40 then also becomes 0, equal to the stored value.
  H.SetHeight(-3);
  int Changes = 0;
  H.SetOnChange([&](TObject*) { ++Changes; });
  H.SetHeight(-40);
  EXPECT_EQ(Changes, 0);
}

TEST(ChartHeader, EverySetterNotifiesOnAChangeOnly) {
  TVXChartHeader H;
  int Changes = 0;
  H.SetOnChange([&](TObject*) { ++Changes; });
  // Each of these calls sets the value already stored (360 normalises to 0), so none is sent.
  H.SetAlignment(taCenter);
  H.SetAngle(360);
  H.SetText("");
  H.SetWidth(0);
  H.SetHeight(24);
  H.SetImageOptions({ioStretch});
  EXPECT_EQ(Changes, 0);
  H.SetAlignment(taRightJustify); // shows at once, not only at the next repaint
  EXPECT_EQ(Changes, 1);
  // 450 normalises to 90, with a font orientation of 900 in tenths of a degree.
  H.SetAngle(450);
  EXPECT_EQ(Changes, 2);
  EXPECT_EQ(H.Angle(), 90);
  EXPECT_EQ(H.Font().Orientation(), 900);
  H.SetAngle(90);
  H.SetAngle(810); // 90 again
  EXPECT_EQ(Changes, 2);
  H.SetText("Sales");
  H.SetWidth(5);
  H.Font().SetSize(10);
  H.Brush().SetColor(clRed);
  SetPicture(H, 4, 4);
  H.SetVisible(false);
  EXPECT_EQ(Changes, 8);
  // INT_MIN keeps its sign under the remainder: 2147483648 mod 360 = 128, so the angle becomes
  // -128.
  H.SetAngle(INT_MIN);
  EXPECT_EQ(H.Angle(), -128);
  H.SetAngle(0);
  EXPECT_EQ(H.Font().Orientation(), 0);
}

// SetFont copies the font but replaces its orientation of 450 with the header's angle times 10,
// sending one change.
TEST(ChartHeader, FontSetterTurnsTheCopyToTheAngle) {
  TFont Turned;
  Turned.SetName("Arial");
  Turned.SetOrientation(450);
  Turned.SetColor(clGreen);
  for (int Angle : {0, 90, -45}) {
    TVXChartHeader H;
    H.SetAngle(Angle);
    int Changes = 0;
    H.SetOnChange([&](TObject*) { ++Changes; });
    H.SetFont(Turned);
    EXPECT_EQ(H.Font().Orientation(), Angle * 10) << Angle;
    EXPECT_EQ(Changes, 1) << Angle;
  }
}

TEST(ChartHeader, AssignCopiesSettingsFontAndDeltas) {
  auto PanelOwned = CreateUnique<TVXCustomChartPanel>();
  auto& Panel = *PanelOwned;
  TVXChartHeader A(&Panel, true);
  A.SetText("Quarter");
  A.SetAlignment(taLeftJustify);
  A.SetHeight(40);
  A.SetWidth(7);
  A.Font().SetName("Arial");
  A.Font().SetStyle({fsBold});
  // UpdateDeltas compares with the panel font and records the differing face and bold next to the
  // colour.
  A.Font().UpdateDeltas(Panel.Font());
  A.SetAngle(90);
  A.SetImageOptions({ioTiled});
  SetPicture(A, 8, 6);
  A.Brush().SetStyle(bsSolid);
  TVXChartHeader B(&Panel, false);
  int Changes = 0;
  B.SetOnChange([&](TObject*) { ++Changes; });
  // B is a footer, yet it ends up blue because the font is copied with its colour.
  B.Assign(&A);
  EXPECT_EQ(B.Text(), "Quarter");
  EXPECT_EQ(B.Alignment(), taLeftJustify);
  EXPECT_EQ(B.Height(), 40);
  EXPECT_EQ(B.Width(), 7);
  EXPECT_EQ(B.Angle(), 90);
  EXPECT_EQ(B.Font().Orientation(), 900);
  EXPECT_EQ(B.Font().Name(), "Arial");
  EXPECT_EQ(B.Font().Color(), clBlue);
  // The deltas come along, so the copied bold and face survive a change of the panel font.
  EXPECT_EQ(B.Font().Deltas(), (TDeltaAttributes{daBold, daColor, daFace}));
  Panel.Font().SetSize(14);
  // Face and bold are deltas, so only the new size 14 comes from the panel.
  B.Font().ApplyBaseFont(Panel.Font());
  EXPECT_EQ(B.Font().Name(), "Arial");
  EXPECT_EQ(B.Font().Style(), TFontStyles{fsBold});
  EXPECT_EQ(B.Font().Size(), 14);
  EXPECT_EQ(B.ImageOptions(), TImageOptions{ioTiled});
  EXPECT_EQ(B.Image().Width(), 8);
  EXPECT_EQ(B.Brush().Style(), bsSolid);
  EXPECT_FALSE(B.IsHeader()); // which band it is stays
  EXPECT_GE(Changes, 1);
}

// The band and the text position. A footer in (0, 0, 400, 284) with Height 24 has the band
// (0, 260, 400, 284); "Footer 123" in an 8-pixel font is 50 x 10.
TEST(ChartHeader, TextIsPlacedInTheBandByAlignment) {
  const struct {
    bool IsHeader;
    TAlignment Alignment;
    TRect R;
    TRect Band;
    TPoint Expected;
  } Cases[] = {
      {false, taLeftJustify, Rect(0, 0, 400, 284), Rect(0, 260, 400, 284), {0, 260}},
      {false, taRightJustify, Rect(0, 0, 400, 284), Rect(0, 260, 400, 284), {350, 260}},
      {false, taCenter, Rect(0, 0, 400, 284), Rect(0, 260, 400, 284), {175, 267}},
      {true, taLeftJustify, Rect(10, 5, 400, 284), Rect(10, 5, 400, 29), {10, 5}},
      {true, taRightJustify, Rect(10, 5, 400, 284), Rect(10, 5, 400, 29), {350, 5}},
      {true, taCenter, Rect(10, 5, 400, 284), Rect(10, 5, 400, 29), {180, 12}},
  };
  // Trace for the centred footer: x = (400 - 50) / 2 = 175 and y = 260 + (24 - 10) / 2 = 267. For
  // the header, x = 10 + (390 - 50) / 2 = 180 and y = 5 + 7 = 12. Right justification puts the
  // text at 400 - 50 = 350.
  for (const auto& C : Cases) {
    TVXChartHeader H(nullptr, C.IsHeader);
    H.SetText("Footer 123");
    H.Font().SetHeight(-8);
    H.SetAlignment(C.Alignment);
    TRecordingCanvas Canvas;
    H.Paint(Canvas, C.R);
    const auto T = Canvas.CommandsOf(copTextOut);
    ASSERT_EQ(T.size(), 1u) << Canvas.Dump();
    EXPECT_EQ(T[0]->Points[0], C.Expected) << C.IsHeader << " " << int(C.Alignment);
    EXPECT_EQ(T[0]->Rect.Right - T[0]->Rect.Left, 50);
    ASSERT_TRUE(T[0]->TextClip.has_value());
    EXPECT_EQ(*T[0]->TextClip, C.Band);
    EXPECT_EQ(H.BandRect(C.R), C.Band);
    EXPECT_EQ(T[0]->Font.Color, C.IsHeader ? clBlue : clRed);
    EXPECT_EQ(Canvas.Count(copFillRect), 0u); // a clear brush fills nothing
  }
}

// Turned text counts by the angle's remainder modulo 180: 46..134 is turned, which puts a
// left-justified text at the band's bottom; the other alignments place the upright extent.
TEST(ChartHeader, TurnedTextCountsByTheRemainderModulo180) {
  const struct {
    int Angle;
    bool Turned;
  } Cases[] = {{0, false},   {45, false},   {46, true},   {90, true},      {134, true},
               {135, false}, {180, false},  {226, true},  {314, true},     {315, false},
               {-90, false}, {-134, false}, {-46, false}, {INT_MIN, false}};
  // The remainder keeps the sign, so -90 gives -90 and INT_MIN gives -128; neither falls in
  // 46..134, so these are not turned. 226 and 314 give 46 and 134.
  for (const auto& C : Cases) {
    TVXChartHeader H; // band (0, 0, 400, 24); "Chart" is 35 x 13
    H.SetText("Chart");
    H.SetAngle(C.Angle);
    for (TAlignment A : {taLeftJustify, taRightJustify}) {
      H.SetAlignment(A);
      TRecordingCanvas Canvas;
      H.Paint(Canvas, Rect(0, 0, 400, 300));
      const auto T = Canvas.CommandsOf(copTextOut);
      ASSERT_EQ(T.size(), 1u) << Canvas.Dump();
      // A turned left-justified text sits at y = 24 - 13 = 11, while right justification uses x =
      // 400 - 35 = 365 whether turned or not.
      const TPoint Expected =
          A == taRightJustify ? TPoint{365, 0} : (C.Turned ? TPoint{0, 11} : TPoint{0, 0});
      EXPECT_EQ(T[0]->Points[0], Expected) << C.Angle << " " << int(A);
      EXPECT_EQ(T[0]->Font.Orientation, H.Angle() * 10) << C.Angle;
    }
  }
}

// Trace in the footer band (0, 260, 400, 284): a centred 40 x 10 lands at x = 180, y = 267. The
// proportional 200 x 40 scales by 24/40 to 120 x 24, at x = (400 - 120) / 2 = 140. Tiling needs
// 400/40 = 10 columns and ceil(24/10) = 3 rows.
TEST(ChartHeader, PictureGoesIntoTheBandAndASolidBrushCoversIt) {
  const struct {
    TImageOptions Options;
    TBrushStyle Brush;
    int W, H;
    std::vector<TRect> Tiles; // the StretchDraw destinations
  } Cases[] = {
      {{ioStretch}, bsClear, 40, 10, {Rect(0, 260, 400, 284)}},
      {{ioCenter}, bsClear, 40, 10, {Rect(180, 267, 220, 277)}},
      // Too high for the band: shrunk to 120 x 24 with its aspect, centred.
      {{ioCenter, ioProportional}, bsClear, 200, 40, {Rect(140, 260, 260, 284)}},
      {{ioTiled}, bsSolid, 40, 10, {}}, // 10 x 3 tiles, checked below
      {{ioStretch}, bsSolid, 40, 10, {Rect(0, 260, 400, 284)}},
  };
  for (const auto& C : Cases) {
    TVXChartHeader H(nullptr, false);
    H.SetText("Footer");
    H.SetImageOptions(C.Options);
    H.Brush().SetStyle(C.Brush);
    H.Brush().SetColor(clAqua);
    SetPicture(H, C.W, C.H);
    TRecordingCanvas Canvas;
    H.Paint(Canvas, Rect(0, 0, 400, 284));
    const auto S = Canvas.CommandsOf(copStretchDraw);
    const std::string Why = OptionNames(C.Options) + (C.Brush == bsSolid ? " solid" : " clear");
    if (C.Options.Contains(ioTiled)) {
      ASSERT_EQ(S.size(), 30u) << Why << "\n" << Canvas.Dump();
      EXPECT_EQ(S.front()->Rect, Rect(0, 260, 40, 270)) << Why;
      EXPECT_EQ(S.back()->Rect, Rect(360, 280, 400, 290)) << Why;
    } else {
      ASSERT_EQ(S.size(), C.Tiles.size()) << Why << "\n" << Canvas.Dump();
      for (std::size_t I = 0; I < S.size(); ++I)
        EXPECT_EQ(S[I]->Rect, C.Tiles[I]) << Why;
    }
    EXPECT_EQ(S.front()->Brush.Color, clAqua) << Why; // the header's brush is selected
    // The picture is clipped to the band (tiles and natural sizes may reach beyond it), and
    // the canvas has no clip afterwards, as before.
    for (const TCanvasCommand* D : S)
      EXPECT_EQ(D->Clip, std::optional<TRect>(Rect(0, 260, 400, 284))) << Why;
    EXPECT_FALSE(Canvas.HasClip()) << Why;
    // A solid brush fills the band after the picture and before the text.
    const auto& All = Canvas.Commands();
    ASSERT_EQ(All.back().Op, copTextOut) << Why;
    if (C.Brush == bsSolid) {
      ASSERT_GE(All.size(), 2u);
      EXPECT_EQ(All[All.size() - 2].Op, copFillRect) << Why;
      EXPECT_EQ(All[All.size() - 2].Rect, Rect(0, 260, 400, 284)) << Why;
      EXPECT_EQ(Canvas.Count(copFillRect), 1u) << Why;
    } else {
      EXPECT_EQ(Canvas.Count(copFillRect), 0u) << Why;
    }
  }
}

// Trace: the 500 x 100 picture centred on the band (0, 0, 400, 24) starts at x = (400 - 500) / 2 =
// -50 and y = (24 - 100) / 2 = -38. The clip is the band cut by the clip in force, and that clip
// is restored afterwards.
TEST(ChartHeader, PictureClipStaysWithinAClipInForce) {
  TVXChartHeader H(nullptr, true);
  H.Image().SetGraphic(std::make_unique<TBitmap>(500, 100)); // larger than the band
  H.SetImageOptions({ioCenter});
  TRecordingCanvas Canvas;
  Canvas.SetClipRect(Rect(100, 0, 1000, 1000));
  H.Paint(Canvas, Rect(0, 0, 400, 300));
  const auto S = Canvas.CommandsOf(copStretchDraw);
  ASSERT_EQ(S.size(), 1u) << Canvas.Dump();
  EXPECT_EQ(S[0]->Rect, Rect(-50, -38, 450, 62)); // natural size, centred on the band
  EXPECT_EQ(S[0]->Clip, std::optional<TRect>(Rect(100, 0, 400, 24)));
  EXPECT_EQ(Canvas.ClipRect(), Rect(100, 0, 1000, 1000));
}

// A header band ends at top + height and a footer band starts at bottom - height, each saturating
// rather than overflowing. So 100 + INT_MAX becomes INT_MAX, and INT_MIN + 5 - INT_MAX stops at
// INT_MIN. In the inverted rectangle the footer counts up from its bottom 0.
TEST(ChartHeader, BandEdgesSaturateAtTheIntRange) {
  const struct {
    bool IsHeader;
    int Height;
    TRect R;
    TRect Band;
  } Cases[] = {
      {true, INT_MAX, Rect(0, 100, 400, 300), Rect(0, 100, 400, INT_MAX)},
      {false, INT_MAX, Rect(0, 0, 400, 300), Rect(0, 300 - INT_MAX, 400, 300)},
      {false, INT_MAX, Rect(0, INT_MIN, 400, INT_MIN + 5), Rect(0, INT_MIN, 400, INT_MIN + 5)},
      {true, 0, Rect(0, 0, 400, 300), Rect(0, 0, 400, 0)},
      {false, 30, Rect(0, 300, 400, 0), Rect(0, -30, 400, 0)}, // an inverted rectangle
  };
  for (const auto& C : Cases) {
    TVXChartHeader H(nullptr, C.IsHeader);
    H.SetHeight(C.Height);
    EXPECT_EQ(H.BandRect(C.R), C.Band) << C.IsHeader << " " << C.Height;
  }
}

// Each input is painted under three picture option sets and three alignments at 90 degrees. The
// text is drawn only when it is non-empty and the band has area, and a 0 x 0 picture issues no
// StretchDraw.
TEST(ChartHeader, DrawHandlesBadInputSanely) {
  const std::string Long(64 * 1024, 'w');
  const struct {
    const char* Name;
    std::string Text;
    int Height;
    TRect R;
    int PictureSize;
    bool Drawn; // whether the text is drawn
  } Cases[] = {
      {"empty text", "", 24, Rect(0, 0, 400, 300), 10, false},
      {"line breaks", "one\r\ntwo\nthree", 24, Rect(0, 0, 400, 300), 10, true},
      {"long text", Long, 24, Rect(0, 0, 400, 300), 10, true},
      {"band of height 0", "Chart", 0, Rect(0, 0, 400, 300), 10, false},
      {"empty rectangle", "Chart", 24, Rect(5, 5, 5, 5), 10, false},
      {"inverted rectangle", "Chart", 24, Rect(400, 300, 0, 0), 10, false},
      {"whole int range", "Chart", INT_MAX, Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), 10, true},
      {"picture of zero size", "Chart", 24, Rect(0, 0, 400, 300), 0, true},
  };
  for (const auto& C : Cases) {
    for (TImageOptions O : {TImageOptions{ioStretch}, TImageOptions{ioTiled},
                            TImageOptions{ioCenter, ioProportional}}) {
      for (TAlignment A : {taLeftJustify, taRightJustify, taCenter}) {
        TVXChartHeader H(nullptr, true);
        H.SetText(C.Text);
        H.SetHeight(C.Height);
        H.SetImageOptions(O);
        H.SetAlignment(A);
        H.SetAngle(90);
        SetPicture(H, C.PictureSize, C.PictureSize);
        TRecordingCanvas Canvas;
        EXPECT_NO_THROW(H.Paint(Canvas, C.R)) << C.Name;
        EXPECT_EQ(Canvas.Count(copTextOut), C.Drawn ? 1u : 0u) << C.Name;
        if (C.PictureSize == 0) {
          EXPECT_EQ(Canvas.Count(copStretchDraw), 0u) << C.Name;
        }
      }
    }
  }
}

// Properties are listed in registration order. Alignment's declared default matches a new header's
// value, and the listed properties declare no default at all.
TEST(ChartHeader, PublishedPropertiesInOrder) {
  const TClassInfo* Info = FindClassInfo("TVXChartHeader");
  ASSERT_NE(Info, nullptr);
  std::vector<std::string> Names;
  for (const TPropInfo* P : Info->Props)
    Names.push_back(P->Name);
  const std::vector<std::string> Expected{"Alignment", "Angle",        "Text",   "Font",
                                          "Height",    "Width",        "Brush",  "Pen",
                                          "Image",     "ImageOptions", "Visible"};
  EXPECT_EQ(Names, Expected);
  TVXChartHeader H;
  EXPECT_EQ(Info->FindProp("Alignment")->DefaultInt, taCenter);
  EXPECT_EQ(Info->FindProp("Alignment")->GetInt(H), taCenter);
  EXPECT_EQ(Info->FindProp("Angle")->DefaultInt, 0);
  for (const char* Always : {"Text", "Height", "Width", "ImageOptions", "Visible"})
    EXPECT_FALSE(Info->FindProp(Always)->HasDefault) << Always;
}

} // namespace
} // namespace vx
