// Axes drawing themselves on real pixels, and their picture (docs/axes.png): four axes
// around a plot laid out as the panel lays them out, and four bottom axes: crowded labels,
// a logarithmic, an inverted and one with turned labels.

#include "chart/Axis.h"
#include "chart/Chart.h"
#include "chart/ChartValues.h"
#include "tests/qt/DocPictures.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/support/AxisLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vx::qt::test {
namespace {

constexpr int Width = 1000, Height = 560;
const TRect Main = Rect(16, 40, 600, 530);       // the chart rectangle of the four axes
constexpr int SmallLeft = 640, SmallRight = 980; // the column of the single axes
constexpr int SmallTop = 40, SmallH = 124;

// The axes and the charts that make them show (an axis labels only with a visible chart).
struct TScene {
  std::vector<std::unique_ptr<TVXChartAxis>> Axes;
  std::vector<std::unique_ptr<TVXChart>> Charts;

  TVXChartAxis& Axis(TVXChartAxisLocation Location, double Lo, double Hi, const char* Title) {
    Axes.push_back(std::make_unique<TVXChartAxis>());
    TVXChartAxis& A = *Axes.back();
    A.SetLocation(Location);
    A.SetOptions(A.Options() - axAutomaticMinimum - axAutomaticMaximum);
    A.SetMaximum(Hi);
    A.SetMinimum(Lo);
    A.Unzoom();
    A.Title().SetText(Title);
    A.Title().Font().SetName("DejaVu Sans");
    A.Title().Font().SetStyle({fsBold});
    A.Labels().Font().SetName("DejaVu Sans");
    A.Labels().Font().SetHeight(-10);
    if (Location == caLeft) A.Title().SetAngle(90);
    if (Location == caRight) A.Title().SetAngle(270);
    Charts.push_back(CreateUnique<TVXChart>());
    Charts.back()->Values().AddValues({Lo});
    if (A.IsHorizontal())
      Charts.back()->SetHorizAxisObject(&A);
    else
      Charts.back()->SetVertAxisObject(&A);
    return A;
  }
};

TRect SmallRect(int Row) {
  return Rect(SmallLeft, SmallTop + Row * SmallH + 26, SmallRight, SmallTop + (Row + 1) * SmallH);
}

struct TPicture {
  QImage Image;
  TRect Plot;
  TRect TurnedPlot; // the plot above the axis with turned labels
};

TPicture AxesPicture() {
  TImageCanvas S(Width, Height);
  TCanvas& C = *S.Canvas;
  TScene Sc;
  CaptionFont(C);
  C.Font().SetStyle({fsBold});
  C.TextOut(16, 10, "Four axes around a plot");
  C.TextOut(SmallLeft, 10, "Bottom axes");

  TVXChartAxis& Bottom = Sc.Axis(caBottom, 0, 60, "Time (s)");
  Bottom.Grid().SetDrawOptions({goDrawMajorGrid, goDrawMinorGrid, goDrawTickMarks});
  TVXChartAxis& Left = Sc.Axis(caLeft, -50, 50, "Voltage (mV)");
  Left.Grid().SetInnerLength(3);
  TVXChartAxis& Right = Sc.Axis(caRight, 0, 2000, "Samples");
  Right.Grid().SetVisible(false);
  TVXChartAxis& Top = Sc.Axis(caTop, 0, 1, "Ratio");
  Top.Grid().SetVisible(false);
  Top.Grid().SetMinorTickCount(4);
  TPicture P;
  P.Plot = vx::test::LayOutAxes(C, Main, {&Left, &Top, &Right, &Bottom});

  const struct {
    const char* Caption;
    double Lo, Hi;
  } Rows[] = {{"crowded: a label overlapping the last one drawn is skipped", 0, 1000},
              {"axLogarithmic", 1, 1000},
              {"axInverted", 0, 100},
              {"Labels.Angle 45: turned labels in their band", 0, 5000}};
  for (int Row = 0; Row < 4; ++Row) {
    const TRect R = SmallRect(Row);
    CaptionFont(C);
    C.TextOut(SmallLeft, R.Top - 20, Rows[Row].Caption);
    TVXChartAxis& A = Sc.Axis(caBottom, Rows[Row].Lo, Rows[Row].Hi, "");
    A.Title().SetVisible(false);
    A.SetMinSeparationPct(0);
    switch (Row) {
    case 0:
      A.SetLabelIncrement(25);
      break;
    case 1:
      A.SetOptions(A.Options() + axLogarithmic);
      A.SetLabelIncrement(100);
      break;
    case 2:
      A.SetOptions(A.Options() + axInverted);
      break;
    case 3:
      A.Labels().SetAngle(45);
      A.Labels().Font().SetColor(RGB(20, 60, 160));
      A.Grid().SetVisible(false);
      A.SetLabelIncrement(500);
      break;
    }
    A.Measure(C, R);
    if (Row == 3) P.TurnedPlot = Rect(R.Left, R.Top, R.Right, R.Bottom - A.UsedHeight());
    A.Paint(C, R);
  }
  P.Image = S.Done().copy();
  return P;
}

TEST(AxisDrawPicture, AxesFrameThePlotAndTurnedLabelsStayOutOfIt) {
  const TPicture P = AxesPicture();
  const QImage& I = P.Image;
  // The axis lines frame the plot: the left and bottom ones on its edges, in black where
  // no tick mark (grey) starts on them.
  const auto Dark = [&I](int X, int Y) { return qGray(I.pixel(X, Y)) <= 128; };
  for (int Y = P.Plot.Top + 1; Y < P.Plot.Bottom; Y += 7)
    EXPECT_TRUE(Dark(P.Plot.Left, Y)) << Y;
  for (int X = P.Plot.Left + 1; X < P.Plot.Right; X += 7)
    EXPECT_TRUE(Dark(X, P.Plot.Bottom)) << X;
  // The dotted grid of the left axis crosses the plot.
  int Ink = 0;
  for (int Y = P.Plot.Top + 2; Y < P.Plot.Bottom - 2; ++Y)
    Ink += I.pixel((P.Plot.Left + P.Plot.Right) / 2, Y) != White;
  EXPECT_GT(Ink, 10);
  // Nothing of the turned labels reaches above their band.
  const TPixelSet Above =
      PixelsNot(I.copy(P.TurnedPlot.Left, P.TurnedPlot.Top, P.TurnedPlot.Right - P.TurnedPlot.Left,
                       P.TurnedPlot.Bottom - P.TurnedPlot.Top));
  EXPECT_TRUE(Above.empty()) << Above.size() << " pixels above the band";
  if (WriteDocs()) SaveDocPicture(I, "axes.png");
}

} // namespace
} // namespace vx::qt::test
