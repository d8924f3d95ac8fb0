// One pie slice on the recording canvas: the two radial points, backward sweeps, full
// turns, slices whose points coincide, and rectangles or angles that draw nothing.

#include "graphics/PieSlice.h"

#include "platform/core/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <optional>
#include <utility>

namespace vx {
namespace {

// A quiet NaN serves as an angle that is not a number; DrawPieSlice is expected to paint nothing
// for it.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Each case draws one slice on its own canvas and expects either no command at all or exactly one
// pie command that keeps the given rectangle and carries the two radial points.
TEST(PieSlice, PointsOrNothingForEachSweep) {
  const TRect Wide{0, 0, 400, 200};
  const TRect Small{0, 0, 10, 10};
  struct TCase {
    const char* What;
    TRect Rect;
    int Offset;
    double Start, End;
    // The expected start and end radial points, in that order; a backward sweep expects the same
    // pair as its forward twin.
    std::optional<std::pair<TPoint, TPoint>> Points; // nullopt: nothing painted
  };
  // Worked case: Wide has centre (200, 100) and radii 200 and 100, so 0 degrees gives (400, 100)
  // and 90 degrees gives (200, 0), since screen Y grows downward.
  const TCase Cases[] = {
      {"first quarter", Wide, 0, 0, 90, {{{400, 100}, {200, 0}}}},
      {"backward sweep paints the same wedge", Wide, 0, 90, 0, {{{400, 100}, {200, 0}}}},
      {"offset turns the slice", Wide, 90, 0, 90, {{{200, 0}, {0, 100}}}},
      {"negative angles", Wide, 0, -90, 0, {{{200, 200}, {400, 100}}}},
      {"a full turn", Wide, 0, 0, 360, {{{400, 100}, {400, 100}}}},
      {"more than a turn is still the whole ellipse", Wide, 0, 0, 400, {{{400, 100}, {400, 100}}}},
      {"the largest offset is 127 degrees", Wide, INT_MAX, 0, 10, {{{80, 20}, {54, 32}}}},
      {"a thin slice whose points coincide paints nothing", Small, 0, 0, 1, std::nullopt},
      {"coinciding points of a slice above 180 degrees: the ellipse",
       Small,
       0,
       0,
       359,
       {{{10, 5}, {10, 5}}}},
      {"half a turn whose points coincide paints nothing", TRect{0, 0, 1, 1}, 0, 0, 180,
       std::nullopt},
      {"a 1 x 1 pie", TRect{0, 0, 1, 1}, 0, 0, 360, {{{0, 0}, {0, 0}}}},
      {"an empty rectangle", TRect{5, 5, 5, 5}, 0, 0, 360, std::nullopt},
      {"an inverted rectangle is not mirrored", TRect{400, 200, 0, 0}, 0, 0, 90, std::nullopt},
      {"NaN angle", Wide, 0, NaN, 90, std::nullopt},
      {"infinite angle", Wide, 0, 0, std::numeric_limits<double>::infinity(), std::nullopt},
  };
  // A fresh canvas per case keeps one case's commands out of the next case's count.
  for (const TCase& C : Cases) {
    TRecordingCanvas Canvas;
    DrawPieSlice(Canvas, C.Rect, C.Offset, C.Start, C.End);
    SCOPED_TRACE(C.What);
    if (!C.Points) {
      EXPECT_TRUE(Canvas.Commands().empty()) << Canvas.Dump();
      continue;
    }
    // Asserted rather than expected, so the reads of Commands()[0] and its Points below never run
    // on a canvas without the pie.
    ASSERT_EQ(Canvas.Count(copPie), 1u) << Canvas.Dump();
    const TCanvasCommand& Pie = Canvas.Commands()[0];
    EXPECT_EQ(Pie.Rect, C.Rect);
    ASSERT_EQ(Pie.Points.size(), 2u);
    EXPECT_EQ(Pie.Points[0], C.Points->first);
    EXPECT_EQ(Pie.Points[1], C.Points->second);
  }
}

// Halves round to even, so 202.5 falls to 202 while 97.5 rises to 98.
TEST(PieSlice, PointsAreRoundedHalvesToEven) {
  // cos 60 degrees is 0.5 (within an ulp): 200 + 0.5 x 5 = 202.5 rounds to 202, and
  // 100 - sin 30 degrees x 5 = 97.5 rounds to 98.
  EXPECT_EQ(PiePoint({200, 100}, 5, 5, 60).X, 202);
  EXPECT_EQ(PiePoint({200, 100}, 5, 5, 30).Y, 98);
  // Far corners saturate instead of overflowing.
  EXPECT_EQ(PiePoint({INT_MAX, INT_MIN}, INT_MAX, INT_MAX, 0), (TPoint{INT_MAX, INT_MIN}));
}

} // namespace
} // namespace vx
