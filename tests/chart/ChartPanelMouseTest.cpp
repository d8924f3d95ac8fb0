// The chart panel's user actions: zoom, pan and selection gestures, the operations behind
// them and the hover cursor, on the default plot (14, 39, 386, 261) with fixed axis ranges
// of one value per pixel: x = px - 14 (0..372), y = 261 - py (0..222).

#include "PanelTestSupport.h"

#include <gmock/gmock.h>

namespace vx::test {
namespace {

using ::testing::ElementsAre;

const TShiftState Left{ssLeft};
const TShiftState AltLeft{ssAlt, ssLeft};
const TShiftState CtrlLeft{ssCtrl, ssLeft};

class PanelMouse : public ::testing::Test {
protected:
  std::unique_ptr<TTestPanel> Owned = CreateUnique<TTestPanel>();
  TTestPanel& Panel = *Owned;
  TTestHost Host{Panel};
  TPanelProbeChart* Chart = nullptr;
  std::vector<std::string> Log;
  int CursorChanges = 0;

  void SetUp() override {
    Screen().SetCursor(crDefault);
    Screen().SetOnCursorChange([this](TCursor) { ++CursorChanges; });
    Chart = Create<TPanelProbeChart>(&Panel);
    Panel.HideAxes();
    Fix(*Panel.BottomAxis(), 372);
    Fix(*Panel.LeftAxis(), 222);
    TRecordingCanvas Canvas;
    Panel.PaintTo(Canvas);
    ASSERT_EQ(Panel.ChartRect(), TRect(14, 39, 386, 261));
    Panel.SetOnZoom([this](TObject*) { Log.push_back("zoom"); });
    Panel.SetOnUnzoom([this](TObject*) { Log.push_back("unzoom"); });
    Panel.SetOnPan([this](TObject*) { Log.push_back("pan"); });
  }
  void TearDown() override {
    Screen().SetOnCursorChange(nullptr);
    Screen().SetCursor(crDefault);
  }
  static void Fix(TVXChartAxis& Axis, double Maximum) {
    Axis.SetOptions(Axis.Options() - axAutomaticMinimum - axAutomaticMaximum);
    Axis.SetMinimum(0);
    Axis.SetMaximum(Maximum);
  }
  void Drag(TShiftState Shift, TPoint From, TPoint To) {
    Panel.MouseDown(mbLeft, Shift, From.X, From.Y);
    Panel.MouseMove(Shift, To.X, To.Y);
    Panel.MouseUp(mbLeft, Shift - ssLeft, To.X, To.Y);
  }
  static std::pair<double, double> Window(const TVXChartAxis* A) {
    return {A->ZoomMinimum(), A->ZoomMaximum()};
  }
  static void ExpectWindow(const TVXChartAxis* A, double Lo, double Hi) {
    EXPECT_NEAR(A->ZoomMinimum(), Lo, 1e-9);
    EXPECT_NEAR(A->ZoomMaximum(), Hi, 1e-9);
  }
  /// The focus rectangles drawn on the host's canvas, in order.
  std::vector<TRect> FocusRects() const {
    std::vector<TRect> Result;
    for (const TCanvasCommand* C : Host.Overlay.CommandsOf(copFocusRect))
      Result.push_back(C->Rect);
    return Result;
  }
};

TEST_F(PanelMouse, ADragDownRightZoomsBothAxesAndLeftwardsUnzooms) {
  Drag(Left, {114, 61}, {214, 161});
  ExpectWindow(Panel.BottomAxis(), 100, 200);
  ExpectWindow(Panel.LeftAxis(), 100, 200);
  EXPECT_FALSE(Panel.TopAxis()->IsZoomed());
  EXPECT_THAT(Log, ElementsAre("zoom"));
  // The band was drawn at the press, moved, and removed with the rectangle it was drawn with.
  // (The empty band of the press draws nothing.)
  EXPECT_THAT(FocusRects(), ElementsAre(TRect(114, 61, 214, 161), TRect(114, 61, 214, 161)));
  EXPECT_EQ(Panel.DragAction(), dgNone);

  Drag(Left, {214, 161}, {114, 61});
  EXPECT_FALSE(Panel.BottomAxis()->IsZoomed());
  EXPECT_FALSE(Panel.LeftAxis()->IsZoomed());
  EXPECT_THAT(Log, ElementsAre("zoom", "unzoom"));
}

TEST_F(PanelMouse, ARectangleWithoutWidthOrHeightInThePlotZoomsNothing) {
  struct TCase {
    const char* Name;
    TPoint From, To;
  };
  for (const TCase& C :
       {TCase{"click", {114, 61}, {114, 61}}, TCase{"vertical line", {114, 61}, {114, 161}},
        TCase{"horizontal line", {114, 61}, {214, 61}},
        TCase{"outside the plot", {2, 2}, {12, 30}}}) {
    SCOPED_TRACE(C.Name);
    Drag(Left, C.From, C.To);
    EXPECT_FALSE(Panel.BottomAxis()->IsZoomed());
    EXPECT_FALSE(Panel.LeftAxis()->IsZoomed());
    EXPECT_TRUE(Log.empty());
  }
  // The operation itself keeps the axes' rule: a single pixel is a window of no width.
  Panel.ZoomToPixelRect({114, 61, 114, 61}, true, true);
  ExpectWindow(Panel.BottomAxis(), 100, 100);
  EXPECT_THAT(Log, ElementsAre("zoom"));
}

TEST_F(PanelMouse, ShiftKeepsThePlotsProportionsWithoutChangingTheGesture) {
  const TShiftState ShiftLeft{ssShift, ssLeft};
  Panel.MouseDown(mbLeft, ShiftLeft, 114, 61);
  EXPECT_EQ(Panel.DragAction(), dgZoom);
  Panel.MouseMove(ShiftLeft, 214, 70);
  // 222 / 372 * 100 = 59.68, rounded to 60.
  EXPECT_EQ(Panel.DragRect(), TRect(114, 61, 214, 121));
  Panel.MouseUp(mbLeft, TShiftState{ssShift}, 214, 70);
  ExpectWindow(Panel.LeftAxis(), 140, 200);
}

TEST_F(PanelMouse, OnlyTheExactButtonsAndKeysStartAGesture) {
  Panel.SetUserActions({cuaZoom, cuaPan, cuaSelection});
  for (TShiftState Shift :
       {TShiftState{ssLeft, ssDouble}, TShiftState{ssLeft, ssRight}, TShiftState{ssRight},
        TShiftState{ssAlt, ssLeft} /* not zoomed */, TShiftState{ssCtrl, ssAlt, ssLeft}}) {
    Panel.MouseDown(mbLeft, Shift, 114, 61);
    EXPECT_EQ(Panel.DragAction(), dgNone) << Shift.ToBits();
    Panel.MouseUp(mbLeft, {}, 114, 61);
  }
  Panel.SetUserActions({});
  Panel.MouseDown(mbLeft, Left, 114, 61);
  EXPECT_EQ(Panel.DragAction(), dgNone);
  EXPECT_TRUE(Log.empty());
}

TEST_F(PanelMouse, PanningFollowsTheMouseOnEveryMoveAndStopsAtTheRangeEnds) {
  struct TCase {
    bool InvertBottom, InvertLeft;
    double DX, DY; // window shift in pixels of the plot
  };
  // A move by (+10, +5): the picture follows, so the window moves by 10 pixels' worth to
  // the left and 5 up (the other way on an inverted axis). The window is 100 values over
  // 372 and 222 pixels.
  for (const TCase& C :
       {TCase{false, false, -10, 5}, TCase{true, false, 10, 5}, TCase{false, true, -10, -5}}) {
    Panel.BottomAxis()->SetOptions(C.InvertBottom ? Panel.BottomAxis()->Options() + axInverted
                                                  : Panel.BottomAxis()->Options() - axInverted);
    Panel.LeftAxis()->SetOptions(C.InvertLeft ? Panel.LeftAxis()->Options() + axInverted
                                              : Panel.LeftAxis()->Options() - axInverted);
    Panel.ZoomToValueRect({100, 100, 200, 200}, true, true);
    Log.clear();
    Panel.MouseDown(mbLeft, AltLeft, 200, 100);
    EXPECT_EQ(Panel.DragAction(), dgPan);
    EXPECT_EQ(Screen().Cursor(), crHandPoint);
    Panel.MouseMove(AltLeft, 205, 103);
    Panel.MouseMove(AltLeft, 210, 105);
    Panel.MouseUp(mbLeft, TShiftState{ssAlt}, 210, 105);
    ExpectWindow(Panel.BottomAxis(), 100 + C.DX * 100 / 372, 200 + C.DX * 100 / 372);
    ExpectWindow(Panel.LeftAxis(), 100 + C.DY * 100 / 222, 200 + C.DY * 100 / 222);
    EXPECT_THAT(Log, ElementsAre("pan", "pan"));
    EXPECT_EQ(Screen().Cursor(), crDefault);
  }
  // A long drag stops at the end of the range.
  Panel.BottomAxis()->SetOptions(Panel.BottomAxis()->Options() - axInverted);
  Panel.ZoomToValueRect({100, 100, 200, 200}, true, true);
  Panel.MouseDown(mbLeft, AltLeft, 200, 100);
  Panel.MouseMove(AltLeft, 5000, 100);
  Panel.MouseUp(mbLeft, {}, 5000, 100);
  ExpectWindow(Panel.BottomAxis(), 0, 100);
}

TEST_F(PanelMouse, SelectionAsksEveryVisibleBoundChartWithTheNormalisedRectangle) {
  auto* Hidden = Create<TPanelProbeChart>(&Panel);
  Hidden->SetVisible(false);
  auto* Unbound = Create<TPanelProbeChart>(&Panel);
  Unbound->SetVertAxis(vaCustomAxis);
  Panel.SetUserActions({cuaSelection});
  Drag(CtrlLeft, {214, 161}, {114, 61});
  EXPECT_THAT(Chart->Selections, ElementsAre(std::make_pair(TRect(114, 61, 214, 161), 2)));
  EXPECT_TRUE(Hidden->Selections.empty());
  EXPECT_TRUE(Unbound->Selections.empty());
  // Drawn normalised, removed the same way.
  const std::vector<TRect> Rects = FocusRects();
  ASSERT_EQ(Rects.size() % 2, 0u);
  EXPECT_EQ(Rects.back(), TRect(114, 61, 214, 161));
  EXPECT_FALSE(Panel.BottomAxis()->IsZoomed());
}

// Ctrl and a left drag over two selected values and an unselected one, with a fourth value
// outside: the values inside toggle, the one outside becomes unselected.
TEST_F(PanelMouse, SelectionTogglesTheValuesInsideAndUnselectsTheOthers) {
  for (double V : {50, 100, 150, 300})
    Chart->Values().AddValues({V});
  Chart->Values().Items(0)->SetSelected(true);
  Chart->Values().Items(1)->SetSelected(true);
  Chart->Values().Items(3)->SetSelected(true);
  Panel.SetUserActions({cuaSelection});
  Drag(CtrlLeft, {54, 100}, {174, 200}); // x 40 .. 160
  std::vector<bool> Selected;
  for (int I = 0; I < Chart->Values().Count(); ++I)
    Selected.push_back(Chart->Values().Items(I)->Selected());
  EXPECT_THAT(Selected, ElementsAre(false, false, true, false));
}

TEST_F(PanelMouse, APressDuringAGestureOrAMoveWithoutItsButtonEndsIt) {
  Panel.MouseDown(mbLeft, Left, 114, 61);
  Panel.MouseMove(Left, 214, 161);
  Panel.MouseDown(mbRight, TShiftState{ssLeft, ssRight}, 214, 161);
  EXPECT_EQ(Panel.DragAction(), dgNone);
  // Every band drawn was removed: the host's list of shown rectangles is balanced.
  EXPECT_EQ(FocusRects().size() % 2, 0u);
  EXPECT_EQ(FocusRects().back(), TRect(114, 61, 214, 161));
  Panel.MouseUp(mbLeft, {}, 214, 161);
  EXPECT_TRUE(Log.empty());

  Panel.ZoomToValueRect({100, 100, 200, 200}, true, true);
  Panel.MouseDown(mbLeft, AltLeft, 200, 100);
  ASSERT_EQ(Screen().Cursor(), crHandPoint);
  Panel.MouseMove(TShiftState{ssAlt}, 220, 100); // a dialog took the release
  EXPECT_EQ(Panel.DragAction(), dgNone);
  EXPECT_EQ(Screen().Cursor(), crDefault);

  Panel.MouseDown(mbLeft, Left, 114, 61);
  Panel.CancelDrag();
  EXPECT_EQ(Panel.DragAction(), dgNone);
  EXPECT_EQ(FocusRects().size() % 2, 0u);
}

TEST_F(PanelMouse, HoverShowsTheValueCursorOfTheTopmostVisibleChartOnce) {
  auto* Top = Create<TPanelProbeChart>(&Panel);
  Top->SetValueCursor(crCross);
  Chart->Hit = true;
  Panel.SetUserActions({cuaSelection});
  Panel.MouseMove({}, 100, 100);
  EXPECT_EQ(Screen().Cursor(), crSizeAll);
  EXPECT_EQ(CursorChanges, 1);
  Top->Hit = true;
  Panel.MouseMove({}, 101, 100);
  EXPECT_EQ(Screen().Cursor(), crCross);
  EXPECT_EQ(CursorChanges, 2);
  // Hidden charts show nothing to point at.
  Top->SetVisible(false);
  CursorChanges = 0;
  Panel.MouseMove({}, 102, 100);
  EXPECT_EQ(Screen().Cursor(), crSizeAll);
  EXPECT_EQ(CursorChanges, 1);
  Panel.MouseMove({}, 103, 100);
  EXPECT_EQ(CursorChanges, 1); // the same cursor: no change at all
  Panel.SetUserActions({cuaZoom});
  Panel.MouseMove({}, 104, 100);
  EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST_F(PanelMouse, MovesThatChangeNothingInvalidateNothing) {
  Panel.SetUserActions({cuaSelection});
  Chart->Hit = true;
  const int Before = Host.Invalidates;
  for (int X = 100; X < 110; ++X)
    Panel.MouseMove({}, X, 100);
  Panel.MouseDown(mbLeft, Left, 114, 61);
  for (int X = 120; X < 200; X += 10)
    Panel.MouseMove(Left, X, 150);
  EXPECT_EQ(Host.Invalidates, Before);
}

TEST_F(PanelMouse, PixelRectToValueRectMapsThroughThisPanelsPlotAlsoForAnotherPanelsAxis) {
  auto Other = CreateUnique<TTestPanel>();
  Fix(*Other->BottomAxis(), 372);
  Fix(*Other->LeftAxis(), 222);
  Other->SetBounds(0, 0, 100, 100); // another plot, never painted
  const TVXRealRect V =
      Panel.PixelRectToValueRect({114, 61, 214, 161}, Other->BottomAxis(), Other->LeftAxis());
  EXPECT_DOUBLE_EQ(V.Left, 100);
  EXPECT_DOUBLE_EQ(V.Right, 200);
  EXPECT_DOUBLE_EQ(V.Top, 100);
  EXPECT_DOUBLE_EQ(V.Bottom, 200);

  // Inverted axes mirror the pixels, not the rectangle: hit tests still get Left <= Right
  // and Top <= Bottom, or nothing would ever be selected on an inverted axis.
  Other->BottomAxis()->SetOptions(Other->BottomAxis()->Options() + axInverted);
  Other->LeftAxis()->SetOptions(Other->LeftAxis()->Options() + axInverted);
  const TVXRealRect M =
      Panel.PixelRectToValueRect({114, 61, 214, 161}, Other->BottomAxis(), Other->LeftAxis());
  EXPECT_LT(M.Left, M.Right);
  EXPECT_LT(M.Top, M.Bottom);
  EXPECT_DOUBLE_EQ(M.Right - M.Left, 100);
  EXPECT_DOUBLE_EQ(M.Bottom - M.Top, 100);
}

} // namespace
} // namespace vx::test
