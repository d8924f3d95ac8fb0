// The nestogram through the Qt backend: docs/nestogram-chart.png shows the sample values (bar
// and pie sub-charts) and one frame of every other kind, a nestogram inside a nestogram
// among them.

#include "chart/Axis.h"
#include "chart/ChartPanel.h"
#include "chart/Header.h"
#include "chart/Legend.h"
#include "chart/ValuePalette.h"
#include "charts/Nestogram.h"
#include "platform/qt/QtCanvas.h"
#include "tests/qt/DocPictures.h"
#include "tests/qt/QtTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace vx::qt::test {
namespace {

constexpr int W = 900, H = 620;

// The number of different colours inside R.
int Colours(const QImage& Image, const TRect& R) {
  std::set<QRgb> Seen;
  for (int Y = std::max(R.Top, 0); Y < std::min(R.Bottom, Image.height()); ++Y)
    for (int X = std::max(R.Left, 0); X < std::min(R.Right, Image.width()); ++X)
      Seen.insert(Image.pixel(X, Y));
  return int(Seen.size());
}

TEST(NestogramPicture, SampleValuesAndAFrameOfEveryOtherKind) {
  SetValuePalettePosition(0);
  auto Panel = CreateUnique<TVXChartPanel>();
  Panel->SetBounds(0, 0, W, H);
  Panel->Header().SetText("Nestogram: sample values and one frame of each other kind");
  Panel->Footer().SetVisible(false);
  Panel->Legend().SetVisible(false);
  auto* Chart = Create<TVXNestogram>(Panel.get());
  Chart->SetPreview(true);
  ASSERT_EQ(Chart->Values().Count(), 5);
  // The other kinds in a 3 x 3 grid right of the samples, each showing its own samples.
  int Cell = 0;
  for (int T = 1; T <= 11; ++T) {
    const auto Type = static_cast<TVXChartType>(T);
    if (Type == ctBarChart || Type == ctPieChart) continue;
    const TVXChartClass Class = ChartClassOfType(Type);
    ASSERT_TRUE(Class) << T;
    const double X = 620 + (Cell % 3) * 125, Y = 40 + (Cell / 3) * 190;
    ++Cell;
    TVXNestogramValue* V =
        Chart->Values().AddChart(Class, {X, Y, 105, 130}, ssRectangle, "", -1, -1);
    ASSERT_NE(V, nullptr);
    TVXCustomChart& S = *V->SubChart();
    V->SetCaption(std::string(S.ClassName()).substr(3)); // without the prefix
    S.CreatePreviewValues();
    S.SetOptions(S.Options() - coLabelEachPoint);
  }
  Chart->SetPreview(true); // the samples are still samples
  QImage Image(W, H, QImage::Format_ARGB32);
  Image.fill(Qt::white);
  {
    TQtCanvas Canvas(&Image);
    Panel->PaintTo(Canvas);
  }
  // Every sample frame shows more than its fill and bevel: the sub-chart is painted in it.
  const TRect Plot = Panel->ChartRect();
  for (int I = 0; I < 5; ++I) {
    const TVXNestogramValue& V = *Chart->Values().Items(I);
    TRect R;
    ASSERT_TRUE(Chart->GetShapeRect(Plot, V, R));
    const TRect Face{std::min(R.Left, R.Right) + 6, std::min(R.Top, R.Bottom) + 6,
                     std::max(R.Left, R.Right) - 6, std::max(R.Top, R.Bottom) - 6};
    EXPECT_GT(Colours(Image, Face), 3) << V.Caption();
  }
  if (WriteDocs()) SaveDocPicture(Image, "nestogram-chart.png");
}

} // namespace
} // namespace vx::qt::test
