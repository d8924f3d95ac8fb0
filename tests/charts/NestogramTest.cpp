// The nestogram: the lookups between chart types and classes, sub-chart ownership, sharing
// and cycles, the drawing steps (threshold, axes, text boxes, inverted axes), quiet paints,
// preview values, stored descriptions, selection and bad input.

#include "../chart/ChartTestSupport.h"
#include "../chart/PanelTestSupport.h"

#include "chart/Shadow.h"
#include "charts/ArrowChart.h"
#include "charts/BarChart.h"
#include "charts/ChartClasses.h"
#include "charts/GuideChart.h"
#include "charts/LineChart.h"
#include "charts/Nestogram.h"
#include "charts/PieChart.h"
#include "charts/PointChart.h"
#include "platform/core/Exceptions.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/Streaming.h"
#include "tests/support/AxisRange.h"
#include "tests/support/XYChart.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace vx::test {
namespace {

// NaN serves as a frame coordinate and as sub-chart values. It checks that input that is not
// finite is skipped or painted without failing.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// A sub-chart that records each paint: the face it got, its options and the ranges of the
/// axes it was bound to.
class TSubProbe : public TXYChart {
  VX_CLASS_NAME(TSubProbe)
public:
  using TXYChart::TXYChart;
  // One snapshot per paint, taken after the base draw. The options and axis maxima are those the
  // nestogram set for that paint, not the ones it restores afterwards.
  struct TDraw {
    TRect Rect;
    TChartOptions Options;
    double HMax, VMax;
  };
  // Grows by one per paint. Tests clear it or count across paints; the throwing test expects 2
  // after one failed and one good paint.
  std::vector<TDraw> Draws;
  // When set, Draw throws after recording, so the nestogram's restoring of a failed sub-chart can
  // be checked.
  bool Throw = false;
  void Draw(TCanvas& Canvas, const TRect& Rect) override {
    TVXChart::Draw(Canvas, Rect);
    // Both axis objects are dereferenced, so this relies on the nestogram binding both axes during
    // its paint. After the paint the tests expect the horizontal one unbound again.
    Draws.push_back({Rect, Options(), HorizAxisObject()->Maximum(), VertAxisObject()->Maximum()});
    // The record is pushed before the throw, so a failed paint still appears in Draws.
    if (Throw) throw std::runtime_error("sub-chart failed");
  }
};

// A bar chart subclass with no row in the type table. ChartTypeOfClass gives ctCustom for it, and
// Assign cannot recreate it by name, so the tests expect EInvalidOperation.
class TDerivedBar : public TVXBarChart {
public:
  using TVXBarChart::TVXBarChart;
};

// A nestogram on a panel whose plot is (0, 0, 400, 300) with the axes 0..400 and 0..300: a
// value (x, y, w, h) is the frame (x, 300 - y - h, x + w, 300 - y). No shadow.
struct Nestogram : ChartFixture {
  // Matches the axis ranges, so one value unit is one pixel. For example, value (10, 10, 50, 50)
  // gives the frame (10, 240, 60, 290).
  TRect Plot{0, 0, 400, 300};
  TRecordingCanvas Canvas;
  // Owned keeps the nestogram alive for the fixture. The last test resets it to destroy the
  // nestogram first, after which Chart must not be used.
  std::unique_ptr<TVXNestogram> Owned = CreateUnique<TVXNestogram>();
  TVXNestogram* Chart = Owned.get();

  // The plot and the fixed ranges give the unit-per-pixel mapping. The hidden shadow keeps any
  // shadow pass from shifting faces or adding commands.
  void SetUp() override {
    ChartFixture::SetUp();
    Panel.SetPlotRect(Plot);
    FixRange(*Panel.BottomAxis(), 0, 400);
    FixRange(*Panel.LeftAxis(), 0, 300);
    Panel.ChartShadow().SetVisible(false);
    // Attaches the nestogram to the panel, so its frames are placed on the panel's bottom and left
    // axes.
    Chart->SetParent(&Panel);
  }
  // Uses the flat rectangle style, so the face handed to the sub-chart is exactly the frame. The
  // default class is the probe, and an empty TVXChartClass gives a value with no sub-chart.
  TVXNestogramValue& Add(double X, double Y, double W, double H,
                         TVXChartClass Class = TVXChartClass::Of<TSubProbe>(),
                         const std::string& Caption = "") {
    // AddChart returns a pointer; it is dereferenced without a check.
    return *Chart->Values().AddChart(Class, {X, Y, W, H}, ssRectangle, Caption);
  }
  // Dereferenced without a check: call it only for values whose sub-chart is a TSubProbe.
  TSubProbe& Probe(const TVXNestogramValue& V) { return *V.SubChartAs<TSubProbe>(); }
  void Draw() {
    Canvas.Clear();
    // Draws straight into Plot, the same rectangle as the panel plot, so frame arithmetic gives
    // pixels directly.
    Chart->Draw(Canvas, Plot);
  }
};

// Each row is checked both ways: the type gives a class by name, and an instance of that class
// gives the type back. A row with an empty name must yield a false class.
TEST(ChartClasses, TypesAndClassesMapBothWays) {
  struct TRow {
    TVXChartType Type;
    const char* Class;
  };
  // Kinds built on other branches have no class here yet: their rows stay empty.
  const TRow Rows[] = {
      {ctCustom, ""},
      {ctAreaChart, "TVXAreaChart"},
      {ctArrowChart, "TVXArrowChart"},
      {ctBarChart, "TVXBarChart"},
      {ctLineChart, "TVXLineChart"},
      {ctPieChart, "TVXPieChart"},
      {ctPointChart, "TVXPointChart"},
      {ctShapeChart, "TVXShapeChart"},
      {ctGraphChart, ""},
      {ctEQChart, ""},
      {ctGuideChart, "TVXGuideChart"},
      {ctNestogram, "TVXNestogram"},
  };
  for (const TRow& R : Rows) {
    SCOPED_TRACE(R.Class);
    const TVXChartClass Class = ChartClassOfType(R.Type);
    EXPECT_STREQ(Class.Name(), R.Class);
    // *R.Class != 0 is true only for a non-empty name, so only named rows may give a true class.
    EXPECT_EQ(static_cast<bool>(Class), *R.Class != 0);
    // Made before the branch, so a false class is also asked to create; it must return null rather
    // than throw.
    std::unique_ptr<TVXCustomChart> Chart = Class.CreateUnique();
    if (!Class) {
      EXPECT_EQ(Chart, nullptr);
      continue;
    }
    ASSERT_NE(Chart, nullptr);
    EXPECT_STREQ(Chart->ClassName(), R.Class);
    EXPECT_EQ(ChartTypeOfClass(Chart.get()), R.Type);
  }
  std::unique_ptr<TDerivedBar> Derived = CreateUnique<TDerivedBar>();
  // The lookup is by exact class: a subclass of a listed kind still maps to ctCustom, as does
  // null.
  EXPECT_EQ(ChartTypeOfClass(Derived.get()), ctCustom);
  EXPECT_EQ(ChartTypeOfClass(nullptr), ctCustom);
  // Ordinal 12 is one past ctNestogram, the last row, so it has no class.
  EXPECT_FALSE(ChartClassOfType(static_cast<TVXChartType>(12)));
  // A class made with an owner belongs to it.
  TComponent Owner;
  // The test leaves this chart with Owner and only checks the owner link.
  TVXCustomChart* Owned = ChartClassOfType(ctPieChart).Create(&Owner);
  EXPECT_EQ(Owned->Owner(), &Owner);
}

TEST_F(Nestogram, DefaultsAndAddChart) {
  EXPECT_EQ(Chart->LabelThreshold(), 100);
  EXPECT_EQ(Chart->SubChartHorizontalAxis().Location(), caTop);
  EXPECT_EQ(Chart->SubChartVerticalAxis().Location(), caRight);
  EXPECT_EQ(Chart->SubChartHorizontalAxis().Panel(), nullptr);
  EXPECT_EQ(Chart->DefaultShape().Style(), ss3DRectangle);
  EXPECT_EQ(Chart->DefaultShape().Alignment(), taTopCenter);
  // The arguments are frame, style, caption, colour and image index. The value makes the pie
  // itself, and the pie has no owner.
  TVXNestogramValue* V =
      Chart->Values().AddChart<TVXPieChart>({10, 20, 30, 40}, ssEllipse, "Sales", clRed, 2);
  ASSERT_NE(V, nullptr);
  EXPECT_EQ(V->X(), 10);
  EXPECT_EQ(V->Height(), 40);
  EXPECT_EQ(V->Style(), ssEllipse);
  EXPECT_EQ(V->Color(), clRed);
  EXPECT_EQ(V->ImageIndex(), 2);
  EXPECT_EQ(V->Alignment(), taTopCenter);
  EXPECT_EQ(V->TextBoxAlignment(), taBottomCenter);
  ASSERT_NE(V->SubChartAs<TVXPieChart>(), nullptr);
  // No owner means the value alone holds it. Later tests show such a chart is destroyed when the
  // value's type changes or another value is assigned.
  EXPECT_EQ(V->SubChart()->Owner(), nullptr);
  EXPECT_EQ(V->SubChartType(), ctPieChart);
}

// The face is the frame (flat rectangles); the threshold compares its width and height.
TEST_F(Nestogram, SmallFacesPaintSubChartsWithoutLabelsAndKeepTheirOptions) {
  struct TCase {
    double W, H;
    int Threshold;
    bool LosesLabels;
  };
  // Labels are dropped only when both width and height are below the threshold, so 100 x 40 keeps
  // them. A threshold of -5 is stored as 0, so even 1 x 1 keeps its labels, while 10 x 10 under 11
  // loses them.
  const TCase Cases[] = {
      {99, 99, 100, true}, {100, 40, 100, false}, {40, 100, 100, false},
      {99, 99, -5, false}, {1, 1, -5, false},     {10, 10, 11, true},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(std::to_string(C.W) + " x " + std::to_string(C.H));
    Chart->Values().Clear();
    Chart->SetLabelThreshold(C.Threshold);
    EXPECT_EQ(Chart->LabelThreshold(), std::max(C.Threshold, 0));
    TVXNestogramValue& V = Add(10, 10, C.W, C.H);
    TSubProbe& S = Probe(V);
    const TChartOptions Before = S.Options();
    ASSERT_TRUE(Before.Contains(coLabelEachPoint));
    Draw();
    ASSERT_EQ(S.Draws.size(), 1u);
    // With y = 10 the frame runs from 300 - 10 - H to 290. For example, 99 x 99 gives (10, 191,
    // 109, 290).
    EXPECT_EQ(S.Draws[0].Rect, (TRect{10, 290 - int(C.H), 10 + int(C.W), 290}));
    EXPECT_EQ(S.Draws[0].Options.Contains(coLabelEachPoint), !C.LosesLabels);
    EXPECT_EQ(S.Options(), Before);
  }
}

TEST_F(Nestogram, AxisUpdateHandlersDecideTheRecalculation) {
  TVXNestogramValue& V = Add(10, 10, 200, 200);
  TSubProbe& S = Probe(V);
  // When recalculated, this one value gives the sub-axes the maxima 40 and 7 expected below.
  S.Values().AddValues({40, 7});
  struct TCase {
    bool HandleH, HandleV, Recalculated;
  };
  // Only when both handlers report Handled is recalculation skipped. One unhandled axis, as in
  // {true, false}, still gives 40 and 7 on both.
  for (const TCase C : {TCase{false, false, true}, TCase{true, false, true},
                        TCase{false, true, true}, TCase{true, true, false}}) {
    std::vector<TVXChartAxis*> Asked;
    // Each paint asks the handler once per sub-axis, horizontal first, with Handled false on
    // entry.
    Chart->SetOnUpdateAxis([&](TObject* Sender, TVXChartAxis* Axis, bool& Handled) {
      EXPECT_EQ(Sender, Chart);
      EXPECT_FALSE(Handled);
      Asked.push_back(Axis);
      Handled = Axis == &Chart->SubChartHorizontalAxis() ? C.HandleH : C.HandleV;
    });
    // Each round fixes both sub-axes to 0..1 and re-enables automatic minimum and maximum. A
    // maximum of 1 after the paint therefore shows that no recalculation happened.
    for (TVXChartAxis* A : {&Chart->SubChartHorizontalAxis(), &Chart->SubChartVerticalAxis()})
      FixRange(*A, 0, 1), A->SetOptions(A->Options() + axAutomaticMinimum + axAutomaticMaximum);
    S.Draws.clear();
    Draw();
    ASSERT_EQ(Asked.size(), 2u);
    EXPECT_EQ(Asked[0], &Chart->SubChartHorizontalAxis());
    EXPECT_EQ(Asked[1], &Chart->SubChartVerticalAxis());
    ASSERT_EQ(S.Draws.size(), 1u);
    EXPECT_EQ(S.Draws[0].HMax, C.Recalculated ? 40 : 1);
    EXPECT_EQ(S.Draws[0].VMax, C.Recalculated ? 7 : 1);
  }
}

TEST_F(Nestogram, SubChartTypeCreatesAndDropsOwnerlessCharts) {
  TVXNestogramValue& V = Add(10, 10, 50, 50, TVXChartClass::Of<TVXBarChart>());
  TVXCustomChart* Bar = V.SubChart();
  TLifeGuard BarAlive(Bar->LifeWatch());
  // Replacing the kind destroys the owner-less bar and makes a fresh, empty pie; ctCustom then
  // destroys the pie and leaves none.
  V.SetSubChartType(ctPieChart);
  EXPECT_FALSE(BarAlive);
  ASSERT_NE(V.SubChartAs<TVXPieChart>(), nullptr);
  EXPECT_EQ(V.SubChart()->Values().Count(), 0);
  EXPECT_EQ(V.SubChartType(), ctPieChart);
  TLifeGuard PieAlive(V.SubChart()->LifeWatch());
  V.SetSubChartType(ctCustom);
  EXPECT_FALSE(PieAlive);
  EXPECT_EQ(V.SubChart(), nullptr);
  // A class derived from a kind of the table is ctCustom; an ordinal beyond it is refused.
  TComponent Owner;
  auto* Derived = Create<TDerivedBar>(&Owner);
  // Derived has an owner, so the value only refers to it. Its type reads ctCustom because
  // TDerivedBar is not in the table.
  V.SetSubChart(Derived);
  EXPECT_EQ(V.SubChartType(), ctCustom);
  // The out-of-range ordinal throws ERangeError and leaves the current sub-chart in place.
  EXPECT_THROW(V.SetSubChartType(static_cast<TVXChartType>(12)), ERangeError);
  EXPECT_EQ(V.SubChart(), Derived);
}

// Each way a referenced sub-chart can die leaves its values without one, and nothing dangles.
TEST_F(Nestogram, DestroyedSubChartsLeaveTheirValues) {
  // Five ways: the owner dies, the chart is deleted directly, it is deleted while its value is
  // selected and it sits on another panel, it is deleted while two values share it, or an
  // owner-less chart is deleted.
  enum TWay { ByOwner, ByDelete, SelectedOnSecondPanel, Shared, OwnerlessByDelete };
  for (const TWay Way : {ByOwner, ByDelete, SelectedOnSecondPanel, Shared, OwnerlessByDelete}) {
    SCOPED_TRACE(Way);
    Chart->Values().Clear();
    auto Owner = std::make_unique<TComponent>();
    auto Second = CreateUnique<TProbePanel>();
    // Only the owner-less case makes a chart without an owner; the shared case needs an owned
    // chart, since an owner-less one belongs to one value.
    TVXCustomChart* Sub = Way == OwnerlessByDelete
                              ? TVXChartClass::Of<TVXPieChart>().Create(nullptr)
                              : Create<TVXPieChart>(Owner.get());
    TVXNestogramValue& A = Add(10, 10, 50, 50, TVXChartClass());
    TVXNestogramValue& B = Add(100, 10, 50, 50, TVXChartClass());
    A.SetSubChart(Sub);
    if (Way == Shared) B.SetSubChart(Sub);
    if (Way == SelectedOnSecondPanel) {
      A.SetSelected(true);
      Sub->SetParent(Second.get());
    }
    // Painting first means the deletion happens after a paint has bound and released the
    // sub-chart.
    Draw();
    int Changes = 0;
    // Set after the paint, so only changes caused by the deletion are counted.
    Chart->SetOnValueChange([&](TObject*, TVXChartValue*) { ++Changes; });
    if (Way == ByOwner)
      Owner.reset();
    else
      delete Sub;
    EXPECT_EQ(A.SubChart(), nullptr);
    EXPECT_EQ(A.SubChartType(), ctCustom);
    EXPECT_EQ(B.SubChart(), nullptr);
    EXPECT_GE(Changes, 1);
    Chart->SetOnValueChange(nullptr);
    // A second paint after the deletion must not reach the destroyed chart.
    Draw();
  }
}

// The value's link to a shared chart is its OnChange handler. It stays while any value refers to
// the chart and is cleared when the last one drops it.
TEST_F(Nestogram, SharedSubChartsKeepTheirWatchUntilTheLastValueDropsThem) {
  TComponent Owner;
  auto* Sub = Create<TVXPieChart>(&Owner);
  TVXNestogramValue& A = Add(10, 10, 50, 50, TVXChartClass());
  TVXNestogramValue& B = Add(100, 10, 50, 50, TVXChartClass());
  A.SetSubChart(Sub);
  B.SetSubChart(Sub);
  A.SetSubChart(nullptr);
  ASSERT_TRUE(static_cast<bool>(Sub->OnChange()));
  int Changes = 0;
  Chart->SetOnValueChange([&](TObject*, TVXChartValue*) { ++Changes; });
  Sub->SetCaption("changed");
  // With B still holding the chart, a caption change reaches the nestogram as one value change.
  EXPECT_EQ(Changes, 1);
  B.SetSubChart(nullptr);
  EXPECT_FALSE(static_cast<bool>(Sub->OnChange()));
  // An owner-less chart belongs to one value only.
  TVXNestogramValue& C = Add(200, 10, 50, 50, TVXChartClass::Of<TVXBarChart>());
  TVXCustomChart* Bar = C.SubChart();
  // C's bar is owner-less, so giving it to a second value is refused and neither value changes.
  EXPECT_THROW(A.SetSubChart(Bar), EInvalidOperation);
  EXPECT_EQ(A.SubChart(), nullptr);
  EXPECT_EQ(C.SubChart(), Bar);
}

TEST_F(Nestogram, ANestogramNeverContainsItself) {
  auto Inner = CreateUnique<TVXNestogram>();
  auto Deepest = CreateUnique<TVXNestogram>();
  TVXNestogramValue& V = Add(10, 10, 50, 50, TVXChartClass());
  // A value of Chart may not hold Chart itself.
  EXPECT_THROW(V.SetSubChart(Chart), EInvalidOperation);
  // Chart holds Inner (owned by a component), Inner holds Deepest.
  TComponent Owner;
  auto* Middle = Create<TVXNestogram>(&Owner);
  auto* Bottom = Create<TVXNestogram>(&Owner);
  V.SetSubChart(Middle);
  TVXNestogramValue& M = *Middle->Values().AddChart(TVXChartClass(), {0, 0, 1, 1}, ssRectangle, "");
  M.SetSubChart(Bottom);
  TVXNestogramValue& D = *Bottom->Values().AddChart(TVXChartClass(), {0, 0, 1, 1}, ssRectangle, "");
  // D sits in Bottom, which is in Middle, which is in Chart. Giving D either Chart or Middle would
  // close a loop, so both are refused.
  EXPECT_THROW(D.SetSubChart(Chart), EInvalidOperation);
  EXPECT_THROW(D.SetSubChart(Middle), EInvalidOperation);
  EXPECT_EQ(D.SubChart(), nullptr);
  // ChartContains follows sub-charts through levels: Chart reaches Bottom through Middle.
  EXPECT_TRUE(ChartContains(Chart, Bottom));
  // Three deep, painted: a sane picture.
  D.SetSubChartType(ctPieChart);
  D.SubChartAs<TVXPieChart>()->Values().Add(1, "", -1);
  Draw();
  // A paint three levels deep still reaches the innermost pie.
  EXPECT_GT(Canvas.Count(copPie), 0u);
}

TEST_F(Nestogram, AssignCopiesSubChartsOrReleasesThem) {
  TVXNestogramValue& Source = Add(10, 10, 50, 50, TVXChartClass::Of<TVXPieChart>());
  Source.SubChartAs<TVXPieChart>()->Values().Add(3, "x", -1);
  Source.SetTextBoxAlignment(taCentered);
  TVXNestogramValue& Target = Add(100, 10, 50, 50, TVXChartClass::Of<TVXBarChart>());
  TLifeGuard OldAlive(Target.SubChart()->LifeWatch());
  // The owner-less pie of Source is copied into a new owner-less pie with its values; Target's old
  // bar is destroyed.
  Target.Assign(&Source);
  EXPECT_FALSE(OldAlive);
  ASSERT_NE(Target.SubChartAs<TVXPieChart>(), nullptr);
  EXPECT_NE(Target.SubChart(), Source.SubChart());
  EXPECT_EQ(Target.SubChart()->Values().Count(), 1);
  EXPECT_EQ(Target.TextBoxAlignment(), taCentered);
  EXPECT_EQ(Target.X(), 10);
  // A sub-chart with an owner is copied with that owner.
  TComponent Owner;
  Source.SetSubChart(Create<TVXLineChart>(&Owner));
  Target.Assign(&Source);
  // A source chart with an owner is copied as a new chart made with that same owner.
  EXPECT_EQ(Target.SubChart()->Owner(), &Owner);
  EXPECT_EQ(Target.SubChartType(), ctLineChart);
  // A class that cannot be made by name fails before anything changes.
  TVXCustomChart* Kept = Target.SubChart();
  Source.SetSubChart(Create<TDerivedBar>(&Owner));
  Source.SetTextBoxAlignment(taTopLeft);
  // TDerivedBar cannot be made by name. Assign throws before changing anything, so the text box
  // alignment stays taCentered, not taTopLeft.
  EXPECT_THROW(Target.Assign(&Source), EInvalidOperation);
  EXPECT_EQ(Target.SubChart(), Kept);
  EXPECT_EQ(Target.TextBoxAlignment(), taCentered);
  // From a value without sub-chart the target's is released.
  Source.SetSubChart(nullptr);
  // A source without a sub-chart releases the target's chart.
  Target.Assign(&Source);
  EXPECT_EQ(Target.SubChart(), nullptr);
  EXPECT_EQ(Target.SubChartType(), ctCustom);
}

TEST_F(Nestogram, TextBoxesStandBesideTheFrame) {
  // The frame (100, 160, 150, 200): 50 x 40 pixels.
  TVXNestogramValue& V = Add(100, 100, 50, 40, TVXChartClass(), "Label");
  // With taTopLeft inside the box, the text cell's top-left corner equals the box's.
  V.SetAlignment(taTopLeft);
  // The box has the frame's size, 50 x 40, and is shifted by one width left or right and one
  // height up or down. For example, taTopRight gives (150, 120, 200, 160).
  const std::pair<T2DTextAlignment, TRect> Cases[] = {
      {taTopLeft, {50, 120, 100, 160}},     {taTopCenter, {100, 120, 150, 160}},
      {taTopRight, {150, 120, 200, 160}},   {taCenterLeft, {50, 160, 100, 200}},
      {taCentered, {100, 160, 150, 200}},   {taCenterRight, {150, 160, 200, 200}},
      {taBottomLeft, {50, 200, 100, 240}},  {taBottomCenter, {100, 200, 150, 240}},
      {taBottomRight, {150, 200, 200, 240}}};
  for (const auto& [Alignment, Box] : Cases) {
    SCOPED_TRACE(Alignment);
    V.SetTextBoxAlignment(Alignment);
    Draw();
    const auto Texts = Canvas.CommandsOf(copTextOut);
    ASSERT_EQ(Texts.size(), 1u) << Canvas.Dump();
    EXPECT_EQ(Texts[0]->Text, "Label");
    ASSERT_TRUE(Texts[0]->TextClip.has_value());
    EXPECT_EQ(*Texts[0]->TextClip, Box);
    EXPECT_EQ(Texts[0]->Rect.Top, Box.Top); // taTopLeft inside the box
    EXPECT_EQ(Texts[0]->Rect.Left, Box.Left);
  }
  // The defaults: centred at the top of a frame-sized box directly below the frame.
  TVXNestogramValue& D = Add(300, 100, 50, 40, TVXChartClass(), "Label");
  // V is hidden so that only D's label is recorded.
  V.SetVisible(false);
  EXPECT_EQ(D.TextBoxAlignment(), taBottomCenter);
  EXPECT_EQ(D.Alignment(), taTopCenter);
  Draw();
  const auto Texts = Canvas.CommandsOf(copTextOut);
  ASSERT_EQ(Texts.size(), 1u);
  const TRect Cell = Texts[0]->Rect;
  EXPECT_EQ(Cell.Top, 200);
  EXPECT_NEAR(Cell.Left - 300, 350 - Cell.Right, 1);
}

// A sub-chart also shown on a second panel: the nestogram's paints reach neither panel, and
// leave the sub-chart as they found it.
TEST_F(Nestogram, PaintsTellNoOneAndLeaveTheSubChartAsItWas) {
  TTestHost Host{Panel};
  auto Second = CreateUnique<TProbePanel>();
  TTestHost SecondHost{*Second};
  TVXNestogramValue& V = Add(10, 10, 50, 50, TVXChartClass::Of<TVXBarChart>());
  auto* Bar = V.SubChartAs<TVXBarChart>();
  Bar->Values().Add(5, "a", -1);
  Bar->SetParent(Second.get());
  Bar->SetGroupStyle(gsStacked);
  auto* Other = Create<TVXBarChart>(Second.get()); // same group, another style
  Other->SetGroupStyle(gsNone);
  Bar->SetGroupStyle(gsStacked);
  // Counters and logs are reset after setup, so only the ten paints are measured.
  Host.Invalidates = SecondHost.Invalidates = 0;
  Panel.Log.clear();
  Second->Log.clear();
  const TChartOptions Options = Bar->Options();
  const TVXGroupStyle Style = Bar->GroupStyle();
  const bool SecondAxisVisible = Second->LeftAxis()->Visible();
  const bool SubAxisVisible = Chart->SubChartVerticalAxis().Visible();
  int ChartChanges = 0;
  Chart->SetOnChange([&](TObject*) { ++ChartChanges; });
  for (int I = 0; I < 10; ++I)
    Draw();
  EXPECT_EQ(Host.Invalidates, 0);
  EXPECT_EQ(SecondHost.Invalidates, 0);
  EXPECT_TRUE(Panel.Log.empty());
  EXPECT_TRUE(Second->Log.empty());
  EXPECT_EQ(ChartChanges, 0);
  // After the paints the bar is bound to the second panel's axes again and is not left registered
  // on the nestogram's sub-axis.
  EXPECT_EQ(Bar->HorizAxisObject(), Second->BottomAxis());
  EXPECT_EQ(Bar->VertAxisObject(), Second->LeftAxis());
  EXPECT_EQ(Bar->HorizAxis(), haBottomAxis);
  EXPECT_EQ(Bar->Options(), Options);
  EXPECT_EQ(Bar->GroupStyle(), Style);
  EXPECT_EQ(Second->LeftAxis()->Visible(), SecondAxisVisible);
  EXPECT_EQ(Chart->SubChartVerticalAxis().Visible(), SubAxisVisible);
  EXPECT_GE(Second->LeftAxis()->Charts().IndexOf(Bar), 0);
  EXPECT_LT(Chart->SubChartVerticalAxis().Charts().IndexOf(Bar), 0);
  // The sub-chart's own changes still reach the nestogram; so do changes of its axes.
  Bar->Values().Add(2, "b", -1);
  EXPECT_EQ(ChartChanges, 0); // a value change of the nestogram, not of its settings
  Chart->SubChartHorizontalAxis().SetFormat("0.0");
  EXPECT_EQ(ChartChanges, 1);
}

TEST_F(Nestogram, AThrowingSubChartIsRestoredAndTheNextPaintWorks) {
  TVXNestogramValue& V = Add(10, 10, 50, 50);
  TSubProbe& S = Probe(V);
  const TChartOptions Options = S.Options();
  S.Throw = true;
  // After the exception, the paint's temporary changes are undone: options are restored, the
  // change link is kept, the axis is unbound, and Painting is false.
  EXPECT_THROW(Draw(), std::runtime_error);
  EXPECT_EQ(S.Options(), Options);
  EXPECT_TRUE(static_cast<bool>(S.OnChange()));
  EXPECT_EQ(S.HorizAxisObject(), nullptr);
  EXPECT_FALSE(Chart->Painting());
  S.Throw = false;
  Draw();
  // One failed paint plus one good paint: two records.
  EXPECT_EQ(S.Draws.size(), 2u);
  int Changes = 0;
  Chart->SetOnValueChange([&](TObject*, TVXChartValue*) { ++Changes; });
  S.SetCaption("still linked");
  EXPECT_EQ(Changes, 1);
}

TEST_F(Nestogram, PreviewValuesShowSampleSubCharts) {
  auto Designed = CreateUnique<TVXNestogram>();
  // Preview fills five 100 x 100 rectangle values with bar and pie sub-charts. Each holds sample
  // values, is itself in preview, and has its labels turned off.
  Designed->SetPreview(true);
  struct TRow {
    const char* Caption;
    TVXChartType Type;
    double X, Y;
  };
  const TRow Rows[] = {{"Research", ctBarChart, 5, 13},
                       {"Purchases", ctPieChart, 15, 75},
                       {"Manufacturing", ctBarChart, 100, 200},
                       {"Marketing", ctPieChart, 300, 100},
                       {"Development", ctPieChart, 400, 500}};
  TVXNestogramValues& Values = Designed->Values();
  ASSERT_EQ(Values.Count(), 5);
  EXPECT_TRUE(Designed->Preview());
  for (int I = 0; I < 5; ++I) {
    const TVXNestogramValue& V = *Values.Items(I);
    SCOPED_TRACE(Rows[I].Caption);
    EXPECT_EQ(V.Caption(), Rows[I].Caption);
    EXPECT_EQ(V.SubChartType(), Rows[I].Type);
    EXPECT_EQ(V.X(), Rows[I].X);
    EXPECT_EQ(V.Y(), Rows[I].Y);
    EXPECT_EQ(V.Width(), 100);
    EXPECT_EQ(V.Height(), 100);
    EXPECT_EQ(V.Style(), ssRectangle);
    ASSERT_NE(V.SubChart(), nullptr);
    EXPECT_GT(V.SubChart()->Values().Count(), 0);
    EXPECT_TRUE(V.SubChart()->Preview());
    EXPECT_FALSE(V.SubChart()->Options().Contains(coLabelEachPoint));
  }
  // Nothing is created while a description is read.
  auto Read = ReadComponent(R"({"Class": "TVXNestogram", "Preview": true})");
  EXPECT_EQ(static_cast<TVXNestogram&>(*Read).Values().Count(), 0);
}

TEST_F(Nestogram, StoredDescriptionsKeepTheKindOfEachSubChart) {
  Add(10, 10, 50, 50, TVXChartClass::Of<TVXPieChart>());
  Add(100, 10, 50, 50, TVXChartClass::Of<TVXBarChart>()).SetTextBoxAlignment(taTopRight);
  Add(200, 10, 50, 50, TVXChartClass());
  Chart->Values().Items(0)->SubChartAs<TVXPieChart>()->Values().Add(4, "kept?", -1);
  Chart->SetLabelThreshold(40);
  Chart->SubChartVerticalAxis().SetFormat("0.00");
  Chart->SetParent(nullptr);
  const std::string Text = WriteComponent(*Chart);
  // A value without a sub-chart is written with ctCustom as its type.
  EXPECT_NE(Text.find("\"SubChartType\": \"ctCustom\""), std::string::npos) << Text;
  auto Read = ReadComponent(Text);
  auto& N = static_cast<TVXNestogram&>(*Read);
  ASSERT_EQ(N.Values().Count(), 3);
  const TVXChartType Types[] = {ctPieChart, ctBarChart, ctCustom};
  for (int I = 0; I < 3; ++I) {
    const TVXNestogramValue& V = *N.Values().Items(I);
    EXPECT_EQ(V.SubChartType(), Types[I]);
    EXPECT_EQ(ChartTypeOfClass(V.SubChart()), Types[I]);
    if (V.SubChart()) {
      // Reading makes sub-charts of the stored kinds but without their values; the pie's one value
      // is not kept.
      EXPECT_EQ(V.SubChart()->Values().Count(), 0);
    }
  }
  EXPECT_EQ(N.Values().Items(1)->TextBoxAlignment(), taTopRight);
  EXPECT_EQ(N.LabelThreshold(), 40);
  EXPECT_EQ(N.SubChartVerticalAxis().Format(), "0.00");
  EXPECT_EQ(N.DefaultShape().Style(), ss3DRectangle);
  // Writing the read copy again gives identical text.
  EXPECT_EQ(WriteComponent(N), Text);
}

TEST_F(Nestogram, ADragOverPartOfAFrameSelectsItsValue) {
  TVXNestogramValue& A = Add(10, 10, 100, 100); // corner (10, 10), far edge (110, 110)
  TVXNestogramValue& B = Add(200, 200, 50, 50);
  std::vector<TVXChartValue*> Flips;
  Chart->SetOnValueSelectionChange([&](TObject*, TVXChartValue* V) { Flips.push_back(V); });
  // Pixels (90, 160)..(150, 250): values x 90..150, y 50..140, away from A's corner.
  Panel.SelectChartValues({90, 160, 150, 250}, 2);
  EXPECT_TRUE(A.Selected());
  EXPECT_FALSE(B.Selected());
  EXPECT_EQ(Flips, std::vector<TVXChartValue*>{&A});
  Chart->SetSelectionColor(clLime);
  Draw();
  const auto Frames = Canvas.CommandsOf(copRectangle);
  ASSERT_FALSE(Frames.empty());
  // A selected frame is filled with the selection colour.
  EXPECT_EQ(Frames[0]->Brush.Color, clLime);
  // The same drag again toggles A off, giving a second flip.
  Panel.SelectChartValues({90, 160, 150, 250}, 2);
  EXPECT_FALSE(A.Selected());
  EXPECT_EQ(Flips.size(), 2u);
}

// With an inverted horizontal axis the frame is put in order: the sub-chart gets the same
// face as on a normal axis, mirrored in place, and the label box stays beside it.
TEST_F(Nestogram, InvertedAxesGiveOrderedFrames) {
  TVXNestogramValue& V = Add(100, 100, 50, 40, TVXChartClass::Of<TSubProbe>(), "L");
  // On the inverted axis value x maps to 400 - x, so 100..150 becomes pixels 300..250, handed over
  // in order as (250, 160, 300, 200). The box below it is (250, 200, 300, 240).
  Panel.BottomAxis()->SetOptions(Panel.BottomAxis()->Options() + axInverted);
  Draw();
  ASSERT_EQ(Probe(V).Draws.size(), 1u);
  EXPECT_EQ(Probe(V).Draws[0].Rect, (TRect{250, 160, 300, 200}));
  const auto Texts = Canvas.CommandsOf(copTextOut);
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_EQ(*Texts[0]->TextClip, (TRect{250, 200, 300, 240}));
}

// Frames far larger than the plot, of no size, wholly outside, or with numbers that are not
// finite: bounded work, clamped geometry, no failure.
TEST_F(Nestogram, ExtremeFramesPaintSanely) {
  struct TCase {
    double X, Y, W, H;
    bool Painted;
  };
  // Frames that touch the plot paint, even the zero-size one at (10, 10). The frame at 5000 and
  // the NaN frame paint nothing.
  const TCase Cases[] = {
      {-1e12, -1e12, 3e12, 3e12, true}, {10, 10, 0, 0, true},      {5000, 5000, 10, 10, false},
      {NaN, 10, 10, 10, false},         {10, 10, 1e300, 10, true}, {-1e9, 10, 2e9, 1, true},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.X);
    Chart->Values().Clear();
    TVXNestogramValue& V = Add(C.X, C.Y, C.W, C.H, TVXChartClass::Of<TSubProbe>(), "L");
    V.SetStyle(ss3DRectangle);
    // Each case is painted twice, once with the box before the frame and once after it.
    for (T2DTextAlignment A : {taTopLeft, taBottomRight}) {
      V.SetTextBoxAlignment(A);
      Draw();
    }
    EXPECT_EQ(!Probe(V).Draws.empty(), C.Painted);
    for (const auto& D : Probe(V).Draws) {
      EXPECT_LE(D.Rect.Left, D.Rect.Right);
      EXPECT_LE(D.Rect.Top, D.Rect.Bottom);
      // Every face handed over is ordered and stays within plus or minus 2^30 pixels.
      EXPECT_GE(D.Rect.Left, -(1 << 30));
      EXPECT_LE(D.Rect.Right, 1 << 30);
    }
  }
}

TEST_F(Nestogram, SubChartsOfEveryKindEmptyOrWithNaNPaint) {
  // Ordinals 1..11 cover every kind in the table; kinds without a class are skipped.
  for (int T = 1; T <= 11; ++T) {
    const TVXChartClass Class = ChartClassOfType(static_cast<TVXChartType>(T));
    if (!Class) continue;
    SCOPED_TRACE(Class.Name());
    Chart->Values().Clear();
    TVXNestogramValue& Empty = Add(10, 10, 100, 100, Class);
    TVXNestogramValue& Filled = Add(150, 10, 100, 100, Class);
    TVXCustomChart& S = *Filled.SubChart();
    S.Values().AddValues({1, 2, 3, 4});
    S.Values().AddValues({NaN, NaN, NaN, NaN});
    S.Values().AddValues({3, 1, 2, 1});
    Draw();
    // After the paint neither sub-chart keeps a horizontal axis bound.
    EXPECT_EQ(Empty.SubChart()->HorizAxisObject(), nullptr);
    EXPECT_EQ(S.HorizAxisObject(), nullptr);
  }
}

// 1,000 values with owner-less sub-charts: added, painted, selected and destroyed with the
// nestogram; referenced sub-charts outlive it without a link back.
TEST_F(Nestogram, AThousandValuesAndANestogramDestroyedBeforeItsSubCharts) {
  // Values sit on a 40-wide grid at 10-unit steps. Value 999 is at (390, 240), so all 1000 frames
  // lie inside the plot.
  for (int I = 0; I < 1000; ++I)
    Add((I % 40) * 10, (I / 40) * 10, 8, 8, TVXChartClass::Of<TVXPieChart>())
        .SubChartAs<TVXPieChart>()
        ->Values()
        .Add(1 + I % 3, "", -1);
  Draw();
  Panel.SelectChartValues(Plot, 0);
  // Selecting over the whole plot with mode 0 selects all 1000 values.
  EXPECT_EQ(Chart->Values().SelectedCount(), 1000);
  TComponent Owner;
  auto* Kept = Create<TVXPieChart>(&Owner);
  Chart->Values().Items(0)->SetSubChart(Kept);
  Chart->Values().Items(1)->SetSubChart(Kept);
  // Destroying the nestogram destroys its owner-less pies. Kept, owned elsewhere, survives with
  // its OnChange link cleared, so its later change reaches no value.
  Owned.reset();
  EXPECT_FALSE(static_cast<bool>(Kept->OnChange()));
  Kept->SetCaption("no value hears of this");
}

} // namespace
} // namespace vx::test
