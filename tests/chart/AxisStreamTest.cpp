// Axes in stored descriptions: what a new axis writes, and a round trip of an axis with
// every property changed and a zoomed window.

#include "chart/Axis.h"
#include "chart/ChartPanel.h"
#include "platform/core/Published.h"
#include "platform/core/Streaming.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vx {
namespace {

// A panel that publishes two of its axes, as the panel will.
class TAxisHost : public TVXCustomChartPanel {
  VX_CLASS_NAME(TAxisHost)
public:
  using TVXCustomChartPanel::TVXCustomChartPanel;
};

// Only BottomAxis and LeftAxis are published, as nested objects under those keys. The top and
// right axes are not written.
VX_PUBLISHED(TAxisHost, TVXCustomChartPanel) {
  P.Object("BottomAxis", [](const TAxisHost& H) -> const TVXChartAxis& { return *H.BottomAxis(); });
  P.Object("LeftAxis", [](const TAxisHost& H) -> const TVXChartAxis& { return *H.LeftAxis(); });
}

// Spaces and newlines are removed everywhere, including inside string values, so the layout of the
// writer does not matter. The expected pieces therefore contain no spaces.
std::string Compact(const std::string& S) {
  std::string Out;
  for (char C : S)
    if (C != ' ' && C != '\n') Out += C;
  return Out;
}

TEST(AxisStream, ANewAxisWritesItsStoredProperties) {
  auto HostOwned = CreateUnique<TAxisHost>();
  auto& Host = *HostOwned;
  const std::string Text = Compact(WriteComponent(Host));
  // This takes the text from the first "LeftAxis" key to the end. If the key were missing, find
  // would return npos and substr would throw std::out_of_range.
  const std::string Left = Text.substr(Text.find("\"LeftAxis\""));
  // Always written: Format, DateTimeFormat, the sub-objects (the grid's pens whole),
  // LabelIncrement, LogarithmicType, the bounds, MinStepIncrement, Options, the brush and pen
  // whole, Visible. Written only when changed: LabelStyle, LogBase, the positions,
  // MinSeparationPct, SnapGrid, TitleMargin.
  for (const char* Piece :
       {R"("Format":"#,##0.###","DateTimeFormat":"","Grid":{)"
        R"("GridPen":{"Color":"clBlack","Style":"psDot","Width":1},)"
        R"("MinorGridPen":{"Color":"clInactiveBorder","Style":"psSolid","Width":1},)"
        R"("TicksPen":{"Color":"clGray","Style":"psSolid","Width":1},"Visible":true},"Labels":{)",
        R"("LabelIncrement":0.0,"LogarithmicType":"ltCompressRight","Maximum":0.0,"Minimum":0.0,)"
        R"("ZoomMaximum":0.0,"ZoomMinimum":0.0,"MinStepIncrement":0.0,)"
        R"("Options":["axAutomaticMinimum","axAutomaticMaximum","axShowLabels","axShowGrid",)"
        R"("axShowTitle"],"Title":{)",
        R"("Brush":{"Color":"clBtnFace","Style":"bsClear"},"Pen":{)", R"("Visible":true})"})
    EXPECT_NE(Left.find(Piece), std::string::npos) << Piece << "\n" << Left;
  // These properties keep their defaults on a new axis, so none of them may appear anywhere from
  // the LeftAxis key onward.
  for (const char* Absent : {"LabelStyle", "LogBase", "StartPosition", "EndPosition",
                             "InwardPosition", "MinSeparationPct", "SnapGrid", "TitleMargin"})
    EXPECT_EQ(Left.find(Absent), std::string::npos) << Absent;
}

TEST(AxisStream, EveryPropertyChangedAndAZoomedWindowRoundTrip) {
  auto HostOwned = CreateUnique<TAxisHost>();
  auto& Host = *HostOwned;
  // Every property of the left axis is changed so that the round trip covers each one.
  TVXChartAxis& A = *Host.LeftAxis();
  A.SetFormat("0.00");
  A.SetDateTimeFormat("yyyy");
  A.Labels().SetAngle(90);
  A.Labels().SetAlignment(taLeftJustify);
  A.Labels().Font().SetStyle({fsBold});
  A.SetLabelIncrement(2.5);
  A.SetLabelStyle(alsValue);
  A.SetLogBase(2);
  A.SetLogarithmicType(ltFishEye);
  // Maximum is set before Minimum, and the zoom window 10..120 lies inside -50..200, so the read
  // copy reports IsZoomed.
  A.SetMaximum(200);
  A.SetMinimum(-50);
  A.SetZoomMinimum(10);
  A.SetZoomMaximum(120);
  A.SetMinStepIncrement(0.5);
  // The options leave out axShowLabels and axShowGrid. The checks below expect the grid and the
  // labels to read back invisible while the title stays visible.
  A.SetOptions({axInverted, axLogarithmic, axShowTitle});
  A.SetStartPosition(5);
  A.SetEndPosition(95);
  A.SetInwardPosition(20);
  A.SetMinSeparationPct(15);
  A.SetSnapGrid(false);
  A.Title().SetText("Distance");
  A.Title().SetAngle(270);
  A.SetTitleMargin(6);
  A.Brush().SetStyle(bsSolid);
  A.Brush().SetColor(clRed);
  A.Pen().SetWidth(2);
  A.Grid().SetMinorTickCount(5);
  A.Grid().SetDrawOptions({goDrawMinorGrid});
  // Each pen changes one property only. The checks below confirm that its other properties keep
  // the defaults seen on a new axis (psDot, clInactiveBorder, clGray).
  A.Grid().GridPen().SetColor(clBlue);
  A.Grid().MinorGridPen().SetStyle(psDash);
  A.Grid().TicksPen().SetWidth(3);
  A.Grid().SetTickLength(7);
  A.Grid().SetMinorTickLength(0);
  A.Grid().SetInnerLength(2);
  A.SetVisible(false);

  const std::string Text = WriteComponent(Host);
  // ReadComponent hands back ownership. A null result from the cast means the text came back as a
  // different class.
  const std::unique_ptr<TComponent> Read = ReadComponent(Text);
  auto* Copy = dynamic_cast<TAxisHost*>(Read.get());
  ASSERT_NE(Copy, nullptr);
  const TVXChartAxis& B = *Copy->LeftAxis();
  EXPECT_EQ(B.Format(), "0.00");
  EXPECT_EQ(B.DateTimeFormat(), "yyyy");
  EXPECT_EQ(B.Labels().Angle(), 90);
  EXPECT_EQ(B.Labels().Alignment(), taLeftJustify);
  EXPECT_TRUE(B.Labels().Font().Style().Contains(fsBold));
  EXPECT_EQ(B.LabelIncrement(), 2.5);
  EXPECT_EQ(B.LabelStyle(), alsValue);
  EXPECT_EQ(B.LogBase(), 2);
  EXPECT_EQ(B.LogarithmicType(), ltFishEye);
  EXPECT_EQ(B.Maximum(), 200);
  EXPECT_EQ(B.Minimum(), -50);
  EXPECT_EQ(B.ZoomMinimum(), 10);
  EXPECT_EQ(B.ZoomMaximum(), 120);
  EXPECT_TRUE(B.IsZoomed());
  EXPECT_EQ(B.MinStepIncrement(), 0.5);
  EXPECT_EQ(B.Options(), (TAxisOptions{axInverted, axLogarithmic, axShowTitle}));
  EXPECT_FALSE(B.Grid().Visible());
  EXPECT_EQ(B.Grid().MinorTickCount(), 5);
  EXPECT_EQ(B.Grid().DrawOptions(), TAxisDrawGridOptions{goDrawMinorGrid});
  EXPECT_EQ(B.Grid().GridPen().Color(), clBlue);
  EXPECT_EQ(B.Grid().GridPen().Style(), psDot);
  EXPECT_EQ(B.Grid().MinorGridPen().Style(), psDash);
  EXPECT_EQ(B.Grid().MinorGridPen().Color(), clInactiveBorder);
  EXPECT_EQ(B.Grid().TicksPen().Width(), 3);
  EXPECT_EQ(B.Grid().TicksPen().Color(), clGray);
  EXPECT_EQ(B.Grid().TickLength(), 7);
  EXPECT_EQ(B.Grid().MinorTickLength(), 0);
  EXPECT_EQ(B.Grid().InnerLength(), 2);
  EXPECT_FALSE(B.Labels().Visible());
  EXPECT_TRUE(B.Title().Visible());
  EXPECT_EQ(B.StartPosition(), 5);
  EXPECT_EQ(B.EndPosition(), 95);
  EXPECT_EQ(B.InwardPosition(), 20);
  EXPECT_EQ(B.MinSeparationPct(), 15);
  EXPECT_FALSE(B.SnapGrid());
  EXPECT_EQ(B.Title().Text(), "Distance");
  EXPECT_EQ(B.Title().Angle(), 270);
  EXPECT_EQ(B.TitleMargin(), 6);
  EXPECT_EQ(B.Brush().Style(), bsSolid);
  EXPECT_EQ(B.Brush().Color(), clRed);
  EXPECT_EQ(B.Pen().Width(), 2);
  EXPECT_FALSE(B.Visible());
  // The automatic options of the bottom axis come back after its bounds switched them off.
  EXPECT_TRUE(Copy->BottomAxis()->Options().Contains(axAutomaticMinimum));
  EXPECT_TRUE(Copy->BottomAxis()->Options().Contains(axAutomaticMaximum));
  // Writing the copy must give the same text exactly. Reading must therefore restore every stored
  // value and keep the written order.
  EXPECT_EQ(WriteComponent(*Copy), Text);
}

} // namespace
} // namespace vx
