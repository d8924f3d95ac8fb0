// The legend: its lines, size, rectangle and painting, standalone and in a panel.

#include "PanelTestSupport.h"

#include "chart/ChartValue.h"
#include "chart/ChartValues.h"
#include "graphics/Shapes.h"
#include "platform/core/Streaming.h"

#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <set>
#include <stdexcept>

namespace vx::test {
namespace {

using ::testing::ElementsAre;

/// A recording canvas on which chosen texts measure as given (others 7 px a character).
class TMeasuringCanvas : public TRecordingCanvas {
public:
  using TRecordingCanvas::TRecordingCanvas;
  // Text widths keyed by the exact string; a text missing from the map keeps the width the
  // recording canvas gives it.
  std::map<std::string, int> Widths;

protected:
  // Only the width is replaced, so the height and the 13 px rows come from the recording canvas as
  // in the unmeasured tests.
  TSize DoTextExtent(const std::string& Text) const override {
    TSize S = TRecordingCanvas::DoTextExtent(Text);
    if (const auto It = Widths.find(Text); It != Widths.end()) S.cx = It->second;
    return S;
  }
};

// Every text output recorded on the canvas, in paint order, so the tests index entries by their
// line.
std::vector<const TCanvasCommand*> Texts(const TRecordingCanvas& C) {
  return C.CommandsOf(copTextOut);
}

/// A legend without panel whose lines are the given ones (Fixed), coloured or not.
void SetFixedLines(TVXChartLegend& L, const std::vector<std::pair<std::string, bool>>& Lines) {
  // Fixed keeps the legend from rebuilding its lines, so Clear followed by the adds leaves exactly
  // the given list.
  L.SetFixed(true);
  L.Lines().Clear();
  for (const auto& [S, Colored] : Lines)
    Colored ? L.Lines().AddColored(S, clRed) : L.Lines().Add(S);
}

// The size for one 40 px line is 3 + 40 + 20 + 3 + 3 = 69 wide, and one 13 px row gives 4 + 13 + 4
// + 3 = 24 high.
TEST(Legend, RightLegendGeometryOfOneColouredLine) {
  TVXChartLegend L;
  SetFixedLines(L, {{"forty", true}});
  TMeasuringCanvas C({0, 0, 800, 600});
  C.Widths["forty"] = 40;
  const TRect Area{0, 0, 500, 300};
  int Column = -1;
  EXPECT_EQ(L.GetLegendSize(C, Area, Column), (TSize{69, 24}));
  EXPECT_EQ(Column, 40);
  // The rectangle is the size grown by 6 across and 8 down (4 above and below, as in the side
  // test), placed against the area's right edge: 500 - 75 = 425.
  EXPECT_EQ(L.GetLegendRect(C, Area, Column), (TRect{425, 0, 500, 32}));

  L.Draw(C, Area);
  const auto Rects = C.CommandsOf(copRectangle);
  ASSERT_EQ(Rects.size(), 3u);
  // The shadow is the frame moved 3 px right and 3 px down, and it is painted before the frame.
  EXPECT_EQ(Rects[0]->Rect, (TRect{431, 7, 497, 28})); // shadow
  EXPECT_EQ(Rects[0]->Brush.Color, clBlack);
  EXPECT_EQ(Rects[1]->Rect, (TRect{428, 4, 494, 25})); // frame
  EXPECT_EQ(Rects[1]->Brush.Color, clWhite);
  // The box is 10 px square, and its clip is the inside of the frame, 13 px high for the single
  // row.
  EXPECT_EQ(Rects[2]->Rect, (TRect{431, 9, 441, 19})); // colour box
  EXPECT_EQ(Rects[2]->Brush.Color, clRed);
  EXPECT_EQ(Rects[2]->Clip, (TRect{431, 8, 491, 21}));
  ASSERT_EQ(Texts(C).size(), 1u);
  // The text starts 20 px right of the box's left edge, the 20 that the size adds beside the
  // column.
  EXPECT_EQ(Texts(C)[0]->Points[0], (TPoint{451, 8}));
  EXPECT_EQ(Texts(C)[0]->Brush.Color, clWhite); // text on the legend's brush
  // Draw takes away the clip it set for the entries, so the canvas ends unclipped as it began.
  EXPECT_FALSE(C.HasClip());
}

TEST(Legend, ColumnWidthIsCappedAndNeverNegative) {
  struct TCase {
    int Pct;
    TRect Area;
    TVXLegendAlignment Align;
    int Column;
  };
  // A 200 px line; the cap is Round(W x Pct / 100), an empty or inverted area caps at 0.
  for (const TCase& T :
       {TCase{25, {0, 0, 500, 300}, laRight, 125},
        TCase{0, {0, 0, 500, 300}, laRight, 5}, // 0 is stored as 1
        TCase{100, {0, 0, 150, 300}, laRight, 150}, TCase{25, {0, 0, 0, 300}, laTop, 0},
        TCase{25, {100, 0, -400, 300}, laBottom, 0}, TCase{25, {100, 0, -400, 300}, laLeft, 0}}) {
    // A fresh legend for each case, so a clamped percentage or alignment cannot carry over into
    // the next case.
    TVXChartLegend L;
    SetFixedLines(L, {{"wide", true}, {"w2", false}});
    L.SetMaxWidthPct(T.Pct);
    L.SetAlign(T.Align);
    TMeasuringCanvas C;
    C.Widths["wide"] = 200;
    int Column = -1;
    const TSize S = L.GetLegendSize(C, T.Area, Column);
    // The streamed percentage and right edge name the failing case.
    EXPECT_EQ(Column, T.Column) << T.Pct << " " << T.Area.Right;
    if (T.Align == laTop || T.Align == laBottom) {
      // At least one column of cells: the whole width is one cell plus the margins.
      EXPECT_EQ(S.cx, 3 + Column + 20 + 3 + 3);
      // Two lines, each in its own 13 px row, because a single cell fills the width.
      EXPECT_EQ(S.cy, 4 + 2 * 13 + 4 + 3);
    }
    L.Draw(C, T.Area); // no division by zero
    EXPECT_FALSE(C.HasClip());
  }
}

// Each cell is the 30 px column plus 20, so the five texts sit 50 px apart from x = 22 and all
// five fit in one 24 px row.
TEST(Legend, BottomLegendCentresAGridAndPutsFiveEntriesInOneRow) {
  TVXChartLegend L;
  L.SetAlign(laBottom);
  SetFixedLines(L, {{"a", true}, {"b", true}, {"c", true}, {"d", true}, {"e", true}});
  TMeasuringCanvas C({0, 0, 800, 600});
  for (const char* S : {"a", "b", "c", "d", "e"})
    C.Widths[S] = 30;
  int Column = 0;
  EXPECT_EQ(L.GetLegendSize(C, {0, 0, 400, 300}, Column), (TSize{409, 24}));
  // The 32 px tall rectangle stands on the area's bottom edge: 300 - 32 = 268.
  EXPECT_EQ(L.GetLegendRect(C, {0, 0, 400, 300}, Column), (TRect{-4, 268, 404, 300}));
  L.Draw(C, {0, 0, 400, 300});
  ASSERT_EQ(Texts(C).size(), 5u);
  for (int I = 0; I < 5; ++I)
    EXPECT_EQ(Texts(C)[I]->Points[0], (TPoint{22 + 50 * I, 276}));
}

TEST(Legend, SideLegendIsAsTallAsTheRowsItPaints) {
  TVXChartLegend L;
  std::vector<std::pair<std::string, bool>> Lines;
  for (int I = 0; I < 50; ++I)
    Lines.push_back({"l" + std::to_string(I), true});
  SetFixedLines(L, Lines);
  TRecordingCanvas C({0, 0, 800, 600});
  int Column = 0;
  // MaxRows 10 of 50 lines: 10 rows, not a frame for 50.
  EXPECT_EQ(L.GetLegendRect(C, {0, 0, 500, 300}, Column).Bottom, 4 + (4 + 10 * 13 + 4 + 3) + 4);
  L.Draw(C, {0, 0, 500, 300});
  EXPECT_EQ(Texts(C).size(), 10u);
}

TEST(Legend, ColourBoxesAreSolidForEveryColourAndTheBrushComesBack) {
  TVXChartLegend L;
  // A clear legend brush shows whether the boxes switch to a solid brush and whether the clear
  // style is put back afterwards.
  L.Brush().SetStyle(bsClear);
  L.SetFixed(true);
  L.Lines().AddColored("black", clBlack);
  L.Lines().Add("none");
  L.Lines().AddColored("blue", clBlue);
  TRecordingCanvas C({0, 0, 800, 600});
  L.Draw(C, {0, 0, 500, 300});
  const auto Rects = C.CommandsOf(copRectangle);
  // The uncoloured "none" line adds no rectangle.
  ASSERT_EQ(Rects.size(), 4u); // shadow, frame, two boxes
  EXPECT_EQ(Rects[1]->Brush.Style, bsClear);
  for (int I : {2, 3})
    EXPECT_EQ(Rects[I]->Brush.Style, bsSolid);
  EXPECT_EQ(Rects[2]->Brush.Color, clBlack);
  EXPECT_EQ(Rects[3]->Brush.Color, clBlue);
  // A line without colour starts its text where the box would be.
  ASSERT_EQ(Texts(C).size(), 3u);
  EXPECT_EQ(Texts(C)[1]->Points[0].X, Rects[2]->Rect.Left);
  for (const TCanvasCommand* T : Texts(C))
    EXPECT_EQ(T->Brush.Style, bsClear);
  // The canvas brush ends with the legend's clear style, not the solid one used for the boxes.
  EXPECT_EQ(C.Brush().Style(), bsClear);
}

TEST(Legend, ClipsEveryCanvasInsideTheClipInForceAndGivesItBack) {
  // Once on an unclipped canvas, once with a clip that cuts through the legend.
  for (const std::optional<TRect>& Outer :
       {std::optional<TRect>{}, std::optional<TRect>{TRect{0, 0, 460, 15}}}) {
    TVXChartLegend L;
    SetFixedLines(L, {{"one", true}, {"two", true}});
    TMeasuringCanvas C({0, 0, 800, 600});
    C.Widths = {{"one", 40}, {"two", 40}};
    if (Outer) C.SetClipRect(*Outer);
    L.Draw(C, {0, 0, 500, 300});
    const auto Boxes = C.CommandsOf(copRectangle);
    ASSERT_GE(Boxes.size(), 3u);
    // Unclipped, the box clip spans two 13 px rows, 8 to 34; with the outer clip it is the overlap
    // of that rectangle and {0, 0, 460, 15}.
    const TRect Expected = Outer ? TRect{431, 8, 460, 15} : TRect{431, 8, 491, 34};
    EXPECT_EQ(Boxes[2]->Clip, Expected);
    // A clip ending at 15 leaves only the first row to paint.
    EXPECT_EQ(Texts(C).size(), Outer ? 1u : 2u);
    // The outer clip comes back unchanged, and no clip is left when there was none.
    EXPECT_EQ(C.HasClip(), Outer.has_value());
    if (Outer) {
      EXPECT_EQ(C.ClipRect(), *Outer);
    }
  }
}

TEST(Legend, SettersCorrectAfterComparing) {
  TVXChartLegend L;
  int Changes = 0;
  L.SetOnChange([&](TObject*) { ++Changes; });
  // Out-of-range writes are clamped: -3 to 0, 2 to 4, 0 to 1, 1000 to 100.
  L.SetFirstIndex(-3);
  L.SetBoxSize(2);
  L.SetMaxRows(0);
  L.SetMaxWidthPct(1000);
  EXPECT_EQ(L.FirstIndex(), 0);
  EXPECT_EQ(L.BoxSize(), 4);
  EXPECT_EQ(L.MaxRows(), 1);
  EXPECT_EQ(L.MaxWidthPct(), 100);
  // Each written value differed from the stored one, so each notified, -3 too (0 stays 0).
  EXPECT_EQ(Changes, 4);
  Changes = 0;
  // Writing the value already stored sends no change notification.
  L.SetBoxSize(4);
  L.SetFirstIndex(0);
  EXPECT_EQ(Changes, 0);
  // A rounded frame also rounds the shadow.
  L.SetRectStyle(rsRoundedRect);
  EXPECT_EQ(L.Shadow().Shape(), ssRoundRect);
  EXPECT_EQ(Changes, 2); // the shadow's shape, then the legend

  Changes = 0;
  // The negative left margin is raised to 0; the other three sides keep what was written.
  L.Margins().SetRect({-2, 5, 3, 4});
  EXPECT_EQ(L.Margins().Rect(), (TRect{0, 5, 3, 4}));
  EXPECT_EQ(Changes, 2);
}

TEST(Legend, AssignCopiesLinesWithColoursButNotOverlayOrWidthShare) {
  TVXChartLegend A;
  A.SetFixed(true);
  A.Lines().AddColored("x", clBlack);
  A.Lines().Add("y");
  A.SetRectStyle(rsRoundedRect);
  A.SetOverlay(true);
  A.SetMaxWidthPct(60);
  A.SetAlign(laTop);
  TVXChartLegend B;
  B.Assign(&A);
  ASSERT_EQ(B.Lines().Count(), 2);
  EXPECT_EQ(B.Lines().Colors(0), std::optional<TColor>(clBlack));
  EXPECT_EQ(B.Lines().Colors(1), std::nullopt);
  EXPECT_TRUE(B.Fixed());
  EXPECT_EQ(B.Align(), laTop);
  EXPECT_EQ(B.RectStyle(), rsRoundedRect);
  EXPECT_EQ(B.Shadow().Shape(), ssRoundRect); // follows the copied frame
  // Overlay and the width share keep B's own values, so MaxWidthPct stays at the default 25.
  EXPECT_FALSE(B.Overlay());
  EXPECT_EQ(B.MaxWidthPct(), 25);
}

TEST(Legend, MeasuresAgainWhenLinesFontOrCanvasChange) {
  TVXChartLegend L;
  SetFixedLines(L, {{"abc", true}});
  const TRect Area{0, 0, 1000, 300};
  int Column = 0;
  TMeasuringCanvas C;
  const auto Width = [&](TCanvas& Canvas) {
    L.GetLegendRect(Canvas, Area, Column);
    return Column;
  };
  // At 7 px a character "abc" measures 21; the column is as wide as the widest line.
  EXPECT_EQ(Width(C), 21);
  L.Lines().Add("abcdef");
  // "abcdef" is 42 px, now the widest.
  EXPECT_EQ(Width(C), 42);
  L.Lines().SetStrings(1, "a");
  EXPECT_EQ(Width(C), 21);
  L.Lines().Delete(0);
  // Only "a" is left: 7 px.
  EXPECT_EQ(Width(C), 7);
  TMeasuringCanvas Other;
  Other.Widths["a"] = 90;
  // The same lines on another canvas are measured again with that canvas's widths.
  EXPECT_EQ(Width(Other), 90);
  L.Font().SetHeight(L.Font().Height() * 3); // a larger font measures wider
  // After the font height triples, the width is measured anew instead of reusing the earlier 7.
  EXPECT_GT(Width(C), 7);
}

TEST(LegendLines, ColoursStayInStepWithTheLines) {
  // Trace: [a, b, c], Insert gives [a, i, b, c], Exchange(0, 3) gives [c, i, b, a], Move(0, 2)
  // gives [i, b, c, a], Delete(3) gives [i, b, c]; each colour moves with its string.
  TVXLegendLines L;
  L.AddColored("a", clRed);
  L.Add("b");
  L.AddColored("c", clBlack);
  L.Insert(1, "i");
  L.Exchange(0, 3);
  L.Move(0, 2);
  L.Delete(3);
  std::vector<std::pair<std::string, std::optional<TColor>>> Got;
  for (int I = 0; I < L.Count(); ++I)
    Got.push_back({L[I], L.Colors(I)});
  EXPECT_THAT(Got, ElementsAre(std::pair<std::string, std::optional<TColor>>{"i", std::nullopt},
                               std::pair<std::string, std::optional<TColor>>{"b", std::nullopt},
                               std::pair<std::string, std::optional<TColor>>{"c", clBlack}));
  TStringList Plain;
  Plain.Add("p");
  // The line copied from plain strings carries no colour.
  L.Assign(&Plain);
  ASSERT_EQ(L.Count(), 1);
  EXPECT_EQ(L.Colors(0), std::nullopt);
  L.Clear();
  // With no lines, index 0 is out of range, so Colors throws.
  EXPECT_THROW(L.Colors(0), EListError);
}

// ---------------------------------------------------------------- in a panel

class LegendInPanel : public ::testing::Test {
protected:
  // Panel and Legend refer into Owned and are usable only while Owned still holds the panel.
  std::unique_ptr<TVXChartPanel> Owned = CreateUnique<TVXChartPanel>();
  TVXChartPanel& Panel = *Owned;
  TVXChartLegend& Legend = Panel.Legend();

  // Each chart is created with the panel as owner, so the panel lists it.
  TPanelProbeChart* AddChart(const std::string& Caption, bool EachPoint = true) {
    auto* C = Create<TPanelProbeChart>(&Panel);
    C->SetCaption(Caption);
    // Without coColorEachPoint the legend gives the chart a box in its own colour.
    if (!EachPoint) C->SetOptions(C->Options() - coColorEachPoint);
    return C;
  }
  // Values 1 to N with captions v0 to v(N-1); a second call starts its captions from v0 again.
  static void AddValues(TVXCustomChart& C, int N) {
    for (int I = 0; I < N; ++I) {
      TVXChartValue* V = C.Values().Add();
      V->SetValue(I + 1);
      V->SetCaption("v" + std::to_string(I));
    }
  }
  // Reading Lines() rebuilds stale lines first, so the result follows the current charts.
  std::vector<std::string> LineTexts() {
    std::vector<std::string> R;
    for (int I = 0; I < Legend.Lines().Count(); ++I)
      R.push_back(Legend.Lines()[I]);
    return R;
  }
};

TEST_F(LegendInPanel, NamesOrValuesFollowTheVisibleCharts) {
  TPanelProbeChart* A = AddChart("Alpha");
  AddValues(*A, 2);
  AddChart("Beta", false)->SetColor(clGreen);
  TPanelProbeChart* C = AddChart("");
  // An empty caption makes the legend use the chart's name.
  C->SetName("Gamma");
  EXPECT_TRUE(Legend.ShowsChartNames());
  EXPECT_THAT(LineTexts(), ElementsAre("Alpha", "Beta", "Gamma"));
  // coColorEachPoint: no box; without it, a box in the chart's colour.
  EXPECT_EQ(Legend.Lines().Colors(0), std::nullopt);
  EXPECT_EQ(Legend.Lines().Colors(1), std::optional<TColor>(clGreen));

  Legend.SetLegendStyle(lsChartNameAndLastValue);
  Legend.SetTextStyle(ltsCaption);
  EXPECT_THAT(LineTexts(), ElementsAre("Alpha v1", "Beta", "Gamma")); // no values: name alone

  Legend.SetLegendStyle(lsAutomatic);
  // With one chart left visible, the automatic style lists that chart's values instead of chart
  // names.
  Panel.Charts().Items(1)->SetVisible(false);
  Panel.Charts().Items(2)->SetVisible(false);
  EXPECT_FALSE(Legend.ShowsChartNames());
  EXPECT_THAT(LineTexts(), ElementsAre("v0", "v1"));
  // A value added to the first visible chart shows at the next paint.
  AddValues(*A, 3);
  EXPECT_TRUE(Legend.LinesStale());
  TRecordingCanvas Canvas;
  Panel.PaintTo(Canvas);
  EXPECT_FALSE(Legend.LinesStale());
  // The five values of A: v0 and v1 from the first call, v0 to v2 from the second.
  EXPECT_THAT(LineTexts(), ElementsAre("v0", "v1", "v0", "v1", "v2"));
  const auto Texted = Texts(Canvas);
  EXPECT_TRUE(std::any_of(Texted.begin(), Texted.end(),
                          [](const TCanvasCommand* T) { return T->Text == "v2"; }));
  Panel.Charts().Items(2)->SetVisible(true);
  // Two visible charts switch the automatic style back to names; Beta stays hidden.
  EXPECT_THAT(LineTexts(), ElementsAre("Alpha", "Gamma"));
}

TEST_F(LegendInPanel, LimitsOfNamesValuesAndHandlerLines) {
  Panel.SetBounds(0, 0, 500, 400);
  for (int I = 0; I < 12; ++I)
    AddChart("c" + std::to_string(I));
  TRecordingCanvas Canvas;
  Panel.PaintTo(Canvas);
  // Twelve charts, but the default limit of 10 keeps ten lines, each painted on its own row.
  EXPECT_EQ(Legend.Lines().Count(), 10);
  std::set<int> Rows;
  for (const TCanvasCommand* T : Texts(Canvas))
    if (T->Text[0] == 'c') Rows.insert(T->Points[0].Y);
  EXPECT_EQ(Rows.size(), 10u);

  // Deleting the last chart each time leaves only c0.
  while (Panel.Charts().Count() > 1)
    delete Panel.Charts().Items(Panel.Charts().Count() - 1);
  AddValues(*Panel.Charts().Items(0), 12);
  Legend.SetLegendStyle(lsValues);
  Legend.SetTextStyle(ltsCaption);
  EXPECT_EQ(Legend.Lines().Count(), 9);
  Legend.SetMaxRows(1);
  EXPECT_EQ(Legend.Lines().Count(), 0);
  // Thousands of values with a large limit, from FirstIndex on.
  AddValues(*Panel.Charts().Items(0), 20000);
  Legend.SetMaxRows(100000);
  Legend.SetFirstIndex(20000);
  // There are 12 + 20000 values, so starting at index 20000 leaves 20012 - 20000 = 12 lines; the
  // first 12 captions are v0 to v11, so index 20000 is v19988 of the second batch.
  EXPECT_EQ(Legend.Lines().Count(), 12);
  EXPECT_EQ(Legend.Lines()[0], "v19988"); // the 20,001st value
  // Back to the start so that the chart lines below begin at c0.
  Legend.SetFirstIndex(0);

  // Handler lines come first and count against the limit.
  Legend.SetMaxRows(5);
  Legend.SetLegendStyle(lsChartNames);
  for (int I = 1; I < 4; ++I)
    AddChart("n" + std::to_string(I));
  // S is the legend's own list, so the cast to its line type gives access to coloured lines.
  Panel.SetOnGetLegendStrings([](TObject*, TStrings* S) {
    S->Add("h1");
    static_cast<TVXLegendLines*>(S)->AddColored("h2", clBlack);
    S->Add("h3");
  });
  // Forces a rebuild on the next read so the new handler runs.
  Legend.SetLinesStale(true);
  // Three handler lines plus c0 and n1 fill the limit of 5, which leaves n2 and n3 out.
  EXPECT_THAT(LineTexts(), ElementsAre("h1", "h2", "h3", "c0", "n1"));
  EXPECT_EQ(Legend.Lines().Colors(1), std::optional<TColor>(clBlack));
}

TEST_F(LegendInPanel, HandlersThatReadThrowOrDestroy) {
  AddChart("a");
  AddChart("b");
  // Reading Lines in the handler returns the list being built.
  int Calls = 0;
  Panel.SetOnGetLegendStrings([&](TObject*, TStrings* S) {
    ++Calls;
    EXPECT_EQ(&Legend.Lines(), S);
    S->Add("own");
  });
  EXPECT_THAT(LineTexts(), ElementsAre("own", "a", "b"));
  // One call: reads made during and after the rebuild do not start another rebuild.
  EXPECT_EQ(Calls, 1);

  // A handler that throws leaves the lines stale for the next read.
  bool Throw = true;
  Panel.SetOnGetLegendStrings([&](TObject*, TStrings* S) {
    S->Add("half");
    if (Throw) throw std::runtime_error("handler");
  });
  Legend.SetLinesStale(true);
  EXPECT_THROW(Legend.Lines(), std::runtime_error);
  // The rebuild did not finish, so the stale flag stays set and the next read runs the handler
  // again.
  EXPECT_TRUE(Legend.LinesStale());
  Throw = false;
  EXPECT_THAT(LineTexts(), ElementsAre("half", "a", "b"));

  // A handler that destroys a chart: the rebuild lists the charts that are left.
  TVXCustomChart* Doomed = Panel.Charts().Items(1);
  Panel.SetOnGetLegendStrings([&](TObject*, TStrings*) {
    delete Doomed;
    // With Doomed null, later runs of the handler delete nothing.
    Doomed = nullptr;
  });
  Legend.SetLegendStyle(lsChartNames); // one chart left would list its values otherwise
  EXPECT_THAT(LineTexts(), ElementsAre("a"));

  // A handler that destroys the panel stops the paint quietly.
  Panel.SetOnGetLegendStrings([&](TObject*, TStrings*) { Owned.reset(); });
  // Stale lines make the paint call the handler, which destroys the panel in the middle of the
  // paint.
  Panel.Legend().SetLinesStale(true);
  TRecordingCanvas Canvas;
  TVXChartPanel* Raw = &Panel;
  // The test passes if PaintTo returns with its panel already gone.
  Raw->PaintTo(Canvas);
  EXPECT_EQ(Owned, nullptr);
}

TEST_F(LegendInPanel, ChartAreaEndsWhereARightLegendBegins) {
  Panel.SetBounds(0, 0, 500, 300);
  Panel.Header().SetVisible(false);
  Panel.Footer().SetVisible(false);
  AddChart("forty");
  Legend.SetLegendStyle(lsChartNames);
  TRect Area;
  // The legend's drawing event passes the area it was given, which the checks below measure
  // against.
  Legend.SetOnDrawing([&](TObject*, TCanvas*, TRect R, bool&) { Area = R; });
  TMeasuringCanvas Canvas;
  Panel.PaintTo(Canvas);
  ASSERT_GT(Area.Right, 0);
  int Column = 0;
  const TRect L = Legend.GetLegendRect(Canvas, Area, Column);
  EXPECT_EQ(L.Right, Area.Right);
  // The plot ends at or before the legend's left edge, so the two do not overlap.
  EXPECT_LE(Panel.ChartRect().Right, L.Left);
}

TEST_F(LegendInPanel, BadInputPaintsWithoutCrashOrOverflow) {
  Panel.SetBounds(0, 0, 800, 600);
  // A 20000-character caption and an empty one push text measuring to both extremes.
  AddValues(*AddChart(std::string(20000, 'x')), 3);
  AddChart("");
  struct TCase {
    const char* Name;
    std::function<void(TVXChartLegend&)> Set;
  };
  const std::vector<TCase> Cases{
      {"huge box", [](TVXChartLegend& L) { L.SetBoxSize(INT_MAX); }},
      {"huge margins",
       [](TVXChartLegend& L) {
         L.Margins().SetRect({INT_MAX, INT_MAX, INT_MAX, INT_MAX});
       }},
      {"huge font", [](TVXChartLegend& L) { L.Font().SetHeight(-1000000); }},
      {"negative shadow", [](TVXChartLegend& L) { L.Shadow().SetSize(-50000); }},
      {"many fixed lines",
       [](TVXChartLegend& L) {
         L.SetMaxRows(100000);
         L.SetFixed(true);
         for (int I = 0; I < 20000; ++I)
           L.Lines().AddColored(I % 2 ? "" : "line", clRed);
       }},
  };
  // Each bad setting is tried on all four sides.
  for (TVXLegendAlignment Align : {laLeft, laRight, laTop, laBottom})
    for (const TCase& T : Cases) {
      TVXChartLegend Saved;
      // The copy lets each case be undone before the next one.
      Saved.Assign(&Legend);
      Legend.SetAlign(Align);
      T.Set(Legend);
      TRecordingCanvas Canvas({0, 0, 800, 600});
      Panel.PaintTo(Canvas);
      EXPECT_FALSE(Canvas.HasClip()) << T.Name;
      // Entries paint only inside the visible canvas.
      for (const TCanvasCommand* C : Texts(Canvas))
        if (C->Clip) {
          // A clipped text starts above the canvas bottom at 600.
          EXPECT_LT(C->Points[0].Y, 600) << T.Name;
        }
      // However many lines there are, the number of painted texts stays bounded.
      EXPECT_LE(Texts(Canvas).size(), 2000u) << T.Name;
      if (std::string(T.Name) == "huge margins") {
        // The legend covers the chart area: the panel keeps an empty plot and skips it.
        const TRect Plot = Panel.ChartRect();
        EXPECT_TRUE(Plot.Right <= Plot.Left || Plot.Bottom <= Plot.Top) << int(Align);
      }
      // A foreign canvas with a clip of its own gets that clip back.
      TRecordingCanvas Foreign({0, 0, 800, 600});
      Foreign.SetClipRect({100, 50, 700, 500});
      // DrawTo on a canvas that already has a clip of its own.
      Panel.DrawTo(Foreign, {0, 0, 800, 600});
      EXPECT_EQ(Foreign.ClipRect(), (TRect{100, 50, 700, 500})) << T.Name;
      for (const TCanvasCommand* C : Texts(Foreign)) {
        ASSERT_TRUE(C->Clip.has_value()) << T.Name;
        TRect In;
        // The overlap equals the text's clip only when that clip lies inside the foreign one.
        IntersectRect(In, *C->Clip, {100, 50, 700, 500});
        EXPECT_EQ(In, *C->Clip) << T.Name;
      }
      Legend.Assign(&Saved);
      // Fixed is turned off and Lines read, so the next case starts from lines built from the
      // charts.
      Legend.SetFixed(false);
      Legend.Lines();
    }
}

TEST_F(LegendInPanel, StoredDescriptionsKeepFixedLinesWithoutColours) {
  // The legend's part of the description: up to 900 characters from the first "Legend", or empty
  // if it is absent.
  const auto LegendText = [](const std::string& Text) {
    const std::size_t At = Text.find("Legend");
    return At == std::string::npos ? std::string() : Text.substr(At, 900);
  };
  Panel.SetOnGetLegendStrings([](TObject*, TStrings* S) { S->Add("automatic"); });
  ASSERT_EQ(Legend.Lines().Count(), 1); // automatic lines are never stored
  const std::string Defaults = LegendText(WriteComponent(Panel));
  ASSERT_FALSE(Defaults.empty());
  // Properties left at their defaults are not written.
  for (const char* Name : {"Lines", "Alignment", "Margins", "MaxRows", "Fixed"})
    EXPECT_EQ(Defaults.find(Name), std::string::npos) << Name << "\n" << Defaults;

  // With the handler gone, the fixed lines are the ones written.
  Panel.SetOnGetLegendStrings(nullptr);
  Legend.SetFixed(true);
  Legend.Lines().Clear();
  Legend.Lines().AddColored("first", clRed);
  Legend.Lines().Add("second");
  Legend.Margins().SetLeft(7);
  Legend.SetRectStyle(rsRoundedRect);
  Legend.SetAlignment(taCenter);
  const std::string Text = WriteComponent(Panel);
  const std::unique_ptr<TComponent> Read = ReadComponent(Text);
  auto* Copy = dynamic_cast<TVXChartPanel*>(Read.get());
  ASSERT_NE(Copy, nullptr) << Text;
  TVXChartLegend& L = Copy->Legend();
  EXPECT_TRUE(L.Fixed());
  ASSERT_EQ(L.Lines().Count(), 2) << LegendText(Text);
  EXPECT_EQ(L.Lines()[0], "first");
  // Colours are not stored, so the line read back has none.
  EXPECT_EQ(L.Lines().Colors(0), std::nullopt);
  // Only the left margin was changed; 4, 3 and 4 are the other sides' defaults.
  EXPECT_EQ(L.Margins().Rect(), (TRect{7, 4, 3, 4}));
  EXPECT_EQ(L.RectStyle(), rsRoundedRect);
  // The shadow shape follows the frame style that was read.
  EXPECT_EQ(L.Shadow().Shape(), ssRoundRect);
  EXPECT_EQ(L.Alignment(), taCenter);
}

} // namespace
} // namespace vx::test
