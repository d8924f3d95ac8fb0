// The chart panel: construction, layout and painting.

#include "PanelTestSupport.h"

#include "platform/core/Exceptions.h"

#include <gmock/gmock.h>

#include <climits>

namespace vx::test {
namespace {

using ::testing::ElementsAre;

// Each test gets a fresh 400 by 300 test panel and an empty log for the drawing events.
class PanelLayout : public ::testing::Test {
protected:
  // Owned is declared before Panel, so the reference binds only after the panel exists.
  std::unique_ptr<TTestPanel> Owned = CreateUnique<TTestPanel>();
  TTestPanel& Panel = *Owned;
  std::vector<std::string> Log;
};

TEST_F(PanelLayout, ConstructionMakesTheDecorationsInOrderThroughTheFactories) {
  // Made lists the factory calls in construction order: the four axes, three layers (the last two
  // transparent), then footer, header, legend, shadow and gradient.
  EXPECT_THAT(Panel.Made, ElementsAre("axis 2", "axis 0", "axis 1", "axis 3", "layer",
                                      "layer transparent", "layer transparent", "header Footer",
                                      "header Chart", "legend", "shadow", "gradient"));
  EXPECT_EQ(Panel.Width(), 400);
  EXPECT_EQ(Panel.Height(), 300);
  EXPECT_EQ(Panel.Caption(), "");
  EXPECT_EQ(Panel.BottomAxis()->Location(), caBottom);
  EXPECT_EQ(Panel.LeftAxis()->Location(), caLeft);
  EXPECT_EQ(Panel.RightAxis()->Location(), caRight);
  EXPECT_EQ(Panel.TopAxis()->Location(), caTop);
  EXPECT_EQ(Panel.LeftAxis()->Title().Angle(), 90);
  EXPECT_EQ(Panel.RightAxis()->Title().Angle(), 270);
  EXPECT_EQ(Panel.BottomAxis()->Title().Angle(), 0);
  EXPECT_TRUE(Panel.Background().Visible());
  EXPECT_FALSE(Panel.Background().Transparent());
  for (TVXChartLayer* L : {&Panel.ChartBackground(), &Panel.Foreground()}) {
    EXPECT_FALSE(L->Visible());
    EXPECT_TRUE(L->Transparent());
  }
  for (TVXChartLayer* L : {&Panel.Background(), &Panel.ChartBackground(), &Panel.Foreground()})
    EXPECT_EQ(L->Brush().Color(), clBtnFace);
  EXPECT_EQ(Panel.Header().Text(), "Chart");
  EXPECT_TRUE(Panel.Header().IsHeader());
  EXPECT_EQ(Panel.Footer().Text(), "Footer");
  EXPECT_FALSE(Panel.Footer().IsHeader());
  EXPECT_EQ(Panel.ChartShadow().Size(), 2);
  const TVXObjectRect& M = Panel.Margins();
  EXPECT_EQ(TRect(M.Left(), M.Top(), M.Right(), M.Bottom()), TRect(3, 4, 3, 4));
  EXPECT_EQ(Panel.SelectionColor(), clActiveBorder);
  EXPECT_EQ(Panel.UserActions().ToBits(), 3u);
  EXPECT_EQ(Panel.UserZoom().ToBits(), 8u);
  EXPECT_EQ(Panel.UserPan().ToBits(), 10u);
  EXPECT_EQ(Panel.UserSelect().ToBits(), 12u);
  EXPECT_EQ(Panel.AspectShift(), TShiftState{ssShift});
  EXPECT_EQ(Panel.DragAction(), dgNone);
  EXPECT_TRUE(IsRectEmpty(Panel.ChartRect()));
  // The legend's panel font is the panel's own font object, compared by address, so the two are
  // never separate copies.
  EXPECT_EQ(&Panel.Legend().Panel()->Font(), &Panel.Font());
}

TEST(PanelConstruction, AFactoryThatMakesNothingIsReported) {
  struct TBroken : TVXChartPanel {
    using TVXChartPanel::TVXChartPanel;
    // A factory that returns nothing must make construction fail with EInvalidOperation.
    std::unique_ptr<TVXChartShadow> CreateShadow() override { return nullptr; }
  };
  EXPECT_THROW(CreateUnique<TBroken>(), EInvalidOperation);
}

// The default panel with its axes hidden and no legend lines, from the outside in.
TEST_F(PanelLayout, DefaultPanelLaysOutHeaderFooterAndPlot) {
  Panel.HideAxes();
  LogDrawingEvents(Panel, Log);
  TRecordingCanvas Canvas;
  Panel.PaintTo(Canvas);
  EXPECT_THAT(Log, ElementsAre("panel (0, 0, 400, 300)", "background (4, 5, 396, 295)",
                               "gradient (4, 5, 396, 295)", "header (0, 0, 396, 29)",
                               "footer (0, 271, 396, 295)", "charts (14, 39, 386, 261)",
                               "charts done (14, 39, 386, 261)", "panel done (0, 0, 400, 300)"));
  // ChartRect keeps the last plot that PaintTo laid out.
  EXPECT_EQ(Panel.ChartRect(), TRect(14, 39, 386, 261));
}

TEST_F(PanelLayout, HeaderAndFooterEachTakeTheirHeightFromThePlot) {
  struct TCase {
    bool Header, Footer;
    TRect Plot;
  };
  Panel.HideAxes();
  // Hiding the header moves the plot's top from 39 to 15, and hiding the footer moves its bottom
  // from 261 to 285: each takes 24 pixels.
  for (const TCase& C :
       {TCase{true, true, {14, 39, 386, 261}}, TCase{false, true, {14, 15, 386, 261}},
        TCase{true, false, {14, 39, 386, 285}}, TCase{false, false, {14, 15, 386, 285}}}) {
    Panel.Header().SetVisible(C.Header);
    Panel.Footer().SetVisible(C.Footer);
    TRecordingCanvas Canvas;
    Panel.PaintTo(Canvas);
    EXPECT_EQ(Panel.ChartRect(), C.Plot) << C.Header << C.Footer;
  }
}

// With every decoration visible the events come in the fixed order, each with its own
// rectangle: the axes get the plot extended to their own outer edge.
TEST_F(PanelLayout, EveryDecorationPaintsInOrderWithItsRectangle) {
  auto* Chart = Create<TPanelProbeChart>(&Panel);
  Panel.ChartBackground().SetVisible(true);
  Panel.Foreground().SetVisible(true);
  Panel.TestLegend().LineCount = 2;
  Panel.Legend().SetLinesStale(true);
  for (TVXChartAxis* A :
       {Panel.BottomAxis(), Panel.TopAxis(), Panel.LeftAxis(), Panel.RightAxis()}) {
    // Each test axis reserves a band of 20 pixels at its side of the plot.
    Panel.TestAxis(A).Band = 20;
    A->SetVisible(true);
  }
  Panel.RightAxis()->SetInwardPosition(50); // moves into the plot: no room reserved
  LogDrawingEvents(Panel, Log);
  TRecordingCanvas Canvas;
  Panel.PaintTo(Canvas);
  // Chart area after header, footer and the 60-wide legend at the right: (4, 32, 336, 271)
  // (the legend's top is 3 below the area's). Spaces: 20, 20, 10 (inward), 20.
  EXPECT_THAT(Log, ElementsAre("panel (0, 0, 400, 300)", "background (4, 5, 396, 295)",
                               "gradient (4, 5, 396, 295)", "header (0, 0, 396, 29)",
                               "footer (0, 271, 396, 295)", "chart background (24, 52, 326, 251)",
                               "bottom axis (24, 52, 326, 271)", "top axis (24, 32, 326, 251)",
                               "left axis (4, 52, 326, 251)", "right axis (24, 52, 336, 251)",
                               "charts (24, 52, 326, 251)", "charts done (24, 52, 326, 251)",
                               "legend (4, 29, 396, 271)", "foreground (4, 5, 396, 295)",
                               "panel done (0, 0, 400, 300)"));
  // The chart paints once, in the plot that is left after the header, footer, legend and axes have
  // taken their room.
  EXPECT_THAT(Chart->Painted, ElementsAre(TRect(24, 52, 326, 251)));
  EXPECT_EQ(Panel.ChartRect(), TRect(24, 52, 326, 251));
}

TEST_F(PanelLayout, LegendCutsItsSideOfTheChartAreaUnlessOverlaid) {
  struct TCase {
    TVXLegendAlignment Align;
    bool Overlay;
    TRect Plot;
  };
  Panel.HideAxes();
  Panel.TestLegend().LineCount = 1;
  // Chart area (4, 29, 396, 271); legend 60 x 40.
  for (const TCase& C :
       {TCase{laRight, false, {14, 42, 326, 261}}, TCase{laLeft, false, {74, 42, 386, 261}},
        TCase{laBottom, false, {180, 39, 220, 221}}, TCase{laTop, false, {180, 79, 220, 261}},
        TCase{laRight, true, {14, 39, 386, 261}}}) {
    Panel.Legend().SetAlign(C.Align);
    Panel.Legend().SetOverlay(C.Overlay);
    Log.clear();
    LogDrawingEvents(Panel, Log);
    TRecordingCanvas Canvas;
    Panel.PaintTo(Canvas);
    EXPECT_EQ(Panel.ChartRect(), C.Plot) << int(C.Align) << C.Overlay;
    // The legend paints after the charts in the whole area it was offered.
    ASSERT_GE(Log.size(), 3u);
    EXPECT_EQ(Log[Log.size() - 2], "legend (4, 29, 396, 271)");
    EXPECT_EQ(Log[Log.size() - 3].rfind("charts done", 0), 0u);
  }
}

TEST_F(PanelLayout, LegendWithoutLinesTakesNoRoomAndDoesNotPaint) {
  Panel.HideAxes();
  LogDrawingEvents(Panel, Log);
  TRecordingCanvas Canvas;
  Panel.PaintTo(Canvas);
  EXPECT_EQ(Panel.ChartRect(), TRect(14, 39, 386, 261));
  // Without lines (LineCount is 0) no event with "legend" in it may appear.
  for (const std::string& E : Log)
    EXPECT_EQ(E.find("legend"), std::string::npos) << E;
}

// The commands of a DrawTo rectangle away from the origin, moved back by its offset.
std::vector<TCanvasCommand> MovedBack(const TRecordingCanvas& Canvas, int DX, int DY) {
  std::vector<TCanvasCommand> Result = Canvas.Commands();
  const auto Move = [&](TRect& R) { OffsetRect(R, -DX, -DY); };
  for (TCanvasCommand& C : Result) {
    for (TPoint& P : C.Points) {
      P.X -= DX;
      P.Y -= DY;
    }
    Move(C.Rect);
    if (C.TextClip) Move(*C.TextClip);
    if (C.Clip) Move(*C.Clip);
  }
  return Result;
}

TEST_F(PanelLayout, DrawToARectangleAwayFromTheOriginPaintsTheSamePictureMovedAndKeepsChartRect) {
  auto* Chart = Create<TPanelProbeChart>(&Panel);
  Panel.HideAxes();
  TRecordingCanvas Own;
  Panel.PaintTo(Own);
  ASSERT_EQ(Panel.ChartRect(), TRect(14, 39, 386, 261));

  // Canvases much larger than the panel, so that commands moved by DrawTo are not cut off.
  TRecordingCanvas AtOrigin({-1000, -1000, 2000, 2000});
  TRecordingCanvas Moved({-1000, -1000, 2000, 2000});
  Panel.DrawTo(AtOrigin, {0, 0, 400, 300});
  Panel.DrawTo(Moved, {100, 50, 500, 350});
  const std::vector<TCanvasCommand> Back = MovedBack(Moved, 100, 50);
  ASSERT_EQ(Back.size(), AtOrigin.Commands().size()) << Moved.Dump();
  for (std::size_t I = 0; I < Back.size(); ++I) {
    const TCanvasCommand& A = AtOrigin.Commands()[I];
    const TCanvasCommand& B = Back[I];
    // A clip-removal command carries no meaningful rectangle, so its Rect is left out of the
    // comparison.
    const bool HasRect = A.Op != copRemoveClip;
    EXPECT_TRUE(A.Op == B.Op && A.Points == B.Points && (!HasRect || A.Rect == B.Rect) &&
                A.Text == B.Text && A.Clip == B.Clip && A.Brush == B.Brush)
        << I << ": " << A.ToString() << " / " << B.ToString();
  }
  // Three paints: PaintTo, DrawTo at the origin, and DrawTo moved by (100, 50), which gives (114,
  // 89, 486, 311).
  EXPECT_THAT(Chart->Painted, ElementsAre(TRect(14, 39, 386, 261), TRect(14, 39, 386, 261),
                                          TRect(114, 89, 486, 311)));
  // Another canvas never moves the plot that the mouse uses.
  EXPECT_EQ(Panel.ChartRect(), TRect(14, 39, 386, 261));
}

TEST_F(PanelLayout, ChartsAreClippedInsideTheCallersClipAndTheCanvasComesBack) {
  auto* Chart = Create<TPanelProbeChart>(&Panel);
  Panel.HideAxes();
  TRecordingCanvas Canvas;
  Canvas.SetClipRect({0, 0, 200, 100});
  Canvas.Pen().SetColor(clTeal);
  Canvas.Brush().SetColor(clOlive);
  Canvas.Font().SetColor(clMaroon);
  Panel.DrawTo(Canvas, Panel.ClientRect());
  // Within the caller's clip, not the whole plot: an exported zoomed chart must not spill.
  ASSERT_EQ(Chart->Clips.size(), 1u);
  // The chart's clip is the plot (14, 39, 386, 261) cut by the caller's (0, 0, 200, 100): (14, 39,
  // 200, 100).
  EXPECT_EQ(Chart->Clips[0], TRect(14, 39, 200, 100));
  EXPECT_TRUE(Canvas.HasClip());
  EXPECT_EQ(Canvas.ClipRect(), TRect(0, 0, 200, 100));
  // The caller's pen, brush and font colours must come back unchanged after DrawTo.
  EXPECT_EQ(Canvas.Pen().Color(), clTeal);
  EXPECT_EQ(Canvas.Brush().Color(), clOlive);
  EXPECT_EQ(Canvas.Font().Color(), clMaroon);

  // Without a clip before, none after.
  TRecordingCanvas Plain;
  Panel.DrawTo(Plain, Panel.ClientRect());
  EXPECT_FALSE(Plain.HasClip());
  // With no caller clip the chart is clipped to the plot itself.
  EXPECT_EQ(Chart->Clips.back(), TRect(14, 39, 386, 261));
}

TEST_F(PanelLayout, DrawingHandlersSuppressThePictureOrTheCharts) {
  auto* Chart = Create<TPanelProbeChart>(&Panel);
  Panel.HideAxes();
  Panel.Foreground().SetVisible(true);
  Panel.TestLegend().LineCount = 1;
  LogDrawingEvents(Panel, Log);
  // Cancelling in OnDrawingCharts skips only the charts; the log must still end with the legend,
  // the foreground and "panel done".
  Panel.SetOnDrawingCharts([this](TObject*, TCanvas*, TRect, bool& DoDraw) {
    Log.push_back("charts");
    DoDraw = false;
  });
  TRecordingCanvas Canvas;
  Panel.PaintTo(Canvas);
  EXPECT_TRUE(Chart->Painted.empty());
  ASSERT_GE(Log.size(), 3u);
  EXPECT_EQ(Log[Log.size() - 4], "charts");
  EXPECT_EQ(Log[Log.size() - 3].rfind("legend", 0), 0u);
  EXPECT_EQ(Log[Log.size() - 2].rfind("foreground", 0), 0u);

  // OnDrawing cancelling leaves only the control's own painting (bevel and background).
  Panel.SetOnDrawing([](TObject*, TCanvas*, TRect, bool& DoDraw) { DoDraw = false; });
  TRecordingCanvas Bare;
  Panel.PaintTo(Bare);
  EXPECT_EQ(Bare.Count(copFillRect), 5u) << Bare.Dump(); // 4 bevel strips, the background
  EXPECT_EQ(Bare.Count(copTextOut), 0u);
}

// Sizes and margins that leave no room: nothing overflows, the axes, the charts and their
// events are skipped, the other decorations paint what fits, and no gesture can start.
TEST_F(PanelLayout, NoRoomSkipsAxesAndChartsAndSaturates) {
  struct TCase {
    const char* Name;
    int Width, Height;
    TRect Margins;
    TRect DrawRect; // (0, 0, 0, 0): Paint
    bool Room;      // a plot remains
  };
  // An empty rectangle marks the cases that paint through PaintTo instead of DrawTo.
  const TRect Paint{};
  const std::vector<TCase> Cases = {
      {"0 x 0", 0, 0, {3, 4, 3, 4}, Paint, false},
      {"margins larger than the panel", 400, 300, {300, 4, 300, 4}, Paint, false},
      {"margins near the limit", 400, 300, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, Paint, false},
      {"inverted DrawTo rectangle", 400, 300, {3, 4, 3, 4}, {400, 300, 0, 0}, false},
      {"empty DrawTo rectangle", 400, 300, {3, 4, 3, 4}, {50, 50, 50, 50}, false},
      {"DrawTo at the int limits",
       400,
       300,
       {3, 4, 3, 4},
       {INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX},
       false},
      {"header taller than the panel", 400, 30, {3, 4, 3, 4}, Paint, false},
      // Negative margins grow the area to the int range: a (saturated) plot remains.
      {"negative margins near the limit",
       400,
       300,
       {-INT_MAX, INT_MIN, -INT_MAX, INT_MIN},
       Paint,
       true},
  };
  auto* Chart = Create<TPanelProbeChart>(&Panel);
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    // The bounds and margins change in every case on the same panel and chart, so each case
    // overrides them both.
    Panel.SetBounds(0, 0, C.Width, C.Height);
    Panel.Margins().SetRect(C.Margins);
    Chart->Painted.clear();
    Log.clear();
    LogDrawingEvents(Panel, Log);
    TRecordingCanvas Canvas;
    if (C.DrawRect == Paint)
      Panel.PaintTo(Canvas);
    else
      Panel.DrawTo(Canvas, C.DrawRect);
    EXPECT_EQ(Chart->Painted.empty(), !C.Room);
    if (!C.Room) {
      for (const std::string& E : Log)
        EXPECT_TRUE(E.find("axis") == std::string::npos && E.rfind("charts", 0) != 0) << E;
    }
    // The panel's opening and closing events always fire, even when no plot remains.
    EXPECT_EQ(Log.front().rfind("panel", 0), 0u);
    EXPECT_EQ(Log.back().rfind("panel done", 0), 0u);
    if (!C.Room && C.DrawRect == Paint) {
      EXPECT_TRUE(IsRectEmpty(Panel.ChartRect()));
      // With an empty plot a left-button press must start no drag.
      Panel.MouseDown(mbLeft, TShiftState{ssLeft}, 10, 10);
      EXPECT_EQ(Panel.DragAction(), dgNone);
    }
  }
}

TEST_F(PanelLayout, DrawToWhileThePanelPaintsIsRefused) {
  Panel.HideAxes();
  bool Refused = false;
  Panel.SetOnDraw([&](TObject*, TCanvas*, TRect) {
    TRecordingCanvas Other;
    try {
      // DrawTo from inside the panel's own paint must throw EInvalidOperation.
      Panel.DrawTo(Other, {0, 0, 100, 100});
    } catch (const EInvalidOperation&) {
      Refused = true;
    }
  });
  TRecordingCanvas Canvas;
  Panel.PaintTo(Canvas);
  EXPECT_TRUE(Refused);
  // And afterwards it draws again.
  Panel.SetOnDraw(nullptr);
  TRecordingCanvas Again;
  EXPECT_NO_THROW(Panel.DrawTo(Again, {0, 0, 100, 100}));
  EXPECT_GT(Again.Commands().size(), 0u);
}

TEST_F(PanelLayout, AnExceptionFromAHandlerEndsThePaintAndLeavesTheStateAsBefore) {
  auto* Chart = Create<TPanelProbeChart>(&Panel);
  Panel.HideAxes();
  TRecordingCanvas First;
  Panel.PaintTo(First);
  ASSERT_EQ(Panel.ChartRect(), TRect(14, 39, 386, 261));
  // With the header hidden the next layout would give the plot a top of 15; the failing paint must
  // not leave that plot behind.
  Panel.Header().SetVisible(false); // the next layout would give another plot
  Panel.ChartBackground().SetVisible(true);
  Panel.ChartBackground().SetOnDrawing(
      [](TObject*, TCanvas*, TRect, bool&) { throw std::runtime_error("handler failed"); });
  TRecordingCanvas Canvas;
  Canvas.SetClipRect({0, 0, 300, 300});
  Canvas.Pen().SetColor(clTeal);
  EXPECT_THROW(Panel.PaintTo(Canvas), std::runtime_error);
  EXPECT_EQ(Panel.ChartRect(), TRect(14, 39, 386, 261));
  EXPECT_EQ(Canvas.ClipRect(), TRect(0, 0, 300, 300));
  EXPECT_EQ(Canvas.Pen().Color(), clTeal);
  // The layer's bound paint axes are reset to null, even though the paint ended by an exception.
  EXPECT_EQ(Panel.ChartBackground().PaintHorizAxis(), nullptr);
  EXPECT_EQ(Panel.ChartBackground().PaintVertAxis(), nullptr);
  // The next paint works normally.
  Panel.ChartBackground().SetOnDrawing(nullptr);
  TRecordingCanvas Next;
  Panel.PaintTo(Next);
  // The next paint lays out afresh: without the header the top is 39 - 24 = 15.
  EXPECT_EQ(Panel.ChartRect(), TRect(14, 15, 386, 261));
  EXPECT_EQ(Chart->Painted.back(), TRect(14, 15, 386, 261));
}

} // namespace
} // namespace vx::test
