// The chart panel: changes, the chart list, the legend's stale lines, the selection colour
// and the published properties.

#include "PanelTestSupport.h"

#include "chart/LibraryClasses.h"
#include "graphics/DeltaFont.h"
#include "platform/core/Streaming.h"

#include <gmock/gmock.h>

namespace vx::test {
namespace {

using ::testing::ElementsAre;

// Each test gets a fresh panel and a host; Host.Invalidates counts the repaints the panel
// requests.
class PanelChanges : public ::testing::Test {
protected:
  // Owned is declared before Panel and Host, so the panel exists before the reference binds to it
  // and before the host takes it.
  std::unique_ptr<TTestPanel> Owned = CreateUnique<TTestPanel>();
  TTestPanel& Panel = *Owned;
  TTestHost Host{Panel};
  std::vector<std::string> Log;

  // Installs handlers that log the panel's change, chart change and value change events; tests
  // call it after their setup so that setup events stay out of Log.
  void LogChanges() {
    Panel.SetOnChange([this](TObject*) { Log.push_back("change"); });
    Panel.SetOnChartChange([this](TObject*, TVXCustomChart*) { Log.push_back("chart change"); });
    Panel.SetOnChartValueChange(
        [this](TObject*, TVXCustomChart*, TVXChartValue*) { Log.push_back("value change"); });
  }
};

TEST_F(PanelChanges, MarginsRepaintOnceAndFireOnChange) {
  LogChanges();
  // One margin change must give exactly one repaint and one OnChange.
  Panel.Margins().SetLeft(10);
  EXPECT_EQ(Host.Invalidates, 1);
  EXPECT_THAT(Log, ElementsAre("change"));
  // Equal values change nothing.
  Panel.Margins().SetLeft(10);
  Panel.SetSelectionColor(Panel.SelectionColor());
  Panel.Header().SetText("Chart");
  Panel.Gradient().SetCoarseness(1);
  EXPECT_EQ(Host.Invalidates, 1);
  EXPECT_EQ(Log.size(), 1u);
}

TEST_F(PanelChanges, AValueChangeFiresValueChartAndPanelEventsInOrder) {
  auto* Chart = Create<TPanelProbeChart>(&Panel);
  Chart->Values().AddValues({1});
  LogChanges();
  const int Before = Host.Invalidates;
  Chart->Values().Items(0)->SetValue(5);
  // A value change must report upward in order: the value, then its chart, then the panel.
  EXPECT_THAT(Log, ElementsAre("value change", "chart change", "change"));
  EXPECT_GT(Host.Invalidates, Before);
}

TEST_F(PanelChanges, ThePanelFontReachesEveryDecorationFontOnceExceptWhereOverridden) {
  Panel.Header().Font().SetName("Arial");
  // The header's font gets its own face and is compared with the panel font, so the header keeps
  // "Arial" when the panel font changes.
  Panel.Header().Font().UpdateDeltas(Panel.Font());
  LogChanges();
  const int Before = Host.Invalidates;
  Panel.Font().SetSize(14);
  Panel.Font().SetStyle({fsItalic});
  const int Height = Panel.Font().Height();
  // Collects the header, footer and legend fonts plus the label and title fonts of all four axes;
  // each must take the new height and style.
  std::vector<TFont*> Fonts = {&Panel.Header().Font(), &Panel.Footer().Font(),
                               &Panel.Legend().Font()};
  for (TVXChartAxis* A :
       {Panel.BottomAxis(), Panel.TopAxis(), Panel.LeftAxis(), Panel.RightAxis()}) {
    Fonts.push_back(&A->Labels().Font());
    Fonts.push_back(&A->Title().Font());
  }
  for (TFont* F : Fonts) {
    EXPECT_EQ(F->Height(), Height);
    EXPECT_EQ(F->Style(), TFontStyles{fsItalic});
  }
  // The header keeps its own face and colour, the footer its colour.
  EXPECT_EQ(Panel.Header().Font().Name(), "Arial");
  EXPECT_EQ(Panel.Header().Font().Color(), clBlue);
  EXPECT_EQ(Panel.Footer().Font().Color(), clRed);
  EXPECT_EQ(Panel.Footer().Font().Name(), Panel.Font().Name());
  // Two font changes: two changes of the panel, whatever the decorations did meanwhile.
  EXPECT_THAT(Log, ElementsAre("change", "change"));
  // Two font changes give exactly two OnChange calls and two repaints, however many decoration
  // fonts changed in between.
  EXPECT_EQ(Host.Invalidates - Before, 2);
}

TEST_F(PanelChanges, SelectionColorReachesChartsThatFollowThePanelAndRepaintsQuietly) {
  auto* Follows = Create<TPanelProbeChart>(&Panel);
  auto* Own = Create<TPanelProbeChart>(&Panel);
  // Own sets a colour of its own, so the panel's new colour must pass it by while still reaching
  // Follows.
  Own->SetSelectionColor(clNavy);
  LogChanges();
  const int Before = Host.Invalidates;
  Panel.SetSelectionColor(clLime);
  EXPECT_EQ(Follows->SelectionColor(), clLime);
  EXPECT_EQ(Own->SelectionColor(), clNavy);
  // The colour change repaints once and fires none of the logged events.
  EXPECT_EQ(Host.Invalidates - Before, 1);
  EXPECT_TRUE(Log.empty());
}

TEST_F(PanelChanges, ChartListAddAndRemoveAttachAndDetach) {
  auto Chart = CreateUnique<TPanelProbeChart>();
  // Add returns the chart's index, attaches the chart to the panel and binds it to the bottom
  // axis.
  EXPECT_EQ(Panel.Charts().Add(Chart.get()), 0);
  EXPECT_EQ(Chart->Parent(), &Panel);
  EXPECT_EQ(Chart->HorizAxisObject(), Panel.BottomAxis());
  // A second Add of the same chart returns its existing index and does not list it twice.
  EXPECT_EQ(Panel.Charts().Add(Chart.get()), 0); // once
  EXPECT_EQ(Panel.Charts().Count(), 1);
  // Remove returns the index it removed, then detaches and unbinds; removing a chart that is not
  // listed returns -1.
  EXPECT_EQ(Panel.Charts().Remove(Chart.get()), 0);
  EXPECT_EQ(Chart->Parent(), nullptr);
  EXPECT_EQ(Chart->HorizAxisObject(), nullptr);
  EXPECT_EQ(Panel.Charts().Count(), 0);
  EXPECT_EQ(Panel.Charts().Remove(Chart.get()), -1);
}

TEST_F(PanelChanges, VisibleCountAndFirstVisibleChartFollowAssignedVisibility) {
  auto* A = Create<TPanelProbeChart>(&Panel);
  auto* B = Create<TPanelProbeChart>(&Panel);
  EXPECT_EQ(Panel.Charts().VisibleCount(), 2);
  auto Hidden = CreateUnique<TPanelProbeChart>();
  Hidden->SetVisible(false);
  A->Assign(Hidden.get()); // copies Visible without the setter
  // The count drops even though Visible was not set through the setter, so VisibleCount and
  // FirstVisibleChart follow the chart's current visibility.
  EXPECT_EQ(Panel.Charts().VisibleCount(), 1);
  EXPECT_EQ(Panel.Charts().FirstVisibleChart(), B);
  B->SetVisible(false);
  EXPECT_EQ(Panel.Charts().VisibleCount(), 0);
  EXPECT_EQ(Panel.Charts().FirstVisibleChart(), nullptr);
}

// When the legend's lines go stale: every attachment, detachment and visibility change,
// every change of the chart whose values are listed, and every chart change while names
// come with last values.
TEST_F(PanelChanges, LegendLinesGoStaleWhenWhatTheyShowMayHaveChanged) {
  struct TCase {
    const char* Name;
    TVXLegendStyle Style;
    std::function<void(TTestPanel&, TVXCustomChart& First, TVXCustomChart& Second)> Run;
    bool Stale;
  };
  const std::vector<TCase> Cases = {
      {"attach", lsValues,
       [](TTestPanel& P, TVXCustomChart&, TVXCustomChart&) { Create<TPanelProbeChart>(&P); }, true},
      {"detach", lsValues,
       [](TTestPanel&, TVXCustomChart&, TVXCustomChart& S) { S.SetParent(nullptr); }, true},
      {"destroy", lsValues, [](TTestPanel&, TVXCustomChart&, TVXCustomChart& S) { delete &S; },
       true},
      {"hide the first chart", lsChartNames,
       [](TTestPanel&, TVXCustomChart& F, TVXCustomChart&) { F.SetVisible(false); }, true},
      {"hide a chart inside a bracket", lsValues,
       [](TTestPanel&, TVXCustomChart&, TVXCustomChart& S) {
         S.BeginUpdate();
         S.SetVisible(false);
         S.EndUpdate();
       },
       true},
      {"value of the listed chart", lsValues,
       [](TTestPanel&, TVXCustomChart& F, TVXCustomChart&) { F.Values().AddValues({1}); }, true},
      {"value of another chart", lsValues,
       [](TTestPanel&, TVXCustomChart&, TVXCustomChart& S) { S.Values().AddValues({1}); }, false},
      {"value while names show", lsChartNames,
       [](TTestPanel&, TVXCustomChart& F, TVXCustomChart&) { F.Values().AddValues({1}); }, false},
      {"value while names show last values", lsChartNameAndLastValue,
       [](TTestPanel&, TVXCustomChart&, TVXCustomChart& S) { S.Values().AddValues({1}); }, true},
      {"caption while names show", lsChartNames,
       [](TTestPanel&, TVXCustomChart&, TVXCustomChart& S) { S.SetCaption("b"); }, true},
      {"caption of another chart while values show", lsValues,
       [](TTestPanel&, TVXCustomChart&, TVXCustomChart& S) { S.SetCaption("b"); }, false},
  };
  // Each case gets a fresh panel with two charts, so no case sees state left by another.
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    auto P = CreateUnique<TTestPanel>();
    auto* First = Create<TPanelProbeChart>(P.get());
    auto* Second = Create<TPanelProbeChart>(P.get());
    P->Legend().SetLegendStyle(C.Style);
    (void)P->Legend().Lines();
    ASSERT_FALSE(P->Legend().LinesStale());
    C.Run(*P, *First, *Second);
    EXPECT_EQ(P->Legend().LinesStale(), C.Stale);
  }
}

TEST_F(PanelChanges, ShowsChartNamesFollowsStyleAndVisibleCharts) {
  TVXChartLegend& L = Panel.Legend();
  // With the initial style, names show only while at least two charts are visible;
  // lsChartNameAndLastValue shows them for a single chart.
  EXPECT_FALSE(L.ShowsChartNames());
  auto* A = Create<TPanelProbeChart>(&Panel);
  EXPECT_FALSE(L.ShowsChartNames());
  Create<TPanelProbeChart>(&Panel);
  EXPECT_TRUE(L.ShowsChartNames());
  A->SetVisible(false);
  EXPECT_FALSE(L.ShowsChartNames());
  L.SetLegendStyle(lsChartNameAndLastValue);
  EXPECT_TRUE(L.ShowsChartNames());
  L.SetLegendStyle(lsValues);
  EXPECT_FALSE(L.ShowsChartNames());
}

TEST_F(PanelChanges, DecorationDrawingEventsKeepTheDecorationAsSender) {
  Panel.HideAxes();
  TObject* Sender = nullptr;
  // The header's drawing event must name the header as its sender, not the panel that paints it.
  Panel.Header().SetOnDrawing([&](TObject* S, TCanvas*, TRect, bool&) { Sender = S; });
  TRecordingCanvas Canvas;
  Panel.PaintTo(Canvas);
  EXPECT_EQ(Sender, &Panel.Header());
}

// A stored panel reads back into the same panel; sub-objects set up unlike new objects of
// their classes survive the round trip.
TEST(PanelStream, DescriptionsRoundTrip) {
  // Registers the library classes that ReadComponent creates again from the written text.
  RegisterLibraryClasses();
  auto Panel = CreateUnique<TVXChartPanel>();
  const std::string Default = WriteComponent(*Panel);
  // A default panel writes no Margins entry, so only values that differ from a new object are
  // stored.
  EXPECT_EQ(Default.find("\"Margins\""), std::string::npos) << Default;
  // A left margin of 0 differs from the default 3, so it must be written and read back.
  Panel->Margins().SetRect({0, 4, 3, 4});
  Panel->Background().Brush().SetColor(clWhite);
  Panel->SetSelectionColor(clRed);
  Panel->SetUserActions({cuaSelection});
  Panel->SetBevelOuter(bvLowered);
  Panel->SetWidth(640);
  Panel->Legend().SetAlign(laBottom);
  const std::string Text = WriteComponent(*Panel);
  const std::unique_ptr<TComponent> Read = ReadComponent(Text);
  auto* Copy = dynamic_cast<TVXChartPanel*>(Read.get());
  ASSERT_NE(Copy, nullptr);
  EXPECT_EQ(Copy->Margins().Left(), 0);
  EXPECT_EQ(Copy->Background().Brush().Color(), clWhite);
  EXPECT_EQ(Copy->SelectionColor(), clRed);
  EXPECT_EQ(Copy->UserActions(), TChartUserActions{cuaSelection});
  EXPECT_EQ(Copy->BevelOuter(), bvLowered);
  EXPECT_EQ(Copy->Width(), 640);
  EXPECT_EQ(Copy->Legend().Align(), laBottom);
  // Writing the copy must give the same text again, so reading lost and added nothing.
  EXPECT_EQ(WriteComponent(*Copy), Text);
}

} // namespace
} // namespace vx::test
