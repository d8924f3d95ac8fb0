/*
 * Tests the chart alone and with a panel: defaults and attachment on construction, and what
 * happens when a chart, its panel, its owner or a free axis is destroyed. It also covers how axis
 * choices and groups bind, how value and setting changes travel to the panel and to the chart's
 * events through update brackets and visibility, and Assign. Most tests use ChartFixture's Panel
 * and record events in TEventLog lists to check their order.
 */
#include "ChartTestSupport.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace vx::test {
namespace {

// ---------------------------------------------------------------- construction

TEST_F(ChartFixture, ChartOwnedByThePanelAttachesAtOnceWithDefaults) {
  // With the palette at 3, the new chart takes that entry, clBlue, and moves the position to 4.
  SetValuePalettePosition(3);
  // Owned by the panel, the chart attaches during creation: it comes first in the panel's list and
  // is bound to the bottom and left axes.
  auto* Chart = Create<TProbeChart>(&Panel);
  EXPECT_EQ(Chart->Parent(), &Panel);
  EXPECT_EQ(Panel.Charts().IndexOf(Chart), 0);
  EXPECT_EQ(Chart->HorizAxisObject(), Panel.BottomAxis());
  EXPECT_EQ(Chart->VertAxisObject(), Panel.LeftAxis());
  EXPECT_EQ(Panel.BottomAxis()->Charts().IndexOf(Chart), 0);
  EXPECT_EQ(Panel.LeftAxis()->Charts().IndexOf(Chart), 0);
  EXPECT_TRUE(Chart->CanPaint());
  // The chart used up a palette entry like a value does.
  EXPECT_EQ(Chart->Color(), clBlue);
  EXPECT_EQ(ValuePalettePosition(), 4);
  EXPECT_EQ(Chart->Brush().Style(), bsSolid);
  EXPECT_FALSE(Chart->Preview());
  EXPECT_EQ(Chart->Options().ToBits(), 23u);
  EXPECT_EQ(Chart->SelectionColor(), clActiveBorder);
  EXPECT_TRUE(Chart->ParentSelectionColor());
  EXPECT_TRUE(Chart->ParentFont());
  EXPECT_TRUE(Chart->Visible());
  EXPECT_EQ(Chart->ValueCursor(), crSizeAll);
  EXPECT_EQ(Chart->ValueLabelFormat(), "#,##0.###");
  EXPECT_EQ(Chart->ValueLabelStyle(), ltsCaption);
  EXPECT_EQ(Chart->HorizAxis(), haBottomAxis);
  EXPECT_EQ(Chart->VertAxis(), vaLeftAxis);
  EXPECT_EQ(Chart->Group(), 0);
  EXPECT_EQ(Chart->GroupStyle(), gsNone);
  EXPECT_EQ(Chart->GetValueDimension(), 1);
  EXPECT_EQ(Chart->Values().Count(), 0);
  // The value collection reports the chart as its owner through the IVXValuesOwner interface.
  EXPECT_EQ(Chart->Values().Chart(), static_cast<IVXValuesOwner*>(Chart));
}

TEST_F(ChartFixture, ChartTakesThePanelFontAndSelectionColourWhenAttached) {
  Panel.Font().SetName("Verdana");
  Panel.SetSelectionColor(clFuchsia);
  // Created without an owner, the chart is unattached and cannot paint until it gets a parent.
  auto ChartOwned = CreateUnique<TProbeChart>();
  TProbeChart& Chart = *ChartOwned;
  EXPECT_EQ(Chart.Parent(), nullptr);
  EXPECT_FALSE(Chart.CanPaint());
  // Attaching copies the panel's font and selection colour because both parent flags are on by
  // default.
  Chart.SetParent(&Panel);
  EXPECT_EQ(Chart.Font().Name(), "Verdana");
  EXPECT_EQ(Chart.SelectionColor(), clFuchsia);

  auto OwnOwned = CreateUnique<TProbeChart>();
  TProbeChart& Own = *OwnOwned;
  // Own opts out of the panel's font and selection colour, keeps its own after attaching, and
  // takes the panel's colour as soon as the flag is turned back on.
  Own.SetParentFont(false);
  Own.SetSelectionColor(clLime); // clears ParentSelectionColor
  EXPECT_FALSE(Own.ParentSelectionColor());
  Own.SetParent(&Panel);
  EXPECT_NE(Own.Font().Name(), "Verdana");
  EXPECT_EQ(Own.SelectionColor(), clLime);
  Own.SetParentSelectionColor(true);
  EXPECT_EQ(Own.SelectionColor(), clFuchsia);
}

// A kind with its own value collection and defaults, written as every kind is.
class TOwnValuesChart : public TVXChart {
  VX_CLASS_NAME(TOwnValuesChart)
public:
  using TVXChart::TVXChart;

protected:
  // The values come from this override with a limit of 7, and InitDefaults exempts the X axis; the
  // test checks that both are in place before the panel is told of the chart.
  std::unique_ptr<TVXChartValues> CreateValues() override {
    auto V = std::make_unique<TVXChartValues>(this);
    V->SetLimit(7);
    return V;
  }
  void InitDefaults() override {
    TVXChart::InitDefaults();
    SetAxisExempt(TXYSet{xyX});
  }
};

TEST_F(ChartFixture, AKindGetsItsOwnValuesAndDefaultsBeforeItAttaches) {
  TVXChartValues* SeenValues = nullptr;
  Panel.SetOnChartChange([&](TObject*, TVXCustomChart* C) {
    // Keeps only the first notification, the one sent when the chart attaches.
    if (!SeenValues) SeenValues = &C->Values();
  });
  auto* Chart = Create<TOwnValuesChart>(&Panel);
  EXPECT_EQ(Chart->Values().Limit(), 7);
  EXPECT_EQ(Chart->AxisExempt(), TXYSet{xyX});
  EXPECT_EQ(SeenValues, &Chart->Values()) << "the panel heard of the chart once it was complete";
  EXPECT_EQ(Chart->Parent(), &Panel);
}

TEST(Chart, ChartOwnedByAControlTakesItsFontWithoutAttaching) {
  TCustomControl Window;
  Window.Font().SetName("Tahoma");
  Window.Font().SetHeight(-20);
  // A control owner passes on its font, but the chart stays unattached because the owner is not a
  // panel.
  auto* Chart = Create<TProbeChart>(&Window);
  EXPECT_EQ(Chart->Font().Name(), "Tahoma");
  EXPECT_EQ(Chart->Font().Height(), -20);
  EXPECT_EQ(Chart->Parent(), nullptr);
}

TEST(Chart, DesignedChartStartsInPreviewWithSampleValues) {
  TComponent Form;
  // A designing owner puts the new chart into preview with two sample values; turning preview off
  // and on again keeps those two instead of adding more.
  Form.SetDesigning(true);
  auto* Chart = Create<TProbeChart>(&Form);
  EXPECT_TRUE(Chart->Preview());
  EXPECT_EQ(Chart->Values().Count(), 2);
  // Turning the preview off and on again with values keeps them.
  Chart->SetPreview(false);
  Chart->SetPreview(true);
  EXPECT_EQ(Chart->Values().Count(), 2);
}

TEST_F(ChartFixture, FirstValueChangeOfAVisibleChartEndsThePreview) {
  auto ChartOwned = CreateUnique<TProbeChart>();
  TProbeChart& Chart = *ChartOwned;
  Chart.SetPreview(true);
  EXPECT_EQ(Chart.Values().Count(), 2);
  Chart.SetVisible(false);
  // A hidden chart sends no value change, so the preview stays on; the first change made while the
  // chart is visible ends it.
  Chart.Values().Items(0)->SetValue(7);
  EXPECT_TRUE(Chart.Preview()); // an invisible chart sends nothing
  Chart.SetVisible(true);
  Chart.Values().Items(0)->SetValue(8);
  EXPECT_FALSE(Chart.Preview());
}

// ---------------------------------------------------------------- lifecycle

TEST_F(ChartFixture, ChartDestroyedWhileAttachedDetachesItself) {
  // Destroying the chart while it is attached must remove it from the panel and from both bound
  // axis lists.
  auto Chart = CreateUnique<TProbeChart>();
  Chart->SetParent(&Panel);
  Chart.reset();
  EXPECT_EQ(Panel.Charts().Count(), 0);
  EXPECT_EQ(Panel.BottomAxis()->Charts().Count(), 0);
  EXPECT_EQ(Panel.LeftAxis()->Charts().Count(), 0);
}

TEST(Chart, PanelDestroyedDetachesChartsItDoesNotOwnAndDestroysThoseItOwns) {
  TComponent Form;
  // Kept is owned by Form and only attached, while Owned is owned by the panel, so the panel's
  // destruction frees Owned but only detaches Kept.
  auto* Kept = Create<TProbeChart>(&Form);
  auto Panel = CreateUnique<TProbePanel>();
  Kept->SetParent(Panel.get());
  auto* Owned = Create<TProbeChart>(Panel.get());
  bool OwnedGone = false;
  // Registers for Owned's free notification and sets the flag when it is removed, so the test
  // learns of the destruction without touching the freed chart.
  struct TWatch : TComponent {
    bool* Flag;
    TComponent* Target;
    TWatch(bool* F, TComponent* T) : Flag(F), Target(T) { FreeNotification(T); }
    void Notification(TComponent* C, TOperation Op) override {
      TComponent::Notification(C, Op);
      if (C == Target && Op == opRemove) *Flag = true;
    }
  } Watch(&OwnedGone, Owned);

  Panel.reset();
  EXPECT_TRUE(OwnedGone);
  EXPECT_EQ(Kept->Parent(), nullptr);
  EXPECT_EQ(Kept->HorizAxisObject(), nullptr);
  EXPECT_EQ(Kept->VertAxisObject(), nullptr);
  // The detached chart keeps working.
  Kept->Values().AddValues({1});
  Kept->SetCaption("still here");
}

TEST(Chart, ChartOwnedByAComponentIsDestroyedWithIt) {
  auto Form = std::make_unique<TComponent>();
  auto Panel = CreateUnique<TProbePanel>();
  // The chart is owned by Form but attached to a separate panel; freeing Form frees the chart,
  // which must then leave the panel's list and the axis lists.
  auto* Chart = Create<TProbeChart>(Form.get());
  Chart->SetParent(Panel.get());
  EXPECT_EQ(Form->ComponentCount(), 1);
  Form.reset();
  EXPECT_EQ(Panel->Charts().Count(), 0);
  EXPECT_EQ(Panel->BottomAxis()->Charts().Count(), 0);
}

TEST(Chart, FreeAxesAreNeverOwnedAndNeverDangle) {
  // An axis created outside any panel and owned here by the unique pointer; charts bound to it
  // neither own nor free it.
  auto Axis = std::make_unique<TVXChartAxis>();
  Axis->SetLocation(caTop);
  {
    auto ChartOwned = CreateUnique<TProbeChart>();
    TProbeChart& Chart = *ChartOwned;
    Chart.SetHorizAxisObject(Axis.get());
    EXPECT_EQ(Chart.HorizAxis(), haBottomAxis); // no panel: the choice stays
    EXPECT_EQ(Axis->Charts().Count(), 1);
  }
  // The chart left the axis's list and did not free the axis.
  EXPECT_EQ(Axis->Charts().Count(), 0);

  auto ChartOwned = CreateUnique<TProbeChart>();
  TProbeChart& Chart = *ChartOwned;
  Chart.SetHorizAxisObject(Axis.get());
  Chart.SetVertAxisObject(Axis.get());
  // Destroying the axis must clear both bindings of the chart that still uses it.
  Axis.reset();
  EXPECT_EQ(Chart.HorizAxisObject(), nullptr);
  EXPECT_EQ(Chart.VertAxisObject(), nullptr);
}

// ---------------------------------------------------------------- binding

TEST_F(ChartFixture, AxisChoicesMoveTheChartBetweenAxisLists) {
  auto ChartOwned = CreateUnique<TProbeChart>();
  TProbeChart& Chart = *ChartOwned;
  Chart.SetParent(&Panel);
  Chart.SetHorizAxis(haTopAxis);
  EXPECT_EQ(Chart.HorizAxisObject(), Panel.TopAxis());
  EXPECT_EQ(Panel.BottomAxis()->Charts().Count(), 0);
  EXPECT_EQ(Panel.TopAxis()->Charts().IndexOf(&Chart), 0);
  Chart.SetVertAxis(vaRightAxis);
  EXPECT_EQ(Chart.VertAxisObject(), Panel.RightAxis());
  EXPECT_EQ(Panel.LeftAxis()->Charts().Count(), 0);

  // haCustomAxis with no custom axis bound leaves the chart without a horizontal axis, so it
  // cannot paint.
  Chart.SetHorizAxis(haCustomAxis);
  EXPECT_EQ(Chart.HorizAxisObject(), nullptr);
  EXPECT_EQ(Panel.TopAxis()->Charts().Count(), 0);
  EXPECT_FALSE(Chart.CanPaint());

  // Binding an object makes the choice follow it.
  Chart.SetHorizAxisObject(Panel.BottomAxis());
  EXPECT_EQ(Chart.HorizAxis(), haBottomAxis);
  // Binding Free makes the choice custom; binding the left axis again removes the chart from
  // Free's list, so Free is destroyed at scope end with no charts listed.
  TVXChartAxis Free;
  Chart.SetVertAxisObject(&Free);
  EXPECT_EQ(Chart.VertAxis(), vaCustomAxis);
  Chart.SetVertAxisObject(Panel.LeftAxis());
  EXPECT_EQ(Chart.VertAxis(), vaLeftAxis);
  EXPECT_EQ(Free.Charts().Count(), 0);

  // Detaching unbinds both axes.
  Chart.SetParent(nullptr);
  EXPECT_EQ(Chart.HorizAxisObject(), nullptr);
  EXPECT_EQ(Chart.VertAxisObject(), nullptr);
  EXPECT_EQ(Panel.Charts().Count(), 0);
}

TEST_F(ChartFixture, GroupStyleSpreadsOverTheGroup) {
  auto AOwned = CreateUnique<TProbeChart>();
  TProbeChart& A = *AOwned;
  auto BOwned = CreateUnique<TProbeChart>();
  TProbeChart& B = *BOwned;
  auto COwned = CreateUnique<TProbeChart>();
  TProbeChart& C = *COwned;
  for (TProbeChart* X : {&A, &B, &C})
    X->SetParent(&Panel);
  // A and B share group 1 and C is alone in group 2, so a style set on A spreads only to B and
  // turns on coUseVerticalOffset there too.
  A.SetGroup(1);
  B.SetGroup(1);
  C.SetGroup(2);
  A.SetGroupStyle(gsStacked);
  EXPECT_EQ(B.GroupStyle(), gsStacked);
  EXPECT_EQ(C.GroupStyle(), gsNone);
  EXPECT_TRUE(A.Options().Contains(coUseVerticalOffset));
  EXPECT_TRUE(B.Options().Contains(coUseVerticalOffset));
  EXPECT_FALSE(C.Options().Contains(coUseVerticalOffset));
  // The offset counts only while the option is in.
  B.SetOffsetVertical(2.5);
  C.SetOffsetVertical(2.5);
  // GetVerticalOffset returns OffsetVertical only while coUseVerticalOffset is in, giving 2.5 for
  // B and 0 for C.
  EXPECT_EQ(B.GetVerticalOffset(), 2.5);
  EXPECT_EQ(C.GetVerticalOffset(), 0.0);

  // Clearing the style on any member clears it for the whole group, the offset option included.
  B.SetGroupStyle(gsNone);
  EXPECT_EQ(A.GroupStyle(), gsNone);
  EXPECT_FALSE(A.Options().Contains(coUseVerticalOffset));

  // A chart joining the vertical axis takes over the style of its group there.
  A.SetGroupStyle(gsStacked100);
  auto DOwned = CreateUnique<TProbeChart>();
  TProbeChart& D = *DOwned;
  // D joins group 1 before attaching, so on attaching it adopts the gsStacked100 style and the
  // offset option.
  D.SetGroup(1);
  D.SetParent(&Panel);
  EXPECT_EQ(D.GroupStyle(), gsStacked100);
  EXPECT_TRUE(D.Options().Contains(coUseVerticalOffset));
}

TEST_F(ChartFixture, GroupIsNeverNegative) {
  auto ChartOwned = CreateUnique<TProbeChart>();
  TProbeChart& Chart = *ChartOwned;
  // A negative group is stored as 0, also when the chart had a positive group before.
  Chart.SetGroup(-5);
  EXPECT_EQ(Chart.Group(), 0);
  Chart.SetGroup(3);
  Chart.SetGroup(-1);
  EXPECT_EQ(Chart.Group(), 0);
}

// ---------------------------------------------------------------- notifications

TEST_F(ChartFixture, BrushChangeReachesThePanelTwiceAndTheChartOnce) {
  auto ChartOwned = CreateUnique<TProbeChart>();
  TProbeChart& Chart = *ChartOwned;
  Chart.SetParent(&Panel);
  TEventLog Log;
  LogChartEvents(Chart, Log);
  Panel.Log.clear();
  // A brush change reaches the panel as two chart changes but fires the chart's OnChange once, and
  // it marks both bound axes for a range update.
  Chart.Brush().SetColor(clNavy);
  EXPECT_EQ(Panel.Count("panel chart change"), 2);
  EXPECT_EQ(Log, TEventLog{"chart change"});
  EXPECT_TRUE(Panel.BottomAxis()->NeedsRangeUpdate());
  EXPECT_TRUE(Panel.LeftAxis()->NeedsRangeUpdate());
}

TEST_F(ChartFixture, ValueChangeTravelsToThePanelThenTheChartEvent) {
  auto ChartOwned = CreateUnique<TProbeChart>();
  TProbeChart& Chart = *ChartOwned;
  Chart.SetParent(&Panel);
  TVXChartValue* V = Chart.Values().AddValues({1});
  Panel.Log.clear();
  TEventLog Log;
  LogChartEvents(Chart, Log);
  // These handlers write into the panel's log, so panel and chart events appear in one list in the
  // order they fired.
  Chart.SetOnValueChange([&](TObject*, TVXChartValue*) { Panel.Log.push_back("chart value"); });
  Chart.SetOnValueSelectionChange(
      [&](TObject*, TVXChartValue*) { Panel.Log.push_back("chart selection"); });
  Chart.SetOnValueVisibleChange(
      [&](TObject*, TVXChartValue*) { Panel.Log.push_back("chart visible"); });

  // A number change: the panel hears the value, chart and panel changes, and the chart's
  // OnValueChange comes last.
  V->SetValue(5);
  EXPECT_EQ(Panel.Log,
            (TEventLog{"panel value change", "panel chart change", "panel change", "chart value"}));
  Panel.Log.clear();
  // A selection change first reports the selection, panel before chart, and then runs the same
  // value-change chain as a number change.
  V->SetSelected(true);
  EXPECT_EQ(Panel.Log, (TEventLog{"panel value selection", "chart selection", "panel value change",
                                  "panel chart change", "panel change", "chart value"}));
  Panel.Log.clear();
  V->SetVisible(false);
  EXPECT_EQ(Panel.Log, (TEventLog{"panel value visible", "chart visible", "panel value change",
                                  "panel chart change", "panel change", "chart value"}));
}

TEST_F(ChartFixture, UpdateBracketHoldsEverythingBackAndEndsWithOneChange) {
  auto ChartOwned = CreateUnique<TProbeChart>();
  TProbeChart& Chart = *ChartOwned;
  Chart.SetParent(&Panel);
  TEventLog Log;
  LogChartEvents(Chart, Log);
  Panel.Log.clear();
  // Nested brackets: the inner EndUpdate releases nothing, and the outer one replaces every change
  // made inside with one chart change and one panel chain.
  Chart.BeginUpdate();
  Chart.BeginUpdate();
  Chart.SetCaption("x");
  Chart.Values().AddValues({1});
  Chart.Values().Items(0)->SetSelected(true);
  Chart.Brush().SetColor(clNavy);
  Chart.EndUpdate();
  EXPECT_TRUE(Log.empty());
  EXPECT_TRUE(Panel.Log.empty());
  Chart.EndUpdate();
  EXPECT_EQ(Log, TEventLog{"chart change"});
  EXPECT_EQ(Panel.Log, (TEventLog{"panel chart change", "panel change"}));
  // An unmatched EndUpdate changes nothing.
  Chart.EndUpdate();
  // An unmatched EndUpdate keeps the count at 0 and sends no further change.
  EXPECT_EQ(Chart.UpdateCount(), 0);
  EXPECT_EQ(Log.size(), 1u);
}

TEST_F(ChartFixture, HidingAChartIsSeenAtOnceEvenInsideABracket) {
  auto AOwned = CreateUnique<TProbeChart>();
  TProbeChart& A = *AOwned;
  auto BOwned = CreateUnique<TProbeChart>();
  TProbeChart& B = *BOwned;
  A.SetParent(&Panel);
  B.SetParent(&Panel);
  EXPECT_EQ(Panel.Charts().VisibleCount(), 2);
  A.BeginUpdate();
  Panel.Log.clear();
  // Cleared so that the check below shows hiding the chart set it again.
  Panel.LeftAxis()->SetNeedsRangeUpdate(false);
  // Visibility takes effect at once inside the bracket: the visible count, the first visible chart
  // and the axis range flag all change, but no event is sent.
  A.SetVisible(false);
  EXPECT_EQ(Panel.Charts().VisibleCount(), 1);
  EXPECT_EQ(Panel.Charts().FirstVisibleChart(), &B);
  EXPECT_TRUE(Panel.Log.empty()); // no ChartChanged inside the bracket
  EXPECT_TRUE(Panel.LeftAxis()->NeedsRangeUpdate());
  A.EndUpdate(); // invisible: sends nothing
  EXPECT_TRUE(Panel.Log.empty());
  // Showing the chart outside a bracket sends the chart change to the panel right away.
  A.SetVisible(true);
  EXPECT_EQ(Panel.Log, (TEventLog{"panel chart change", "panel change"}));
}

TEST_F(ChartFixture, InvisibleChartSendsNothing) {
  auto ChartOwned = CreateUnique<TProbeChart>();
  TProbeChart& Chart = *ChartOwned;
  Chart.SetParent(&Panel);
  Chart.SetVisible(false);
  TEventLog Log;
  LogChartEvents(Chart, Log);
  Panel.Log.clear();
  Chart.SetCaption("hidden");
  // AddValues returns the new value, so selecting it is one more change that a hidden chart keeps
  // to itself.
  Chart.Values().AddValues({1})->SetSelected(true);
  Chart.Pen().SetWidth(3);
  EXPECT_TRUE(Log.empty());
  EXPECT_TRUE(Panel.Log.empty());
}

// Each setter announces a change once, and an equal value nothing.
TEST_F(ChartFixture, SettersAnnounceRealChangesOnly) {
  auto ChartOwned = CreateUnique<TProbeChart>();
  TProbeChart& Chart = *ChartOwned;
  Chart.SetParent(&Panel);
  int Changes = 0;
  Chart.SetOnChange([&](TObject*) { ++Changes; });
  // Each setter runs twice from a fresh count: the first call must raise OnChange the expected
  // number of times, and the second, with an equal value, never.
  const struct {
    const char* Name;
    std::function<void()> Set;
    int Expected;
  } Cases[] = {
      {"Caption", [&] { Chart.SetCaption("Sales"); }, 1},
      {"Options", [&] { Chart.SetOptions({coHideShadow}); }, 1},
      {"Group", [&] { Chart.SetGroup(2); }, 1},
      {"OffsetVertical", [&] { Chart.SetOffsetVertical(1.5); }, 1},
      {"ValueLabelFormat", [&] { Chart.SetValueLabelFormat("0.0"); }, 1},
      {"ValueLabelStyle", [&] { Chart.SetValueLabelStyle(ltsPercent); }, 1},
      {"HorizAxis", [&] { Chart.SetHorizAxis(haTopAxis); }, 2}, // the binding, then the choice
      {"Color", [&] { Chart.SetColor(clTeal); }, 1},
      {"SelectionColor", [&] { Chart.SetSelectionColor(clTeal); }, 0},
      {"ParentFont", [&] { Chart.SetParentFont(false); }, 0},
  };
  for (const auto& C : Cases) {
    Changes = 0;
    C.Set();
    EXPECT_EQ(Changes, C.Expected) << C.Name;
    Changes = 0;
    C.Set();
    EXPECT_EQ(Changes, 0) << C.Name << " again";
  }
}

// ---------------------------------------------------------------- copying

TEST_F(ChartFixture, AssignCopiesTheSettingsWithOneChange) {
  // The source is not attached, so its axis choices are only stored; the attached target turns
  // them into bindings to the panel's top and right axes.
  auto SourceOwned = CreateUnique<TProbeChart>();
  TProbeChart& Source = *SourceOwned;
  Source.SetCaption("Revenue");
  Source.SetValueCursor(crHandPoint);
  Source.SetParentFont(false);
  Source.Brush().SetColor(clMaroon);
  Source.SetOptions({coShowInLegend});
  Source.SetOffsetVertical(4.5);
  Source.SetHorizAxis(haTopAxis);
  Source.SetVertAxis(vaRightAxis);
  Source.SetGroup(7);
  Source.SetGroupStyle(gsStacked);
  Source.Font().SetName("Courier New");
  Source.Pen().SetWidth(4);
  Source.Values().AddValues({3}, -1, "three");
  Source.SetValueLabelFormat("0.0");
  Source.SetValueLabelStyle(ltsValue);

  auto TargetOwned = CreateUnique<TProbeChart>();
  TProbeChart& Target = *TargetOwned;
  Target.SetParent(&Panel);
  int Changes = 0;
  Target.SetOnChange([&](TObject*) { ++Changes; });
  // The whole copy raises a single OnChange on the target.
  Target.Assign(&Source);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Target.Caption(), "Revenue");
  EXPECT_EQ(Target.ValueCursor(), crHandPoint);
  EXPECT_FALSE(Target.ParentFont());
  EXPECT_EQ(Target.Color(), clMaroon);
  EXPECT_EQ(Target.Options(), Source.Options());
  EXPECT_EQ(Target.OffsetVertical(), 4.5);
  EXPECT_EQ(Target.HorizAxisObject(), Panel.TopAxis());
  EXPECT_EQ(Target.VertAxisObject(), Panel.RightAxis());
  EXPECT_EQ(Target.Group(), 7);
  EXPECT_EQ(Target.GroupStyle(), gsStacked);
  EXPECT_EQ(Target.Font().Name(), "Courier New");
  EXPECT_EQ(Target.Pen().Width(), 4);
  ASSERT_EQ(Target.Values().Count(), 1);
  EXPECT_EQ(Target.Values().Items(0)->Caption(), "three");
  EXPECT_EQ(Target.ValueLabelFormat(), "0.0");
  EXPECT_EQ(Target.ValueLabelStyle(), ltsValue);
  EXPECT_EQ(Target.Parent(), &Panel); // attachment is not copied

  TVXChartAxis NotAChart;
  // Assign accepts only charts; an axis as the source throws EConvertError.
  EXPECT_THROW(Target.Assign(&NotAChart), EConvertError);
}

} // namespace
} // namespace vx::test
