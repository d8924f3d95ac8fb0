// Adding, limiting, the palette, statistics, ranges and copying of value collections.

#include "ValuesTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Strings.h"

#include <cmath>
#include <limits>
#include <utility>

namespace vx::test {
namespace {

// Three argument-less Add calls number each value by the count before it (0, 1, 2), leave the
// caption empty and take successive palette entries, so the third value gets the third entry,
// clYellow.
TEST_F(ValuesFixture, AddNumbersTheValuesByTheirCountAndTakesThePalette) {
  for (int I = 0; I < 3; ++I)
    Values.Add();
  EXPECT_EQ(Numbers(), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(Values.Items(2)->Caption(), "");
  EXPECT_EQ(Values.Items(2)->Color(), clYellow);
  EXPECT_EQ(Values.VisibleCount(), 3);
}

// The pair collection has two dimensions: a one-number value is padded with 0 in dimension 1, and
// a three-number value keeps only its first two numbers. Colour -1 takes the next palette entry,
// clRed, the first one. The explicit clNavy still advances the position, which therefore ends at
// 2.
TEST_F(ValuesFixture, AddValuesTakesWhatFitsAndKeepsThePaletteMoving) {
  T2DTestValues Pairs(&Chart);
  TVXChartValue* Short = Pairs.AddValues({4}, -1, "short");
  TVXChartValue* Long = Pairs.AddValues({1, 2, 3}, clNavy, "long");
  EXPECT_EQ(Short->DimensionCount(), 2);
  EXPECT_EQ(Short->Numbers(1), 0);
  EXPECT_EQ(Long->Numbers(0), 1);
  EXPECT_EQ(Long->Numbers(1), 2);
  EXPECT_EQ(Short->Color(), clRed);
  EXPECT_EQ(Long->Color(), clNavy);
  EXPECT_EQ(ValuePalettePosition(), 2); // the given colour still used up an entry
  EXPECT_TRUE(Pairs.HasCaptions());
}

// Even draws come from Values and odd draws from Other, yet the eleven colours follow one palette
// sequence, so the position is shared across collections; the eleventh draw wraps back to entry 0.
TEST_F(ValuesFixture, ThePaletteWrapsAfterTenColoursAcrossCollections) {
  TVXChartValues Other(&Chart);
  std::vector<TColor> Colours;
  for (int I = 0; I < 11; ++I)
    Colours.push_back((I % 2 ? Other : Values).Add()->Color());
  for (int I = 0; I < 10; ++I)
    EXPECT_EQ(Colours[std::size_t(I)], ValuePaletteColors[std::size_t(I)]);
  EXPECT_EQ(Colours[10], clRed);
  EXPECT_EQ(ValuePaletteColors,
            (std::array<TColor, 10>{0x0000FF, 0x008000, 0x00FFFF, 0xFF0000, 0x800080, 0x000080,
                                    0x00FF00, 0x808000, 0xFF00FF, 0xFFFF00}));
  // Eleven draws leave the position at 11 mod 10 = 1, so this draw returns entry 1.
  EXPECT_EQ(NextValuePaletteColor(), clGreen); // a chart takes its colour the same way
  // A negative position wraps from the end: -1 becomes 9, the last of the ten entries.
  SetValuePalettePosition(-1);
  EXPECT_EQ(ValuePalettePosition(), 9);
}

// With a limit of 5, the sixth Add removes the value at index 0 (tag 0), leaving tags 1..5 in
// their order.
TEST_F(ValuesFixture, ALimitMakesARollingWindow) {
  Values.SetLimit(5);
  for (int I = 0; I < 6; ++I)
    Values.Add()->SetTag(I);
  EXPECT_EQ(Values.Count(), 5);
  EXPECT_EQ(Values.Items(0)->Tag(), 1); // the value at index 0 went
  EXPECT_EQ(Values.Items(4)->Tag(), 5);
  EXPECT_EQ(Values.VisibleCount(), 5);
}

// Trace: 5, 1 and 3 sort to 1, 3, 5; adding 4 gives 1, 3, 4, 5, and the window drops index 0, the
// smallest, leaving 3, 4, 5.
TEST_F(ValuesFixture, ASortedWindowDropsItsSmallestValue) {
  Values.SetLimit(3);
  Values.SetSorted(true);
  for (double N : {5, 1, 3, 4})
    Values.AddValues({N});
  EXPECT_EQ(Numbers(), (std::vector<double>{3, 4, 5}));
}

// Lowering the limit from 10 to 5 cuts from the end and keeps indexes 0..4. The selected value at
// index 8 goes too, so the selection count falls to 0, and the chart gets a single "changed nil"
// entry.
TEST_F(ValuesFixture, LoweringTheLimitKeepsTheFirstValues) {
  Fill({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  Values.SetLimit(10);
  Values.Items(8)->SetSelected(true);
  Chart.Log.clear();
  Values.SetLimit(5);
  EXPECT_EQ(Numbers(), (std::vector<double>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Chart.Log, TLog{"changed nil"});
  EXPECT_EQ(Values.SelectedCount(), 0);
  // A negative limit is stored as 0 and removes none of the five values.
  Values.SetLimit(-3);
  EXPECT_EQ(Values.Limit(), 0);
  EXPECT_EQ(Values.Count(), 5);
}

// Trace: dimension 0 holds 3, -1 and 10, giving low -1, high 10 and absolute sum 3 + 1 + 10 = 14.
// Dimension 1 holds -2, 5 and 1, giving low -2, high 5 and sum 8. An empty collection reports 0,
// and a dimension outside 0..1 throws EListError.
TEST_F(ValuesFixture, StatisticsCoverEveryValueAndDimension) {
  T2DTestValues Pairs(&Chart);
  EXPECT_EQ(Pairs.HighValue(1), 0); // empty
  EXPECT_EQ(Pairs.LowValue(0), 0);
  EXPECT_EQ(Pairs.AbsoluteSum(0), 0);
  Pairs.AddValues({3, -2});
  Pairs.AddValues({-1, 5});
  Pairs.AddValues({10, 1})->SetVisible(false); // hidden values count too
  EXPECT_EQ(Pairs.LowValue(0), -1);
  EXPECT_EQ(Pairs.HighValue(0), 10);
  EXPECT_EQ(Pairs.AbsoluteSum(0), 14);
  EXPECT_EQ(Pairs.LowValue(1), -2);
  EXPECT_EQ(Pairs.HighValue(1), 5);
  EXPECT_EQ(Pairs.AbsoluteSum(1), 8);
  EXPECT_THROW(Pairs.HighValue(2), EListError);
  EXPECT_THROW(Pairs.LowValue(-1), EListError);
}

// NaN numbers are skipped but kept in the value: over 2 and -4 the low is -4, the high 2 and the
// absolute sum 6. Infinity is counted as a high, and a collection holding only NaN reports 0, as
// an empty one does.
TEST_F(ValuesFixture, StatisticsLeaveNaNOutAndKeepInfinities) {
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  const double Inf = std::numeric_limits<double>::infinity();
  Fill({NaN, 2, NaN, -4});
  EXPECT_EQ(Values.LowValue(0), -4);
  EXPECT_EQ(Values.HighValue(0), 2);
  EXPECT_EQ(Values.AbsoluteSum(0), 6);
  EXPECT_TRUE(std::isnan(Values.Items(0)->Value())); // stored as given
  Values.Items(1)->SetValue(Inf);
  EXPECT_EQ(Values.HighValue(0), Inf);
  Values.Clear();
  Fill({NaN});
  EXPECT_EQ(Values.HighValue(0), 0);
}

// A collection whose maximum is a value's start plus an extent (dimension 1).
class TExtentValues : public TVXChartValues {
public:
  // CustomStatistics() makes the collection use the overridden hooks below; the death test at the
  // end shows a debug build stops at the first read when hooks are overridden without it.
  explicit TExtentValues(TPersistent* Owner) : TVXChartValues(Owner) {
    SetDimensionCount(2);
    CustomStatistics();
  }

protected:
  // For dimension 0 a value's maximum candidate is its start plus its extent; every other
  // dimension uses its own number.
  double GetValueForMaximum(const TVXChartValue* V, int D) const override {
    return D == 0 ? V->Numbers(0) + V->Numbers(1) : V->Numbers(D);
  }
  void AccumulateStatistics(unsigned Kinds, const TVXChartValue* V, int D) const override {
    TVXChartValues::AccumulateStatistics(Kinds, V, D);
    if ((Kinds & skMaximum) && D == 0) FHighValues[0] = V->Numbers(0) + V->Numbers(1);
  }
};

// Trace: {5, 1} covers 5..6 and {0, 100} covers 0..100, so the dimension-0 low is min(5, 0) = 0
// and the high max(6, 100) = 100. The absolute sum counts only the starts, 5 + 0 = 5, and
// dimension 1's high is the plain maximum of 1 and 100.
TEST_F(ValuesFixture, CombinedNumbersWidenTheRangeOnBothSides) {
  TExtentValues Shapes(&Chart);
  Shapes.AddValues({5, 1});   // covers 5..6
  Shapes.AddValues({0, 100}); // covers 0..100: lowers the minimum and raises the maximum
  EXPECT_EQ(Shapes.LowValue(0), 0);
  EXPECT_EQ(Shapes.HighValue(0), 100);
  EXPECT_EQ(Shapes.AbsoluteSum(0), 5);
  EXPECT_EQ(Shapes.HighValue(1), 100);
}

// ---------------------------------------------------------------- statistics invariant

// Every way numbers can arrive, leave or change, applied to statistics that were valid
// before: the statistics must equal those computed from scratch over the values then.
struct TStatisticsCase {
  // Label shown through SCOPED_TRACE when a case fails.
  const char* Name;
  // Applies one change to Values; Elsewhere is a second collection on the same chart that values
  // can come from or move to.
  void (*Run)(TVXChartValues& Values, TVXChartValues& Elsewhere);
};

TVXChartValue& At(TVXChartValues& V, int I) {
  return *V.Items(I);
}

// Each case starts from (5, 2), (-3, 8) and (12, 0.5). Index 2 therefore holds dimension 0's
// largest number and index 1 its smallest, so the cases hit both bounds as well as the inside.
const TStatisticsCase StatisticsCases[] = {
    {"append outside",
     [](TVXChartValues& V, TVXChartValues&) {
       V.AddValues({20, -9});
     }},
    {"append inside",
     [](TVXChartValues& V, TVXChartValues&) {
       V.AddValues({4, 1});
     }},
    {"append through Add", [](TVXChartValues& V, TVXChartValues&) { V.Add(); }},
    {"collection's own Add",
     [](TVXChartValues& V, TVXChartValues&) { static_cast<TCollection&>(V).Add(); }},
    {"collection's own Insert", [](TVXChartValues& V, TVXChartValues&) { V.Insert(1); }},
    {"value joins from elsewhere",
     [](TVXChartValues& V, TVXChartValues& E) {
       // The value is built in E and then moved into V by changing its collection, so V must take
       // in a value it never added itself.
       E.AddValues({100, -100})->SetCollection(&V);
     }},
    {"value leaves for elsewhere",
     [](TVXChartValues& V, TVXChartValues& E) { At(V, 2).SetCollection(&E); }},
    {"assign a wider value",
     [](TVXChartValues& V, TVXChartValues&) {
       TVXChartValue Source;
       Source.SetValue(-50);
       // Assigning a value with -50 over index 0 puts a number below the old low of -3.
       At(V, 0).Assign(&Source);
     }},
    {"assign a narrower value",
     [](TVXChartValues& V, TVXChartValues& E) {
       // Index 2 held 12, the high of dimension 0; (4, 2) shrinks the range, which widening alone
       // cannot reflect.
       At(V, 2).Assign(E.AddValues({4, 2}));
     }},
    {"narrow a number", [](TVXChartValues& V, TVXChartValues&) { At(V, 2).SetNumbers(0, 4); }},
    {"widen a number", [](TVXChartValues& V, TVXChartValues&) { At(V, 1).SetNumbers(1, 70); }},
    {"NaN number", [](TVXChartValues& V, TVXChartValues&) { At(V, 2).SetNumbers(0, NAN); }},
    {"append NaN",
     [](TVXChartValues& V, TVXChartValues&) {
       // The NaN number must stay out of dimension 0, while its 30 still raises dimension 1.
       V.AddValues({NAN, 30});
     }},
    {"delete the largest", [](TVXChartValues& V, TVXChartValues&) { V.Delete(2); }},
    {"extract the smallest", [](TVXChartValues& V, TVXChartValues&) { V.Extract(1); }},
    {"free a value", [](TVXChartValues& V, TVXChartValues&) { At(V, 2).Free(); }},
    {"clear", [](TVXChartValues& V, TVXChartValues&) { V.Clear(); }},
    {"rolling window drops the first",
     [](TVXChartValues& V, TVXChartValues&) {
       // With three values already present, the append drops index 0, (5, 2).
       V.SetLimit(3);
       V.AddValues({6, 6});
     }},
    {"lower the limit", [](TVXChartValues& V, TVXChartValues&) { V.SetLimit(1); }},
    {"sorted append moves the value",
     [](TVXChartValues& V, TVXChartValues&) {
       V.SetSorted(true);
       V.AddValues({-7, 3});
     }},
    {"assign the collection",
     [](TVXChartValues& V, TVXChartValues& E) {
       E.AddValues({1, 1});
       // V's three values are replaced by E's single (1, 1).
       V.Assign(&E);
     }},
};

// For each case the first HighValue read makes the statistics valid, which the assertion checks,
// so the case tests how statistics are kept up across the change. Fresh is then rebuilt from V's
// numbers after the change and computed from scratch; low, high and absolute sum must match in
// both dimensions.
template <typename TValues> void CheckStatisticsTable() {
  for (const TStatisticsCase& C : StatisticsCases) {
    SCOPED_TRACE(C.Name);
    TRecordingChart Chart;
    TValues Values(&Chart);
    TValues Elsewhere(&Chart);
    for (auto [X, Y] : {std::pair{5.0, 2.0}, {-3.0, 8.0}, {12.0, 0.5}})
      Values.AddValues({X, Y});
    Values.HighValue(0); // valid statistics before the change
    ASSERT_FALSE(Values.StatisticsDirty());
    C.Run(Values, Elsewhere);
    TValues Fresh(&Chart); // computes from scratch on its first read
    for (int I = 0; I < Values.Count(); ++I)
      Fresh.AddValues({At(Values, I).Numbers(0), At(Values, I).Numbers(1)});
    for (int D = 0; D < 2; ++D) {
      EXPECT_EQ(Values.LowValue(D), Fresh.LowValue(D)) << "dimension " << D;
      EXPECT_EQ(Values.HighValue(D), Fresh.HighValue(D)) << "dimension " << D;
      EXPECT_EQ(Values.AbsoluteSum(D), Fresh.AbsoluteSum(D)) << "dimension " << D;
    }
  }
}

TEST(ChartValuesStatistics, CoverEveryValueAfterEveryKindOfChange) {
  CheckStatisticsTable<T2DTestValues>();
}

TEST(ChartValuesStatistics, CoverEveryValueWithCombinedNumbers) {
  CheckStatisticsTable<TExtentValues>();
}

// After the first read, each append keeps the statistics valid while widening them. Dimension 0
// over 1, 2, -4 and 3 gives low -4 and absolute sum 1 + 2 + 4 + 3 = 10; dimension 1 over 1, 20,
// -40 and 30 gives high 30.
TEST(ChartValuesStatistics, AnAppendWidensValidStatisticsWithoutRecomputing) {
  TRecordingChart Chart;
  T2DTestValues Values(&Chart);
  Values.AddValues({1, 1});
  EXPECT_EQ(Values.HighValue(0), 1);
  for (double X : {2, -4, 3}) {
    Values.AddValues({X, X * 10});
    EXPECT_FALSE(Values.StatisticsDirty());
  }
  EXPECT_EQ(Values.LowValue(0), -4);
  EXPECT_EQ(Values.HighValue(1), 30);
  EXPECT_EQ(Values.AbsoluteSum(0), 10);
}

TEST_F(ValuesFixture, RangesOfTheIndexDimensionAndOfStacking) {
  EXPECT_EQ(Values.GetMaximum(1), -1);
  EXPECT_EQ(Values.GetMinimum(1), 0);
  Fill({-5, 20, 7});
  EXPECT_EQ(Values.GetMaximum(1), 2);
  EXPECT_EQ(Values.GetMinimum(3), 0);
  EXPECT_EQ(Values.GetMaximum(0), 20);
  EXPECT_EQ(Values.GetMinimum(0), -5);
  Chart.FGroupStyle = gsStacked100;
  EXPECT_EQ(Values.GetMaximum(0), 100);
  EXPECT_EQ(Values.GetMinimum(0), 0);
  EXPECT_EQ(Values.GetMaximum(1), 2); // the index dimension stays
}

// With one value, index 1 and index -1 both lie outside 0..Count-1.
TEST_F(ValuesFixture, ItemsOutsideTheListAreAListError) {
  Fill({1});
  EXPECT_THROW(Values.Items(1), EListError);
  EXPECT_THROW(Values.Items(-1), EListError);
  EXPECT_THROW(Values.Delete(3), EListError);
}

// Assign copies the limit, sorting, sort order and date-time flag, plus every value with its
// caption, colour, visibility and selection. It replaces the three old values and ends with a
// "changed nil" entry in the chart log; a string list as the source throws EConvertError.
TEST_F(ValuesFixture, AssignCopiesSettingsStatisticsAndValues) {
  TRecordingChart OtherChart;
  TVXChartValues Source(&OtherChart);
  Source.SetLimit(4);
  Source.SetSorted(true);
  Source.SetSortOrder(soDescending);
  Source.SetDateTime(true);
  Source.AddValues({3}, clNavy, "a");
  Source.AddValues({1}, clTeal)->SetSelected(true);
  Source.Items(1)->SetVisible(false);
  EXPECT_EQ(Source.HighValue(0), 3);
  Fill({9, 9, 9});
  Values.Assign(&Source);
  EXPECT_EQ(Values.Limit(), 4);
  EXPECT_TRUE(Values.Sorted());
  EXPECT_EQ(Values.SortOrder(), soDescending);
  EXPECT_TRUE(Values.GetDateTime());
  EXPECT_EQ(Numbers(), (std::vector<double>{3, 1}));
  EXPECT_EQ(Values.Items(0)->Caption(), "a");
  EXPECT_EQ(Values.Items(1)->Color(), clTeal);
  EXPECT_EQ(Values.HighValue(0), 3);
  EXPECT_EQ(Values.VisibleCount(), 1);
  EXPECT_EQ(Values.SelectedCount(), 1);
  EXPECT_EQ(Chart.Log.back(), "changed nil");
  TStringList Lines;
  EXPECT_THROW(Values.Assign(&Lines), EConvertError);
}

// One line per value: a caption followed by the number to two decimals in parentheses, or the
// parenthesised number alone when there is no caption. Each line's object is its value.
TEST_F(ValuesFixture, AssignToStringsListsTheDisplayNames) {
  Fill({42, 3.14159});
  Values.Items(0)->SetCaption("Point3");
  TStringList Lines;
  Lines.Assign(&Values);
  ASSERT_EQ(Lines.Count(), 2);
  EXPECT_EQ(Lines[0], "Point3 (42.00)");
  EXPECT_EQ(Lines[1], "(3.14)");
  EXPECT_EQ(Lines.Objects(1), Values.Items(1));
}

TEST_F(ValuesFixture, LoadedReachesEveryValueInOrder) {
  // Static, so the local struct's override can reach it without a capture.
  static std::vector<int>* Seen = nullptr;
  struct TLoadValue : TVXChartValue {
    using TVXChartValue::TVXChartValue;
    void Loaded() override { Seen->push_back(Tag()); }
  };
  std::vector<int> Order;
  Seen = &Order;
  // ValueClassOf makes the collection create TLoadValue items; Loaded on the collection calls each
  // value's Loaded in index order.
  TVXChartValues Loading(&Chart, ValueClassOf<TLoadValue>());
  for (int I = 0; I < 3; ++I)
    Loading.Add()->SetTag(I);
  Loading.Loaded();
  EXPECT_EQ(Order, (std::vector<int>{0, 1, 2}));
}

TEST_F(ValuesFixture, DimensionCountIsFixedOnceValuesExist) {
  class TLate : public TVXChartValues {
  public:
    using TVXChartValues::SetDimensionCount;
    using TVXChartValues::TVXChartValues;
  } Late(&Chart);
  // SetDimensionCount is protected and exposed by TLate. A count of 0 throws ERangeError, and once
  // a value exists any change throws EInvalidOperation.
  EXPECT_THROW(Late.SetDimensionCount(0), ERangeError);
  Late.Add();
  EXPECT_THROW(Late.SetDimensionCount(2), EInvalidOperation);
}

} // namespace
} // namespace vx::test

namespace vx::test {
namespace {

#ifndef NDEBUG
// Hooks overridden without CustomStatistics() would silently give the plain range;
// debug builds stop at the first read instead.
TEST(ChartValuesDeathTest, OverriddenHooksWithoutCustomStatisticsAreCaught) {
  // The override changes the maximum, but the constructor never calls CustomStatistics().
  // EXPECT_DEATH runs the block in a child process and expects the abort message to name
  // CustomStatistics.
  class TForgetful : public TVXChartValues {
  public:
    using TVXChartValues::TVXChartValues;

  protected:
    double GetValueForMaximum(const TVXChartValue* V, int D) const override {
      return V->Numbers(D) + 1;
    }
  };
  EXPECT_DEATH(
      {
        TForgetful Values(nullptr);
        Values.Add();
        (void)Values.HighValue(0);
      },
      "CustomStatistics");
}
#endif

} // namespace
} // namespace vx::test
