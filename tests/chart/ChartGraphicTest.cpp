/*
 * Tests the chart decorations through a probe that records what reaches Draw. Paint runs the
 * OnDrawing handler, then Draw, then OnDraw, each with the decoration as sender. OnDrawing can
 * cancel the rest, or destroy the decoration, which ends the paint without drawing. The tests also
 * check change notifications, Assign, the selection of brush and pen into the canvas, the tile
 * walks of TileDraw and TileStretchDraw, and ProportionalFit.
 */
#include "chart/ChartGraphic.h"
#include "chart/Gradient.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Graphic.h"
#include "platform/core/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vx {
namespace {

// A decoration that logs what reaches its Draw.
class TProbe : public TVXChartGraphicArea {
  VX_CLASS_NAME(TProbe)
public:
  // Null unless a test needs the order of calls.
  std::vector<std::string>* Log = nullptr;
  std::vector<TRect> DrawnRects;
  void Draw(TCanvas& Canvas, const TRect& Rect) override {
    // The base Draw runs first so that the brush and pen are still selected.
    TVXChartGraphicArea::Draw(Canvas, Rect);
    DrawnRects.push_back(Rect);
    if (Log) Log->push_back("Draw");
  }
};

TEST(ChartGraphic, PaintRunsDrawingThenDrawThenDrawEventWithTheDecorationAsSender) {
  TProbe P;
  std::vector<std::string> Log;
  P.Log = &Log;
  TRecordingCanvas C;
  TObject* DrawingSender = nullptr;
  TObject* DrawSender = nullptr;
  TCanvas* EventCanvas = nullptr;
  P.SetOnDrawing([&](TObject* S, TCanvas* Cv, TRect R, bool& DoDraw) {
    DrawingSender = S;
    EventCanvas = Cv;
    // DoDraw arrives true; only a handler turns drawing off.
    EXPECT_TRUE(DoDraw);
    EXPECT_EQ(R, Rect(1, 2, 30, 40));
    Log.push_back("OnDrawing");
  });
  P.SetOnDraw([&](TObject* S, TCanvas*, TRect R) {
    DrawSender = S;
    EXPECT_EQ(R, Rect(1, 2, 30, 40));
    Log.push_back("OnDraw");
  });
  P.Paint(C, Rect(1, 2, 30, 40));
  EXPECT_EQ(Log, (std::vector<std::string>{"OnDrawing", "Draw", "OnDraw"}));
  EXPECT_EQ(DrawingSender, &P);
  EXPECT_EQ(DrawSender, &P);
  EXPECT_EQ(EventCanvas, &C);
}

TEST(ChartGraphic, DrawingHandlerCancelsDrawAndDrawEvent) {
  TProbe P;
  int Draws = 0;
  P.SetOnDrawing([](TObject*, TCanvas*, TRect, bool& DoDraw) { DoDraw = false; });
  P.SetOnDraw([&](TObject*, TCanvas*, TRect) { ++Draws; });
  TRecordingCanvas C;
  P.Paint(C, Rect(0, 0, 10, 10));
  // With DoDraw false, neither Draw nor OnDraw runs.
  EXPECT_TRUE(P.DrawnRects.empty());
  EXPECT_EQ(Draws, 0);
}

TEST(ChartGraphic, HandlerThatDestroysTheDecorationEndsThePaintQuietly) {
  int DrawEvents = 0;
  for (bool InDrawing : {true, false}) {
    // Allocated with new because the handler deletes it during the call.
    auto* P = new TProbe;
    // Nulling P lets the test see that the decoration is gone.
    const auto Destroy = [&P] {
      delete P;
      P = nullptr;
    };
    if (InDrawing)
      P->SetOnDrawing([&](TObject*, TCanvas*, TRect, bool&) { Destroy(); });
    else
      P->SetOnChange([&](TObject*) { Destroy(); });
    P->SetOnDraw([&](TObject*, TCanvas*, TRect) { ++DrawEvents; });
    TRecordingCanvas C;
    if (InDrawing) {
      P->Paint(C, Rect(0, 0, 10, 10));
    } else {
      P->SetVisible(false); // its change event destroys it
    }
    EXPECT_EQ(P, nullptr);
    // Nothing reaches the canvas after the destruction.
    EXPECT_EQ(C.Commands().size(), 0u);
  }
  EXPECT_EQ(DrawEvents, 0);
}

TEST(ChartGraphic, HandlerChangingItsRectangleChangesNothingPainted) {
  TProbe P;
  TRect Caller = Rect(5, 5, 50, 50);
  // The handler's rectangle is its own copy; even the caller's variable may change.
  P.SetOnDrawing([&](TObject*, TCanvas*, TRect R, bool&) {
    R = Rect(0, 0, 1, 1);
    Caller = Rect(-1, -1, 0, 0);
    (void)R;
  });
  TRect Seen;
  P.SetOnDraw([&](TObject*, TCanvas*, TRect R) { Seen = R; });
  TRecordingCanvas C;
  P.Paint(C, Caller);
  ASSERT_EQ(P.DrawnRects.size(), 1u);
  // Draw and OnDraw still get the rectangle that Paint was called with.
  EXPECT_EQ(P.DrawnRects[0], Rect(5, 5, 50, 50));
  EXPECT_EQ(Seen, Rect(5, 5, 50, 50));
}

TEST(ChartGraphic, VisibleAndSubObjectChangesNotifyTheOwnerOnlyOnAChange) {
  TProbe P;
  std::vector<TObject*> Senders;
  P.SetOnChange([&](TObject* S) { Senders.push_back(S); });
  EXPECT_TRUE(P.Visible());
  P.SetVisible(true);
  EXPECT_TRUE(Senders.empty());
  P.SetVisible(false);
  EXPECT_FALSE(P.Visible());
  P.Brush().SetColor(clRed);
  P.Pen().SetWidth(2);
  P.Pen().SetWidth(2);
  // Three notifications: SetVisible(false), the brush colour and the first pen width.
  // SetVisible(true) on a visible decoration and the repeated width change nothing.
  EXPECT_EQ(Senders, (std::vector<TObject*>{&P, &P, &P}));
}

TEST(ChartGraphic, AreaSelectsItsBrushAndPenIntoTheCanvas) {
  TProbe P;
  EXPECT_EQ(P.Brush().Color(), clBtnFace);
  EXPECT_EQ(P.Brush().Style(), bsSolid);
  EXPECT_EQ(P.Pen().Color(), clBlack);
  EXPECT_EQ(P.Pen().Width(), 1);
  P.Brush().SetColor(clTeal);
  P.Brush().SetStyle(bsCross);
  P.Pen().SetColor(clMaroon);
  P.Pen().SetStyle(psDot);
  TRecordingCanvas C;
  P.Paint(C, Rect(0, 0, 10, 10));
  // The area only selects its brush and pen; it records no drawing commands.
  EXPECT_TRUE(C.Commands().empty());
  EXPECT_EQ(C.Brush().Color(), clTeal);
  EXPECT_EQ(C.Brush().Style(), bsCross);
  EXPECT_EQ(C.Pen().Color(), clMaroon);
  EXPECT_EQ(C.Pen().Style(), psDot);
}

TEST(ChartGraphic, AssignCopiesVisibleBrushAndPenAndRefusesForeignSources) {
  TProbe A, B;
  A.SetVisible(false);
  A.Brush().SetColor(clLime);
  A.Pen().SetWidth(4);
  int Changes = 0;
  B.SetOnChange([&](TObject*) { ++Changes; });
  B.Assign(&A);
  EXPECT_FALSE(B.Visible());
  EXPECT_EQ(B.Brush().Color(), clLime);
  EXPECT_EQ(B.Pen().Width(), 4);
  EXPECT_GE(Changes, 1);

  TBrush Brush;
  try {
    B.Assign(&Brush);
    FAIL() << "no error";
  } catch (const EConvertError& E) {
    // The message names both classes.
    EXPECT_STREQ(E.what(), "Cannot assign a TBrush to a TProbe");
  }
  // Between different decorations only the common part, Visible, is copied.
  TVXChartGradient G;
  G.Assign(&A);
  EXPECT_FALSE(G.Visible());
  // A null source is refused like a foreign one.
  EXPECT_THROW(G.Assign(nullptr), EConvertError);
}

TEST(ChartGraphic, TilesWalkFromTheStartWhileATileBeginsInsideTheRectangle) {
  TBitmap Tile(30, 20);
  TRecordingCanvas C;
  TVXChartGraphic::TileDraw(C, Rect(0, 0, 100, 50), 0, 0, &Tile);
  const auto Draws = C.CommandsOf(copDraw);
  // A 30 x 20 tile over 100 x 50 starts at x 0, 30, 60, 90 and y 0, 20, 40: 4 x 3 = 12 draws. The
  // last columns run past the rectangle.
  ASSERT_EQ(Draws.size(), 12u) << C.Dump(); // x 0, 30, 60, 90; y 0, 20, 40
  EXPECT_EQ(Draws[0]->Points[0], Point(0, 0));
  EXPECT_EQ(Draws[1]->Points[0], Point(0, 20)); // column by column
  EXPECT_EQ(Draws.back()->Points[0], Point(90, 40));

  C.Clear();
  // Each stretched tile is 25 wide and 15 high, so the 50 x 30 rectangle from (10, 10) takes 2 x 2
  // tiles.
  TVXChartGraphic::TileStretchDraw(C, Rect(10, 10, 60, 40), 10, 10, 15, 25, &Tile);
  const auto Stretched = C.CommandsOf(copStretchDraw);
  ASSERT_EQ(Stretched.size(), 4u) << C.Dump();
  EXPECT_EQ(Stretched[0]->Rect, Rect(10, 10, 35, 25));
  EXPECT_EQ(Stretched[3]->Rect, Rect(35, 25, 60, 40));
}

TEST(ChartGraphic, TileWalksWithNothingToStepOverEndAtOnce) {
  TBitmap Tile(30, 20);
  TBitmap NoWidth(0, 20);
  TRecordingCanvas C;
  TVXChartGraphic::TileDraw(C, Rect(0, 0, 100, 50), 0, 0, &NoWidth);
  TVXChartGraphic::TileDraw(C, Rect(0, 0, 100, 50), 0, 0, nullptr);
  for (auto [W, H] : {std::pair{0, 10}, {10, 0}, {-5, 10}, {10, -5}})
    TVXChartGraphic::TileStretchDraw(C, Rect(0, 0, 100, 50), 0, 0, H, W, &Tile);
  TVXChartGraphic::TileStretchDraw(C, Rect(0, 0, 100, 50), 0, 0, 10, 10, &NoWidth);
  // Zero or negative tile sizes, a zero-width bitmap and a null bitmap all draw nothing.
  EXPECT_TRUE(C.Commands().empty()) << C.Dump();
}

TEST(ChartGraphic, TileWalkStartingFarAwayDrawsOnlyTilesThatReachTheRectangle) {
  TBitmap Tile(1, 1);
  TRecordingCanvas C;
  // Two billion tiles to the left and above; only the 3 x 2 that reach the rectangle count.
  TVXChartGraphic::TileStretchDraw(C, Rect(100, 200, 130, 220), -1999999990, -1999999995, 10, 10,
                                   &Tile);
  const auto S = C.CommandsOf(copStretchDraw);
  // The columns fall every 10 pixels, offset by 5, so 95 starts left of 100 but reaches into it;
  // four columns and two rows give 8 tiles.
  ASSERT_EQ(S.size(), 8u) << C.Dump(); // x 95, 105, 115, 125; y 200, 210
  EXPECT_EQ(S.front()->Rect, Rect(95, 200, 105, 210));
  EXPECT_EQ(S.back()->Rect, Rect(125, 210, 135, 220));
}

TEST(ProportionalFitTest, LargestSizeOfThePicturesAspect) {
  const struct {
    TRect R;
    int W, H;
    TSize Expected;
  } Cases[] = {
      {Rect(0, 0, 100, 100), 200, 100, {100, 50}}, {Rect(0, 0, 100, 100), 100, 200, {50, 100}},
      {Rect(0, 0, 200, 100), 40, 30, {133, 100}}, // 4/3 x 100 cut toward zero
      {Rect(0, 0, 100, 200), 40, 30, {100, 75}},   {Rect(0, 0, 100, 100), 50, 50, {100, 100}},
      {Rect(0, 0, 7, 100), 3, 1, {7, 2}},          {Rect(0, 0, 0, 0), 3, 1, {0, 0}},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(ProportionalFit(C.R, C.W, C.H), C.Expected) << C.W << "x" << C.H;
}

} // namespace
} // namespace vx
