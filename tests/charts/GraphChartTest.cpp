// The graph chart: the sample tree laid out in every orientation, links drawn through the
// recording canvas, level changes and deleted nodes, stored links, copies, and layouts and
// drawings of bad input.

#include "../chart/ChartTestSupport.h"

#include "chart/Shadow.h"
#include "charts/GraphChart.h"
#include "platform/core/Exceptions.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/Streaming.h"
#include "tests/support/AxisRange.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace vx::test {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

TVXGraphChartValue* Named(const TVXGraphChart& Chart, const std::string& Caption) {
  for (int I = 0; I < Chart.Values().Count(); ++I)
    if (Chart.Values().Items(I)->Caption() == Caption) return Chart.Values().Items(I);
  return nullptr;
}

// ---------------------------------------------------------------- the sample tree

struct PreviewCase {
  TVXChartOrientation Orientation;
  // Row r (level r) has its cell corner at Row0 + r * RowStep along the rows' axis.
  double Row0, RowStep;
  bool RowsAlongY; // rows follow each other along Y (the nodes of a row spread along X)
  TConnectionPoint Source, Target;
};

class GraphPreview : public ::testing::TestWithParam<PreviewCase> {};

// A = B = 37.5 (25 x 25 nodes, gap 50 %); levels 0 to 4 hold 1, 1, 1, 3, 1 nodes, so a
// row spreads over 3 cells of 37.5; a lone node sits in the middle one.
TEST_P(GraphPreview, TreeIsLaidOutInRowsOfCells) {
  const PreviewCase& C = GetParam();
  auto Chart = CreateUnique<TVXGraphChart>();
  EXPECT_TRUE(Chart->Values().Sorted());
  EXPECT_EQ(Chart->Values().SortByDimension(), 4);
  Chart->SetOrientation(C.Orientation);
  Chart->SetPreview(true);
  ASSERT_EQ(Chart->Values().Count(), 7);
  EXPECT_TRUE(Chart->Preview());
  std::map<int, std::set<double>> Across; // level -> positions across the rows
  for (int I = 0; I < 7; ++I) {
    const TVXGraphChartValue& V = *Chart->Values().Items(I);
    SCOPED_TRACE(V.Caption());
    const double Row = C.Row0 + C.RowStep * V.Level() + 6.25;
    EXPECT_DOUBLE_EQ(C.RowsAlongY ? V.Y() : V.X(), Row);
    Across[V.Level()].insert(C.RowsAlongY ? V.X() : V.Y());
    for (int K = 0; K < V.Links().Count(); ++K) {
      EXPECT_EQ(V.Links().Items(K)->ConnectionPoint(), C.Source);
      EXPECT_EQ(V.Links().Items(K)->ValueConnectionPoint(), C.Target);
    }
  }
  EXPECT_EQ(Named(*Chart, "Startup")->Level(), 0);
  EXPECT_EQ(Named(*Chart, "Purchases")->Level(), 4);
  const std::set<double> Middle{62.5}, Three{25, 62.5, 100};
  for (int L : {0, 1, 2, 4})
    EXPECT_EQ(Across[L], Middle) << L;
  EXPECT_EQ(Across[3], Three);
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, GraphPreview,
    ::testing::Values(PreviewCase{coTopDown, 146, -37.5, true, cpBottom, cpTop},
                      PreviewCase{coBottomUp, 0, 37.5, true, cpTop, cpBottom},
                      PreviewCase{coLeftRight, 0, 37.5, false, cpRight, cpLeft},
                      PreviewCase{coRightLeft, 146, -37.5, false, cpLeft, cpRight}));

TEST(GraphChartSample, TreeHasItsLinksAndStartsWithTheArrowPen) {
  auto Chart = CreateUnique<TVXGraphChart>();
  Chart->ArrowPen().SetColor(clTeal);
  Chart->SetPreview(true);
  std::multiset<std::string> Links;
  for (int I = 0; I < Chart->Values().Count(); ++I) {
    const TVXGraphChartValue& V = *Chart->Values().Items(I);
    for (int K = 0; K < V.Links().Count(); ++K) {
      const TVXGraphChartLink& L = *V.Links().Items(K);
      ASSERT_NE(L.Value(), nullptr);
      Links.insert(V.Caption() + ">" + L.Value()->Caption() + ":" + L.Caption());
      EXPECT_EQ(L.Pen().Color(), clTeal);
    }
  }
  const std::multiset<std::string> Expected{"Startup>Research:Research",
                                            "Startup>Development:Development",
                                            "Research>Development:",
                                            "Development>Manufacturing:Manufacturing",
                                            "Development>Marketing:Marketing",
                                            "Development>Testing:Testing",
                                            "Manufacturing>Purchases:Purchases",
                                            "Marketing>Purchases:"};
  EXPECT_EQ(Links, Expected);
  // Without Sorted the layout leaves every position as it was.
  Chart->Values().SetSorted(false);
  const double X = Named(*Chart, "Testing")->X();
  Chart->SetOrientation(coLeftRight);
  EXPECT_EQ(Named(*Chart, "Testing")->X(), X);
  EXPECT_EQ(Named(*Chart, "Startup")->Links().Items(0)->ConnectionPoint(), cpBottom);
}

} // namespace
} // namespace vx::test

namespace vx::test {
namespace {

// ---------------------------------------------------------------- links and levels

// A graph chart on a panel whose plot is (0, 0, 200, 100) with the axes 0..200 and
// 0..100: a value (x, y) is at pixel (x, 100 - y).
struct GraphChart : ChartFixture {
  TRect Plot{0, 0, 200, 100};
  TRecordingCanvas Canvas;
  std::unique_ptr<TVXGraphChart> Owned = CreateUnique<TVXGraphChart>();
  TVXGraphChart* Chart = Owned.get();

  void SetUp() override {
    ChartFixture::SetUp();
    Panel.SetPlotRect(Plot);
    FixRange(*Panel.BottomAxis(), 0, 200);
    FixRange(*Panel.LeftAxis(), 0, 100);
    Panel.ChartShadow().SetVisible(false);
    Chart->SetParent(&Panel);
    Chart->SetOptions(Chart->Options() - coLabelEachPoint);
  }
  TVXGraphChartValue& Node(double X, double Y, int Level, const std::string& Caption = "") {
    TVXGraphChartValue& V = *Chart->Values().Add();
    V.SetX(X);
    V.SetY(Y);
    V.SetWidth(20);
    V.SetHeight(20);
    V.SetLevel(Level);
    V.SetCaption(Caption);
    return V;
  }
  static TVXGraphChartLink& Link(TVXGraphChartValue& From, TVXGraphChartValue& To,
                                 const std::string& Caption = "") {
    TVXGraphChartLink& L = *From.Links().Add();
    L.SetValue(&To);
    L.SetCaption(Caption);
    return L;
  }
  // The calls after the node shapes: the arrows.
  std::vector<std::string> Arrows() const {
    std::vector<std::string> Out;
    for (const std::string& S : RecordedCalls(Canvas, true))
      if (S.rfind("Line ", 0) == 0 || S.rfind("Polyline", 0) == 0 || S.rfind("TextOut", 0) == 0)
        Out.push_back(S);
    return Out;
  }
};

// Source (10, 50, 20 x 20) is the pixel rectangle (10, 30, 30, 50), target (100, 10) is
// (100, 70, 120, 90): cpBottom (20, 50) to cpTop (110, 70).
TEST_F(GraphChart, DrawLinkDrawsAnOpenArrowWithCaptionBetweenConnectionPoints) {
  TVXGraphChartValue& A = Node(10, 50, 0);
  TVXGraphChartValue& B = Node(100, 10, 1);
  TVXGraphChartLink& L = Link(A, B, "go");
  L.Pen().SetColor(clRed);
  Chart->DrawLink(Canvas, Plot, L);
  const std::vector<std::string> Plain{"TextOut 65,60 \"go\" clear", "Line 20,50 110,70 pen clRed",
                                       "Polyline 102,58 110,70 98,78 pen clRed"};
  EXPECT_EQ(Arrows(), Plain);

  // A selected target: the selection colour on the canvas pen only.
  B.SetSelected(true);
  Canvas.Clear();
  Chart->DrawLink(Canvas, Plot, L);
  EXPECT_EQ(Canvas.Commands().back().Pen.Color, Chart->SelectionColor());
  EXPECT_EQ(L.Pen().Color(), clRed);
  B.SetSelected(false);

  // Bend points in value coordinates: (100, 50) is the pixel (100, 50).
  L.BendPoints() = {{100, 50}};
  Canvas.Clear();
  Chart->DrawLink(Canvas, Plot, L);
  const std::vector<std::string> Bent{"Line 20,50 100,50 pen clRed", "TextOut 105,60 \"go\" clear",
                                      "Line 100,50 110,70 pen clRed",
                                      "Polyline 115,57 110,70 97,65 pen clRed"};
  EXPECT_EQ(Arrows(), Bent);
}

TEST_F(GraphChart, PaintDrawsLinksAfterTheirSourceAndOnlyToLiveVisibleTargets) {
  TVXGraphChartValue& A = Node(10, 50, 0);
  TVXGraphChartValue& B = Node(100, 10, 1);
  TVXGraphChartValue& C = Node(150, 10, 1);
  Link(A, B);
  Link(A, C);
  Link(B, B); // a self-link is drawn as given: from B's bottom to its top
  C.SetVisible(false);
  const TColor PenBefore = A.Links().Items(0)->Pen().Color();
  Chart->Draw(Canvas, Plot);
  std::vector<std::string> Calls = Arrows();
  ASSERT_EQ(std::count_if(Calls.begin(), Calls.end(),
                          [](const std::string& S) { return S.rfind("Polyline", 0) == 0; }),
            2);
  EXPECT_EQ(A.Links().Items(0)->Pen().Color(), PenBefore);
  // A deleted target: the link stays in its source without target, is neither drawn nor
  // written.
  B.Free();
  ASSERT_EQ(A.Links().Count(), 2);
  EXPECT_EQ(A.Links().Items(0)->Value(), nullptr);
  EXPECT_EQ(A.Links().Items(0)->TargetIndex(), -1);
  C.SetVisible(true);
  Canvas.Clear();
  Chart->Draw(Canvas, Plot);
  Calls = Arrows();
  EXPECT_EQ(std::count_if(Calls.begin(), Calls.end(),
                          [](const std::string& S) { return S.rfind("Polyline", 0) == 0; }),
            1);
}

TEST_F(GraphChart, LevelChangeDeletesOutgoingLinksThatNoLongerPointDeeper) {
  TVXGraphChartValue& Root = Node(0, 0, 0, "root");
  TVXGraphChartValue& Low = Node(0, 0, 1, "low");
  TVXGraphChartValue& Deep = Node(0, 0, 3, "deep");
  Link(Root, Low);
  Link(Root, Deep);
  TVXGraphChartLink& Up = Link(Deep, Root); // against the level order: kept until a change
  Root.SetLevel(1);
  ASSERT_EQ(Root.Links().Count(), 1);
  EXPECT_EQ(Root.Links().Items(0)->Value(), &Deep);
  EXPECT_EQ(Up.Value(), &Root); // incoming links stay
  Root.SetLevel(3);
  EXPECT_EQ(Root.Links().Count(), 0);
  Deep.SetLevel(-5); // the root now lies deeper: kept
  EXPECT_EQ(Deep.Links().Count(), 1);
  Deep.SetLevel(5);
  EXPECT_EQ(Deep.Links().Count(), 0);
}

TEST_F(GraphChart, AddChildTakesTheOrientationsConnectionPoints) {
  Chart->SetOrientation(coLeftRight);
  TVXGraphChartValue& Root = Node(0, 0, 7);
  TVXGraphChartValue* Child = Root.AddChild("kid");
  ASSERT_NE(Child, nullptr);
  EXPECT_EQ(Child->Level(), 8);
  EXPECT_EQ(Child->Caption(), "kid");
  EXPECT_EQ(Child->Width(), 25); // the default shape
  const TVXGraphChartLink& L = *Root.Links().Items(0);
  EXPECT_EQ(L.Value(), Child);
  EXPECT_EQ(L.Caption(), "kid");
  EXPECT_EQ(L.ConnectionPoint(), cpRight);
  EXPECT_EQ(L.ValueConnectionPoint(), cpLeft);
  TVXGraphChartValue Loose;
  EXPECT_EQ(Loose.AddChild("none"), nullptr);
  // The deepest level saturates instead of overflowing.
  Root.SetLevel(INT_MAX);
  EXPECT_EQ(Root.AddChild("x")->Level(), INT_MAX);
}

TEST_F(GraphChart, LevelGapPercentMovesNothing) {
  Chart->SetPreview(true);
  std::vector<std::pair<double, double>> Before;
  for (int I = 0; I < Chart->Values().Count(); ++I)
    Before.emplace_back(Chart->Values().Items(I)->X(), Chart->Values().Items(I)->Y());
  for (int Gap : {0, -300, INT_MAX}) {
    Chart->SetLevelGapPercent(Gap);
    for (int I = 0; I < Chart->Values().Count(); ++I)
      EXPECT_EQ(std::make_pair(Chart->Values().Items(I)->X(), Chart->Values().Items(I)->Y()),
                Before[std::size_t(I)]);
  }
}

TEST(GraphChartValue, LevelSaturatesAndNeverThrows) {
  struct {
    double Number;
    int Level;
  } const Cases[] = {{NaN, 0},          {Inf, INT_MAX}, {-Inf, INT_MIN},         {1e300, INT_MAX},
                     {-1e300, INT_MIN}, {-2.7, -2},     {2147483647.5, INT_MAX}, {3.99, 3}};
  TVXGraphChartValue V;
  for (const auto& C : Cases) {
    V.SetNumbers(TVXGraphChartValue::LevelDimension, C.Number);
    EXPECT_EQ(V.Level(), C.Level) << C.Number;
  }
}

TEST(GraphChartLink, AssignKeepsTheTargetAndCopiesEverything) {
  auto Chart = CreateUnique<TVXGraphChart>();
  TVXGraphChartValue& A = *Chart->Values().Add();
  TVXGraphChartValue& B = *Chart->Values().Add();
  TVXGraphChartLink& L = *A.Links().Add();
  L.SetValue(&B);
  L.SetCaption("c");
  L.SetConnectionPoint(cpLeft);
  L.SetValueConnectionPoint(cpTopRight);
  L.Pen().SetWidth(3);
  L.BendPoints() = {{1, 2}};
  TVXGraphChartLink& Copy = *B.Links().Add();
  Copy.Assign(&L);
  EXPECT_EQ(Copy.Value(), &B);
  EXPECT_EQ(Copy.Caption(), "c");
  EXPECT_EQ(Copy.ConnectionPoint(), cpLeft);
  EXPECT_EQ(Copy.ValueConnectionPoint(), cpTopRight);
  EXPECT_EQ(Copy.Pen().Width(), 3);
  EXPECT_EQ(Copy.BendPoints().size(), 1u);
  EXPECT_EQ(Copy.DisplayName(), "c");
}

// ---------------------------------------------------------------- copies and destruction

TEST(GraphChartCopy, CopiedLinksPointIntoTheCopy) {
  auto Source = CreateUnique<TVXGraphChart>();
  Source->SetPreview(true);
  Source->ArrowPen().SetColor(clMaroon);
  auto Copy = CreateUnique<TVXGraphChart>();
  Copy->Assign(Source.get());
  ASSERT_EQ(Copy->Values().Count(), Source->Values().Count());
  EXPECT_EQ(Copy->ArrowPen().Color(), clMaroon);
  for (int I = 0; I < Copy->Values().Count(); ++I) {
    const TVXGraphChartValue& N = *Copy->Values().Items(I);
    const TVXGraphChartValue& S = *Source->Values().Items(I);
    ASSERT_EQ(N.Links().Count(), S.Links().Count());
    for (int K = 0; K < N.Links().Count(); ++K) {
      const TVXGraphChartValue* T = N.Links().Items(K)->Value();
      ASSERT_NE(T, nullptr);
      EXPECT_EQ(T->Collection(), &Copy->Values());
      EXPECT_EQ(T->Index(), S.Links().Items(K)->Value()->Index());
    }
  }
  // The copy lives on without the source.
  Source.reset();
  EXPECT_NE(Copy->Values().Items(0)->Links().Items(0)->Value(), nullptr);
}

// Cycles, self-links, several links between two nodes: every order of destruction is
// clean (the sanitizer build watches), and links lose only the targets that died.
TEST(GraphChartCopy, AnyOrderOfDestructionIsClean) {
  for (int Order = 0; Order < 4; ++Order) {
    auto Chart = CreateUnique<TVXGraphChart>();
    std::vector<TVXGraphChartValue*> N;
    for (int I = 0; I < 4; ++I)
      N.push_back(Chart->Values().Add());
    for (int I = 0; I < 4; ++I)
      for (int K = 0; K < 4; ++K) {
        N[std::size_t(I)]->Links().Add()->SetValue(N[std::size_t(K)]);
        N[std::size_t(I)]->Links().Add()->SetValue(N[std::size_t(K)]);
      }
    switch (Order) {
    case 0:
      Chart.reset();
      break;
    case 1:
      Chart->Values().Clear();
      break;
    case 2:
      N[1]->Free();
      for (const TVXGraphChartValue* V : {N[0], N[2], N[3]})
        EXPECT_EQ(V->Links().Items(2)->Value(), nullptr);
      N[0]->Links().Clear();
      Chart->Values().Delete(0);
      break;
    case 3: {
      auto Copy = CreateUnique<TVXGraphChart>();
      Copy->Values().Assign(&Chart->Values());
      Chart.reset();
      EXPECT_EQ(Copy->Values().Items(3)->Links().Count(), 8);
      break;
    }
    }
  }
}

} // namespace
} // namespace vx::test

namespace vx::test {
namespace {

// ---------------------------------------------------------------- stored descriptions

class TGraphForm : public TComponent {
  VX_CLASS_NAME(TGraphForm)
public:
  using TComponent::TComponent;
};
VX_PUBLISHED(TGraphForm, TComponent) {}

// Each node's links as "caption>target caption", in order.
std::vector<std::string> LinkTable(const TVXGraphChart& Chart) {
  std::vector<std::string> Out;
  for (int I = 0; I < Chart.Values().Count(); ++I) {
    const TVXGraphChartValue& V = *Chart.Values().Items(I);
    for (int K = 0; K < V.Links().Count(); ++K) {
      const TVXGraphChartLink& L = *V.Links().Items(K);
      Out.push_back(V.Caption() + ">" + (L.Value() ? L.Value()->Caption() : "-") + " " +
                    std::to_string(L.Pen().Color()) + " " + std::to_string(L.Pen().Width()));
    }
  }
  return Out;
}

// Nodes written in level order are read while a sorted collection moves them by their
// levels as they arrive; links keep their nodes, pens read back exactly, and a link whose
// target died is not written.
TEST(GraphChartStream, RoundTripKeepsEveryLinkOnItsNodeAndItsPen) {
  TGraphForm Form(nullptr);
  Form.SetName("Form1");
  auto* Chart = Create<TVXGraphChart>(&Form);
  Chart->SetName("Graph");
  Chart->ArrowPen().SetColor(clNavy);
  Chart->ArrowPen().SetWidth(2);
  TVXGraphChartValues& V = Chart->Values();
  TVXGraphChartValue* Root = V.Add();
  Root->SetCaption("root");
  TVXGraphChartValue* A = Root->AddChild("a");
  TVXGraphChartValue* B = Root->AddChild("b");
  TVXGraphChartValue* C = A->AddChild("c");
  B->Links().Add()->SetValue(C);
  C->Links().Add()->SetValue(Root); // against the level order
  A->Links().Add()->SetValue(B);    // within a level
  const TPen Fresh;
  A->Links().Items(0)->Pen().Assign(&Fresh); // a new pen's defaults, unlike the arrow pen
  TVXGraphChartValue* Gone = A->AddChild("gone");
  Gone->Free();
  const std::vector<std::string> Before = LinkTable(*Chart);
  const std::string Text = WriteComponent(Form);
  SCOPED_TRACE(Text);
  EXPECT_NE(Text.find("\"ValueIndex\""), std::string::npos);
  std::unique_ptr<TComponent> Read = ReadComponent(Text);
  const auto* Copy = dynamic_cast<const TVXGraphChart*>(Read->Components(0));
  ASSERT_NE(Copy, nullptr);
  EXPECT_EQ(LinkTable(*Copy), Before);
  EXPECT_EQ(Copy->Values().SortByDimension(), 4);
  EXPECT_EQ(WriteComponent(*Read), Text);
}

const char* const StoredLinks = R"({"Class": "TGraphForm", "Name": "Form1", "Components": [
  {"Class": "TVXGraphChart", "Name": "Graph", "Values": {"Sorted": false, "Items": [
    {"Caption": "n0", "Links": [{"Caption": "x", "ValueIndex": %A%}, {"ValueIndex": %B%}]},
    {"Caption": "n1"}, {"Caption": "n2"}, {"Caption": "n3"}]}}]})";

std::string WithIndexes(const std::string& A, const std::string& B) {
  std::string S = StoredLinks;
  S.replace(S.find("%A%"), 3, A);
  S.replace(S.find("%B%"), 3, B);
  return S;
}

TEST(GraphChartStream, ValueIndexReconnectsAfterLoadingAndBadIndexesFail) {
  std::unique_ptr<TComponent> Read = ReadComponent(WithIndexes("3", "-1"));
  const auto& Chart = dynamic_cast<const TVXGraphChart&>(*Read->Components(0));
  const TVXGraphChartLinks& Links = Chart.Values().Items(0)->Links();
  ASSERT_EQ(Links.Count(), 2);
  EXPECT_EQ(Links.Items(0)->Value(), Chart.Values().Items(3));
  EXPECT_EQ(Links.Items(1)->Value(), nullptr); // a negative index means no target

  for (const char* Bad : {"4", "100"}) {
    try {
      ReadComponent(WithIndexes("1", Bad));
      ADD_FAILURE() << Bad;
    } catch (const std::exception& E) {
      EXPECT_NE(std::string(E.what()).find(std::string("List index out of bounds (") + Bad + ")"),
                std::string::npos)
          << E.what();
    }
  }
}

// Checked before any link is resolved: a bad index leaves no link connected.
TEST(GraphChartStream, BadPendingIndexLeavesEveryLinkUnresolved) {
  auto Chart = CreateUnique<TVXGraphChart>();
  TVXGraphChartValue* A = Chart->Values().Add();
  TVXGraphChartValue* B = Chart->Values().Add();
  A->Links().Add()->SetPendingIndex(1);
  B->Links().Add()->SetPendingIndex(2);
  EXPECT_THROW(Chart->Values().Loaded(), EListError);
  EXPECT_EQ(A->Links().Items(0)->Value(), nullptr);
  B->Links().Items(0)->SetPendingIndex(0);
  Chart->Values().Loaded();
  EXPECT_EQ(A->Links().Items(0)->Value(), B);
  EXPECT_EQ(B->Links().Items(0)->Value(), A);
}

// ---------------------------------------------------------------- layout of bad input

struct LayoutCase {
  const char* Name;
  std::vector<double> Levels; // dimension 4 of each node, in index order
  double Size;                // width and height of every node
  int Gap;
  int Rows; // distinct rows expected (0: not looked at; huge cells saturate)
};

class GraphLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GraphLayout, EveryRunGetsItsRowAndPositionsStayFinite) {
  const LayoutCase& C = GetParam();
  for (TVXChartOrientation O : {coTopDown, coBottomUp, coLeftRight, coRightLeft}) {
    auto Chart = CreateUnique<TVXGraphChart>();
    Chart->Values().SetSorted(false); // add in the given order, then only flag it sorted
    for (double L : C.Levels) {
      TVXGraphChartValue* V = Chart->Values().Add();
      V->SetNumbers(TVXGraphChartValue::LevelDimension, L);
      V->SetWidth(C.Size);
      V->SetHeight(C.Size);
      V->SetX(-7);
    }
    Chart->Values().SetSorted(true);
    Chart->SetLevelGapPercent(C.Gap);
    Chart->SetOrientation(O);
    Chart->ArrangeValues();
    std::set<double> Rows;
    for (int I = 0; I < Chart->Values().Count(); ++I) {
      const TVXGraphChartValue& V = *Chart->Values().Items(I);
      EXPECT_TRUE(std::isfinite(V.X()) && std::isfinite(V.Y())) << O << " " << I;
      Rows.insert(O <= coBottomUp ? V.Y() : V.X());
    }
    if (C.Rows > 0 && C.Levels.size() >= 2 && std::isfinite(C.Size) && C.Size > 0) {
      EXPECT_EQ(int(Rows.size()), C.Rows) << O;
    }
    if (C.Levels.size() < 2) {
      EXPECT_EQ(Chart->Values().Items(0)->X(), -7);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, GraphLayout,
    ::testing::Values(LayoutCase{"OneNode", {3}, 25, 50, 1},
                      LayoutCase{"OneLevel", {2, 2, 2}, 25, 50, 1},
                      LayoutCase{"NegativeAndExtremeLevels", {-1, 0, INT_MAX, 1e300}, 25, 50, 3},
                      LayoutCase{"GapsInLevels", {0, 5, 5, 90}, 25, 50, 3},
                      LayoutCase{"UnsortedLevels", {0, 1, 0, 1, 0}, 25, 50, 5},
                      LayoutCase{"NaNLevelsCountAsZero", {NaN, 0, 1}, 25, 50, 2},
                      LayoutCase{"NaNSizes", {0, 1, 2}, NaN, 50, 3},
                      LayoutCase{"ZeroSizes", {0, 1, 2}, 0, 50, 3},
                      LayoutCase{"HugeSizes", {0, 1, 2}, 1e308, 50, 0},
                      LayoutCase{"NegativeGap", {0, 1, 2}, 25, -1000, 3},
                      LayoutCase{"HugeGap", {0, 1, 2}, 25, INT_MAX, 3}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Zoomed far in, nodes lie far outside the plot: arrows are drawn clamped, without overflow.
TEST(GraphChartFar, NodesFarOutsideThePlotDrawClampedArrows) {
  auto Panel = CreateUnique<TProbePanel>();
  Panel->SetPlotRect({0, 0, 200, 100});
  FixRange(*Panel->BottomAxis(), 0, 1e-9);
  FixRange(*Panel->LeftAxis(), 0, 1e-9);
  auto Chart = CreateUnique<TVXGraphChart>();
  Chart->SetParent(Panel.get());
  TVXGraphChartValue* A = Chart->Values().Add();
  A->SetX(-1e12);
  TVXGraphChartValue* B = A->AddChild("b");
  B->SetX(1e12);
  B->SetY(-1e12);
  A->Links().Items(0)->BendPoints() = {{1e300, -1e300}, {NaN, 0}};
  A->Links().Add()->SetValue(B);
  TRecordingCanvas Canvas;
  Chart->Draw(Canvas, {0, 0, 200, 100});
  int Lines = 0;
  for (const TCanvasCommand& Cmd : Canvas.Commands())
    if (Cmd.Op == copLine || Cmd.Op == copPolyline) {
      ++Lines;
      for (const TPoint& P : Cmd.Points)
        EXPECT_TRUE(std::abs(P.X) <= (1 << 30) + 20 && std::abs(P.Y) <= (1 << 30) + 20);
    }
  EXPECT_GE(Lines, 4);
}

} // namespace
} // namespace vx::test
