// Application handlers that destroy what called them: every event of the chart, its
// values and its panel, with a handler that frees the sender, the chart, the owner of
// everything, another chart of the panel, or the value concerned, or that adds or
// removes values, under every operation that fires events. The sanitizer build runs the
// same table; here the survivors must be consistent afterwards.

#include "ChartTestSupport.h"

#include "platform/core/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx::test {
namespace {

// A form owning a panel and two attached charts; the handler under test clears the
// pointers of what it frees, so the checks afterwards look only at survivors.
struct TScene {
  // Panel and both charts are created with Form as owner, so resetting Form destroys all three;
  // the free helpers null the matching pointers so later code skips what is gone.
  std::unique_ptr<TComponent> Form = std::make_unique<TComponent>();
  TProbePanel* Panel = nullptr;
  TProbeChart* Chart = nullptr;
  TProbeChart* Other = nullptr;
  // Set by Strike on its first call; it turns every later call into a no-op and tells the test
  // whether the trigger reached the hooked event.
  bool Fired = false;

  // Both charts share the panel and group 1, so a group-style change on Chart also reaches Other;
  // Chart gets the values 1, 2 and 3 so that index 1 exists for Value1, and Other gets a single
  // value 5.
  TScene() {
    Panel = Create<TProbePanel>(Form.get());
    Panel->SetPlotRect(Rect(0, 0, 100, 100));
    Panel->BottomAxis()->SetMaximum(10);
    Panel->LeftAxis()->SetMaximum(10);
    Chart = Create<TProbeChart>(Form.get());
    Other = Create<TProbeChart>(Form.get());
    Chart->SetParent(Panel);
    Other->SetParent(Panel);
    Chart->SetGroup(1);
    Other->SetGroup(1);
    for (double V : {1, 2, 3})
      Chart->Values().AddValues({V});
    Other->Values().AddValues({5});
  }

  // Destroying the owner takes the panel and both charts with it, so all three pointers are
  // cleared.
  void FreeForm() {
    Form.reset();
    Panel = nullptr;
    Chart = Other = nullptr;
  }
  // Chart and Other are owned by Form, not by the panel, so they outlive it detached and their
  // pointers stay set.
  void FreePanel() {
    delete Panel;
    Panel = nullptr;
  }
  void FreeChart() {
    delete Chart;
    Chart = nullptr;
  }
  void FreeOther() {
    delete Other;
    Other = nullptr;
  }
};

enum TVictim { vSender, vChart, vOwner, vOtherChart, vValue, vAddValue, vClearValues };
const char* const VictimNames[] = {"sender", "chart",       "owner",       "other chart",
                                   "value",  "add a value", "clear values"};

// What the handler does, once, given the sender and the value of its event.
void Strike(TScene& S, TVictim Victim, TObject* Sender, TVXChartValue* Value) {
  // Freeing or editing inside the handler fires more events that come back here, and the flag
  // limits each scene to one action.
  if (S.Fired) return;
  S.Fired = true;
  switch (Victim) {
  case vSender:
    // Only a sender that is the panel or Chart is freed; any other sender frees nothing.
    if (Sender == S.Panel)
      S.FreePanel();
    else if (Sender == S.Chart)
      S.FreeChart();
    break;
  case vChart:
    S.FreeChart();
    break;
  case vOwner:
    S.FreeForm();
    break;
  case vOtherChart:
    S.FreeOther();
    break;
  case vValue:
    // Needs a live Chart; deletes the value the event carries, or, for events without one, the
    // first value of Chart, and does nothing on an empty collection.
    if (!S.Chart) break;
    if (Value)
      delete Value;
    else if (S.Chart->Values().Count() > 0)
      S.Chart->Values().Delete(0);
    break;
  case vAddValue:
    if (S.Chart) S.Chart->Values().AddValues({7});
    break;
  case vClearValues:
    if (S.Chart) S.Chart->Values().Clear();
    break;
  }
}

enum TEventKind {
  evChartChange,
  evChartValueChange,
  evChartValueSelection,
  evChartValueVisible,
  evChartDrawing,
  evChartDraw,
  evPanelChange,
  evPanelChartChange,
  evPanelValueChange,
  evPanelValueSelection,
  evPanelValueVisible
};
const char* const EventNames[] = {"chart OnChange",
                                  "chart OnValueChange",
                                  "chart OnValueSelectionChange",
                                  "chart OnValueVisibleChange",
                                  "chart OnDrawing",
                                  "chart OnDraw",
                                  "panel OnChange",
                                  "panel OnChartChange",
                                  "panel OnChartValueChange",
                                  "panel OnChartValueSelectionChange",
                                  "panel OnChartValueVisibleChange"};

// Installs one handler for the chosen event on Chart or Panel; each lambda captures the scene's
// address and the victim by value, and the scene outlives every call because the handlers belong
// to objects it owns.
void Hook(TScene& S, TEventKind Event, TVictim Victim) {
  TScene* P = &S;
  const auto ValueEvent = [P, Victim](TObject* Sender, TVXChartValue* Value) {
    Strike(*P, Victim, Sender, Value);
  };
  // The panel's value events also pass the chart, which is ignored here; vSender then acts on
  // whatever Sender the panel passes.
  const auto PanelValueEvent = [P, Victim](TObject* Sender, TVXCustomChart*, TVXChartValue* Value) {
    Strike(*P, Victim, Sender, Value);
  };
  switch (Event) {
  case evChartChange:
    // Change and drawing events carry no value, so Strike gets null, and vValue falls back to
    // deleting the first value.
    S.Chart->SetOnChange([P, Victim](TObject* Sender) { Strike(*P, Victim, Sender, nullptr); });
    break;
  case evChartValueChange:
    S.Chart->SetOnValueChange(ValueEvent);
    break;
  case evChartValueSelection:
    S.Chart->SetOnValueSelectionChange(ValueEvent);
    break;
  case evChartValueVisible:
    S.Chart->SetOnValueVisibleChange(ValueEvent);
    break;
  case evChartDrawing:
    S.Chart->SetOnDrawing([P, Victim](TObject* Sender, TCanvas*, TRect, bool&) {
      Strike(*P, Victim, Sender, nullptr);
    });
    break;
  case evChartDraw:
    S.Chart->SetOnDraw(
        [P, Victim](TObject* Sender, TCanvas*, TRect) { Strike(*P, Victim, Sender, nullptr); });
    break;
  case evPanelChange:
    S.Panel->SetOnChange([P, Victim](TObject* Sender) { Strike(*P, Victim, Sender, nullptr); });
    break;
  case evPanelChartChange:
    S.Panel->SetOnChartChange(
        [P, Victim](TObject* Sender, TVXCustomChart*) { Strike(*P, Victim, Sender, nullptr); });
    break;
  case evPanelValueChange:
    S.Panel->SetOnChartValueChange(PanelValueEvent);
    break;
  case evPanelValueSelection:
    S.Panel->SetOnChartValueSelectionChange(PanelValueEvent);
    break;
  case evPanelValueVisible:
    S.Panel->SetOnChartValueVisibleChange(PanelValueEvent);
    break;
  }
}

struct TTrigger {
  const char* Name;
  std::function<void(TScene&)> Run;
};

// Chart's second value; each trigger runs on a fresh scene where Chart holds three values, so
// index 1 exists when a trigger starts.
TVXChartValue& Value1(TScene& S) {
  return *S.Chart->Values().Items(1);
}

// Built once on first use; each entry is one operation that fires events, and the test runs each
// one on its own fresh scene.
const std::vector<TTrigger>& Triggers() {
  static const std::vector<TTrigger> T = {
      {"set a number", [](TScene& S) { Value1(S).SetValue(9); }},
      {"set a caption", [](TScene& S) { Value1(S).SetCaption("x"); }},
      {"select a value", [](TScene& S) { Value1(S).SetSelected(true); }},
      {"hide a value", [](TScene& S) { Value1(S).SetVisible(false); }},
      {"flip both flags", [](TScene& S) { Value1(S).SetState(TVXValueState{vfSelected}); }},
      {"assign a value",
       [](TScene& S) {
         // Source differs from value 1 in both number and selection, so the assignment can report
         // both at once.
         TVXChartValue Source;
         Source.SetValue(-4);
         Source.SetSelected(true);
         Value1(S).Assign(&Source);
       }},
      {"add a value", [](TScene& S) { S.Chart->Values().AddValues({4}); }},
      {"insert a value", [](TScene& S) { S.Chart->Values().Insert(0); }},
      {"delete a value", [](TScene& S) { S.Chart->Values().Delete(1); }},
      {"clear the values", [](TScene& S) { S.Chart->Values().Clear(); }},
      {"move a value to the other chart",
       [](TScene& S) { Value1(S).SetCollection(&S.Other->Values()); }},
      {"lower the limit", [](TScene& S) { S.Chart->Values().SetLimit(1); }},
      {"own Add into a full window",
       [](TScene& S) {
         // A limit of 3 matches Chart's three values, so the Add called through the TCollection
         // base goes into a full window.
         S.Chart->Values().SetLimit(3);
         static_cast<TCollection&>(S.Chart->Values()).Add();
       }},
      {"chart caption", [](TScene& S) { S.Chart->SetCaption("c"); }},
      {"brush colour", [](TScene& S) { S.Chart->Brush().SetColor(clNavy); }},
      {"hide the chart", [](TScene& S) { S.Chart->SetVisible(false); }},
      {"group style", [](TScene& S) { S.Chart->SetGroupStyle(gsStacked); }},
      {"top axis", [](TScene& S) { S.Chart->SetHorizAxis(haTopAxis); }},
      {"detach and attach",
       [](TScene& S) {
         // Keeps the panel so the chart can be reattached; the handler fired by the detach may
         // have freed Chart, which is why the second step checks it.
         TVXCustomChartPanel* P = S.Chart->Parent();
         S.Chart->SetParent(nullptr);
         if (S.Chart) S.Chart->SetParent(P);
       }},
      {"end of a bracket",
       [](TScene& S) {
         // An empty bracket: only the EndUpdate path runs, with nothing changed inside.
         S.Chart->BeginUpdate();
         S.Chart->EndUpdate();
       }},
      {"paint",
       [](TScene& S) {
         TRecordingCanvas Canvas;
         S.Chart->Paint(Canvas, Rect(0, 0, 100, 100));
       }},
      {"paint with other axes",
       [](TScene& S) {
         TRecordingCanvas Canvas;
         // Paints against the panel's right and top axes instead of the bottom and left ones Chart
         // is bound to.
         S.Chart->PaintWithAxes(Canvas, Rect(0, 0, 100, 100), S.Panel->RightAxis(),
                                S.Panel->TopAxis(), true);
       }},
      {"select in a rectangle", [](TScene& S) { S.Chart->SelectValues(Rect(0, 0, 100, 100), 0); }},
  };
  return T;
}

// What must hold of whatever survived.
void CheckSurvivors(const TScene& S) {
  if (S.Panel) {
    for (int I = 0; I < S.Panel->Charts().Count(); ++I) {
      const TVXCustomChart* C = S.Panel->Charts().Items(I);
      EXPECT_TRUE(C == S.Chart || C == S.Other) << "the panel lists a chart that is gone";
      EXPECT_EQ(C->Parent(), S.Panel);
    }
    for (const TVXChartAxis* Axis :
         {S.Panel->BottomAxis(), S.Panel->TopAxis(), S.Panel->LeftAxis(), S.Panel->RightAxis()})
      for (int I = 0; I < Axis->Charts().Count(); ++I) {
        const TVXCustomChart* C = Axis->Charts().Items(I);
        EXPECT_TRUE(C == S.Chart || C == S.Other) << "an axis lists a chart that is gone";
      }
  }
  // A surviving chart may be detached, for example after its panel was freed; if it still has a
  // parent, that parent must be the surviving panel.
  for (const TProbeChart* C : {S.Chart, S.Other}) {
    if (!C) continue;
    if (C->Parent()) {
      EXPECT_EQ(C->Parent(), S.Panel);
    }
    const TVXChartValues& V = C->Values();
    int Visible = 0;
    int Selected = 0;
    double Low = 0, High = 0, Sum = 0;
    for (int I = 0; I < V.Count(); ++I) {
      const TVXChartValue* X = V.Items(I);
      Visible += X->Visible();
      Selected += X->Selected();
      // Low and High start at the first item, so an empty collection leaves both at 0, and
      // LowValue(0) and HighValue(0) must then report 0; after "set a number" the values 1, 9 and
      // 3 give Low 1 and High 9.
      Low = I == 0 ? X->Value() : std::min(Low, X->Value());
      High = I == 0 ? X->Value() : std::max(High, X->Value());
      // AbsoluteSum adds magnitudes: after "assign a value" the values 1, -4 and 3 sum to 8.
      Sum += std::fabs(X->Value());
    }
    EXPECT_EQ(V.VisibleCount(), Visible);
    EXPECT_EQ(V.SelectedCount(), Selected);
    EXPECT_EQ(V.LowValue(0), Low);
    EXPECT_EQ(V.HighValue(0), High);
    EXPECT_EQ(V.AbsoluteSum(0), Sum);
  }
}

// Parameterized over each pair of event kind and victim: 11 events times 7 victims give 77 tests,
// and each one runs every trigger.
class HandlerFreesWhatCalledIt : public ::testing::TestWithParam<std::tuple<TEventKind, TVictim>> {
};

TEST_P(HandlerFreesWhatCalledIt, EveryOperationStopsQuietlyAndLeavesConsistentSurvivors) {
  const auto [Event, Victim] = GetParam();
  int FiredSomewhere = 0;
  for (const TTrigger& T : Triggers()) {
    SCOPED_TRACE(std::string(EventNames[Event]) + " frees " + VictimNames[Victim] + " during " +
                 T.Name);
    TScene S;
    Hook(S, Event, Victim);
    T.Run(S);
    // Counts the triggers in which the handler ran; the survivor checks run either way.
    FiredSomewhere += S.Fired;
    CheckSurvivors(S);
  }
  // Every event is reached by at least one of the operations above.
  EXPECT_GT(FiredSomewhere, 0);
}

INSTANTIATE_TEST_SUITE_P(
    AllEvents, HandlerFreesWhatCalledIt,
    ::testing::Combine(::testing::Values(evChartChange, evChartValueChange, evChartValueSelection,
                                         evChartValueVisible, evChartDrawing, evChartDraw,
                                         evPanelChange, evPanelChartChange, evPanelValueChange,
                                         evPanelValueSelection, evPanelValueVisible),
                       ::testing::Values(vSender, vChart, vOwner, vOtherChart, vValue, vAddValue,
                                         vClearValues)),
    [](const auto& Info) {
      // Test names allow only letters, digits and underscores, so every other character becomes
      // '_': "chart OnChange" with "other chart" gives chart_OnChange_other_chart.
      std::string Name = std::string(EventNames[std::get<0>(Info.param)]) + "_" +
                         VictimNames[std::get<1>(Info.param)];
      for (char& C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C))) C = '_';
      return Name;
    });

// A handler that survives: each event reaches it exactly once per change, also when the
// panel's handler ran first.
TEST(HandlerOrder, ApplicationEventsComeLastAndOncePerChange) {
  TScene S;
  TEventLog Log;
  S.Panel->Log.clear();
  LogChartEvents(*S.Chart, Log);
  // A fresh value is visible and unselected, so this state flips both flags: visibility is
  // reported first, then selection, then the value change.
  Value1(S).SetState(TVXValueState{vfSelected});
  EXPECT_EQ(Log, (TEventLog{"chart value visible", "chart value selection", "chart value change"}));
  EXPECT_EQ(S.Panel->Log, (TEventLog{"panel value visible", "panel value selection",
                                     "panel value change", "panel chart change", "panel change"}));
}

// A value whose first notification removed it reports nothing more.
TEST(HandlerOrder, ValueRemovedByTheVisibilityHandlerSendsNoSelectionEvent) {
  TScene S;
  TEventLog Log;
  LogChartEvents(*S.Chart, Log);
  // Deletes the value inside its first notification, before its selection is reported.
  S.Chart->SetOnValueVisibleChange([&](TObject*, TVXChartValue* V) {
    Log.push_back("chart value visible");
    delete V;
  });
  Value1(S).SetState(TVXValueState{vfSelected});
  EXPECT_EQ(Log, (TEventLog{"chart value visible", "chart value change"}))
      << "the removal itself is a collection-wide change; the selection is not reported";
  EXPECT_EQ(S.Chart->Values().Count(), 2);
  EXPECT_EQ(S.Chart->Values().SelectedCount(), 0);
  EXPECT_EQ(S.Chart->Values().VisibleCount(), 2);
}

TEST(HandlerOrder, AddValuesReturnsNullWhenTheHandlerRemovedTheNewValue) {
  TScene S;
  // Deletes the fourth value, which is the one AddValues has just appended, so AddValues must
  // return null rather than a pointer to it.
  S.Chart->SetOnValueChange([&](TObject*, TVXChartValue*) {
    if (S.Chart->Values().Count() == 4) S.Chart->Values().Delete(3);
  });
  EXPECT_EQ(S.Chart->Values().AddValues({4}), nullptr);
  EXPECT_EQ(S.Chart->Values().Count(), 3);
  TVXChartValue* Kept = S.Other->Values().AddValues({6});
  ASSERT_NE(Kept, nullptr);
  EXPECT_EQ(Kept->Value(), 6);
}

} // namespace
} // namespace vx::test
