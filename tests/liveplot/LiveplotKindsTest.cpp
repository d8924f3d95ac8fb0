// The ten chart kinds of the Liveplot window, chosen through its combo box: the chart each
// item makes with its settings and 5 random values, the guide chart drawn over the chart
// before it, switching kinds many times, and every control after "Clear" for every kind.

#include "LiveplotFixture.h"

#include "tests/qt/DocPictures.h"

#include "chart/ChartPanel.h"
#include "charts/ArrowChart.h"
#include "charts/BarChart.h"
#include "charts/EQChart.h"
#include "charts/GraphChart.h"
#include "charts/GuideChart.h"
#include "charts/LineChart.h"
#include "charts/PieChart.h"
#include "charts/PointChart.h"
#include "charts/ShapeChart.h"
#include "platform/core/LifeGuard.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace liveplot {
namespace {

constexpr int kNoOrientation = -1;

struct TKindCase {
  int Index;
  std::type_index Class;
  // Values().Sorted() of the new chart: set by the program for "Area", "Line" and "Points";
  // the shape and graph charts keep the line family's sorting.
  bool Sorted;
  // The chart's orientation (a TBarOrientation), kNoOrientation for kinds without one.
  int (*Orientation)(const TVXChart&);
  // Checks the kind's own settings on the current chart (new, or after more additions).
  void (*Settings)(const TForm1&, const TVXChart&);
};

int NoOrientation(const TVXChart&) {
  return kNoOrientation;
}
template <typename T> int OrientationOf(const TVXChart& Chart) {
  return static_cast<const T&>(Chart).Orientation();
}
void NoSettings(const TForm1&, const TVXChart&) {}

void DownTriangles(const TForm1&, const TVXChart& Chart) {
  const auto& Shapes = static_cast<const TVXShapeChart&>(Chart);
  EXPECT_EQ(Shapes.DefaultShape().Style(), ssDownTriangle);
  // New values take the default shape's look.
  for (int I = 0; I < Shapes.Values().Count(); ++I)
    EXPECT_EQ(Shapes.Values().Items(I)->Style(), ssDownTriangle) << I;
}

void OverThePreviousChart(const TForm1& Form, const TVXChart& Guide) {
  const TVXChartList& Charts = Form.VXChartPanel1->Charts();
  ASSERT_EQ(Charts.Count(), 2);
  EXPECT_EQ(Charts.Items(1), &Guide);
  EXPECT_EQ(Guide.Tag(), reinterpret_cast<std::intptr_t>(Charts.Items(0)))
      << "the guide chart frees the chart under it";
}

// Each node but the last links to the next one, captioned after the count, and the layout
// put the nodes in rows, one per run of levels, each row below the one before.
void LinkedAndArranged(const TForm1&, const TVXChart& Chart) {
  const TVXGraphChartValues& Nodes = static_cast<const TVXGraphChart&>(Chart).Values();
  EXPECT_EQ(Nodes.GetSortByDimension(), TVXGraphChartValue::LevelDimension)
      << "the program leaves the graph's sorting alone";
  const int Last = Nodes.Count() - 1;
  const std::string Caption = "Point" + std::to_string(Nodes.Count());
  for (int J = 0; J < Last; ++J) {
    const TVXGraphChartLinks& Links = Nodes.Items(J)->Links();
    ASSERT_GE(Links.Count(), 1) << J;
    EXPECT_EQ(Links.Items(Links.Count() - 1)->Value(), Nodes.Items(J + 1)) << J;
    EXPECT_EQ(Links.Items(Links.Count() - 1)->Caption(), Caption) << J;
  }
  EXPECT_EQ(Nodes.Items(Last)->Links().Count(), 0);
  const auto Row = [&](int J) { return Nodes.Items(J)->Y() + Nodes.Items(J)->Height() / 2; };
  for (int J = 0; J < Last; ++J)
    if (Nodes.Items(J)->Level() == Nodes.Items(J + 1)->Level())
      EXPECT_DOUBLE_EQ(Row(J), Row(J + 1)) << J;
    else
      EXPECT_GT(Row(J), Row(J + 1)) << J;
}

void Navy(const TForm1&, const TVXChart& Chart) {
  EXPECT_EQ(Chart.Color(), clNavy);
}

const TKindCase Cases[] = {
    {0, typeid(TVXAreaChart), true, &NoOrientation, &NoSettings},
    {1, typeid(TVXArrowChart), false, &NoOrientation, &NoSettings},
    {2, typeid(TVXBarChart), false, &OrientationOf<TVXBarChart>, &NoSettings},
    {3, typeid(TVXLineChart), true, &NoOrientation, &NoSettings},
    {4, typeid(TVXPieChart), false, &NoOrientation, &NoSettings},
    {5, typeid(TVXPointChart), true, &NoOrientation, &NoSettings},
    {6, typeid(TVXShapeChart), true, &NoOrientation, &DownTriangles},
    {7, typeid(TVXGraphChart), true, &NoOrientation, &LinkedAndArranged},
    {8, typeid(TVXEQChart), false, &OrientationOf<TVXEQChart>, &Navy},
    {9, typeid(TVXGuideChart), false, &NoOrientation, &OverThePreviousChart},
};

std::string ItemOf(int Index) {
  return ChartKinds()[Index].Item;
}

void PrintTo(const TKindCase& Case, std::ostream* Os) {
  *Os << ItemOf(Case.Index);
}

class LiveplotKind : public Liveplot, public ::testing::WithParamInterface<TKindCase> {
protected:
  // Every number of every value came from the generator: a whole number from 0 to 99 (but
  // the graph's X and Y, which its layout sets).
  void ExpectRandomNumbers() const {
    const int From = Form->ChartKind() == kGraphKind ? 2 : 0;
    for (int I = 0; I < Values().Count(); ++I)
      for (int D = From; D < Values().DimensionCount(); ++D) {
        const double N = Values().Items(I)->Numbers(D);
        EXPECT_TRUE(N >= 0 && N <= 99 && N == std::floor(N)) << I << ", " << D << ": " << N;
      }
  }
  QImage PanelPicture() const { return ChartHost().grab().toImage(); }
};

TEST_P(LiveplotKind, MakesItsChartWithFiveValuesAndItsSettings) {
  const TKindCase& Case = GetParam();
  ChooseAfresh(Case.Index);
  TVXChart* Chart = Form->Chart();
  ASSERT_NE(Chart, nullptr);
  EXPECT_EQ(std::type_index(typeid(*Chart)), Case.Class);
  EXPECT_EQ(Form->ChartKind(), Case.Index);
  ASSERT_EQ(Values().Count(), 5);
  std::set<std::string> Captions;
  for (int I = 0; I < 5; ++I)
    Captions.insert(Values().Items(I)->Caption());
  EXPECT_EQ(Captions, (std::set<std::string>{"Point1", "Point2", "Point3", "Point4", "Point5"}));
  ExpectRandomNumbers();
  EXPECT_EQ(Values().Sorted(), Case.Sorted);
  const int SortBy = Values().GetSortByDimension();
  for (int I = 1; Case.Sorted && I < 5; ++I)
    EXPECT_LE(Values().Items(I - 1)->Numbers(SortBy), Values().Items(I)->Numbers(SortBy)) << I;
  ExpectListMirrorsValues();
  EXPECT_EQ(Status(0), "Values Visible: 5");
  EXPECT_EQ(Status(1), "Values Selected: 0");
  const TVXChartPanel& Panel = *Form->VXChartPanel1;
  EXPECT_EQ(Panel.Charts().Count(), Case.Index == kGuideKind ? 2 : 1);
  EXPECT_EQ(Panel.ComponentCount(), Panel.Charts().Count()) << "a chart was left behind";
  Case.Settings(*Form, *Chart);

  // "Vertical Orientation" (checked in the description) shows and acts only where the
  // chart has an orientation; elsewhere its click changes nothing.
  const bool Oriented = Case.Orientation(*Chart) != kNoOrientation;
  EXPECT_EQ(Form->cbOrientation->Visible(), Oriented);
  if (Oriented) {
    EXPECT_EQ(Case.Orientation(*Chart), boVertical);
  }
  // The gallery's pictures, as "--kind" shows them; docs/liveplot.png shows "Area".
  if (vx::qt::test::WriteDocs() && Case.Index != 0) {
    std::string Name = "liveplot-" + ItemOf(Case.Index) + ".png";
    std::transform(Name.begin(), Name.end(), Name.begin(),
                   [](unsigned char C) { return std::tolower(C); });
    vx::qt::test::SaveDocPicture(Form->Widget()->grab().toImage(), Name);
  }
  const QImage Before = PanelPicture();
  Form->cbOrientation->SetChecked(false);
  EXPECT_EQ(Form->Chart(), Chart);
  if (Oriented) {
    EXPECT_EQ(Case.Orientation(*Chart), boHorizontal);
    Form->cbOrientation->SetChecked(true);
    EXPECT_EQ(Case.Orientation(*Chart), boVertical);
  } else {
    EXPECT_TRUE(PanelPicture() == Before) << "the picture changed";
  }
}

TEST_P(LiveplotKind, ClearThenEveryControlTouchesNoFreedValue) {
  const TKindCase& Case = GetParam();
  ChooseAfresh(Case.Index);
  Form->Button1Click(nullptr);
  EXPECT_EQ(Values().Count(), 0);
  EXPECT_EQ(Form->CheckListBox1->Count(), 0) << "no line may refer to a freed value";
  EXPECT_EQ(Status(0), "Values Visible: 0");
  Form->Button4Click(nullptr); // randomise nothing
  Form->CheckListBox1ClickCheck(nullptr);
  Form->cbOrientationClick(nullptr);
  for (TCheckBox* Box : {Form->CheckBox1, Form->CheckBox2, Form->CheckBox3, Form->CheckBox4,
                         Form->CheckBox5, Form->cbOrientation}) {
    Box->SetChecked(!Box->Checked());
    EXPECT_FALSE(Form->Widget()->grab().isNull());
  }
  TRect R = Plot();
  CtrlDrag({R.Left + 1, R.Top + 1}, {R.Right - 1, R.Bottom - 1}); // select on an empty chart
  Form->Button3Click(nullptr);
  ASSERT_EQ(Values().Count(), 1);
  EXPECT_EQ(Values().Items(0)->Caption(), "Point1");
  Form->Button2Click(nullptr);
  EXPECT_EQ(Values().Count(), 11);
  ExpectListMirrorsValues();
  ExpectRandomNumbers();
  Case.Settings(*Form, *Form->Chart());
  // The three mappings of the logarithmic (and inverted) bottom axis paint these values.
  for (int I = 0; I < 3; ++I) {
    Form->RadioGroup1->SetItemIndex(I);
    EXPECT_FALSE(Form->Widget()->grab().isNull()) << I;
  }
  R = Plot();
  CtrlDrag({R.Left + 1, R.Top + 1}, {R.Right - 1, R.Bottom - 1});
  ExpectListMirrorsValues();
  EXPECT_EQ(Status(1), "Values Selected: " + std::to_string(Values().SelectedCount()));

  // "Randomize Values" gives each value, first to last, the generator's next number.
  const std::uint32_t Seed = RandSeed();
  std::vector<double> Expected;
  for (int I = 0; I < Values().Count(); ++I)
    Expected.push_back(Random(100));
  SetRandSeed(Seed);
  Form->Button4Click(nullptr);
  for (int I = 0; I < Values().Count(); ++I)
    EXPECT_EQ(Values().Items(I)->Value(), Expected[I]) << I;

  Form->Button1Click(nullptr);
  Form->Button2Click(nullptr);
  ExpectListMirrorsValues();
  EXPECT_EQ(Status(0), "Values Visible: 10");
  for (const int Size : {0, 1, 3}) { // a panel with no room for the chart
    Form->VXChartPanel1->SetBounds(8, 16, Size, Size);
    EXPECT_FALSE(Form->Widget()->grab().isNull()) << Size;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LiveplotKind, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TKindCase>& Info) {
                           return ItemOf(Info.param.Index);
                         });

TEST_F(Liveplot, GuideIsDrawnOverThePreviousChartAndFreesItLater) {
  TVXChart* Area = Form->Chart();
  Form->ComboBox1->Select(kGuideKind);
  TVXChart* Guide = Form->Chart();
  ASSERT_NE(Guide, Area);
  const TVXChartList& Charts = Form->VXChartPanel1->Charts();
  ASSERT_EQ(Charts.Count(), 2);
  EXPECT_EQ(Charts.Items(0), Area);
  EXPECT_EQ(Area->Values().Count(), 25) << "the chart under the guide lines keeps its values";
  std::vector<const TObject*> Drawn;
  for (TVXChart* C : {Area, Guide})
    C->SetOnDraw([&Drawn](TObject* Sender, TCanvas*, TRect) { Drawn.push_back(Sender); });
  (void)ChartHost().grab();
  EXPECT_EQ(Drawn, (std::vector<const TObject*>{Area, Guide})) << "the guide lines on top";

  TLifeGuard AreaAlive(Area->LifeWatch());
  TLifeGuard GuideAlive(Guide->LifeWatch());
  Form->ComboBox1->Select(4); // "Pie"
  EXPECT_FALSE(AreaAlive.Alive());
  EXPECT_FALSE(GuideAlive.Alive());
  EXPECT_EQ(Charts.Count(), 1);
  EXPECT_EQ(Form->VXChartPanel1->ComponentCount(), 1);
}

TEST_F(Liveplot, EveryAdditionLinksTheGraphsNodesOnceMore) {
  Form->ComboBox1->Select(kGraphKind);
  Form->Button3Click(nullptr);
  const TVXGraphChartValues& Nodes = static_cast<TVXGraphChart*>(Form->Chart())->Values();
  ASSERT_EQ(Nodes.Count(), 6);
  int Links = 0;
  for (int J = 0; J < Nodes.Count(); ++J)
    Links += Nodes.Items(J)->Links().Count();
  EXPECT_EQ(Links, 4 + 5);
  LinkedAndArranged(*Form, *Form->Chart());
}

TEST_F(Liveplot, SwitchingKindsManyTimesLeavesOneChart) {
  std::mt19937 Order(25);
  std::uniform_int_distribution<int> Pick(0, 9);
  const TVXChartPanel& Panel = *Form->VXChartPanel1;
  for (int Round = 0; Round < 400; ++Round) {
    const int Index = Round < 20 ? Round % 10 : Pick(Order);
    Form->ComboBox1->Select(Index);
    EXPECT_EQ(Form->ChartKind(), Index);
    const int Expected = Form->ChartKind() == kGuideKind ? 2 : 1;
    ASSERT_EQ(Panel.Charts().Count(), Expected) << "round " << Round;
    ASSERT_EQ(Panel.ComponentCount(), Expected) << "round " << Round;
    if (Round % 50 == 0) (void)Form->Widget()->grab();
  }
  ExpectListMirrorsValues();
  TVXChart* Last = Form->Chart();
  Form->SetChartKind(-1);
  Form->SetChartKind(10);
  EXPECT_EQ(Form->Chart(), Last) << "no kind outside the combo box's items";
}

} // namespace
} // namespace liveplot
