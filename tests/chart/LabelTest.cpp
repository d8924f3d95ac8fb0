// Labels: the angle rule, the font setter, Assign, and where the painting puts the text,
// checked through the recording canvas (7 x 13 pixels per character with the default font).

#include "chart/Label.h"
#include "platform/core/Published.h"
#include "platform/core/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace vx {
namespace {

const TCanvasCommand& OnlyText(const TRecordingCanvas& C) {
  const auto T = C.CommandsOf(copTextOut);
  if (T.size() != 1) throw std::runtime_error("expected one TextOut:\n" + C.Dump());
  return *T[0];
}

TEST(ChartLabel, StartsCentredUprightAndBlack) {
  TVXChartLabel L;
  EXPECT_EQ(L.Alignment(), taCenter);
  EXPECT_EQ(L.Angle(), 0);
  EXPECT_EQ(L.Text(), "");
  EXPECT_EQ(L.Font().Color(), clBlack);
  EXPECT_EQ(L.Font().Height(), -11);
  EXPECT_TRUE(L.Font().Deltas().Empty());
  EXPECT_TRUE(L.Visible());
  const TEnumInfo& Info = EnumInfoOf(taCenter);
  ASSERT_EQ(Info.Names.size(), 3u);
  EXPECT_STREQ(Info.Names[taLeftJustify], "taLeftJustify");
  EXPECT_STREQ(Info.Names[taRightJustify], "taRightJustify");
  EXPECT_STREQ(Info.Names[taCenter], "taCenter");
}

TEST(ChartLabel, AngleIsStoredModulo360AndTurnsTheFont) {
  const struct {
    int Set;
    int Stored;
    int Changes; // notifications, starting from the angle 0
  } Cases[] = {
      {450, 90, 1},   {-90, -90, 1}, {360, 0, 0},        {720, 0, 0},
      {-450, -90, 1}, {359, 359, 1}, {INT_MIN, -128, 1}, {INT_MAX, 127, 1},
  };
  for (const auto& C : Cases) {
    TVXChartLabel L;
    L.Font().SetName("Arial");
    int Changes = 0;
    L.SetOnChange([&](TObject*) { ++Changes; });
    L.SetAngle(C.Set);
    EXPECT_EQ(L.Angle(), C.Stored) << C.Set;
    EXPECT_EQ(L.Font().Orientation(), C.Stored * 10) << C.Set;
    EXPECT_EQ(Changes, C.Changes) << C.Set;
  }
}

TEST(ChartLabel, AngleBackToZeroTurnsTheFontBack) {
  TVXChartLabel L;
  L.SetAngle(90);
  // The default face cannot be turned: it became Arial.
  EXPECT_EQ(L.Font().Name(), "Arial");
  EXPECT_EQ(L.Font().Orientation(), 900);
  int Changes = 0;
  L.SetOnChange([&](TObject*) { ++Changes; });
  L.SetAngle(360);
  EXPECT_EQ(L.Angle(), 0);
  EXPECT_EQ(L.Font().Orientation(), 0);
  EXPECT_EQ(Changes, 1);
}

TEST(ChartLabel, SettingTheStoredAngleTurnsAReplacedFont) {
  TVXChartLabel L;
  L.SetAngle(90);
  L.Font().SetOrientation(0); // the font replaced behind the label's back
  int Changes = 0;
  L.SetOnChange([&](TObject*) { ++Changes; });
  L.SetAngle(450); // 90 again
  EXPECT_EQ(L.Font().Orientation(), 900);
  EXPECT_EQ(Changes, 1); // the font's own change
  L.SetAngle(90);
  EXPECT_EQ(Changes, 1); // nothing to turn: nothing sent
}

TEST(ChartLabel, FontSetterCopiesAndTurnsToTheAngle) {
  TFont Turned;
  Turned.SetName("Arial");
  Turned.SetOrientation(900);
  Turned.SetColor(clRed);
  const struct {
    int Angle;
    int Orientation;
  } Cases[] = {{0, 0}, {45, 450}, {-90, -900}, {270, 2700}};
  for (const auto& C : Cases) {
    TVXChartLabel L;
    L.SetAngle(C.Angle);
    L.Font().SetDeltas({daSize});
    int Changes = 0;
    L.SetOnChange([&](TObject*) { ++Changes; });
    L.SetFont(Turned);
    EXPECT_EQ(L.Font().Orientation(), C.Orientation) << C.Angle;
    EXPECT_EQ(L.Font().Color(), clRed) << C.Angle;
    EXPECT_EQ(L.Font().Deltas(), TDeltaAttributes{daSize}) << C.Angle; // a plain font brings none
    EXPECT_EQ(Changes, 1) << C.Angle;
  }
  // A delta font brings its deltas along.
  TVXDeltaFont Source;
  Source.SetDeltas({daBold});
  TVXChartLabel L;
  L.SetFont(Source);
  EXPECT_EQ(L.Font().Deltas(), TDeltaAttributes{daBold});
}

TEST(ChartLabel, SettersNotifyOnlyOnAChange) {
  TVXChartLabel L;
  int Changes = 0;
  L.SetOnChange([&](TObject*) { ++Changes; });
  L.SetText("");
  L.SetAlignment(taCenter);
  L.SetAngle(0);
  L.SetVisible(true);
  EXPECT_EQ(Changes, 0);
  L.SetText("Revenue");
  L.SetAlignment(taRightJustify);
  L.Font().SetSize(12);
  L.SetVisible(false);
  EXPECT_EQ(Changes, 4);
}

TEST(ChartLabel, AssignCopiesEverythingWithOneNotification) {
  TVXChartLabel A;
  A.SetText("Value");
  A.SetAlignment(taLeftJustify);
  A.Font().SetName("Arial");
  A.SetAngle(270);
  A.Font().SetDeltas({daFace});
  A.SetVisible(false);
  TVXChartLabelMetaData B;
  int Changes = 0;
  B.SetOnChange([&](TObject*) { ++Changes; });
  B.Assign(&A);
  EXPECT_EQ(B.Text(), "Value");
  EXPECT_EQ(B.Alignment(), taLeftJustify);
  EXPECT_EQ(B.Angle(), 270);
  EXPECT_EQ(B.Font().Name(), "Arial");
  EXPECT_EQ(B.Font().Orientation(), 2700);
  EXPECT_EQ(B.Font().Deltas(), TDeltaAttributes{daFace});
  EXPECT_FALSE(B.Visible());
  EXPECT_EQ(Changes, 1);
}

// The label painting: the box of the turned text placed in the rectangle, TextOut at the
// box's corner plus the offset into it. "Axis" is 28 x 13: turned by 90 or 270 degrees
// its box is 26 x 54, by 180 degrees 54 x 26.
TEST(ChartLabel, DrawPlacesTheTurnedTextBox) {
  const struct {
    TAlignment Alignment;
    int Angle;
    TRect R;
    TPoint Expected;
  } Cases[] = {
      // The box rule: 6 characters (42 x 13) centred in (0, 0, 100, 20).
      {taCenter, 0, Rect(0, 0, 100, 20), {29, 4}},
      {taLeftJustify, 0, Rect(10, 5, 100, 20), {10, 5}},
      {taRightJustify, 0, Rect(10, 5, 100, 20), {58, 5}},
      // 90 degrees: offset (13, 35) into the 26 x 54 box.
      {taCenter, 90, Rect(0, 0, 100, 100), {50, 58}},
      {taLeftJustify, 90, Rect(0, 0, 100, 100), {13, 35}},
      {taRightJustify, 90, Rect(0, 0, 100, 100), {87, 35}},
      // 180 degrees: offset (41, 13) into the 54 x 26 box.
      {taCenter, 180, Rect(0, 0, 100, 100), {64, 50}},
      // 270 degrees: offset (13, 13) into the 26 x 54 box.
      {taCenter, 270, Rect(0, 0, 100, 100), {50, 36}},
      {taCenter, -90, Rect(0, 0, 100, 100), {50, 36}},
      // A box narrower than the text: centred, it overhangs on both sides.
      {taCenter, 90, Rect(0, 0, 10, 30), {5, 23}},
  };
  for (const auto& C : Cases) {
    TVXChartLabel L;
    L.SetText(C.Angle == 0 && C.Alignment == taCenter ? "Margin" : C.Angle ? "Axis" : "Profit");
    L.SetAlignment(C.Alignment);
    L.SetAngle(C.Angle);
    TRecordingCanvas Canvas;
    Canvas.Brush().SetStyle(bsSolid);
    Canvas.Brush().SetColor(clYellow);
    L.Paint(Canvas, C.R);
    const TCanvasCommand& T = OnlyText(Canvas);
    EXPECT_EQ(T.Points[0], C.Expected) << C.Angle << " " << int(C.Alignment) << "\n"
                                       << Canvas.Dump();
    EXPECT_EQ(T.Font.Orientation, C.Angle * 10) << C.Angle;
    EXPECT_EQ(T.Font.Color, clBlack);
    EXPECT_FALSE(T.TextClip.has_value()); // labels are not clipped to their box
    // The caller's brush stays: it decides about a background.
    EXPECT_EQ(Canvas.Brush().Style(), bsSolid);
    EXPECT_EQ(Canvas.Brush().Color(), clYellow);
  }
}

TEST(ChartLabel, DrawHandlesBadInputSanely) {
  const std::string Long(64 * 1024, 'x');
  const struct {
    const char* Name;
    std::string Text;
    int Angle;
    TRect R;
  } Cases[] = {
      {"empty text", "", 90, Rect(0, 0, 100, 100)},
      {"line breaks", "a\r\nb\nc", 0, Rect(0, 0, 100, 100)},
      {"long text", Long, 90, Rect(0, 0, 100, 100)},
      {"empty rectangle", "Axis", 270, Rect(50, 50, 50, 50)},
      {"inverted rectangle", "Axis", 0, Rect(100, 100, 0, 0)},
      {"whole int range", "Axis", 180, Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX)},
      {"right at the limit", "Axis", 0, Rect(INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN + 1)},
      {"angle at the limit", "Axis", INT_MIN, Rect(0, 0, 100, 100)},
  };
  for (const auto& C : Cases) {
    for (TAlignment A : {taLeftJustify, taRightJustify, taCenter}) {
      TVXChartLabel L;
      L.SetText(C.Text);
      L.SetAngle(C.Angle);
      L.SetAlignment(A);
      TRecordingCanvas Canvas;
      EXPECT_NO_THROW(L.Paint(Canvas, C.R)) << C.Name;
      // Empty text draws nothing; any other text is drawn once.
      EXPECT_EQ(Canvas.Count(copTextOut), C.Text.empty() ? 0u : 1u) << C.Name;
    }
  }
}

TEST(ChartLabel, DrawUsesTheTextOfGetText) {
  class TCaptionLabel : public TVXChartLabel {
  public:
    std::string GetText() const override { return "from GetText"; }
  } L;
  L.SetText("stored");
  TRecordingCanvas Canvas;
  L.Paint(Canvas, Rect(0, 0, 200, 20));
  EXPECT_EQ(Canvas.Texts(), std::vector<std::string>{"from GetText"});
}

TEST(ChartLabel, PublishedPropertiesInOrder) {
  const struct {
    const char* Class;
    std::vector<std::string> Expected;
  } Cases[] = {
      {"TVXChartLabelMetaData", {"Alignment", "Font", "Angle", "Visible"}},
      {"TVXChartLabel", {"Alignment", "Font", "Angle", "Visible", "Text"}},
  };
  for (const auto& C : Cases) {
    const TClassInfo* Info = FindClassInfo(C.Class);
    ASSERT_NE(Info, nullptr) << C.Class;
    std::vector<std::string> Names;
    for (const TPropInfo* P : Info->Props)
      Names.push_back(P->Name);
    EXPECT_EQ(Names, C.Expected) << C.Class;
    TVXChartLabel L;
    EXPECT_EQ(Info->FindProp("Alignment")->DefaultInt, taCenter);
    EXPECT_EQ(Info->FindProp("Alignment")->GetInt(L), taCenter);
    EXPECT_EQ(Info->FindProp("Angle")->DefaultInt, 0);
    EXPECT_FALSE(Info->FindProp("Visible")->HasDefault);
  }
  EXPECT_FALSE(FindClassInfo("TVXChartLabel")->FindProp("Text")->HasDefault);
}

} // namespace
} // namespace vx
