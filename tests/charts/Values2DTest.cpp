// Two-dimensional values and their collections: the coordinates, the sort-by dimension,
// the adding operations, image indexes, hit tests, stored descriptions, and the statistics
// and order knowledge that keep appends linear.

#include "../chart/ValuesTestSupport.h"

#include "charts/Values2D.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace vx::test {
namespace {

// Quiet NaN for the order steps: a NaN X makes AscendsWithoutNaN false even where the neighbouring
// numbers still ascend.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Each test resets the palette position to 0 first, so colours taken from the palette do not
// depend on earlier tests; Values reports to Chart, whose Log records every change notification.
struct Values2D : ::testing::Test {
  void SetUp() override { SetValuePalettePosition(0); }
  TRecordingChart Chart;
  TVX2DChartValues Values{&Chart};

  // Collects dimension D of every value in list order (0 is X, 1 is Y), the brute-force reference
  // that statistics and order answers are compared with.
  std::vector<double> Column(int D) const {
    std::vector<double> R;
    for (int I = 0; I < Values.Count(); ++I)
      R.push_back(Values.Items(I)->Numbers(D));
    return R;
  }
};

// The dimension count is checked on a chart collection, a free value and a value made by a plain
// TCollection from ItemClassOf, so it holds wherever the value lives.
TEST_F(Values2D, ValuesHaveTwoNumbersWhereverTheyLive) {
  EXPECT_EQ(Values.DimensionCount(), 2);
  EXPECT_EQ(Values.XDimension(), 0);
  EXPECT_EQ(Values.YDimension(), 1);
  TVX2DChartValue Free;
  EXPECT_EQ(Free.DimensionCount(), 2);
  TCollection Plain(ItemClassOf<TVX2DChartValue>());
  auto* InPlain = static_cast<TVX2DChartValue*>(Plain.Add());
  EXPECT_EQ(InPlain->DimensionCount(), 2);
  InPlain->SetX(3);
  EXPECT_EQ(InPlain->X(), 3);
}

// SetValue writes Y and leaves X at 7, logging one change for the value at index 0; the date-time
// setters store the given double as it is.
TEST_F(Values2D, ValueIsYAndDatesAreTheSameNumbers) {
  TVX2DChartValue* V = Values.AddXY("", -1, 7, 1);
  Chart.Log.clear();
  V->SetValue(42);
  EXPECT_EQ(V->Y(), 42);
  EXPECT_EQ(V->X(), 7);
  EXPECT_EQ(Chart.Log, (TLog{"changed 0"}));
  V->SetXAsDateTime(45000.5);
  V->SetYAsDateTime(2.25);
  EXPECT_EQ(V->X(), 45000.5);
  EXPECT_EQ(V->Value(), 2.25);
  EXPECT_EQ(V->YAsDateTime(), 2.25);
}

// Stored dimensions stay in 0..1 for two dimensions: 5 becomes 1 and -3 becomes 0.
TEST_F(Values2D, SortByDimensionIsClampedAndResortsASortedCollection) {
  struct TCase {
    int Set;
    int Stored;
  };
  for (const TCase C : {TCase{5, 1}, TCase{-3, 0}, TCase{1, 1}, TCase{0, 0}}) {
    Values.SetSortByDimension(C.Set);
    EXPECT_EQ(Values.SortByDimension(), C.Stored) << C.Set;
  }
  Values.SetSorted(true);
  for (const auto& [X, Y] : {std::pair{1.0, 30.0}, {2.0, 10.0}, {3.0, 20.0}})
    Values.AddXY("", -1, X, Y);
  EXPECT_EQ(Column(0), (std::vector<double>{1, 2, 3}));
  Chart.Log.clear();
  // Switching a sorted collection to Y reorders the points (2,10),(3,20),(1,30), so the X column
  // reads 2,3,1; "changed nil" is a single notification naming no value.
  Values.SetSortByDimension(1);
  EXPECT_EQ(Column(1), (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(Column(0), (std::vector<double>{2, 3, 1}));
  EXPECT_TRUE(Values.Sorted());
  EXPECT_EQ(Chart.Log, (TLog{"changed nil"})); // one collection-wide change
  // An unsorted collection only stores the dimension.
  Values.SetSorted(false);
  // The stored dimension changes but the order 2,3,1 is kept, since nothing resorts an unsorted
  // collection.
  Values.SetSortByDimension(0);
  EXPECT_EQ(Column(0), (std::vector<double>{2, 3, 1}));
}

// X of the new value is the largest X present (10), not the X of the last append (7); in an empty
// collection it is 0.
TEST_F(Values2D, AddingOperationsPlaceXAfterTheLargestX) {
  for (const double X : {3.0, 10.0, 7.0})
    Values.AddXY("", -1, X, 1);
  TVX2DChartValue* A = Values.Add();
  EXPECT_EQ(A->X(), 10);
  EXPECT_EQ(A->Y(), 0);
  EXPECT_EQ(A->Caption(), "");
  TVX2DChartValue* B = Values.AddY("b", clNavy, 4);
  EXPECT_EQ(B->X(), 10);
  EXPECT_EQ(B->Y(), 4);
  EXPECT_EQ(B->Color(), clNavy);
  TVX2DChartValue* C = Values.AddY("c", -1, 5);
  // Colour -1 asks for a palette colour, so the stored colour is something other than -1.
  EXPECT_NE(C->Color(), -1); // the palette colour
  TVX2DChartValues Empty(nullptr);
  EXPECT_EQ(Empty.Add()->X(), 0);
}

// Caption first, then (X, Y) with two decimals; an empty caption drops the caption and its space.
TEST_F(Values2D, DisplayNameListsXFirst) {
  EXPECT_EQ(Values.AddXY("Research", -1, 5, 13)->DisplayName(), "Research (5.00, 13.00)");
  EXPECT_EQ(Values.AddXY("", -1, -1.5, 2)->DisplayName(), "(-1.50, 2.00)");
}

// The point is (2,5) and the rectangles are Left, Top, Right, Bottom: Right 2 or Bottom 5 leaves
// it outside, Left 2 and Top 5 keep it inside. Mode 0 ignores selection, mode 2 rejects a selected
// value, mode 1 rejects an unselected one.
TEST_F(Values2D, IsInRectTestsThePointWithRightAndBottomEdgesOutside) {
  TVX2DChartValue* V = Values.AddXY("", -1, 2, 5);
  struct TCase {
    TVXRealRect R;
    int Mode;
    bool Selected;
    bool Inside;
  };
  const TCase Cases[] = {
      {{0, 0, 2.5, 5.5}, 0, false, true},  {{0, 0, 2, 6}, 0, false, false},
      {{0, 0, 3, 5}, 0, false, false},     {{2, 5, 3, 6}, 0, false, true},
      {{0, 0, 2.5, 5.5}, 2, false, true},  {{0, 0, 2.5, 5.5}, 2, true, false},
      {{0, 0, 2.5, 5.5}, 1, false, false}, {{0, 0, 2.5, 5.5}, 0, true, true},
  };
  for (const TCase& C : Cases) {
    V->SetSelected(C.Selected);
    EXPECT_EQ(V->IsInRect(C.R, C.Mode), C.Inside) << C.R.Left << " " << C.R.Top << " " << C.R.Right
                                                  << " " << C.R.Bottom << " mode " << C.Mode;
  }
}

// -7 is stored as -1, and this still logs a change because the index was 2 before; Assign copies
// the image index into a free value.
TEST_F(Values2D, ImageIndexIsAtLeastMinusOneAndOnlyAChangeRepaints) {
  TVX2DImageChartValues Images(&Chart);
  TVX2DImageChartValue* V = Images.Add();
  EXPECT_EQ(V->ImageIndex(), -1);
  V->SetImageIndex(2);
  Chart.Log.clear();
  V->SetImageIndex(-7);
  EXPECT_EQ(V->ImageIndex(), -1);
  EXPECT_EQ(Chart.Log, (TLog{"changed 0"}));
  V->SetImageIndex(3);
  V->SetImageIndex(3);
  EXPECT_EQ(Chart.Log, (TLog{"changed 0", "changed 0"})); // the second 3 changes nothing
  TVX2DImageChartValue Copy;
  Copy.Assign(V);
  EXPECT_EQ(Copy.ImageIndex(), 3);
}

// AddImage takes X from the largest X (4), Y from its third argument and the image index from its
// fourth, with one collection-wide notification for all of it.
TEST_F(Values2D, AddImageAddsInOneBracket) {
  TVX2DImageChartValues Images(&Chart);
  Images.AddXY("", -1, 4, 0);
  Chart.Log.clear();
  TVX2DImageChartValue* V = Images.AddImage("pic", clRed, 2.5, 6);
  ASSERT_NE(V, nullptr);
  EXPECT_EQ(V->X(), 4);
  EXPECT_EQ(V->Y(), 2.5);
  EXPECT_EQ(V->ImageIndex(), 6);
  EXPECT_EQ(V->Caption(), "pic");
  EXPECT_EQ(Chart.Log, (TLog{"changed nil"}));
  // A handler of the closing notification removes the new value: no dangling pointer.
  Images.SetOnItemNotify({});
  // Reacts to the collection-wide notification (Value is null) by deleting the last value, which
  // is the one AddImage has just added; AddImage then returns nullptr.
  struct TRemover : TRecordingChart {
    TVXChartValues* Values = nullptr;
    void ValueChanged(TVXChartValue* Value) override {
      if (!Value && Values->Count() > 0) Values->Delete(Values->Count() - 1);
    }
  } Remover;
  TVX2DImageChartValues Removing(&Remover);
  Remover.Values = &Removing;
  EXPECT_EQ(Removing.AddImage("", -1, 1, 1), nullptr);
  EXPECT_EQ(Removing.Count(), 0);
}

// ---------------------------------------------------------------- appends and statistics

TEST_F(Values2D, AppendsInARollingWindowPlaceXAsAFullRecomputeWould) {
  // The values leaving the window hold the lowest X: the largest X stays valid, so AddY
  // reads it without a recompute, and the numbers equal a recompute's.
  Values.SetLimit(50);
  // Known to ascend in X: a departed minimum is found at the front of the list.
  ASSERT_TRUE(Values.AscendsWithoutNaN(0));
  // A fixed seed gives the same 500 steps on every run.
  std::mt19937 Gen(7);
  std::uniform_real_distribution<double> Rng01(0, 1);
  const auto Rng = [&] { return Rng01(Gen); };
  double Expected = 0;
  for (int I = 0; I < 500; ++I) {
    const double Y = Rng() * 10;
    // Every seventh step appends an X up to 1 above the current maximum, so X keeps ascending; the
    // other steps use AddY, which repeats the largest X.
    if (I % 7 == 0)
      Values.AddXY("", -1, Expected + Rng(), Y);
    else
      Values.AddY("", -1, Y);
    const std::vector<double> Xs = Column(0), Ys = Column(1);
    Expected = *std::max_element(Xs.begin(), Xs.end());
    ASSERT_EQ(Values.HighValue(0), Expected) << I;
    ASSERT_EQ(Values.LowValue(0), *std::min_element(Xs.begin(), Xs.end())) << I;
    ASSERT_EQ(Values.LowValue(1), *std::min_element(Ys.begin(), Ys.end())) << I;
    ASSERT_EQ(Values.HighValue(1), *std::max_element(Ys.begin(), Ys.end())) << I;
    ASSERT_TRUE(Values.AscendsWithoutNaN(0)) << I;
  }
}

// X equals Y here, so the sum 5+1+9+4 is 19, and deleting the 4 at index 3 leaves 15.
TEST_F(Values2D, RemovalsKeepOnlyTheStatisticsTheyCannotChange) {
  for (const double Y : {5.0, 1.0, 9.0, 4.0})
    Values.AddXY("", -1, Y, Y);
  EXPECT_EQ(Values.AbsoluteSum(1), 19);
  Values.Delete(3); // 4 lies inside: minimum and maximum stay, the sum is recomputed
  EXPECT_EQ(Values.LowValue(1), 1);
  EXPECT_EQ(Values.HighValue(1), 9);
  EXPECT_EQ(Values.AbsoluteSum(1), 15);
  Values.Delete(2); // 9 was the maximum
  EXPECT_TRUE(Values.StatisticsDirty());
  EXPECT_EQ(Values.HighValue(1), 5);
  Values.Delete(1); // 1 was the minimum
  // Only 5 is left, so X's minimum is now 5; the next delete empties the list, and both ends read
  // 0.
  EXPECT_EQ(Values.LowValue(0), 5);
  Values.Delete(0);
  EXPECT_EQ(Values.HighValue(0), 0);
  EXPECT_EQ(Values.LowValue(0), 0);
  // An end that another value shares stays valid when one of them leaves.
  for (const double Y : {5.0, 5.0, 1.0, 1.0})
    Values.AddXY("", -1, Y, Y);
  EXPECT_EQ(Values.HighValue(1), 5);
  // 5,5,1,1 minus index 0 and then index 1 leaves 5,1: each end had a twin, so both survive, and
  // the sum is 6.
  Values.Delete(0);
  Values.Delete(1);
  EXPECT_EQ(Values.HighValue(1), 5);
  EXPECT_EQ(Values.LowValue(1), 1);
  EXPECT_EQ(Values.AbsoluteSum(1), 6);
  Values.Delete(0);
  EXPECT_EQ(Values.HighValue(1), 1);
}

// ---------------------------------------------------------------- order knowledge

TEST_F(Values2D, AscendingIsKnownAcrossAppendsAndForgottenWhenBroken) {
  // Each step acts on the same Values, so every expectation depends on all the steps before it.
  struct TStep {
    const char* What;
    std::function<void(TVX2DChartValues&)> Do;
    bool Ascends;
  };
  const TStep Steps[] = {
      {"empty", [](TVX2DChartValues&) {}, true},
      {"appends in order",
       [](TVX2DChartValues& V) {
         for (double X : {1.0, 2.0, 2.0, 5.0})
           V.AddXY("", -1, X, 0);
       },
       true},
      {"an append below the last", [](TVX2DChartValues& V) { V.AddXY("", -1, 3, 0); }, false},
      {"removing it", [](TVX2DChartValues& V) { V.Delete(V.Count() - 1); }, true},
      {"a NaN", [](TVX2DChartValues& V) { V.AddXY("", -1, NaN, 0); }, false},
      {"NaN removed", [](TVX2DChartValues& V) { V.Delete(V.Count() - 1); }, true},
      {"a rewrite out of order", [](TVX2DChartValues& V) { V.Items(0)->SetX(9); }, false},
      {"a rewrite back", [](TVX2DChartValues& V) { V.Items(0)->SetX(0); }, true},
      {"a move", [](TVX2DChartValues& V) { V.Items(0)->SetIndex(2); }, false},
      {"infinities ascend",
       [](TVX2DChartValues& V) {
         // Infinities compare like ordinary numbers, so -inf followed by inf ascends, unlike NaN.
         V.Clear();
         V.AddXY("", -1, -INFINITY, 0);
         V.AddXY("", -1, INFINITY, 0);
       },
       true},
  };
  for (const TStep& S : Steps) {
    S.Do(Values);
    std::vector<double> Xs = Column(0);
    const bool Scan = std::is_sorted(Xs.begin(), Xs.end()) &&
                      std::none_of(Xs.begin(), Xs.end(), [](double X) { return std::isnan(X); });
    ASSERT_EQ(Scan, S.Ascends) << S.What; // the table itself is right
    EXPECT_EQ(Values.AscendsWithoutNaN(0), S.Ascends) << S.What;
  }
  // The collection has no dimension 2, so it cannot be known to ascend.
  EXPECT_FALSE(Values.AscendsWithoutNaN(2));
}

// Flooring gives integer X from 0 to 49 with many ties, and the rectangle edges range from -5 to
// 55, past both ends of the data.
TEST_F(Values2D, HitIndexRangeCoversExactlyTheValuesInsideAlongX) {
  std::mt19937 Gen(3);
  std::uniform_real_distribution<double> Rng01(0, 1);
  const auto Rng = [&] { return Rng01(Gen); };
  for (int I = 0; I < 200; ++I)
    Values.AddXY("", -1, std::floor(Rng() * 50), Rng());
  Values.Sort(); // ties stay
  ASSERT_TRUE(Values.AscendsWithoutNaN(0));
  for (int K = 0; K < 100; ++K) {
    const double A = Rng() * 60 - 5, B = Rng() * 60 - 5;
    // Y lies in [0,1) while the rectangle spans Y 0 to 1, so only X decides whether a value is
    // inside.
    const TVXRealRect R{std::min(A, B), 0, std::max(A, B), 1};
    int First = -1, Last = -1;
    ASSERT_TRUE(Values.HitIndexRange(R, First, Last));
    for (int I = 0; I < Values.Count(); ++I)
      ASSERT_EQ(I >= First && I <= Last, Values.Items(I)->IsInRect(R, 0)) << I << " of " << K;
  }
  Values.SetSorted(false);
  Values.AddXY("", -1, 1, 0); // out of order: the collection can no longer tell
  int First, Last;
  // X 1 after a last X near 49 breaks the ascent, so no range can be given.
  EXPECT_FALSE(Values.HitIndexRange({0, 0, 1, 1}, First, Last));
}

} // namespace
} // namespace vx::test
