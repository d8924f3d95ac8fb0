// Axis operations that notify more than once (setters calling setters, zoom and pan, which
// tell the charts three times, binding that shows or hides an axis, the stacking of the
// automatic range) under handlers that free the panel with its axes, a chart, another
// chart or everything. Nothing may crash (the sanitizer build runs the same table), the
// handler must have run, and the survivors must agree with each other.

#include "ChartTestSupport.h"

#include "chart/Axis.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx::test {
namespace {

// Form owns the panel and both charts, because each is created with Form as its owner. Strike sets
// the raw pointers to null when it frees their objects, so the operations and the checks can tell
// what is gone. Fired records that a handler ran.
struct TScene {
  std::unique_ptr<TComponent> Form = std::make_unique<TComponent>();
  TProbePanel* Panel = nullptr;
  TProbeChart* Chart = nullptr;
  TProbeChart* Other = nullptr;
  bool Fired = false;

  TScene() {
    Panel = Create<TProbePanel>(Form.get());
    Panel->SetPlotRect(Rect(0, 0, 100, 100));
    Chart = Create<TProbeChart>(Form.get());
    Other = Create<TProbeChart>(Form.get());
    // Each chart gets the panel as its parent, group 1 and two values, so the panel's axes have
    // two bound charts that a handler can free.
    for (TProbeChart* C : {Chart, Other}) {
      C->SetParent(Panel);
      C->SetGroup(1);
      C->Values().AddValues({1});
      C->Values().AddValues({2});
    }
    // Only Chart stacks. UpdateRange_stacks then has a stacked group to work out when it computes
    // the left axis range.
    Chart->SetGroupStyle(gsStacked);
    // The bottom and left axes end on the bounds 0..10. The operations start from these, so
    // SetMaximum(-5) falls below the minimum 0 and SetZoomMinimum(20) crosses the maximum 10.
    for (TVXChartAxis* A : {Panel->BottomAxis(), Panel->LeftAxis()}) {
      A->SetMaximum(10);
      A->SetMinimum(-1);
      A->SetMinimum(0);
    }
  }
};

enum TVictim { vPanel, vChart, vOther, vOwner };
const char* const VictimNames[] = {"panel", "chart", "other_chart", "owner"};

// Strike runs its switch once per scene. Later notifications from the same operation return at
// once, so each case frees exactly one victim and the operation keeps going over what is left.
void Strike(TScene& S, TVictim Victim) {
  if (S.Fired) return;
  S.Fired = true;
  switch (Victim) {
  case vPanel:
    delete S.Panel;
    S.Panel = nullptr;
    break;
  case vChart:
    delete S.Chart;
    S.Chart = nullptr;
    break;
  case vOther:
    delete S.Other;
    S.Other = nullptr;
    break;
  // Resetting Form frees the panel and both charts together, so all three pointers are cleared.
  case vOwner:
    S.Form.reset();
    S.Panel = nullptr;
    S.Chart = S.Other = nullptr;
    break;
  }
}

struct TOperation {
  const char* Name;
  // PanelEvent picks which handler the test installs. When it is true, the axes get no OnChange
  // handler.
  bool PanelEvent; // the panel's OnChartChange instead of the axes' OnChange
  std::function<void(TScene&)> Run;
};

// Bottom reads through S.Panel, so an operation may call it only while the panel lives. Each
// operation calls it before anything can notify.
TVXChartAxis* Bottom(TScene& S) {
  return S.Panel->BottomAxis();
}

const TOperation Operations[] = {
    {"SetMaximum", false, [](TScene& S) { Bottom(S)->SetMaximum(50); }},
    {"SetMaximum_below_minimum", false, [](TScene& S) { Bottom(S)->SetMaximum(-5); }},
    {"SetMinimum", false, [](TScene& S) { Bottom(S)->SetMinimum(5); }},
    {"SetZoomMinimum_crossing", false, [](TScene& S) { Bottom(S)->SetZoomMinimum(20); }},
    {"SetZoomMaximum_crossing", false,
     [](TScene& S) {
       Bottom(S)->SetZoomMinimum(5);
       // The zoom minimum of 5 against the maximum 10 can already notify and free the panel, so
       // S.Panel is checked before the second step.
       if (S.Panel) Bottom(S)->SetZoomMaximum(2);
     }},
    {"ZoomToRect", false, [](TScene& S) { Bottom(S)->ZoomToRect(Rect(20, 0, 60, 100)); }},
    {"ZoomToValueRect", false,
     [](TScene& S) {
       Bottom(S)->ZoomToValueRect({2, 0, 6, 0});
     }},
    {"Unzoom", false,
     [](TScene& S) {
       TVXChartAxis* A = Bottom(S);
       // The zoom can free the axis along with its panel. A is kept because Bottom(S) would read a
       // null panel, and the guard decides whether the second step may touch A.
       TLifeGuard Alive(A->LifeWatch());
       A->ZoomToValueRect({2, 0, 6, 0});
       if (Alive) A->Unzoom();
     }},
    {"Pan", false,
     [](TScene& S) {
       TVXChartAxis* A = Bottom(S);
       TLifeGuard Alive(A->LifeWatch());
       A->ZoomToValueRect({2, 0, 4, 0});
       if (Alive) A->Pan(3);
     }},
    {"PanPixels", false,
     [](TScene& S) {
       TVXChartAxis* A = Bottom(S);
       TLifeGuard Alive(A->LifeWatch());
       A->ZoomToValueRect({2, 0, 4, 0});
       if (Alive) A->PanPixels(-10);
     }},
    {"SetOptions", false, [](TScene& S) { Bottom(S)->SetOptions({axInverted}); }},
    {"hide_the_grid", false, [](TScene& S) { Bottom(S)->Grid().SetVisible(false); }},
    {"Assign", false, [](TScene& S) { Bottom(S)->Assign(S.Panel->TopAxis()); }},
    {"charts_leave_the_axis", false,
     [](TScene& S) {
       // The first rebinding may free either chart or both. The second runs only if the other
       // chart is alive by its guard and by the scene pointer. It uses the saved copy in Other.
       TLifeGuard ChartAlive(S.Chart->LifeWatch());
       TLifeGuard OtherAlive(S.Other->LifeWatch());
       TProbeChart* Other = S.Other;
       S.Chart->SetHorizAxis(haTopAxis);
       if (OtherAlive && S.Other) Other->SetHorizAxis(haTopAxis);
     }},
    {"UpdateRange_stacks", true, [](TScene& S) { S.Panel->LeftAxis()->UpdateRange(); }},
};

struct TCase {
  int Operation;
  TVictim Victim;
};

// This builds the cross product of every operation with every victim: 15 operations times 4
// victims gives 60 cases.
std::vector<TCase> AllCases() {
  std::vector<TCase> Cases;
  for (int O = 0; O < static_cast<int>(std::size(Operations)); ++O)
    for (const TVictim V : {vPanel, vChart, vOther, vOwner})
      Cases.push_back({O, V});
  return Cases;
}

class AxisHandlerFreesWhatCalledIt : public ::testing::TestWithParam<TCase> {};

TEST_P(AxisHandlerFreesWhatCalledIt, TheOperationStopsQuietlyAndTheSurvivorsAgree) {
  const TCase C = GetParam();
  const TOperation& Op = Operations[C.Operation];
  TScene S;
  // The handlers capture P, which points at S. S lives on the stack until the test body ends, so P
  // outlives every notification.
  TScene* P = &S;
  const TVictim Victim = C.Victim;
  if (Op.PanelEvent) {
    S.Panel->SetOnChartChange([P, Victim](TObject*, TVXCustomChart*) { Strike(*P, Victim); });
  } else {
    // The bottom, top and left axes get the handler, so a notification from any of them strikes.
    // The right axis gets none.
    for (TVXChartAxis* A : {S.Panel->BottomAxis(), S.Panel->TopAxis(), S.Panel->LeftAxis()})
      A->SetOnChange([P, Victim](TObject*) { Strike(*P, Victim); });
  }
  Op.Run(S);
  // Each operation must notify at least once, or the case tests nothing.
  EXPECT_TRUE(S.Fired);

  // The panel checks run only when it survived. Every axis must keep Minimum at or below Maximum,
  // and every chart an axis lists must use that axis as its horizontal or vertical axis.
  if (S.Panel) {
    for (TVXChartAxis* A :
         {S.Panel->BottomAxis(), S.Panel->TopAxis(), S.Panel->LeftAxis(), S.Panel->RightAxis()}) {
      EXPECT_LE(A->Minimum(), A->Maximum());
      for (int I = 0; I < A->Charts().Count(); ++I) {
        const TVXCustomChart* Bound = A->Charts().Items(I);
        EXPECT_TRUE(Bound->HorizAxisObject() == A || Bound->VertAxisObject() == A);
      }
    }
  }
  for (TProbeChart* Survivor : {S.Chart, S.Other}) {
    if (!Survivor) continue;
    // For each surviving chart, any axis it still holds must belong to a live panel and must list
    // the chart back. The ASSERT stops the test before a freed axis is read.
    for (TVXChartAxis* A : {Survivor->HorizAxisObject(), Survivor->VertAxisObject()}) {
      if (!A) continue;
      ASSERT_NE(S.Panel, nullptr) << "a chart keeps an axis of a freed panel";
      EXPECT_GE(A->Charts().IndexOf(Survivor), 0);
    }
    // The survivor still works with what it is bound to.
    Survivor->Values().AddValues({3});
  }
}

INSTANTIATE_TEST_SUITE_P(AllOperations, AxisHandlerFreesWhatCalledIt,
                         ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<TCase>& Info) {
                           // Case names join the operation and the victim, for example
                           // Pan_other_chart.
                           return std::string(Operations[Info.param.Operation].Name) + "_" +
                                  VictimNames[Info.param.Victim];
                         });

} // namespace
} // namespace vx::test
