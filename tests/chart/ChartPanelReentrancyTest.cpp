// Handlers of the panel's events that destroy the panel, a chart or everything, or attach,
// detach or hide charts, under every panel operation that fires events. Nothing may touch
// a destroyed object afterwards (the sanitizer build runs the same table), and what
// survives must be consistent.

#include "PanelTestSupport.h"

#include <functional>

namespace vx::test {
namespace {

// A form owning a panel and two charts attached to it; pointers of what a handler frees
// are cleared, so the checks afterwards look only at survivors.
struct TScene {
  // Everything the scene creates is owned by Form, so resetting it frees the panel and both charts
  // at once; vEverything depends on this.
  std::unique_ptr<TComponent> Form = std::make_unique<TComponent>();
  TTestPanel* Panel = nullptr;
  TPanelProbeChart* Chart = nullptr;
  TPanelProbeChart* Other = nullptr;
  // Makes Strike act at most once per scene, so a handler that fires several times cannot free
  // something twice. The test also reads it to count scenes whose event fired.
  bool Fired = false;

  // The axes get fixed ranges of 0..100. The chart background, foreground and legend are switched
  // on so painting reaches their events. The final paint lays out ChartRect before any handler is
  // installed, so it fires nothing.
  TScene() {
    Panel = Create<TTestPanel>(Form.get());
    Panel->SetUserActions({cuaZoom, cuaPan, cuaSelection});
    for (TVXChartAxis* A : {Panel->BottomAxis(), Panel->LeftAxis()}) {
      A->SetOptions(A->Options() - axAutomaticMinimum - axAutomaticMaximum);
      A->SetMaximum(100);
    }
    Chart = Create<TPanelProbeChart>(Form.get());
    Other = Create<TPanelProbeChart>(Form.get());
    Chart->SetParent(Panel);
    Other->SetParent(Panel);
    Chart->Hit = true;
    Other->Hit = true;
    Chart->Values().AddValues({1});
    Panel->ChartBackground().SetVisible(true);
    Panel->Foreground().SetVisible(true);
    Panel->TestLegend().LineCount = 1;
    TRecordingCanvas Canvas;
    Panel->PaintTo(Canvas);
  }
};

// The order of these values indexes VictimNames, so both lists must change together.
enum TVictim { vPanel, vChart, vOther, vEverything, vDetach, vHide, vAttach };
const char* const VictimNames[] = {"panel",          "chart",        "other chart",   "everything",
                                   "detach a chart", "hide a chart", "attach a chart"};

// Only the first firing in a scene strikes. Later firings of the same or other hooked events
// return at once. Freed objects have their pointers cleared so later steps and CheckSurvivors skip
// them.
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
  case vEverything:
    // Ownership frees the panel and both charts; the raw pointers are cleared afterwards because
    // they now dangle.
    S.Form.reset();
    S.Panel = nullptr;
    S.Chart = S.Other = nullptr;
    break;
  case vDetach:
    if (S.Chart) S.Chart->SetParent(nullptr);
    break;
  case vHide:
    if (S.Chart) S.Chart->SetVisible(false);
    break;
  case vAttach:
    // The new chart is owned by the form, so it is freed with the scene like the others.
    if (S.Panel) Create<TPanelProbeChart>(S.Form.get())->SetParent(S.Panel);
    break;
  }
}

struct TEvent {
  const char* Name;
  // Installs a handler on one event of the scene that calls the given function, which strikes.
  std::function<void(TScene&, std::function<void()>)> Hook;
};

// Built once and kept in a static, because the test parameters and test names index it. Drawing
// and Drawn take a getter for the object whose OnDrawing or OnDraw is set, so one factory serves
// panels, graphics and charts.
const std::vector<TEvent>& Events() {
  using F = std::function<void()>;
  const auto Drawing = [](auto Get) {
    return [Get](TScene& S, F Fn) {
      Get(S).SetOnDrawing([Fn](TObject*, TCanvas*, TRect, bool&) { Fn(); });
    };
  };
  const auto Drawn = [](auto Get) {
    return [Get](TScene& S, F Fn) { Get(S).SetOnDraw([Fn](TObject*, TCanvas*, TRect) { Fn(); }); };
  };
  // The position of each entry is its event index in the parameter range and in the generated test
  // names.
  static const std::vector<TEvent> E = {
      {"panel OnDrawing", Drawing([](TScene& S) -> TVXChartPanel& { return *S.Panel; })},
      {"panel OnDraw", Drawn([](TScene& S) -> TVXChartPanel& { return *S.Panel; })},
      {"OnDrawingCharts",
       [](TScene& S, F Fn) {
         S.Panel->SetOnDrawingCharts([Fn](TObject*, TCanvas*, TRect, bool&) { Fn(); });
       }},
      {"OnDrawCharts",
       [](TScene& S, F Fn) {
         S.Panel->SetOnDrawCharts([Fn](TObject*, TCanvas*, TRect) { Fn(); });
       }},
      {"background", Drawing([](TScene& S) -> TVXChartGraphic& { return S.Panel->Background(); })},
      {"header", Drawn([](TScene& S) -> TVXChartGraphic& { return S.Panel->Header(); })},
      {"chart background",
       Drawing([](TScene& S) -> TVXChartGraphic& { return S.Panel->ChartBackground(); })},
      {"bottom axis",
       Drawing([](TScene& S) -> TVXChartGraphic& { return *S.Panel->BottomAxis(); })},
      {"legend", Drawing([](TScene& S) -> TVXChartGraphic& { return S.Panel->Legend(); })},
      {"foreground", Drawn([](TScene& S) -> TVXChartGraphic& { return S.Panel->Foreground(); })},
      {"chart OnDrawing", Drawing([](TScene& S) -> TVXCustomChart& { return *S.Chart; })},
      {"chart OnDraw", Drawn([](TScene& S) -> TVXCustomChart& { return *S.Chart; })},
      {"OnChange", [](TScene& S, F Fn) { S.Panel->SetOnChange([Fn](TObject*) { Fn(); }); }},
      {"OnChartChange",
       [](TScene& S, F Fn) {
         S.Panel->SetOnChartChange([Fn](TObject*, TVXCustomChart*) { Fn(); });
       }},
      {"OnChartValueSelectionChange",
       [](TScene& S, F Fn) {
         S.Panel->SetOnChartValueSelectionChange(
             [Fn](TObject*, TVXCustomChart*, TVXChartValue*) { Fn(); });
       }},
      {"OnZoom", [](TScene& S, F Fn) { S.Panel->SetOnZoom([Fn](TObject*) { Fn(); }); }},
      {"OnUnzoom", [](TScene& S, F Fn) { S.Panel->SetOnUnzoom([Fn](TObject*) { Fn(); }); }},
      {"OnPan", [](TScene& S, F Fn) { S.Panel->SetOnPan([Fn](TObject*) { Fn(); }); }},
      {"OnMouseDown",
       [](TScene& S, F Fn) {
         S.Panel->SetOnMouseDown([Fn](TObject*, TMouseButton, TShiftState, int, int) { Fn(); });
       }},
      {"OnMouseMove",
       [](TScene& S, F Fn) {
         S.Panel->SetOnMouseMove([Fn](TObject*, TShiftState, int, int) { Fn(); });
       }},
      {"OnMouseUp",
       [](TScene& S, F Fn) {
         S.Panel->SetOnMouseUp([Fn](TObject*, TMouseButton, TShiftState, int, int) { Fn(); });
       }},
  };
  return E;
}

struct TOperation {
  const char* Name;
  std::function<void(TScene&)> Run;
};

// Each step of an operation checks the scene first: an earlier step's handler may have
// freed the panel.
void Gesture(TScene& S, TShiftState Shift, TPoint From, TPoint To) {
  // The release passes the shift without ssLeft, as a real button-up would. Every step rechecks
  // S.Panel because the previous step's handler may have freed it.
  if (S.Panel) S.Panel->MouseDown(mbLeft, Shift, From.X, From.Y);
  if (S.Panel) S.Panel->MouseMove(Shift, To.X, To.Y);
  if (S.Panel) S.Panel->MouseUp(mbLeft, Shift - ssLeft, To.X, To.Y);
}

// Each operation assumes the scene still has its panel and chart when it starts; the test checks
// this before running it.
const std::vector<TOperation>& Operations() {
  static const std::vector<TOperation> O = {
      {"paint",
       [](TScene& S) {
         TRecordingCanvas Canvas;
         S.Panel->PaintTo(Canvas);
       }},
      {"DrawTo another canvas",
       [](TScene& S) {
         TRecordingCanvas Canvas;
         S.Panel->DrawTo(Canvas, {10, 10, 300, 200});
       }},
      {"zoom gesture",
       [](TScene& S) {
         Gesture(S, TShiftState{ssLeft}, {100, 100}, {200, 200});
       }},
      {"unzoom gesture",
       [](TScene& S) {
         Gesture(S, TShiftState{ssLeft}, {200, 200}, {100, 100});
       }},
      {"pan gesture",
       [](TScene& S) {
         // A pan starts only on a zoomed axis, so the bottom axis is first zoomed to 20..40 of
         // 0..100.
         S.Panel->BottomAxis()->ZoomToValueRect({20, 20, 40, 40});
         Gesture(S, TShiftState{ssAlt, ssLeft}, {200, 200}, {210, 190});
       }},
      {"selection gesture",
       [](TScene& S) {
         Gesture(S, TShiftState{ssCtrl, ssLeft}, {100, 100}, {200, 200});
       }},
      {"hover", [](TScene& S) { S.Panel->MouseMove({}, 150, 150); }},
      {"margins", [](TScene& S) { S.Panel->Margins().SetLeft(9); }},
      {"font", [](TScene& S) { S.Panel->Font().SetSize(12); }},
      {"value change", [](TScene& S) { S.Chart->Values().Items(0)->SetValue(3); }},
      {"select a value", [](TScene& S) { S.Chart->Values().Items(0)->SetSelected(true); }},
      {"selection colour", [](TScene& S) { S.Panel->SetSelectionColor(clLime); }},
      {"zoom operation",
       [](TScene& S) {
         S.Panel->ZoomToPixelRect({50, 50, 150, 150}, true, true);
       }},
  };
  return O;
}

// Fired is set so that handlers still installed cannot strike during the checking paint. The
// checks are: no gesture is left open, every chart listed by the panel has the panel as parent,
// and no axis lists a chart without a parent.
void CheckSurvivors(TScene& S) {
  if (!S.Panel) return;
  S.Fired = true; // the handlers are done striking
  EXPECT_EQ(S.Panel->DragAction(), dgNone);
  for (int I = 0; I < S.Panel->Charts().Count(); ++I)
    EXPECT_EQ(S.Panel->Charts().Items(I)->Parent(), S.Panel);
  for (const TVXChartAxis* Axis : {S.Panel->BottomAxis(), S.Panel->LeftAxis()})
    for (int I = 0; I < Axis->Charts().Count(); ++I)
      EXPECT_NE(Axis->Charts().Items(I)->Parent(), nullptr);
  // The panel still paints normally.
  TRecordingCanvas Canvas;
  S.Panel->PaintTo(Canvas);
  EXPECT_FALSE(IsRectEmpty(S.Panel->ChartRect()));
}

// Parameters are an index into Events() and the handler's victim.
class PanelHandlerFrees : public ::testing::TestWithParam<std::tuple<int, TVictim>> {};

// Each operation gets a fresh scene. With 13 operations, an event that no operation fires makes
// the final expectation fail.
TEST_P(PanelHandlerFrees, EveryOperationStopsQuietlyAndLeavesConsistentSurvivors) {
  const auto [EventIndex, Victim] = GetParam();
  const TEvent& Event = Events()[static_cast<std::size_t>(EventIndex)];
  int Fired = 0;
  for (const TOperation& Op : Operations()) {
    SCOPED_TRACE(std::string(Event.Name) + " / " + VictimNames[Victim] + " / " + Op.Name);
    TScene S;
    // The init-capture copies the structured binding into the lambda.
    Event.Hook(S, [&S, Victim = Victim] { Strike(S, Victim); });
    // Cleared after the hook is installed, so only firings during the operation count.
    S.Fired = false;
    // Skipped when installing the hook has already removed the panel or the chart.
    if (S.Chart && S.Panel) Op.Run(S);
    Fired += S.Fired;
    CheckSurvivors(S);
    // The screen cursor is global; a pan or hover cut short could leave it changed for the next
    // scene.
    Screen().SetCursor(crDefault);
  }
  // Every event is reached by at least one operation: the table tests something.
  EXPECT_GT(Fired, 0) << Event.Name;
}

// Every event is paired with every victim. Characters other than letters and digits become
// underscores because gtest test names must be identifiers.
INSTANTIATE_TEST_SUITE_P(AllEvents, PanelHandlerFrees,
                         ::testing::Combine(::testing::Range(0, int(Events().size())),
                                            ::testing::Values(vPanel, vChart, vOther, vEverything,
                                                              vDetach, vHide, vAttach)),
                         [](const auto& Info) {
                           std::string Name = Events()[std::size_t(std::get<0>(Info.param))].Name;
                           Name += std::string("_") + VictimNames[std::get<1>(Info.param)];
                           for (char& C : Name)
                             if (!std::isalnum(static_cast<unsigned char>(C))) C = '_';
                           return Name;
                         });

// A chart of panel A bound to an axis of panel B: A paints it in A's plot, and A, B and
// the chart may go in any order.
TEST(PanelForeignAxis, AChartBoundToAnotherPanelsAxisPaintsInItsOwnPlotAndNothingDangles) {
  // Starting sorted lets next_permutation walk all six orders of destroying A, B and the chart.
  int Orders[3] = {0, 1, 2};
  do {
    auto A = CreateUnique<TTestPanel>();
    auto B = CreateUnique<TTestPanel>();
    auto Chart = CreateUnique<TPanelProbeChart>();
    Chart->SetParent(A.get());
    // The chart's parent is A while its horizontal axis belongs to B.
    Chart->SetHorizAxisObject(B->BottomAxis());
    A->HideAxes();
    B->SetBounds(0, 0, 200, 200);
    TRecordingCanvas Canvas;
    A->PaintTo(Canvas);
    ASSERT_EQ(Chart->Painted.size(), 1u);
    // The chart is painted once, in A's plot rectangle, not in B's.
    EXPECT_EQ(Chart->Painted[0], A->ChartRect());
    // B's zoom shows at A's next repaint.
    B->BottomAxis()->ZoomToValueRect({0, 0, 1, 1});
    EXPECT_TRUE(Chart->HorizAxisObject()->IsZoomed());
    for (int Step : Orders) {
      if (Step == 0) A.reset();
      if (Step == 1) B.reset();
      if (Step == 2) Chart.reset();
      // After each destruction, the surviving panels repaint. Once the chart is gone, Chart.get()
      // is null, so any entry still listed in a panel or axis fails the check.
      for (TTestPanel* P : {A.get(), B.get()}) {
        if (!P) continue;
        TRecordingCanvas Again;
        P->PaintTo(Again);
        for (int I = 0; I < P->Charts().Count(); ++I)
          EXPECT_EQ(P->Charts().Items(I), Chart.get());
        for (TVXChartAxis* Ax : {P->BottomAxis(), P->LeftAxis()})
          for (int I = 0; I < Ax->Charts().Count(); ++I)
            EXPECT_EQ(Ax->Charts().Items(I), Chart.get());
      }
      // Freeing B must clear the chart's horizontal axis object, and freeing A must clear its
      // parent.
      if (Chart) {
        if (!B) {
          EXPECT_EQ(Chart->HorizAxisObject(), nullptr);
        }
        if (!A) {
          EXPECT_EQ(Chart->Parent(), nullptr);
        }
      }
    }
  } while (std::next_permutation(std::begin(Orders), std::end(Orders)));
}

} // namespace
} // namespace vx::test
