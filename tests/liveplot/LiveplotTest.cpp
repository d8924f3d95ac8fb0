// The Liveplot window, built from its compiled-in description and driven offscreen through
// its handlers and synthesised Qt mouse and key events: the start state from the
// never-seeded generator, the check list mirroring the values (also after "Clear"), the
// mouse selection, the bottom axis's mappings, the paint box copy, and bad input.

#include "LiveplotFixture.h"

#include "tests/qt/DocPictures.h"

#include "chart/Axis.h"
#include "chart/ChartValue.h"
#include "chart/ChartValues.h"
#include "chart/Header.h"
#include "chart/Legend.h"
#include "charts/LineChart.h"
#include "charts/Values2D.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace liveplot {
namespace {

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
  // Paint events seen since the last reset; the test zeroes it between changes so each check
  // counts only the repaints caused by that change.
  int Count = 0;
  // Only observes: returning false lets every event, paint included, reach the widget, so counting
  // never stops drawing.
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) ++Count;
    return false;
  }
};

TEST_F(Liveplot, StartsWithTwentyFiveCheckedAreaValuesFromTheUnseededGenerator) {
  auto* Area = dynamic_cast<TVXAreaChart*>(Form->Chart());
  ASSERT_NE(Area, nullptr);
  EXPECT_EQ(Form->ChartKind(), 0);
  EXPECT_EQ(Form->ComboBox1->ItemIndex(), -1) << "no item shows at start";
  ASSERT_EQ(Values().Count(), 25);
  std::set<std::string> Captions, Expected;
  // Captions are compared as sets because the values are kept sorted along X, so Point1 to Point25
  // need not sit at indices 0 to 24.
  for (int I = 0; I < 25; ++I) {
    Captions.insert(Values().Items(I)->Caption());
    Expected.insert("Point" + std::to_string(I + 1));
  }
  EXPECT_EQ(Captions, Expected);
  ExpectListMirrorsValues();
  for (int I = 0; I < 25; ++I)
    EXPECT_TRUE(Form->CheckListBox1->Checked(I)) << I;
  EXPECT_EQ(Status(0), "Values Visible: 25");
  EXPECT_EQ(Status(1), "Values Selected: 0");
  EXPECT_EQ(Form->StatusBar1->ShownText(0), "Values Visible: 25");

  // The first five points take the generator's first ten results as X, Y in order.
  const double First[5][2] = {{0, 3}, {86, 20}, {27, 67}, {31, 16}, {37, 42}};
  // Each point is found by caption, not index, since sorting moved it; for example, Point2 must
  // hold X 86 and Y 20 wherever it now sits.
  for (int P = 0; P < 5; ++P) {
    const std::string Caption = "Point" + std::to_string(P + 1);
    for (int I = 0; I < 25; ++I)
      if (const auto* V = static_cast<const TVX2DChartValue*>(Values().Items(I));
          V->Caption() == Caption) {
        EXPECT_EQ(V->X(), First[P][0]) << Caption;
        EXPECT_EQ(V->Y(), First[P][1]) << Caption;
      }
  }
  // Sorted along X.
  for (int I = 1; I < 25; ++I)
    EXPECT_LE(Values().Items(I - 1)->Numbers(0), Values().Items(I)->Numbers(0)) << I;

  // A second start gives the same numbers.
  std::vector<double> Numbers;
  // Records Numbers(1), the Y of each sorted value, so the second window can be compared index by
  // index.
  for (int I = 0; I < 25; ++I)
    Numbers.push_back(Values().Items(I)->Numbers(1));
  // Reseeding to 0 before building a second window replays the same sequence, so equal Y at every
  // index shows the start depends only on the seed.
  SetRandSeed(0);
  TForm1 Again;
  for (int I = 0; I < 25; ++I)
    EXPECT_EQ(Again.Chart()->Values().Items(I)->Numbers(1), Numbers[I]) << I;
}

TEST_F(Liveplot, WindowKeepsTheDescriptionsPlaces) {
  EXPECT_EQ(Form->Widget()->windowTitle(), "Simple Run-Time Chart Example");
  EXPECT_EQ(Form->Widget()->size(), QSize(944, 618));
  EXPECT_EQ(ChartHost().geometry(), QRect(8, 16, 585, 465));
  EXPECT_EQ(Form->PaintBox1->Widget()->geometry(), QRect(608, 112, 321, 201));
  EXPECT_EQ(Form->CheckListBox1->Widget()->geometry(), QRect(608, 320, 321, 257));
  EXPECT_EQ(Form->StatusBar1->Widget()->geometry(), QRect(0, 592, 944, 26));
  EXPECT_EQ(Form->Button2->Caption(), "Add 10 Random Points");
  EXPECT_EQ(Form->RadioGroup1->ItemIndex(), 0);
  EXPECT_TRUE(Form->CheckBox1->Checked() && Form->CheckBox2->Checked() &&
              Form->CheckBox3->Checked());
  EXPECT_FALSE(Form->CheckBox4->Checked() || Form->CheckBox5->Checked());
  EXPECT_FALSE(Form->cbOrientation->Visible()) << "only bar and equalizer charts show it";
  EXPECT_EQ(Form->ComboBox1->Items().Count(), 10);
  EXPECT_EQ(Form->VXChartPanel1->Header().Text(), "Chart");
  EXPECT_FALSE(Form->VXChartPanel1->TopAxis()->Visible()) << "no chart is bound to it";
  EXPECT_TRUE(Form->VXChartPanel1->BottomAxis()->Visible()) << "the area chart is bound to it";
}

TEST_F(Liveplot, UncheckingALineHidesItsValueOnly) {
  Form->CheckListBox1->ClickCheck(3);
  EXPECT_FALSE(Values().Items(3)->Visible());
  EXPECT_EQ(Status(0), "Values Visible: 24");
  EXPECT_EQ(Status(1), "Values Selected: 0");
  // A second click on the same line restores it, and the visible count goes back to 25.
  Form->CheckListBox1->ClickCheck(3);
  EXPECT_EQ(Status(0), "Values Visible: 25");
}

TEST_F(Liveplot, CtrlLeftDragSelectsTheMatchingLines) {
  const TRect R = Plot();
  // The width guard keeps the pixels for X 25 and X 50 from collapsing onto one column.
  ASSERT_GT(R.Right - R.Left, 100);
  TVXChartAxis& X = *Form->VXChartPanel1->BottomAxis();
  const int X0 = X.ValueToPixel(R, 25), X1 = X.ValueToPixel(R, 50);
  // The drag covers the plot's full height, so only X decides which values are picked.
  CtrlDrag({X0, R.Top + 1}, {X1, R.Bottom - 1});
  int Selected = 0;
  for (int I = 0; I < Values().Count(); ++I)
    if (Values().Items(I)->Selected()) {
      ++Selected;
      const double Along = Values().Items(I)->Numbers(0);
      // One unit of slack on each side allows for rounding X 25 and X 50 to whole pixels.
      EXPECT_TRUE(Along >= 24 && Along <= 51) << Along;
    }
  // The drag must pick some values but not all 25.
  EXPECT_GT(Selected, 0);
  EXPECT_LT(Selected, 25);
  ExpectListMirrorsValues();
  EXPECT_EQ(Status(1), "Values Selected: " + std::to_string(Selected));
  EXPECT_EQ(Status(0), "Values Visible: 25");

  // A zero-size drag, and the same on an empty chart, select nothing and break nothing.
  CtrlDrag({X0, R.Top + 5}, {X0, R.Top + 5});
  // Button1Click empties the chart, and the drag over the whole plot then has nothing to select;
  // the check list must follow and be empty.
  Form->Button1Click(nullptr);
  CtrlDrag({R.Left + 1, R.Top + 1}, {R.Right - 1, R.Bottom - 1});
  EXPECT_EQ(Form->CheckListBox1->Count(), 0);
}

TEST_F(Liveplot, MouseMoveShowsTheValuesInTheCaption) {
  const TRect R = Plot();
  // A move with no button held, at the plot centre; afterwards the form caption must start with
  // "X=" and contain " Y=".
  Mouse(QEvent::MouseMove, {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}, Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
  const std::string Caption = Form->Caption();
  EXPECT_EQ(Caption.rfind("X=", 0), 0u) << Caption;
  EXPECT_NE(Caption.find(" Y="), std::string::npos) << Caption;
}

TEST_F(Liveplot, LogarithmicAndInvertedBottomAxis) {
  TVXChartAxis& X = *Form->VXChartPanel1->BottomAxis();
  Form->CheckBox4->SetChecked(true);
  EXPECT_TRUE(X.Options().Contains(axLogarithmic));
  const TVXLogarithmicType Types[] = {ltCompressLeft, ltFishEye, ltCompressRight};
  // Radio items 1, 2 and 0 are expected to select compress-left, fish-eye and compress-right;
  // ending on item 0 leaves the start choice in place.
  const int Items[] = {1, 2, 0};
  for (int I = 0; I < 3; ++I) {
    Form->RadioGroup1->SetItemIndex(Items[I]);
    EXPECT_EQ(X.LogarithmicType(), Types[I]);
    // Values of 0 on a logarithmic axis: a picture, not a crash.
    EXPECT_FALSE(Form->Widget()->grab().isNull());
  }
  Form->CheckBox4->SetChecked(false);
  EXPECT_FALSE(X.Options().Contains(axLogarithmic));

  const TRect R = Plot();
  // X 30 is placed before inversion; afterwards it must mirror about the plot, at Left + Right -
  // Before within one pixel; for example, Left 40, Right 540 and Before 200 give 380.
  const int Before = X.ValueToPixel(R, 30);
  Form->CheckBox5->SetChecked(true);
  EXPECT_TRUE(X.Options().Contains(axInverted));
  // The plot rectangle is read again because switching the option may lay the panel out afresh.
  const TRect After = Plot();
  EXPECT_NEAR(X.ValueToPixel(After, 30), After.Left + After.Right - Before, 1);
  Form->CheckBox5->SetChecked(false);
  EXPECT_FALSE(X.Options().Contains(axInverted));
}

TEST_F(Liveplot, EveryChangeOfThePictureRepaintsThePaintBox) {
  TPaintCounter Counter;
  Form->PaintBox1->Widget()->installEventFilter(&Counter);
  // The first pump flushes repaints queued by showing the window; only then is the counter zeroed,
  // so the second pump shows that an idle window does not repaint.
  Pump();
  Counter.Count = 0;
  Pump();
  EXPECT_EQ(Counter.Count, 0) << "no change, no repaint";
  const std::vector<std::function<void()>> Changes = {
      [&] { Form->Button3Click(nullptr); },        [&] { Form->CheckBox1->SetChecked(false); },
      [&] { Form->CheckBox2->SetChecked(false); }, [&] { Form->CheckBox3->SetChecked(false); },
      [&] { Form->CheckBox4->SetChecked(true); },  [&] { Form->CheckListBox1->ClickCheck(0); },
      [&] { Form->Button4Click(nullptr); },
  };
  // Each change runs on its own, then the loop is pumped, and at least one paint-box paint is
  // required before the count is zeroed for the next change.
  for (size_t I = 0; I < Changes.size(); ++I) {
    Changes[I]();
    Pump();
    EXPECT_GE(Counter.Count, 1) << "change " << I;
    Counter.Count = 0;
  }
  // With CheckBox1 to CheckBox3 cleared among the changes above, legend, header and footer are all
  // expected to be hidden.
  EXPECT_FALSE(Form->VXChartPanel1->Legend().Visible());
  EXPECT_FALSE(Form->VXChartPanel1->Header().Visible());
  EXPECT_FALSE(Form->VXChartPanel1->Footer().Visible());
}

TEST_F(Liveplot, EscapeCancelsADragAndTinyWindowsPaint) {
  const TRect R = Plot();
  // A left press with Ctrl starts a selection rectangle, and the move stretches it over nearly the
  // whole plot.
  Mouse(QEvent::MouseButtonPress, {R.Left + 2, R.Top + 2}, Qt::LeftButton, Qt::LeftButton,
        Qt::ControlModifier);
  Mouse(QEvent::MouseMove, {R.Right - 2, R.Bottom - 2}, Qt::NoButton, Qt::LeftButton,
        Qt::ControlModifier);
  QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Escape arrives between the move and the release, so the release that follows must select
  // nothing.
  QCoreApplication::sendEvent(&ChartHost(), &Escape);
  Mouse(QEvent::MouseButtonRelease, {R.Right - 2, R.Bottom - 2}, Qt::LeftButton, Qt::NoButton,
        Qt::ControlModifier);
  EXPECT_EQ(Values().SelectedCount(), 0);
  // The window, the chart panel and the paint box each shrink to 0 by 0, and grabbing and
  // repainting must still complete.
  Form->Widget()->resize(0, 0);
  Pump();
  Form->VXChartPanel1->SetBounds(8, 16, 0, 0);
  (void)Form->Widget()->grab();
  Form->PaintBox1->SetBounds(0, 0, 0, 0);
  // Button2Click adds ten values to the 25 at start, so the count of 35 shows handlers still run
  // with zero-size widgets.
  Form->Button2Click(nullptr);
  Pump();
  EXPECT_EQ(Values().Count(), 35);
}

TEST(LiveplotDescription, ABrokenDescriptionRefusesToStart) {
  // A lone brace is not a readable description, so construction throws EReadError.
  EXPECT_THROW(TForm1("{"), EReadError);
  std::string Text(Description());
  const auto At = Text.find("\"Button1Click\"");
  ASSERT_NE(At, std::string::npos);
  std::string Unknown = Text;
  // 14 is the length of the quoted "Button1Click" token, so only that handler name is swapped for
  // one the window cannot bind.
  Unknown.replace(At, 14, "\"NoSuchHandler\"");
  EXPECT_THROW(TForm1{Unknown}, EReadError);
  std::string Missing = Text;
  const auto Name = Missing.find("\"Button4\"");
  // 9 covers "Button4" with its quotes; only EReadError is caught, and its text must name the
  // object the window expected but did not find.
  Missing.replace(Name, 9, "\"ButtonX\"");
  try {
    TForm1 Form(Missing);
    ADD_FAILURE() << "a window without Button4 started";
  } catch (const EReadError& E) {
    EXPECT_NE(std::string(E.what()).find("Button4"), std::string::npos) << E.what();
  }
}

TEST(LiveplotDescription, PanelSettingsAreRead) {
  // Built outside the fixture, so the generator is reseeded to 0 here first.
  SetRandSeed(0);
  TForm1 Form;
  TVXChartPanel& P = *Form.VXChartPanel1;
  EXPECT_TRUE(P.UserActions().Contains(cuaSelection));
  EXPECT_EQ(P.Footer().Text(), "Footer");
  EXPECT_EQ(P.Footer().Height(), 24);
  EXPECT_EQ(P.LeftAxis()->Title().Text(), "caLeft");
  EXPECT_EQ(P.LeftAxis()->Title().Angle(), 90);
  EXPECT_EQ(P.RightAxis()->Title().Angle(), 270);
  EXPECT_EQ(P.BottomAxis()->LabelStyle(), alsValue);
  EXPECT_EQ(P.TopAxis()->LabelStyle(), alsAutomatic);
  EXPECT_EQ(P.BottomAxis()->Format(), "#,##0.###");
}

TEST_F(Liveplot, WindowPicture) {
  // Runs only when WriteDocs() asks for pictures; the grabbed window is then saved as
  // liveplot.png.
  if (!vx::qt::test::WriteDocs()) GTEST_SKIP() << "VX_WRITE_DOCS=1 writes docs/liveplot.png";
  vx::qt::test::SaveDocPicture(Form->Widget()->grab().toImage(), "liveplot.png");
}

} // namespace
} // namespace liveplot
