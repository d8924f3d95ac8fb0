// The axis: its setters and their corrections, zoom and pan, the automatic range with
// stacking, showing itself with its charts, the step pass and the label texts.

#include "ChartTestSupport.h"

#include "chart/Axis.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace vx::test {
namespace {

// A quiet NaN, fed to setters and zooms to check that they leave their values and notifications
// alone.
const double NaN = std::nan("");
// Positive infinity, used as a pan distance and as window ends in the extreme step pass.
constexpr double Inf = std::numeric_limits<double>::infinity();

// A horizontal axis with a fixed range and a counter of its notifications.
struct TAxisFixture : ::testing::Test {
  // The axis under test. SetUp gives it the fixed range 0..100 with neither automatic option set.
  TVXChartAxis Axis;
  // Counts OnChange calls; tests reset it just before the action whose notifications they measure.
  int Changes = 0;

  void SetUp() override {
    // The bottom location makes the axis horizontal, so it measures dimension 0 of the values of
    // the charts bound to it.
    Axis.SetLocation(caBottom);
    // Maximum is set first so that Minimum 0 stays below it; a Minimum above Maximum would drag
    // Maximum up with it.
    Axis.SetMaximum(100);
    Axis.SetMinimum(-1); // 0 is no change: the automatic minimum would stay
    // This real change to 0 takes axAutomaticMinimum out, which the first test checks.
    Axis.SetMinimum(0);
    // The handler is installed last, so the setup's own setter calls are not counted.
    Axis.SetOnChange([this](TObject*) { ++Changes; });
  }
  // Checks both window ends and IsZoomed together. The window is ZoomMinimum..ZoomMaximum, and it
  // is zoomed only when it differs from Minimum..Maximum.
  void ExpectWindow(double Lo, double Hi, bool Zoomed) {
    EXPECT_DOUBLE_EQ(Axis.ZoomMinimum(), Lo);
    EXPECT_DOUBLE_EQ(Axis.ZoomMaximum(), Hi);
    EXPECT_EQ(Axis.IsZoomed(), Zoomed);
  }
};

TEST_F(TAxisFixture, RangeSettersKeepTheirInvariants) {
  EXPECT_FALSE(Axis.Options().Contains(axAutomaticMinimum));
  EXPECT_FALSE(Axis.Options().Contains(axAutomaticMaximum));
  ExpectWindow(0, 100, false);
  Axis.SetMaximum(-10); // below Minimum: Minimum moves down with it
  EXPECT_EQ(Axis.Minimum(), -10);
  // The window follows the range. Both ends collapse onto -10, and a window equal to the whole
  // range is not zoomed.
  ExpectWindow(-10, -10, false);
  Axis.SetMinimum(20); // above Maximum: Maximum moves up
  EXPECT_EQ(Axis.Maximum(), 20);
  // Restores 0..100, Maximum first so that Minimum 0 does not push it.
  Axis.SetMaximum(100);
  Axis.SetMinimum(0);
  ExpectWindow(0, 100, false);

  Axis.SetZoomMinimum(-50); // below Minimum: Minimum is stored
  Axis.SetZoomMaximum(500); // above Maximum: Maximum
  // Both clamped ends equal the range, so the axis is still not zoomed.
  ExpectWindow(0, 100, false);
  Axis.SetZoomMinimum(30);
  Axis.SetZoomMaximum(20); // below ZoomMinimum: it follows
  // A window of width 0 inside 0..100 still counts as zoomed.
  ExpectWindow(20, 20, true);
  // NaN never becomes a bound or a window end.
  Changes = 0;
  Axis.SetMinimum(NaN);
  Axis.SetMaximum(NaN);
  Axis.SetZoomMinimum(NaN);
  Axis.SetZoomMaximum(NaN);
  Axis.Pan(NaN);
  // One NaN end is enough for the whole value rectangle to be refused.
  Axis.ZoomToValueRect({NaN, 0, 50, 0});
  EXPECT_EQ(Axis.Minimum(), 0);
  EXPECT_EQ(Axis.Maximum(), 100);
  ExpectWindow(20, 20, true);
  // Refused input is not a change, so none of the six calls notifies.
  EXPECT_EQ(Changes, 0);
}

// The cases run in order on the one axis, and each starts from what the case before it left. For
// example, EndPosition -5 follows StartPosition 120 having moved both positions to 120.
TEST_F(TAxisFixture, SettersCorrectAndNotifyOnlyRealChanges) {
  struct TCase {
    const char* Name;
    std::function<void()> Set;
    std::function<bool()> Holds;
    // The number of OnChange calls expected from Set alone. A clamped value equal to the stored
    // one notifies nothing, as the MinStepIncrement cases show.
    int Notifications;
  } Cases[] = {
      {"MinSeparationPct -5 is 0", [&] { Axis.SetMinSeparationPct(-5); },
       [&] { return Axis.MinSeparationPct() == 0; }, 1},
      {"MinSeparationPct -7 again is no change", [&] { Axis.SetMinSeparationPct(-7); },
       [&] { return Axis.MinSeparationPct() == 0; }, 0},
      {"MinStepIncrement -1 is 0", [&] { Axis.SetMinStepIncrement(-1); },
       [&] { return Axis.MinStepIncrement() == 0; }, 0},
      {"MinStepIncrement NaN is 0", [&] { Axis.SetMinStepIncrement(NaN); },
       [&] { return Axis.MinStepIncrement() == 0; }, 0},
      {"StartPosition above EndPosition moves it", [&] { Axis.SetStartPosition(120); },
       [&] { return Axis.StartPosition() == 120 && Axis.EndPosition() == 120; }, 1},
      {"EndPosition below StartPosition moves it", [&] { Axis.SetEndPosition(-5); },
       [&] { return Axis.StartPosition() == -5 && Axis.EndPosition() == -5; }, 1},
      {"Format", [&] { Axis.SetFormat("0.0"); }, [&] { return Axis.Format() == "0.0"; }, 1},
      {"same Format", [&] { Axis.SetFormat("0.0"); }, [&] { return true; }, 0},
      {"LogBase is not validated", [&] { Axis.SetLogBase(-3); },
       [&] { return Axis.LogBase() == -3; }, 1},
      {"Options hide title, labels and grid at once", [&] { Axis.SetOptions({axInverted}); },
       [&] {
         // {axInverted} lacks every show flag, so the title, labels and grid are all hidden by one
         // SetOptions with a single notification.
         return !Axis.Title().Visible() && !Axis.Labels().Visible() && !Axis.Grid().Visible();
       },
       1},
      {"automatic options mark the range stale",
       [&] {
         // The flag is cleared first, so the check afterwards proves that SetOptions set it again.
         Axis.SetNeedsRangeUpdate(false);
         Axis.SetOptions({axAutomaticMaximum, axShowGrid});
       },
       [&] { return Axis.NeedsRangeUpdate() && Axis.Grid().Visible(); }, 1},
      {"hiding the grid takes axShowGrid out", [&] { Axis.Grid().SetVisible(false); },
       [&] { return !Axis.Options().Contains(axShowGrid); }, 1},
      {"showing the title puts axShowTitle in", [&] { Axis.Title().SetVisible(true); },
       [&] { return Axis.Options().Contains(axShowTitle); }, 1},
      {"showing the labels puts axShowLabels in", [&] { Axis.Labels().SetVisible(true); },
       [&] { return Axis.Options().Contains(axShowLabels); }, 1},
  };
  // Changes is reset per case, so each count covers only that case's Set.
  for (const TCase& C : Cases) {
    Changes = 0;
    C.Set();
    EXPECT_TRUE(C.Holds()) << C.Name;
    EXPECT_EQ(Changes, C.Notifications) << C.Name;
  }
}

TEST_F(TAxisFixture, ZoomAndPan) {
  struct TCase {
    const char* Name;
    double Lo, Hi; // the window before
    std::function<void()> Act;
    double WantLo, WantHi;
  } Cases[] = {
      {"pan right by more than the window keeps its width", 0, 1, [&] { Axis.Pan(5); }, 5, 6},
      {"pan past the end stops at it", 90, 100, [&] { Axis.Pan(5); }, 90, 100},
      {"pan past the start stops at it", 10, 20, [&] { Axis.Pan(-15); }, 0, 10},
      {"pan infinitely far goes to the end", 10, 20, [&] { Axis.Pan(Inf); }, 90, 100},
      {"pan by pixels: 10 of 100 without panel", 10, 20, [&] { Axis.PanPixels(10); }, 11, 21},
      {"zoom to a pixel rectangle", 0, 100, [&] { Axis.ZoomToRect(Rect(20, 0, 60, 100)); }, 20, 60},
      {"and again narrows again", 20, 60, [&] { Axis.ZoomToRect(Rect(50, 0, 75, 100)); }, 40, 50},
      {"zoom to values in either order", 0, 100,
       [&] {
         Axis.ZoomToValueRect({70, 0, 30, 0});
       },
       30, 70},
      {"unzoom", 30, 70, [&] { Axis.Unzoom(); }, 0, 100},
  };
  // Opening ZoomMaximum to 100 first lets ZoomMinimum take C.Lo without pulling the end left by
  // the previous case; then Hi narrows the window.
  for (const TCase& C : Cases) {
    Axis.SetZoomMaximum(100);
    Axis.SetZoomMinimum(C.Lo);
    Axis.SetZoomMaximum(C.Hi);
    Changes = 0;
    // Without a panel the axis spans 100 pixels. Window 10..20 gives 0.1 per pixel, so
    // PanPixels(10) moves it by 1. After ZoomToRect to 20..60, 0.4 per pixel maps pixels 50..75 to
    // 40..50.
    C.Act();
    EXPECT_DOUBLE_EQ(Axis.ZoomMinimum(), C.WantLo) << C.Name;
    EXPECT_DOUBLE_EQ(Axis.ZoomMaximum(), C.WantHi) << C.Name;
    // Zoomed exactly when the expected window is not the whole 0..100.
    EXPECT_EQ(Axis.IsZoomed(), !(C.WantLo == 0 && C.WantHi == 100)) << C.Name;
    // At least one notification is required even for the pan that ends where it began.
    EXPECT_GE(Changes, 1) << C.Name;
  }
}

// Window 20..30 over a 100-pixel rectangle gives 10 units per 100 pixels. So 10 pixels are 1 in
// either direction, with or without the logarithmic option.
TEST_F(TAxisFixture, PixelDistancesAreLinearAndEmptySpansGiveLo) {
  Axis.SetZoomMinimum(20);
  Axis.SetZoomMaximum(30);
  const TRect R = Rect(0, 0, 100, 100);
  for (const TAxisOptions Options : {TAxisOptions{}, TAxisOptions{axLogarithmic}}) {
    Axis.SetOptions(Options);
    EXPECT_DOUBLE_EQ(Axis.PixelsToDelta(10, R), 1);
    EXPECT_DOUBLE_EQ(Axis.PixelsToDelta(-10, R), -1);
  }
  // Start and end positions both at 50 give the axis no pixel length.
  Axis.SetStartPosition(50);
  Axis.SetEndPosition(50);
  // A zero-pixel axis turns any pixel distance into 0, not a division by zero.
  EXPECT_EQ(Axis.PixelsToDelta(10, R), 0);
  // The flag chooses the whole range instead of the window, so the low end is Minimum 0 rather
  // than ZoomMinimum 20.
  EXPECT_EQ(Axis.PixelToValue(50, R, false), 20);
  EXPECT_EQ(Axis.PixelToValue(50, R, true), 0);
}

// An axis whose range a derived class sets directly, as a derived UpdateRange may.
class TInvertedAxis : public TVXChartAxis {
public:
  // Writes the fields directly, skipping the setters' corrections, so Minimum 10 ends up above
  // Maximum 0.
  void Invert() {
    FMinimum = 10;
    FMaximum = 0;
  }
};

TEST(Axis, ZoomSettersEndEvenWithAnInvertedRange) {
  TInvertedAxis Axis;
  Axis.Invert();
  Axis.SetZoomMinimum(5); // the two setters used to call each other until the stack overflowed
  // Every setter, zoom and pan below must return even though Minimum exceeds Maximum.
  Axis.SetZoomMaximum(-3);
  Axis.ZoomToValueRect({2, 0, 8, 0});
  Axis.Pan(1);
  Axis.Unzoom();
  // Unzoom copies the stored range as it is, so the window ends keep the inverted order.
  EXPECT_EQ(Axis.ZoomMaximum(), 0);
  EXPECT_EQ(Axis.ZoomMinimum(), 10);
}

// ---------------------------------------------------------------- charts and range

// A chart measured along dimension 0, so that its one-dimensional values stack on a
// horizontal axis.
class TStackChart : public TProbeChart {
  VX_CLASS_NAME(TStackChart)
public:
  using TProbeChart::TProbeChart;
  // Measuring along dimension 0 puts one-dimensional values on the horizontal axis, where group
  // stacking applies to them.
  int GetValueDimension() const override { return 0; }
};

struct TAxisChartFixture : ChartFixture {
  // Each call adds a new chart rather than looking one up. The reference stays valid because the
  // vector moves only the pointers, not the charts.
  TProbeChart& Chart() {
    Charts.push_back(CreateUnique<TStackChart>());
    return *Charts.back();
  }
  std::vector<std::unique_ptr<TProbeChart>> Charts;
};

// Three charts in group 1 span 0..5, 0..3 and 0..4. Stacked, their offsets are 0, 5 and 5+3=8, and
// the top reaches 8+4=12. When the group is not stacked, the offsets stay 0 and the maximum is the
// largest single top, 5.
TEST_F(TAxisChartFixture, StackedChartsTakeTheOffsetsOfTheirPredecessors) {
  for (const TVXGroupStyle FirstStyle : {gsStacked, gsNone}) {
    // Fresh charts per pass, so the first pass leaves no offsets or options behind.
    Charts.clear();
    TVXChartAxis Axis;
    Axis.SetLocation(caBottom);
    for (const double Maximum : {5, 3, 4}) {
      TProbeChart& C = Chart();
      C.SetGroup(1);
      C.SetGroupStyle(gsStacked);
      // The values 0 and Maximum make each chart span 0..Maximum on its own.
      C.Values().AddValues({0});
      C.Values().AddValues({Maximum});
      C.SetHorizAxisObject(&Axis);
    }
    // The style of a group is the style of its first visible chart.
    Charts[0]->SetGroupStyle(FirstStyle);
    Axis.UpdateRange();
    // Row 0 is for a stacked group and row 1 for gsNone.
    const double Want[][3] = {{0, 5, 8}, {0, 0, 0}};
    for (int I = 0; I < 3; ++I)
      EXPECT_EQ(Charts[static_cast<std::size_t>(I)]->OffsetVertical(),
                Want[FirstStyle == gsStacked ? 0 : 1][I])
          << I;
    // The third chart's own style is stacked in both passes, and it carries coUseVerticalOffset in
    // both.
    EXPECT_EQ(Charts[2]->Options().Contains(coUseVerticalOffset), true);
    EXPECT_EQ(Axis.Minimum(), 0);
    EXPECT_EQ(Axis.Maximum(), FirstStyle == gsStacked ? 12 : 5);
    // The window follows the new range, so the axis is not left zoomed.
    EXPECT_EQ(Axis.ZoomMaximum(), Axis.Maximum());
    // UpdateRange clears the stale mark it acts on.
    EXPECT_FALSE(Axis.NeedsRangeUpdate());
  }
}

// The automatic end is clamped to the fixed one. For example, values 10..20 with a fixed maximum
// of 5 give an automatic minimum of 5, not 10.
TEST_F(TAxisChartFixture, TheAutomaticRangeNeverCrossesItsEnds) {
  struct TCase {
    const char* Name;
    TAxisOptions Options;
    double FixedMin, FixedMax;
    std::vector<double> Values; // empty: a collection without values
    double WantMin, WantMax;
  } Cases[] = {
      {"automatic minimum above a fixed maximum stops at it",
       {axAutomaticMinimum},
       0,
       5,
       {10, 20},
       5,
       5},
      {"automatic maximum below a fixed minimum stops at it",
       {axAutomaticMaximum},
       30,
       30,
       {10, 20},
       30,
       30},
      {"an empty collection's index dimension meets at the minimum",
       {axAutomaticMinimum, axAutomaticMaximum},
       0,
       0,
       {},
       0,
       0},
      {"both automatic", {axAutomaticMinimum, axAutomaticMaximum}, 0, 0, {10, -20}, -20, 10},
      {"an offset of NaN never becomes a bound",
       {axAutomaticMinimum, axAutomaticMaximum},
       0,
       0,
       {10, 20},
       0,
       0},
  };
  for (const TCase& C : Cases) {
    Charts.clear();
    TVXChartAxis Axis; // vertical
    // Maximum is set before Minimum so that Minimum does not push it, as in the 30..30 case.
    Axis.SetMaximum(C.FixedMax);
    Axis.SetMinimum(C.FixedMin);
    // Options come after the fixed values because changing a bound takes its automatic option out;
    // setting them last turns them on again.
    Axis.SetOptions(C.Options);
    TProbeChart& Ch = Chart();
    if (!C.Values.empty()) {
      Axis.SetLocation(caBottom); // dimension 0, where one-dimensional values lie
      for (double V : C.Values)
        Ch.Values().AddValues({V});
      Ch.SetHorizAxisObject(&Axis);
    } else {
      Ch.SetVertAxisObject(&Axis); // dimension 1 of 1-D values: the index, 0..-1
    }
    // Only the NaN case, picked by its name, gets the offset.
    if (std::string(C.Name).find("NaN") != std::string::npos) {
      Ch.SetOptions(Ch.Options() + coUseVerticalOffset);
      Ch.SetOffsetVertical(NaN);
    }
    Axis.UpdateRange();
    EXPECT_EQ(Axis.Minimum(), C.WantMin) << C.Name;
    EXPECT_EQ(Axis.Maximum(), C.WantMax) << C.Name;
    // Whatever the clamping, the window is never inverted.
    EXPECT_LE(Axis.ZoomMinimum(), Axis.ZoomMaximum()) << C.Name;
  }
}

TEST_F(TAxisChartFixture, AZoomedWindowTheRangeLeftBehindIsUnzoomed) {
  TVXChartAxis Axis;
  Axis.SetLocation(caBottom);
  TProbeChart& C = Chart();
  for (double V : {0, 100})
    C.Values().AddValues({V});
  C.SetHorizAxisObject(&Axis);
  // The data span 0..100, so the range and the window are 0..100.
  Axis.UpdateRange();
  Axis.SetZoomMinimum(80);
  Axis.SetZoomMaximum(90);
  // The data shrink to 0..50: the window 80..90 lies outside.
  C.Values().Items(1)->SetValue(50);
  // Window 80..90 lies wholly outside the new 0..50, so the whole range becomes the window again.
  Axis.UpdateRange();
  EXPECT_EQ(Axis.ZoomMinimum(), 0);
  EXPECT_EQ(Axis.ZoomMaximum(), 50);
  EXPECT_FALSE(Axis.IsZoomed());
  // A window still overlapping is only cut back.
  Axis.SetZoomMinimum(40);
  Axis.SetZoomMaximum(45);
  C.Values().Items(1)->SetValue(42);
  // Window 40..45 overlaps 0..42, so only its high end is cut to 42 and the axis stays zoomed.
  Axis.UpdateRange();
  EXPECT_EQ(Axis.ZoomMinimum(), 40);
  EXPECT_EQ(Axis.ZoomMaximum(), 42);
  EXPECT_TRUE(Axis.IsZoomed());
}

// Visible follows whether any visible chart is bound, as horizontal or vertical axis.
TEST_F(TAxisChartFixture, TheAxisShowsItselfWhileAVisibleChartIsBound) {
  TVXChartAxis Axis;
  int Changes = 0;
  Axis.SetOnChange([&](TObject*) { ++Changes; });
  TProbeChart& A = Chart();
  TProbeChart& B = Chart();
  B.SetVisible(false);
  B.SetHorizAxisObject(&Axis);
  EXPECT_FALSE(Axis.Visible()); // only an invisible chart
  A.SetHorizAxisObject(&Axis);
  EXPECT_TRUE(Axis.Visible());
  // Showing itself notifies at least once.
  EXPECT_GE(Changes, 1);
  A.SetHorizAxisObject(nullptr);
  // Only the invisible B is left bound, which is not enough.
  EXPECT_FALSE(Axis.Visible());
  B.SetHorizAxisObject(nullptr);
  EXPECT_FALSE(Axis.Visible());
  // Binding marks the automatic range stale.
  Axis.SetNeedsRangeUpdate(false);
  // Binding as the vertical axis also marks the range stale.
  A.SetVertAxisObject(&Axis);
  EXPECT_TRUE(Axis.NeedsRangeUpdate());
}

TEST_F(TAxisChartFixture, VisibleRangesOfSortedValuesMatchTheScan) {
  // Values 0, 5 ... 30 zoomed to 10..20: one value on each side beyond the window.
  for (const bool Sorted : {false, true}) {
    TVXChartAxis Axis;
    Axis.SetLocation(caBottom);
    TProbeChart& C = Chart();
    C.Values().SetSorted(Sorted);
    for (double V : {0, 5, 10, 15, 20, 25, 30})
      C.Values().AddValues({V});
    C.SetHorizAxisObject(&Axis);
    Axis.UpdateRange();
    // The values sit at indices 0..6. The visible indices reach one value past each window end
    // where one exists: 10..20 gives 1..5, 11..19 gives 2..4, and 0..4 gives 0..1 because nothing
    // lies below 0.
    struct TCase {
      double Lo, Hi;
      int First, Last;
    } Cases[] = {{10, 20, 1, 5}, {11, 19, 2, 4}, {0, 4, 0, 1}, {26, 30, 5, 6}, {30, 30, 5, 6}};
    for (const TCase& W : Cases) {
      // Each case starts from the whole range before zooming.
      Axis.Unzoom();
      Axis.ZoomToValueRect({W.Lo, 0, W.Hi, 0});
      EXPECT_EQ(C.FirstVisible(), W.First) << Sorted << " " << W.Lo;
      EXPECT_EQ(C.LastVisible(), W.Last) << Sorted << " " << W.Lo;
    }
  }
}

// ---------------------------------------------------------------- step and texts

struct TStepFixture : TAxisChartFixture {
  // The axis, bound horizontally to one visible chart that holds the value 1; a step pass needs
  // such a chart.
  TVXChartAxis Axis;
  TRecordingCanvas Canvas;
  TProbeChart* C = nullptr;
  void SetUp() override {
    // The base SetUp runs first.
    TAxisChartFixture::SetUp();
    Axis.SetLocation(caBottom);
    C = &Chart();
    C->Values().AddValues({1});
    C->SetHorizAxisObject(&Axis);
  }
  // Maximum is set before Minimum for the same reason as in the range tests, and Unzoom makes the
  // window equal the new range.
  void Window(double Lo, double Hi) {
    Axis.SetMaximum(Hi);
    Axis.SetMinimum(Lo);
    Axis.Unzoom();
  }
};

TEST_F(TStepFixture, AWideLabelDoublesTheStepOfTheWindow) {
  // 0..60 over 600 pixels: d = 6, step 10, 100 pixels apart, separation 60. The recording
  // canvas prints 7 pixels per character: "50" is 14 wide, 27 characters are 189.
  Window(0, 60);
  struct TCase {
    const char* Format;
    double Step;
  } Cases[] = {{"#,##0.###", 10}, {"0.0000000000000000000000000", 20}};
  for (const TCase& T : Cases) {
    Axis.SetFormat(T.Format);
    // True means a step was found; the rectangle's 600-pixel width is the axis length.
    ASSERT_TRUE(Axis.UpdateStep(Canvas, Rect(0, 0, 600, 20)));
    EXPECT_EQ(Axis.Grid().Step(), T.Step) << T.Format;
  }
}

TEST_F(TStepFixture, LabelIncrementTicksWithAndWithoutSnapGrid) {
  // The window is -3.5..7.2, with the label increment fixed at 2.5.
  Window(-3.5, 7.2);
  Axis.SetLabelIncrement(2.5);
  ASSERT_TRUE(Axis.UpdateStep(Canvas, Rect(0, 0, 600, 20)));
  EXPECT_EQ(Axis.Grid().Step(), 2.5);
  // With snapping, the first tick is the largest multiple of 2.5 in the window, 5. Ticks then
  // descend 5, 2.5, 0, -2.5, and -5 is below -3.5.
  EXPECT_EQ(Axis.Grid().FirstTick(), 5);
  const std::vector<double> Snapped = Axis.TickValues();
  ASSERT_EQ(Snapped.size(), 4u);
  EXPECT_DOUBLE_EQ(Snapped[0], 5);
  EXPECT_DOUBLE_EQ(Snapped[3], -2.5);
  Axis.SetSnapGrid(false);
  ASSERT_TRUE(Axis.UpdateStep(Canvas, Rect(0, 0, 600, 20)));
  // Without snapping, ticks start at the window's upper end and step down 2.5 at a time, stopping
  // before -5.3 leaves the window.
  EXPECT_EQ(Axis.Grid().FirstTick(), 7.2);
  const std::vector<double> Free = Axis.TickValues();
  const double Want[] = {7.2, 4.7, 2.2, -0.3, -2.8};
  ASSERT_EQ(Free.size(), 5u);
  // EXPECT_NEAR because repeated subtraction from 7.2 is not exact in binary.
  for (int I = 0; I < 5; ++I)
    EXPECT_NEAR(Free[static_cast<std::size_t>(I)], Want[I], 1e-12);
  // LabelIncrement 7 with MinStepIncrement 10 gives 10.
  Axis.SetLabelIncrement(7);
  Axis.SetMinStepIncrement(10);
  ASSERT_TRUE(Axis.UpdateStep(Canvas, Rect(0, 0, 600, 20)));
  // MinStepIncrement is a floor that the increment cannot go under.
  EXPECT_EQ(Axis.Grid().Step(), 10);
}

TEST_F(TStepFixture, NoStepPassWithoutWindowOrVisibleChart) {
  Window(0, 1);
  ASSERT_TRUE(Axis.UpdateStep(Canvas, Rect(0, 0, 500, 20)));
  const double Step = Axis.Grid().Step();
  // The expected step is 0.2 rounded through float, not the double 0.2.
  EXPECT_EQ(Step, static_cast<double>(0.2f));
  EXPECT_EQ(Axis.TickValues().front(), 1); // the window's own end is labelled
  Window(5, 5);
  // A window of width 0 has no step; UpdateStep returns false and keeps the old one.
  EXPECT_FALSE(Axis.UpdateStep(Canvas, Rect(0, 0, 500, 20)));
  EXPECT_EQ(Axis.Grid().Step(), Step); // kept
  Window(0, 1);
  C->SetVisible(false);
  // No visible chart bound: there is no pass.
  EXPECT_FALSE(Axis.UpdateStep(Canvas, Rect(0, 0, 500, 20)));
  // A negative increment fits no step.
  C->SetVisible(true);
  Axis.SetLabelIncrement(-1);
  EXPECT_FALSE(Axis.UpdateStep(Canvas, Rect(0, 0, 500, 20)));
  // After the refused pass there are no ticks.
  EXPECT_TRUE(Axis.TickValues().empty());
}

// Every combination of huge, tiny and infinite windows, odd rectangles, both orientations and
// log/inverted options must return, with a step of 0 or a finite positive value and at most
// MaxTicks ticks.
TEST_F(TStepFixture, StepPassesOnExtremeWindowsAndRectanglesEnd) {
  const double Windows[][2] = {{-1e300, 1e300}, {0, 1e-300},    {-Inf, Inf},
                               {0, Inf},        {1, 1 + 1e-15}, {-1e12, 1e12}};
  const TRect Rects[] = {Rect(0, 0, 800, 20), Rect(0, 0, 3, 3),
                         Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), Rect(800, 20, 0, 0)};
  for (const auto& W : Windows)
    for (const TRect& R : Rects)
      for (const bool Vertical : {false, true})
        for (const TAxisOptions Options :
             {TAxisOptions{}, TAxisOptions{axLogarithmic, axInverted}}) {
          Axis.SetLocation(Vertical ? caLeft : caBottom);
          C->SetHorizAxisObject(&Axis);
          Axis.SetOptions(Options + axShowLabels);
          Axis.SetMinSeparationPct(0);
          Window(W[0], W[1]);
          Axis.UpdateStep(Canvas, R);
          const double Step = Axis.Grid().Step();
          EXPECT_TRUE(Step == 0 || (Step > 0 && std::isfinite(Step))) << W[0] << " " << W[1];
          EXPECT_LE(Axis.TickValues().size(), static_cast<std::size_t>(MaxTicks));
          // A zero-length axis must also get through the pass.
          Axis.SetStartPosition(50);
          Axis.SetEndPosition(50);
          Axis.UpdateStep(Canvas, R);
          // The default positions are restored for the next combination.
          Axis.SetStartPosition(0);
          Axis.SetEndPosition(100);
        }
}

TEST_F(TStepFixture, ScaleValueTexts) {
  // This format groups thousands, rounds to three decimals and drops trailing zeros, so 2 prints
  // as "2".
  EXPECT_EQ(Axis.FormatValue(1234.5678), "1,234.568");
  EXPECT_EQ(Axis.FormatValue(2), "2");
  Axis.SetFormat("");
  // An empty format gives four decimals here: 3.14159 becomes "3.1416".
  EXPECT_EQ(Axis.FormatValue(3.14159), "3.1416");
  EXPECT_FALSE(Axis.IsDateTime());
  // Marking X as a date/time dimension makes the horizontal axis, which shows dimension 0, a date
  // axis.
  C->Values().SetDateTimeAxes({xyX});
  EXPECT_TRUE(Axis.IsDateTime());
  Axis.SetDateTimeFormat("yyyy-mm-dd");
  EXPECT_EQ(Axis.FormatValue(EncodeDate(2020, 2, 29)), "2020-02-29");
  EXPECT_EQ(Axis.FormatValue(EncodeDate(1, 1, 1)), "0001-01-01");
  // Half a day past the last date still prints that date.
  EXPECT_EQ(Axis.FormatValue(EncodeDate(9999, 12, 31) + 0.5), "9999-12-31");
  // Non-finite values and values outside years 1..9999 print as empty text; 0.9999999999 past the
  // last date is also refused.
  for (const double Bad : {NaN, Inf, -Inf, EncodeDate(1, 1, 1) - 1, EncodeDate(9999, 12, 31) + 1,
                           EncodeDate(9999, 12, 31) + 0.9999999999, 1e300})
    EXPECT_EQ(Axis.FormatValue(Bad), "") << Bad;
  // The vertical axis shows dimension 1: not a date there.
  TVXChartAxis Left;
  C->SetVertAxisObject(&Left);
  EXPECT_FALSE(Left.IsDateTime());
}

TEST_F(TStepFixture, TheAutomaticLabelStyleShowsCaptionsOfSortedCaptionedValues) {
  // No value has a caption yet, so the automatic style falls back to values.
  EXPECT_EQ(Axis.GetActualLabelStyle(), alsValue); // no captions
  C->Values().Items(0)->SetCaption("A");
  EXPECT_EQ(Axis.GetActualLabelStyle(), alsCaption);
  Axis.SetLabelStyle(alsValue);
  // An explicit style overrides the automatic choice.
  EXPECT_EQ(Axis.GetActualLabelStyle(), alsValue);
  Axis.SetLabelStyle(alsAutomatic);
  TVXChartAxis Left; // dimension 1: not the sort-by dimension
  C->SetVertAxisObject(&Left);
  EXPECT_EQ(Left.GetActualLabelStyle(), alsValue);
  C->SetVisible(false);
  // With its only chart hidden, no captions count.
  EXPECT_EQ(Axis.GetActualLabelStyle(), alsValue);
}

// ---------------------------------------------------------------- construction, Assign

TEST(Axis, APanelsAxesTakeThePanelsFontForTitleAndLabels) {
  // The panel is declared before the axis, so it is destroyed after it.
  auto PanelOwned = CreateUnique<TProbePanel>();
  auto& Panel = *PanelOwned;
  Panel.Font().SetName("Arial");
  Panel.Font().SetSize(14);
  // Built with a panel, the axis takes the panel's font name and size for its title and labels.
  TVXChartAxis Axis(&Panel);
  EXPECT_EQ(Axis.Title().Font().Name(), "Arial");
  EXPECT_EQ(Axis.Labels().Font().Size(), 14);
  EXPECT_TRUE(Axis.Labels().Font().Deltas().Empty());
  EXPECT_EQ(Axis.Brush().Style(), bsClear);
  EXPECT_EQ(Axis.Options().ToBits(), 31u);
  // The grid points back to the axis that owns it.
  EXPECT_EQ(Axis.Grid().Axis(), &Axis);
  // A new axis has no stale range to update.
  EXPECT_FALSE(Axis.NeedsRangeUpdate());
}

TEST(Axis, AssignCopiesTheScaleButNotGridIncrementSnapTypeLocationOrCharts) {
  TVXChartAxis Source;
  Source.SetLocation(caTop);
  Source.SetMaximum(50);
  Source.SetMinimum(-5);
  Source.SetZoomMinimum(10);
  Source.SetZoomMaximum(20);
  Source.SetFormat("0.00");
  Source.SetDateTimeFormat("hh:nn");
  Source.SetMinSeparationPct(3);
  Source.SetTitleMargin(7);
  Source.SetMinStepIncrement(0.5);
  Source.SetLabelStyle(alsCaption);
  Source.SetLogBase(2);
  Source.SetStartPosition(5);
  Source.SetEndPosition(95);
  Source.SetInwardPosition(12);
  Source.SetOptions({axLogarithmic, axShowTitle});
  Source.Title().SetText("Time");
  Source.Brush().SetColor(clRed);
  Source.SetLabelIncrement(4);
  Source.SetSnapGrid(false);
  Source.SetLogarithmicType(ltFishEye);

  TVXChartAxis Axis;
  int Changes = 0;
  Axis.SetOnChange([&](TObject*) { ++Changes; });
  Axis.Assign(&Source);
  // The whole Assign sends one notification.
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Axis.Minimum(), -5);
  EXPECT_EQ(Axis.Maximum(), 50);
  EXPECT_EQ(Axis.ZoomMinimum(), 10);
  EXPECT_EQ(Axis.ZoomMaximum(), 20);
  EXPECT_TRUE(Axis.IsZoomed());
  EXPECT_EQ(Axis.Format(), "0.00");
  EXPECT_EQ(Axis.DateTimeFormat(), "hh:nn");
  EXPECT_EQ(Axis.MinSeparationPct(), 3);
  EXPECT_EQ(Axis.TitleMargin(), 7);
  EXPECT_EQ(Axis.MinStepIncrement(), 0.5);
  EXPECT_EQ(Axis.LabelStyle(), alsCaption);
  EXPECT_EQ(Axis.LogBase(), 2);
  EXPECT_EQ(Axis.StartPosition(), 5);
  EXPECT_EQ(Axis.EndPosition(), 95);
  EXPECT_EQ(Axis.InwardPosition(), 12);
  EXPECT_EQ(Axis.Options(), (TAxisOptions{axLogarithmic, axShowTitle}));
  EXPECT_EQ(Axis.Title().Text(), "Time");
  EXPECT_FALSE(Axis.Labels().Visible());
  // Labels and grid are hidden because the copied options lack their show flags.
  EXPECT_FALSE(Axis.Grid().Visible()); // follows the copied options
  EXPECT_EQ(Axis.Brush().Color(), clRed);
  // The five settings left out of Assign keep their defaults: increment 0, snapping on,
  // ltCompressRight and the left location.
  EXPECT_EQ(Axis.LabelIncrement(), 0);
  EXPECT_TRUE(Axis.SnapGrid());
  EXPECT_EQ(Axis.LogarithmicType(), ltCompressRight);
  EXPECT_EQ(Axis.Location(), caLeft);
}

} // namespace
} // namespace vx::test
