// The Qt chart widget and the export of a panel's picture: one repaint per turn of the
// event loop and none without a change, gestures cancelled when the widget loses the
// mouse, exports that leave the panel untouched, and the documentation picture
// (docs/panel.png).

#include "tests/qt/DocPictures.h"
#include "tests/qt/QtTestSupport.h"

#include "chart/Axis.h"
#include "chart/Chart.h"
#include "chart/ChartValues.h"
#include "chart/Gradient.h"
#include "chart/Header.h"
#include "chart/Layer.h"
#include "chart/Legend.h"
#include "graphics/ObjectRect.h"
#include "platform/core/Exceptions.h"
#include "platform/qt/QtChartWidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vx::qt::test {
namespace {

// Runs the event loop in slices of at most 20 ms until Done returns true or Milliseconds have
// passed. A timeout returns silently, so a caller that needs the condition must check it again
// afterwards, as AHandlerMayDeleteTheWidgetLater does.
template <typename F> void Pump(F Done, int Milliseconds = 2000) {
  QElapsedTimer Timer;
  Timer.start();
  while (!Done() && Timer.elapsed() < Milliseconds)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Pumps for 150 ms with a condition that never holds, so posted repaints, resizes and deferred
// deletions get their turn before a test counts layouts or reads geometry.
void Settle() {
  Pump([] { return false; }, 150);
}

// A panel that counts its layouts.
class TCountingPanel : public TVXChartPanel {
public:
  using TVXChartPanel::TVXChartPanel;
  // Counts every DrawPanel call, whether from the widget's paint or from an export, and the tests
  // read it as the number of layouts.
  int Layouts = 0;
  void DrawPanel(TCanvas& Canvas, const TRect& Rect) override {
    // Counted before the base draw, so a draw that throws still counts.
    ++Layouts;
    TVXChartPanel::DrawPanel(Canvas, Rect);
  }
};

// A chart kind for the pictures: its values as a polyline with square markers, mapped
// through its axes.
class TLineProbe : public TVXChart {
public:
  using TVXChart::TVXChart;
  // The base chart is drawn first. Each value's first number is then mapped through the horizontal
  // axis and its second through the vertical axis. The polyline is drawn two pixels wide, and each
  // point gets a one-pixel square marker from P-3 to P+4.
  void Draw(TCanvas& Canvas, const TRect& Rect) override {
    TVXChart::Draw(Canvas, Rect);
    std::vector<TPoint> Points;
    for (int I = 0; I < Values().Count(); ++I) {
      const TVXChartValue& V = *Values().Items(I);
      Points.push_back({HorizAxisObject()->ValueToPixel(Rect, V.Numbers(0)),
                        VertAxisObject()->ValueToPixel(Rect, V.Numbers(1))});
    }
    Canvas.Pen().SetWidth(2);
    Canvas.Polyline(Points);
    Canvas.Pen().SetWidth(1);
    for (const TPoint& P : Points)
      Canvas.Rectangle({P.X - 3, P.Y - 3, P.X + 4, P.Y + 4});
  }

protected:
  // Values with two dimensions, so Numbers(0) and Numbers(1) exist for every value that Draw maps.
  struct TValues2D : TVXChartValues {
    explicit TValues2D(TVXCustomChart* Chart) : TVXChartValues(Chart) { SetDimensionCount(2); }
  };
  // Replaces the chart's values with the two-dimensional kind when the chart creates them.
  std::unique_ptr<TVXChartValues> CreateValues() override {
    return std::make_unique<TValues2D>(this);
  }
};

// Panel is declared before Widget, so it is built first and destroyed last, outliving the widget
// that draws it.
struct TWidgetScene {
  std::unique_ptr<TCountingPanel> Panel = CreateUnique<TCountingPanel>();
  TQtChartWidget Widget{*Panel};
  TWidgetScene() {
    Widget.show();
    // Waits up to 2 s for the first layout, then settles, so later counts start from a quiet
    // widget.
    Pump([&] { return Panel->Layouts > 0; });
    Settle();
  }
};

TEST(QtChartWidget, OwnsANewPanelExpandsAndTakesAnySize) {
  TQtChartWidget Widget;
  ASSERT_NE(Widget.Panel(), nullptr);
  EXPECT_NE(dynamic_cast<TVXChartPanel*>(Widget.Panel()), nullptr);
  // A new widget prefers 400 x 300 and expands both ways.
  EXPECT_EQ(Widget.sizeHint(), QSize(400, 300));
  EXPECT_EQ(Widget.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
  EXPECT_EQ(Widget.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
  QWidget Window;
  auto* Layout = new QVBoxLayout(&Window);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->addWidget(&Widget);
  // Zero and one-pixel sizes are included. After each resize the panel must match the widget
  // exactly, and grab forces a paint at that size.
  for (QSize S : {QSize(0, 0), QSize(1, 1), QSize(37, 5), QSize(640, 480)}) {
    Window.resize(S);
    Window.show();
    Settle();
    EXPECT_EQ(Widget.Panel()->Width(), Widget.width());
    EXPECT_EQ(Widget.Panel()->Height(), Widget.height());
    (void)Widget.grab(); // paints at that size
  }
  // Window is declared after Widget and is destroyed first; if Widget were still its child, Window
  // would delete the stack object. Unparenting it here prevents that.
  Layout->removeWidget(&Widget);
  Widget.setParent(nullptr);
}

TEST(QtChartWidget, LaysOutOnlyAfterAChangeAndOnceForManyChanges) {
  TWidgetScene S;
  const int Start = S.Panel->Layouts;
  // Paint events with no change must not lay the panel out again.
  S.Widget.update();
  S.Widget.repaint();
  Settle();
  EXPECT_EQ(S.Panel->Layouts, Start) << "paint events without a change";

  // 1,000 setter calls cycling the left margin through 3..9 within one turn must lead to exactly
  // one layout.
  for (int I = 0; I < 1000; ++I)
    S.Panel->Margins().SetLeft(3 + I % 7);
  Settle();
  EXPECT_EQ(S.Panel->Layouts, Start + 1) << "1,000 changes in one turn";

  // Setting a value to itself, hovering over nothing and dragging a rubber band must not lay out.
  // The rubber band shows as the widget's one focus rectangle instead.
  S.Panel->Margins().SetLeft(S.Panel->Margins().Left());
  S.Panel->SetSelectionColor(S.Panel->SelectionColor());
  S.Panel->MouseMove({}, 100, 100); // hover over nothing
  S.Panel->MouseMove({}, 101, 100);
  S.Panel->MouseDown(mbLeft, TShiftState{ssLeft}, 100, 100); // rubber band
  S.Panel->MouseMove(TShiftState{ssLeft}, 150, 150);
  S.Panel->MouseMove(TShiftState{ssLeft}, 160, 170);
  Settle();
  EXPECT_EQ(S.Panel->Layouts, Start + 1) << "equal setters, hover and rubber band";
  EXPECT_EQ(S.Widget.FocusRects().size(), 1u);
  // Ends the rubber band so the scene is destroyed with no gesture in progress.
  S.Panel->CancelDrag();
}

TEST(QtChartWidget, EscapeOrLosingTheMouseCancelsTheGestureAndLeavingResetsTheCursor) {
  TWidgetScene S;
  // Starts a left-button drag from (100, 100) to (150, 150) that must become a zoom with one focus
  // rectangle. An ASSERT in the lambda only leaves the lambda.
  const auto Start = [&] {
    S.Panel->MouseDown(mbLeft, TShiftState{ssLeft}, 100, 100);
    S.Panel->MouseMove(TShiftState{ssLeft}, 150, 150);
    ASSERT_EQ(S.Panel->DragAction(), dgZoom);
    ASSERT_EQ(S.Widget.FocusRects().size(), 1u);
  };
  Start();
  QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // sendEvent delivers the key at once, so the checks right after it see the result.
  QCoreApplication::sendEvent(&S.Widget, &Escape);
  EXPECT_EQ(S.Panel->DragAction(), dgNone);
  EXPECT_TRUE(S.Widget.FocusRects().empty());

  Start();
  QEvent Deactivate(QEvent::WindowDeactivate);
  // Deactivating the window counts as losing the mouse and cancels the zoom the same way Escape
  // does.
  QCoreApplication::sendEvent(&S.Widget, &Deactivate);
  EXPECT_EQ(S.Panel->DragAction(), dgNone);
  EXPECT_TRUE(S.Widget.FocusRects().empty());

  // A cursor other than the default is set first, so the reset on Leave can be observed.
  Screen().SetCursor(crSizeAll); // a value cursor from hovering
  QEvent Leave(QEvent::Leave);
  QCoreApplication::sendEvent(&S.Widget, &Leave);
  EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST(QtChartWidget, AHandlerMayDeleteTheWidgetLater) {
  auto* Widget = new TQtChartWidget;
  QPointer<TQtChartWidget> Watch(Widget);
  // deleteLater only posts the deletion, so the draw finishes on a live widget. The QPointer turns
  // null once the event loop runs the deletion.
  Widget->Panel()->SetOnDraw([Widget](TObject*, TCanvas*, TRect) { Widget->deleteLater(); });
  Widget->show();
  Pump([&] { return Watch.isNull(); });
  EXPECT_TRUE(Watch.isNull());
}

TEST(QtChartWidget, ExportFillsThePageWithThePanelColourAndLeavesThePanelUntouched) {
  TWidgetScene S;
  // With no bevel, background or gradient, the centre pixel shows the plain panel colour.
  S.Panel->SetColor(clTeal);
  S.Panel->SetBevelOuter(bvNone);
  S.Panel->Background().SetVisible(false);
  S.Panel->Gradient().SetVisible(false);
  Settle();
  int Changes = 0;
  // The handler is attached after settling, so only changes caused by the exports below are
  // counted.
  S.Panel->SetOnChange([&](TObject*) { ++Changes; });
  const int Layouts = S.Panel->Layouts;

  const QImage Image = RenderPanel(*S.Panel);
  EXPECT_EQ(Image.size(), QSize(400, 300));
  EXPECT_EQ(Image.pixel(200, 150), ToRgb(clTeal));
  // A scale of 2 gives 800 x 600 device pixels with a device pixel ratio of 2. A zero width throws
  // ERangeError.
  const QImage Dense = RenderPanel(*S.Panel, 400, 300, 2);
  EXPECT_EQ(Dense.size(), QSize(800, 600));
  EXPECT_EQ(Dense.devicePixelRatio(), 2);
  EXPECT_THROW(RenderPanel(*S.Panel, 0, 300), ERangeError);

  QTemporaryDir Dir;
  // The format comes from the extension in any letter case, as "b.SVG" shows.
  for (const char* Name : {"a.png", "b.SVG", "c.pdf"}) {
    const std::string Path = Dir.filePath(Name).toStdString();
    S.Widget.SaveAs(Path);
    EXPECT_GT(QFile(QString::fromStdString(Path)).size(), 0) << Name;
  }
  EXPECT_EQ(QImage(Dir.filePath("a.png")).size(), QSize(400, 300));
  EXPECT_EQ(QImage(Dir.filePath("a.png")).pixel(200, 150), ToRgb(clTeal));
  try {
    // An unknown extension throws an Exception whose message quotes the extension.
    S.Widget.SaveAs(Dir.filePath("d.bmp").toStdString());
    ADD_FAILURE() << "an unknown format was written";
  } catch (const Exception& E) {
    EXPECT_NE(std::string(E.what()).find("\".bmp\""), std::string::npos) << E.what();
  }
  Settle();
  EXPECT_EQ(Changes, 0);
  // Five layouts: two RenderPanel calls and three saved files. The zero-width render and the .bmp
  // save throw before laying out, and no repaint of the widget follows.
  EXPECT_EQ(S.Panel->Layouts, Layouts + 5) << "the exports' own layouts, no repaint";

  // A drawing handler that fails leaves no file, and the exception reaches the caller.
  S.Panel->SetOnDrawing([](TObject*, TCanvas*, TRect, bool&) { throw Exception("no"); });
  // For each format, the throwing OnDrawing handler must propagate to SaveAs and leave no partial
  // file.
  for (const char* Name : {"e.png", "e.svg", "e.pdf"}) {
    EXPECT_THROW(S.Widget.SaveAs(Dir.filePath(Name).toStdString()), Exception);
    EXPECT_FALSE(QFile::exists(Dir.filePath(Name))) << Name;
  }
  // Removes the throwing handler before the scene is torn down.
  S.Panel->SetOnDrawing(nullptr);
}

// Every decoration with a bound chart, then the same zoomed: the chart stays inside its
// plot, also on the zoomed picture where its line runs far beyond.
TEST(PanelPicture, EveryDecorationWithABoundChartAndTheSameZoomed) {
  // The page holds two shots side by side with gaps and a 20-pixel caption band: 12 + 2 x 392 =
  // 796 by 20 + 290 + 12 = 322 pixels.
  constexpr int W = 380, H = 290, Gap = 12, CaptionH = 20;
  QImage Page(Gap + 2 * (W + Gap), CaptionH + H + Gap, QImage::Format_ARGB32);
  Page.fill(ToRgb(RGB(236, 236, 230)));
  for (int Zoomed = 0; Zoomed < 2; ++Zoomed) {
    auto Panel = CreateUnique<TVXChartPanel>();
    Panel->SetBounds(0, 0, W, H);
    Panel->Gradient().SetDirection(gdDown);
    Panel->Gradient().SetStartColor(RGB(214, 228, 246));
    Panel->Gradient().SetEndColor(clWhite);
    Panel->Header().SetText(Zoomed ? "Zoomed to 2..6 x 20..60" : "Chart");
    Panel->Footer().SetText("Footer");
    Panel->ChartBackground().SetVisible(true);
    Panel->ChartBackground().SetTransparent(false);
    Panel->ChartBackground().Brush().SetColor(RGB(255, 255, 236));
    Panel->Foreground().SetVisible(true);
    Panel->Foreground().SetImageMode(imRight);
    Panel->Foreground().Image().SetGraphic(SamplePicture(36, 24, 10));
    // The legend names the chart (its values' own colours are not what the line shows).
    Panel->Legend().SetLegendStyle(lsChartNames);
    auto* Chart = Create<TLineProbe>(Panel.get());
    Chart->SetName("Samples");
    // Without coColorEachPoint the chart has one colour, which the legend's box shows.
    Chart->SetOptions(Chart->Options() - coColorEachPoint); // one colour: the legend's box
    Chart->SetColor(RGB(0, 90, 200));
    Chart->Pen().SetColor(RGB(0, 90, 200));
    // Y = 37X mod 100 zigzags over the whole range, for example 0, 37, 74, 11, 48, so the zoomed
    // line leaves the plot often.
    for (int X = 0; X <= 10; ++X)
      Chart->Values().AddValues({double(X), double((X * 37) % 100)});
    // Turning off automatic minimum and maximum fixes the axis ranges, with the maxima set to 10
    // and 100.
    for (TVXChartAxis* A : {Panel->BottomAxis(), Panel->LeftAxis()})
      A->SetOptions(A->Options() - axAutomaticMinimum - axAutomaticMaximum);
    Panel->BottomAxis()->SetMaximum(10);
    Panel->LeftAxis()->SetMaximum(100);
    // Zooming to 2..6 x 20..60 pushes most of the line outside the plot, where it must be clipped.
    if (Zoomed) Panel->ZoomToValueRect({2, 20, 6, 60}, true, true);
    // Where the legend lies: its box shows the line's colour.
    TRect LegendRect{0, 0, 0, 0};
    // The legend's OnDraw records where the legend lies during the widget's own paint. Column is
    // only an out parameter that is ignored.
    Panel->Legend().SetOnDraw([&](TObject*, TCanvas* Canvas, TRect Area) {
      int Column = 0;
      LegendRect = Panel->Legend().GetLegendRect(*Canvas, Area, Column);
    });
    TQtChartWidget Widget(*Panel);
    Widget.show();
    Settle();
    // Converting to ARGB32 makes pixel() comparable with ToRgb values exactly.
    const QImage Shot = Widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(Shot.size(), QSize(W, H));
    // The line's colour appears, and only inside the plot and the legend's box.
    const TRect Plot = Panel->ChartRect();
    // A pixel counts for the plot first, then for the legend, otherwise as outside. A single
    // outside pixel means the line or a marker escaped its clip.
    int Inside = 0, Outside = 0, InLegend = 0;
    for (int Y = 0; Y < H; ++Y)
      for (int X = 0; X < W; ++X)
        if (Shot.pixel(X, Y) == ToRgb(RGB(0, 90, 200)))
          ++(PtInRect(Plot, {X, Y}) ? Inside : PtInRect(LegendRect, {X, Y}) ? InLegend : Outside);
    EXPECT_GT(Inside, 100) << Zoomed;
    EXPECT_GT(InLegend, 20) << Zoomed;
    EXPECT_EQ(Outside, 0) << Zoomed;
    // The header band in the header font's colour, the footer's in red.
    EXPECT_FALSE(PixelsOf(Shot.copy(0, 0, W, 29), ToRgb(clBlue)).empty());
    EXPECT_FALSE(PixelsOf(Shot.copy(0, H - 29, W, 29), ToRgb(clRed)).empty());
    QPainter P(&Page);
    // The unzoomed shot goes in the left column, the zoomed one in the right.
    P.drawImage(Gap + Zoomed * (W + Gap), CaptionH, Shot);
  }
  {
    // The canvas lives in its own scope, so it has finished painting before the page is saved.
    TQtCanvas Canvas(&Page);
    CaptionFont(Canvas);
    Caption(Canvas, Gap, Gap + W, 3, "TVXChartPanel");
    Caption(Canvas, 2 * Gap + W, 2 * Gap + 2 * W, 3, "ZoomToValueRect(2, 20, 6, 60)");
  }
  if (WriteDocs()) SaveDocPicture(Page, "panel.png");
}

} // namespace
} // namespace vx::qt::test
