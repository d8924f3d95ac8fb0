/*
 * Table-driven tests for the arrow drawing routines. Each case draws onto a recording canvas and
 * compares the recorded call strings, in order, with the expected ones. Further tests cover the
 * caller's pen and brush, a throwing text call, captions and chains that go past the int range,
 * the eight connection points of a rectangle, and the bits and names of the option enums.
 */
#include "graphics/Arrows.h"

#include "platform/core/Exceptions.h"
#include "platform/core/RecordingCanvas.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace vx {
namespace {

// Limit values for the cases that put coordinates, head sizes and widths at the edges of int.
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// One parameterised case: Name also becomes the gtest name, Draw makes the calls, and Expected
// lists the recorded calls in drawing order.
struct ArrowCase {
  const char* Name;
  std::function<void(TCanvas&)> Draw;
  std::vector<std::string> Expected;
};

// gtest prints a parameter with this overload, so a failure shows only the case name and not the
// bytes of the std::function.
void PrintTo(const ArrowCase& C, std::ostream* Os) {
  *Os << C.Name;
}

// Captures every argument by value so the lambda can run after the table is built. Note that
// DrawArrowLine takes the head size before the caption, options and width.
std::function<void(TCanvas&)> Line(int X1, int Y1, int X2, int Y2, int H, TArrowOptions O, int W,
                                   std::string Caption = "") {
  return [=](TCanvas& C) { DrawArrowLine(C, X1, Y1, X2, Y2, H, Caption, O, W); };
}

// The head size is fixed at 10 for every chain. A CaptionIndex of -1 picks the middle segment,
// which is segment count / 2 (2 segments give index 1, 4 give index 2).
std::function<void(TCanvas&)> Chain(TPoints Points, TArrowOptions O, std::string Caption,
                                    int CaptionIndex, int W = 1) {
  return [=](TCanvas& C) { DrawArrowPolyline(C, Points, 10, Caption, O, W, CaptionIndex); };
}

// End draws one open head at the end. All draws filled closed heads at both ends and has no
// aoDrawCaption.
const TArrowOptions End{aoArrowAtEnd};
const TArrowOptions All{aoArrowAtStart, aoArrowAtEnd, aoFillHead, aoClosedHead};
// The chain from (0, 0) right to (100, 0), then down to (100, 100), heads at both ends.
const TPoints Corner{{0, 0}, {100, 0}, {100, 100}};
// Recorded calls of Corner's first segment: the shaft and the start head, which points back at
// (0,0) with half-width 10.
const std::vector<std::string> CornerFirst{"Line 0,0 100,0", "Polyline 10,-10 0,0 10,10"};
const std::vector<std::string> CornerSecond{"Line 100,0 100,100", "Polyline 110,90 100,100 90,90"};

// A is taken by value and B is appended to it. The chain cases use this to put a caption TextOut
// between the calls of two segments.
std::vector<std::string> Join(std::vector<std::string> A, const std::vector<std::string>& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

const ArrowCase ArrowCases[] = {
    {"OpenEndHeadAfterTheFullLengthLine",
     Line(0, 0, 100, 0, 10, End, 1),
     {"Line 0,0 100,0", "Polyline 90,-10 100,0 90,10"}},
    {"FilledClosedHeadsStartFirst",
     Line(0, 0, 100, 0, 10, All, 1),
     {"Line 0,0 100,0", "Polygon 10,-10 0,0 10,10 10,-10", "Polygon 90,-10 100,0 90,10 90,-10"}},
    {"ClosedOutlineHead",
     Line(0, 0, 100, 0, 10, {aoArrowAtEnd, aoClosedHead}, 1),
     {"Line 0,0 100,0", "Polyline 90,-10 100,0 90,10 90,-10"}},
    {"OpenStartHeadOnly",
     Line(0, 0, 100, 0, 10, {aoArrowAtStart}, 1),
     {"Line 0,0 100,0", "Polyline 10,-10 0,0 10,10"}},
    {"FilledBandStartsOneWidthAfterTheStart",
     Line(50, 200, 50, 100, 20, {aoArrowAtEnd, aoFillHead}, 10),
     {"Polygon 45,190 55,190 55,120 45,120 45,190", "Polygon 30,120 50,100 70,120"}},
    {"DiagonalClosedHead",
     Line(0, 0, 30, 40, 10, {aoArrowAtEnd, aoClosedHead}, 1),
     {"Line 0,0 30,40", "Polyline 32,26 30,40 16,38 32,26"}},
    {"DiagonalBandRoundsEachProductHalfToEven",
     Line(0, 0, 30, 40, 10, {}, 5),
     {"Polyline 5,2 1,6 22,34 26,30 5,2"}},
    // Half-widths 1.5 and 2.5 both round to 2: widths 3, 4 and 5 give the same band.
    {"ShaftWidth3", Line(0, 0, 100, 0, 10, {}, 3), {"Polyline 3,-2 3,2 90,2 90,-2 3,-2"}},
    {"ShaftWidth4", Line(0, 0, 100, 0, 10, {}, 4), {"Polyline 4,-2 4,2 90,2 90,-2 4,-2"}},
    {"ShaftWidth5", Line(0, 0, 100, 0, 10, {}, 5), {"Polyline 5,-2 5,2 90,2 90,-2 5,-2"}},
    {"ShaftWidth0IsABandOfNoWidthEndingBeforeTheHead",
     Line(0, 0, 100, 0, 10, {}, 0),
     {"Polyline 0,0 0,0 90,0 90,0 0,0"}},
    {"NegativeShaftWidthTurnsTheBand",
     Line(0, 0, 100, 0, 10, {}, -4),
     {"Polyline -4,2 -4,-2 90,-2 90,2 -4,2"}},
    {"ShortArrowBandEndsCross",
     Line(0, 0, 10, 0, 8, {aoFillHead}, 6),
     {"Polygon 6,-3 6,3 2,3 2,-3 6,-3"}},
    {"HeadSize0CollapsesOntoTheTip",
     Line(0, 0, 100, 0, 0, End, 1),
     {"Line 0,0 100,0", "Polyline 100,0 100,0 100,0"}},
    {"NegativeHeadSizeTurnsTheHead",
     Line(0, 0, 100, 0, -10, End, 1),
     {"Line 0,0 100,0", "Polyline 110,10 100,0 110,-10"}},
    {"StartEqualsEndDrawsNothingNotEvenTheCaption", Line(5, 5, 5, 5, 10, All, 1, "Label"), {}},
    {"CaptionLinesUnderTheShaftWithAClearBrush",
     Line(0, 0, 100, 50, 10, {}, 1, "North\r\nEast"),
     {"TextOut 50,25 \"North\" clear", "TextOut 50,38 \"East\" clear", "Line 0,0 100,50"}},
    {"CaptionWithoutDrawCaptionOptionIsDrawn",
     Line(0, 0, 100, 0, 10, {}, 1, "x"),
     {"TextOut 50,0 \"x\" clear", "Line 0,0 100,0"}},
    {"EmptyCaptionWithDrawCaptionOptionDrawsNoText",
     Line(0, 0, 100, 0, 10, {aoDrawCaption}, 1),
     {"Line 0,0 100,0"}},
    // Only CR LF splits; an empty line and the empty text after a trailing CR LF keep their
    // place but draw nothing.
    {"CaptionSplitsOnlyAtCrLf",
     Line(0, 0, 100, 0, 10, {}, 1, "A\r\n\r\nB\rC\nD\r\n"),
     {"TextOut 50,0 \"A\" clear", "TextOut 50,26 \"B\rC\nD\" clear", "Line 0,0 100,0"}},
    {"MiddleOfAnOddLengthTruncatesTowardZero",
     Line(0, 0, -7, -3, 10, {}, 1, "m"),
     {"TextOut -3,-1 \"m\" clear", "Line 0,0 -7,-3"}},
    {"CoordinatesAtTheIntLimits",
     Line(IntMin, 0, IntMax, 0, 10, End, 1, "c"),
     {"TextOut -1,0 \"c\" clear", "Line -2147483648,0 2147483647,0",
      "Polyline 2147483637,-10 2147483647,0 2147483637,10"}},
    {"HugeNegativeHeadSaturates",
     Line(IntMin, 0, IntMax, 0, -IntMax, End, 1),
     {"Line -2147483648,0 2147483647,0",
      "Polyline 2147483647,2147483647 2147483647,0 2147483647,-2147483647"}},
    {"HugeSizesSaturate",
     Line(0, 0, 100, 0, IntMax, {aoArrowAtStart, aoFillHead}, IntMax),
     {"Polygon 2147483647,-1073741824 2147483647,1073741824 -2147483547,1073741824 "
      "-2147483547,-1073741824 2147483647,-1073741824",
      "Polygon 2147483647,-2147483647 0,0 2147483647,2147483647"}},
    {"ChainHeadsAtItsEndsCaptionOnTheLaterMiddleSegment",
     Chain(Corner, {aoArrowAtStart, aoArrowAtEnd}, "C", -1),
     Join(CornerFirst, Join({"TextOut 100,50 \"C\" clear"}, CornerSecond))},
    {"ChainCaptionIndexPastTheEndTakesTheMiddle",
     Chain(Corner, {aoArrowAtStart, aoArrowAtEnd}, "C", 5),
     Join(CornerFirst, Join({"TextOut 100,50 \"C\" clear"}, CornerSecond))},
    {"ChainCaptionIndexBelowMinusOneShowsNoCaption",
     Chain(Corner, {aoArrowAtStart, aoArrowAtEnd}, "C", -2), Join(CornerFirst, CornerSecond)},
    {"ChainCaptionOnTheChosenSegment", Chain(Corner, {aoArrowAtStart, aoArrowAtEnd}, "C", 0),
     Join({"TextOut 50,0 \"C\" clear"}, Join(CornerFirst, CornerSecond))},
    {"ChainOfFourSegmentsCaptionOnTheThird",
     Chain({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, {}, "C", -1),
     {"Line 0,0 10,0", "Line 10,0 20,0", "TextOut 25,0 \"C\" clear", "Line 20,0 30,0",
      "Line 30,0 40,0"}},
    {"ChainBandsShortenedAtInteriorJoints",
     Chain({{0, 0}, {100, 0}, {200, 0}}, {aoArrowAtEnd, aoFillHead}, "", -1, 4),
     {"Polygon 4,-2 4,2 90,2 90,-2 4,-2", "Polygon 104,-2 104,2 190,2 190,-2 104,-2",
      "Polygon 190,-10 200,0 190,10"}},
    {"ChainRepeatedLastPointKeepsTheEndHead",
     Chain({{0, 0}, {100, 0}, {100, 0}}, End, "", -1),
     {"Line 0,0 100,0", "Polyline 90,-10 100,0 90,10"}},
    {"ChainRepeatedPointsDoNotCountAsSegments",
     Chain({{0, 0}, {0, 0}, {100, 0}, {100, 0}, {100, 100}}, {}, "C", 0),
     {"TextOut 50,0 \"C\" clear", "Line 0,0 100,0", "Line 100,0 100,100"}},
    {"ChainOfOnePointDrawsNothing", Chain({{3, 4}}, All, "C", -1), {}},
    {"ChainOfNoPointDrawsNothing", Chain({}, All, "C", -1), {}},
    {"ChainOfEqualPointsDrawsNothing", Chain({{3, 4}, {3, 4}, {3, 4}}, All, "C", -1), {}},
};

// The fixture has no state of its own; it only exists to bind ArrowCase to TEST_P.
class ArrowDrawing : public testing::TestWithParam<ArrowCase> {};

// Each case gets a fresh canvas. On a mismatch the canvas dump is printed. The last check shows
// that the brush is back to its solid default after a caption, which is drawn with a clear brush.
TEST_P(ArrowDrawing, RecordsTheCallsInOrder) {
  TRecordingCanvas Canvas;
  GetParam().Draw(Canvas);
  EXPECT_EQ(test::RecordedCalls(Canvas, false), GetParam().Expected) << Canvas.Dump();
  EXPECT_EQ(Canvas.Brush().Style(), bsSolid);
}

// Test names come from ArrowCase::Name, so each name must be unique and must be a valid gtest
// identifier.
INSTANTIATE_TEST_SUITE_P(Arrows, ArrowDrawing, testing::ValuesIn(ArrowCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// With All and a caption, four commands are recorded: the text, the shaft and two heads. Only the
// text uses the clear brush. The other three use the red pen and the blue diagonal-cross brush,
// and the brush ends up as it was.
TEST(ArrowDrawing, DrawsWithTheCallersPenAndBrushAndLeavesThemAsTheyWere) {
  TRecordingCanvas Canvas;
  Canvas.Pen().SetColor(clRed);
  Canvas.Brush().SetColor(clBlue);
  Canvas.Brush().SetStyle(bsDiagCross);
  DrawArrowLine(Canvas, 0, 0, 100, 0, 10, "t", All, 3);
  ASSERT_EQ(Canvas.Commands().size(), 4u) << Canvas.Dump();
  EXPECT_EQ(Canvas.Commands()[0].Brush.Style, bsClear);
  for (std::size_t I = 1; I < 4; ++I) {
    EXPECT_EQ(Canvas.Commands()[I].Pen.Color, clRed);
    EXPECT_EQ(Canvas.Commands()[I].Brush, (TBrushState{clBlue, bsDiagCross}));
  }
  EXPECT_EQ(Canvas.Brush().Style(), bsDiagCross);
  EXPECT_EQ(Canvas.Brush().Color(), clBlue);
}

// A canvas whose text output fails. The caption's text call therefore throws while the brush is
// set to clear.
class ThrowingTextCanvas : public TRecordingCanvas {
protected:
  void DoTextOut(int, int, const std::string&, const TRect*) override {
    throw Exception("text failed");
  }
};

// The brush style must come back on the exception path as well, not only after a normal return.
TEST(ArrowDrawing, BrushStyleComesBackWhenTheTextThrows) {
  ThrowingTextCanvas Canvas;
  Canvas.Brush().SetStyle(bsCross);
  EXPECT_THROW(DrawArrowLine(Canvas, 0, 0, 100, 0, 10, "t", End, 1), Exception);
  EXPECT_EQ(Canvas.Brush().Style(), bsCross);
}

// The first line sits at y = 50, the middle of 0..100, and each further line is one text height
// lower. The count shows that lines stop at the last y that still fits into int, instead of
// wrapping around.
TEST(ArrowDrawing, HugeCaptionStopsBelowTheIntRange) {
  // 60,000 lines of a font 50,000 pixels high reach far beyond the int range.
  std::string Caption;
  for (int I = 0; I < 60000; ++I)
    Caption += "x\r\n";
  TRecordingCanvas Canvas;
  Canvas.Font().SetHeight(-50000);
  DrawArrowLine(Canvas, 0, 0, 0, 100, 10, Caption, {}, 1);
  const auto Texts = Canvas.CommandsOf(copTextOut);
  ASSERT_FALSE(Texts.empty());
  const int LineHeight = Canvas.TextHeight("A");
  EXPECT_EQ(Texts.size(), static_cast<std::size_t>((IntMax - 50) / LineHeight + 1));
  // The last line's y is 50 + (count - 1) * LineHeight, so none of the steps overflowed.
  EXPECT_EQ(Texts.back()->Points.front().Y, 50 + static_cast<int>(Texts.size() - 1) * LineHeight);
}

// The points zigzag between y = 0 and y = 1, giving 99999 segments and one end head. The middle
// segment, index 99999 / 2 = 49999, runs from (49999,1) to (50000,0). Start plus half of each
// difference, rounded toward zero, gives (49999,1).
TEST(ArrowDrawing, LongChainDrawsEverySegmentAndOneCaption) {
  TPoints Points;
  for (int I = 0; I < 100000; ++I)
    Points.push_back({I, I % 2});
  TRecordingCanvas Canvas;
  DrawArrowPolyline(Canvas, Points, 10, "mid", End, 1, -1);
  EXPECT_EQ(Canvas.Count(copLine), 99999u);
  ASSERT_EQ(Canvas.Texts(), std::vector<std::string>{"mid"});
  EXPECT_EQ(Canvas.CommandsOf(copTextOut).front()->Points.front(), (TPoint{49999, 1}));
  EXPECT_EQ(Canvas.Count(copPolyline), 1u);
}

// Expected is indexed by TConnectionPoint ordinal, so its eight entries follow the enum's order.
struct ConnectionCase {
  TRect Rect;
  std::vector<TPoint> Expected; // cpTop, cpTopRight ... cpTopLeft
};

// Centres are Left + (Right - Left) / 2, rounded toward zero. In the inverted rectangle this gives
// 31 + (-21 / 2) = 21. Across the whole int range it gives -1 without overflowing.
TEST(ConnectionPoints, ClockwiseFromTheTopEdgesMiddle) {
  const ConnectionCase Cases[] = {
      {Rect(10, 20, 31, 41),
       {{20, 20}, {31, 20}, {31, 30}, {31, 41}, {20, 41}, {10, 41}, {10, 30}, {10, 20}}},
      {Rect(5, 5, 5, 5), {{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}}},
      // Inverted: the centre still halves Right - Left toward zero.
      {Rect(31, 41, 10, 20),
       {{21, 41}, {10, 41}, {10, 31}, {10, 20}, {21, 20}, {31, 20}, {31, 31}, {31, 41}}},
      {Rect(IntMin, IntMin, IntMax, IntMax),
       {{-1, IntMin},
        {IntMax, IntMin},
        {IntMax, -1},
        {IntMax, IntMax},
        {-1, IntMax},
        {IntMin, IntMax},
        {IntMin, -1},
        {IntMin, IntMin}}},
  };
  // The loop runs over the ordinals from cpTop to cpTopLeft, which are 0..7 as the check on
  // cpTopLeft's index below confirms.
  for (const ConnectionCase& C : Cases)
    for (int P = cpTop; P <= cpTopLeft; ++P) {
      const TPoint Got = GetConnectionPoint(C.Rect, static_cast<TConnectionPoint>(P));
      EXPECT_EQ(Got, C.Expected[static_cast<std::size_t>(P)])
          << "point " << P << " of (" << C.Rect.Left << "," << C.Rect.Top << "," << C.Rect.Right
          << "," << C.Rect.Bottom << ") gave " << Got.X << "," << Got.Y;
    }
}

// Each option's bit is 1 shifted by its ordinal: aoArrowAtEnd and aoFillHead give 2 + 4 = 6, and
// aoDrawCaption at ordinal 4 gives 16.
TEST(ArrowOptionSet, EveryOptionHasItsBitAndName) {
  EXPECT_EQ((TArrowOptions{aoArrowAtEnd, aoFillHead}.ToBits()), 6u);
  EXPECT_EQ(TArrowOptions{aoDrawCaption}.ToBits(), 16u);
  EXPECT_EQ(EnumInfoOf(aoDrawCaption).IndexOf("aoDrawCaption"), 4);
  EXPECT_EQ(EnumInfoOf(cpTopLeft).IndexOf("cpTopLeft"), 7);
}

} // namespace
} // namespace vx
