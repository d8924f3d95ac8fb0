// The Nestogram window, built from its compiled-in description with the world map that the
// build draws, and driven offscreen through its handlers and synthesised Qt mouse events
// at the pixels where the axes put the offices: the start state, the 28 offices from the
// never-seeded generator, selecting and unselecting an office with Ctrl and the left
// button, zooming into Europe, bad input, and closing the window with sub-charts shown.

#include "NestogramMain.h"

#include "tests/qt/DocPictures.h"

#include "chart/Axis.h"
#include "chart/ChartValue.h"
#include "chart/Header.h"
#include "chart/Layer.h"
#include "chart/Legend.h"
#include "charts/BarChart.h"
#include "charts/PieChart.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Graphic.h"
#include "platform/core/Random.h"
#include "platform/core/RecordingCanvas.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace nestogram {
namespace {

// The map's colours (MakeWorldMap.cpp).
const QColor Sea(52, 82, 116), Land(104, 110, 84), Coast(146, 150, 118);

bool Near(QColor A, QColor B, int Tolerance = 6) {
  return std::abs(A.red() - B.red()) <= Tolerance && std::abs(A.green() - B.green()) <= Tolerance &&
         std::abs(A.blue() - B.blue()) <= Tolerance;
}

class Nestogram : public ::testing::Test {
protected:
  void SetUp() override {
    SetRandSeed(0); // as a program that never seeds the generator
    Form = std::make_unique<TForm1>(Description(), VX_WORLD_MAP_DIR);
    Form->Show();
    Pump();
  }
  static void Pump() {
    for (int I = 0; I < 3; ++I)
      QCoreApplication::processEvents();
  }
  QWidget& MapHost() const { return *Form->HostOf(*Form->VXChartPanel1); }
  // The value of a row of the office table (the nestogram keeps its values sorted by
  // longitude): found by its sub-chart's kind and caption.
  static TVXNestogramValue* Row(const TForm1& F, const TOffice& O) {
    const TVXNestogramValues& V = F.SalesWorldWide->Values();
    for (int I = 0; I < V.Count(); ++I) {
      TVXCustomChart* S = V.Items(I)->SubChart();
      if (S && S->Caption() == O.ChartCaption &&
          (dynamic_cast<TVXBarChart*>(S) != nullptr) == O.Bars)
        return V.Items(I);
    }
    return nullptr;
  }
  // The panel lays out (and keeps its plot rectangle) when the host paints it.
  TRect Plot() {
    (void)MapHost().grab();
    return Form->VXChartPanel1->ChartRect();
  }
  // Where a longitude and latitude lie in the plot, by the axes' linear mapping of their
  // zoom windows (computed here, not asked of the axes).
  QPoint PixelOf(double Lon, double Lat) {
    const TRect P = Plot();
    const TVXChartAxis& B = *Form->VXChartPanel1->BottomAxis();
    const TVXChartAxis& L = *Form->VXChartPanel1->LeftAxis();
    const double X =
        P.Left + (Lon - B.ZoomMinimum()) / (B.ZoomMaximum() - B.ZoomMinimum()) * (P.Right - P.Left);
    const double Y = P.Bottom - (Lat - L.ZoomMinimum()) / (L.ZoomMaximum() - L.ZoomMinimum()) *
                                    (P.Bottom - P.Top);
    return {int(std::lround(X)), int(std::lround(Y))};
  }
  QPoint OfficePixel(const char* Caption) {
    for (const TOffice& O : Offices())
      if (std::string(O.Caption) == Caption) return PixelOf(O.Longitude, O.Latitude);
    ADD_FAILURE() << "no office " << Caption;
    return {};
  }
  void Mouse(QEvent::Type Type, QPoint At, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Keys) {
    QMouseEvent E(Type, QPointF(At), MapHost().mapToGlobal(QPointF(At)), Qt::LeftButton, Buttons,
                  Keys);
    QCoreApplication::sendEvent(&MapHost(), &E);
  }
  void Drag(QPoint From, QPoint To, Qt::KeyboardModifiers Keys) {
    Mouse(QEvent::MouseButtonPress, From, Qt::LeftButton, Keys);
    Mouse(QEvent::MouseMove, To, Qt::LeftButton, Keys);
    Mouse(QEvent::MouseButtonRelease, To, Qt::NoButton, Keys);
  }
  void CtrlClick(QPoint At) { Drag(At, At, Qt::ControlModifier); }

  std::vector<TVXNestogramValue*> Selected() const {
    std::vector<TVXNestogramValue*> Result;
    const TVXNestogramValues& V = Form->SalesWorldWide->Values();
    for (int I = 0; I < V.Count(); ++I)
      if (V.Items(I)->Selected()) Result.push_back(V.Items(I));
    return Result;
  }
  std::vector<std::string> ListLines() const {
    std::vector<std::string> Lines;
    const TStrings& S = Form->ValueListEditor1->Strings();
    for (int I = 0; I < S.Count(); ++I)
      Lines.push_back(S.Strings(I));
    return Lines;
  }
  static std::vector<std::string> LinesOf(const TStringList* List) {
    std::vector<std::string> Lines;
    for (int I = 0; List && I < List->Count(); ++I)
      Lines.push_back(List->Strings(I));
    return Lines;
  }
  // Whatever happened, the detail panel shows exactly the selected offices' sub-charts, and
  // header and list belong to one of them or are empty.
  void ExpectDetailFollowsSelection() {
    std::set<TVXCustomChart*> Shown, Expected;
    const TVXChartList& Charts = Form->VXChartPanel2->Charts();
    for (int I = 0; I < Charts.Count(); ++I)
      Shown.insert(Charts.Items(I));
    for (TVXNestogramValue* V : Selected())
      Expected.insert(V->SubChart());
    EXPECT_EQ(Shown, Expected);
    const std::string Header = Form->VXChartPanel2->Header().Text();
    if (Header.empty() || Header == "Chart") {
      EXPECT_TRUE(ListLines().empty() || Header.empty());
      return;
    }
    bool Found = false;
    for (TVXNestogramValue* V : Selected())
      if (V->Caption() + " sales" == Header) {
        Found = true;
        EXPECT_EQ(ListLines(), LinesOf(TForm1::StatisticsOf(V->SubChart())));
      }
    EXPECT_TRUE(Found) << "header " << Header << " names no selected office";
  }
  QColor MapColourAt(double Lon, double Lat) {
    const QPoint At = PixelOf(Lon, Lat);
    return MapHost().grab().toImage().pixelColor(At);
  }

  std::unique_ptr<TForm1> Form;
};

TEST_F(Nestogram, StartsWithNothingSelectedAndAnEmptyDetailView) {
  EXPECT_EQ(Form->Caption(), "ACME Worldwide Sales");
  EXPECT_EQ(Form->SalesWorldWide->Values().Count(), 28);
  EXPECT_TRUE(Selected().empty());
  TVXChartPanel& Detail = *Form->VXChartPanel2;
  EXPECT_EQ(Detail.Header().Text(), "Chart");
  EXPECT_EQ(Detail.Charts().Count(), 0);
  EXPECT_EQ(Detail.Legend().Lines().Count(), 0);
  EXPECT_EQ(Form->ValueListEditor1->RowCount(), 1) << "only the title row";
  EXPECT_EQ(Form->ValueListEditor1->TitleCaptions().Strings(0), "Statistics");
  // The map spans the fixed axes: the whole world, 2500 x 1250 pixels.
  const TVXChartAxis& B = *Form->VXChartPanel1->BottomAxis();
  const TVXChartAxis& L = *Form->VXChartPanel1->LeftAxis();
  EXPECT_EQ(B.Minimum(), -180);
  EXPECT_EQ(B.Maximum(), 180);
  EXPECT_EQ(L.Minimum(), -90);
  EXPECT_EQ(L.Maximum(), 90);
  const TGraphic* Map = Form->VXChartPanel1->ChartBackground().Image().Graphic();
  ASSERT_NE(Map, nullptr);
  EXPECT_EQ(Map->Width(), 2500);
  EXPECT_EQ(Map->Height(), 1250);
  // The panels follow the window: the map panel fills Panel2 inside its frame.
  EXPECT_EQ(Form->VXChartPanel1->BoundsRect(), TRect(1, 1, 745, 697));
  EXPECT_EQ(Form->VXChartPanel2->BoundsRect(), TRect(1, 1, 258, 301));
}

TEST_F(Nestogram, TheOfficesOfTheTableInOrderWithFiguresOfTheUnseededGenerator) {
  const TVXNestogramValues& Values = Form->SalesWorldWide->Values();
  ASSERT_EQ(Values.Count(), int(Offices().size()));
  std::set<TVXNestogramValue*> Seen;
  for (std::size_t I = 0; I < Offices().size(); ++I) {
    const TOffice& O = Offices()[I];
    SCOPED_TRACE(O.ChartCaption);
    TVXNestogramValue* Found = Row(*Form, O);
    ASSERT_NE(Found, nullptr);
    Seen.insert(Found);
    const TVXNestogramValue& V = *Found;
    EXPECT_EQ(V.Caption(), O.Caption);
    EXPECT_EQ(V.Style(), ss3DRectangle);
    // Centred on the office.
    EXPECT_DOUBLE_EQ(V.Numbers(0), O.Longitude - O.Size / 2);
    EXPECT_DOUBLE_EQ(V.Numbers(1), O.Latitude - O.Size / 2);
    EXPECT_DOUBLE_EQ(V.Numbers(2), O.Size);
    EXPECT_DOUBLE_EQ(V.Numbers(3), O.Size);
    EXPECT_EQ(V.SubChart()->Values().Count(), O.Bars ? 6 : 5);
    const TStringList* Lines = TForm1::StatisticsOf(V.SubChart());
    ASSERT_NE(Lines, nullptr);
    ASSERT_EQ(Lines->Count(), 7);
    EXPECT_EQ(Lines->Strings(0), "Regional Office=" + std::string(O.ChartCaption));
    if (O.Bars) {
      // Its own copy of the pie's lines.
      const TStringList* PieLines = TForm1::StatisticsOf(Row(*Form, Offices()[I - 1])->SubChart());
      EXPECT_NE(Lines, PieLines);
      EXPECT_EQ(LinesOf(Lines), LinesOf(PieLines));
    }
  }
  EXPECT_EQ(Seen.size(), Offices().size());
  // Miami takes the generator's first results: five slices of Random(100) + 10, then the
  // address, the director, the employees and the sales volume.
  SetRandSeed(0);
  std::vector<double> Slices;
  for (int I = 0; I < 5; ++I)
    Slices.push_back(Random(100) + 10);
  EXPECT_EQ(Slices, (std::vector<double>{10, 13, 96, 30, 37})); // the generator's 0, 3, 86, 20, 27
  const TVXCustomChart& Miami = *Form->FindOffice("Miami, Florida, USA")->SubChart();
  for (int I = 0; I < 5; ++I)
    EXPECT_EQ(Miami.Values().Items(I)->Value(), Slices[std::size_t(I)]) << I;
  const std::vector<std::string> Captions = {"Retail", "Consultation", "Government", "Education",
                                             "Wholesale"};
  const std::vector<TColor> Colors = {clGreen, clRed, clYellow, clBlue, clWhite};
  for (int I = 0; I < 5; ++I) {
    EXPECT_EQ(Miami.Values().Items(I)->Caption(), Captions[std::size_t(I)]);
    EXPECT_EQ(Miami.Values().Items(I)->Color(), Colors[std::size_t(I)]);
  }
  Random(10); // address
  Random(10); // director
  const int Employees = Random(1000);
  const int Volume = Random(100000);
  const TStringList& MiamiLines = *TForm1::StatisticsOf(&Miami);
  EXPECT_EQ(MiamiLines.Strings(5), "Num Employees=" + std::to_string(Employees));
  EXPECT_EQ(MiamiLines.Strings(6), "Sales Volume=" + std::to_string(Volume));

  // A second start shows the same figures.
  SetRandSeed(0);
  TForm1 Again(Description(), VX_WORLD_MAP_DIR);
  for (const TOffice& O : Offices()) {
    const TVXCustomChart& A = *Row(*Form, O)->SubChart();
    const TVXCustomChart& B = *Row(Again, O)->SubChart();
    EXPECT_EQ(LinesOf(TForm1::StatisticsOf(&A)), LinesOf(TForm1::StatisticsOf(&B)))
        << O.ChartCaption;
    for (int K = 0; K < A.Values().Count(); ++K)
      EXPECT_EQ(A.Values().Items(K)->Value(), B.Values().Items(K)->Value()) << O.ChartCaption;
  }
}

TEST_F(Nestogram, CtrlClickOnTokyoShowsItsPieAndFiguresAndAgainClearsThem) {
  CtrlClick(OfficePixel("Tokyo, Japan"));
  TVXNestogramValue* Tokyo = Form->FindOffice("Tokyo, Japan");
  ASSERT_NE(Tokyo, nullptr);
  ASSERT_EQ(Selected(), std::vector<TVXNestogramValue*>{Tokyo});
  TVXChartPanel& Detail = *Form->VXChartPanel2;
  ASSERT_EQ(Detail.Charts().Count(), 1);
  EXPECT_EQ(Detail.Charts().Items(0), Tokyo->SubChart());
  EXPECT_EQ(Detail.Header().Text(), "Tokyo, Japan sales");
  // Five slices with their percentages.
  TVXLegendLines& Legend = Detail.Legend().Lines();
  ASSERT_EQ(Legend.Count(), 5);
  EXPECT_NE(Legend.Strings(0).find("Retail"), std::string::npos) << Legend.Strings(0);
  for (int I = 0; I < 5; ++I)
    EXPECT_NE(Legend.Strings(I).find('%'), std::string::npos) << Legend.Strings(I);
  const TStrings& List = Form->ValueListEditor1->Strings();
  const std::vector<std::string> Keys = {"Regional Office", "Address",     "", "Director", "",
                                         "Num Employees",   "Sales Volume"};
  ASSERT_EQ(List.Count(), 7);
  for (int I = 0; I < 7; ++I)
    EXPECT_EQ(List.Names(I), Keys[std::size_t(I)]) << I;
  EXPECT_EQ(List.Strings(0), "Regional Office=Tokyo, Japan");
  EXPECT_EQ(ListLines(), LinesOf(TForm1::StatisticsOf(Tokyo->SubChart())));
  EXPECT_EQ(Form->ValueListEditor1->RowCount(), 8);
  ExpectDetailFollowsSelection();

  CtrlClick(OfficePixel("Tokyo, Japan"));
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(Detail.Charts().Count(), 0);
  EXPECT_EQ(Detail.Header().Text(), "");
  EXPECT_EQ(Form->ValueListEditor1->RowCount(), 1);
}

TEST_F(Nestogram, CtrlClickOnEmptyMapClearsTheSelectedOffice) {
  CtrlClick(OfficePixel("Tokyo, Japan"));
  ASSERT_EQ(Selected().size(), 1u);
  CtrlClick(PixelOf(-150, -5)); // the Pacific
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(Form->VXChartPanel2->Charts().Count(), 0);
  EXPECT_EQ(Form->VXChartPanel2->Header().Text(), "");
  EXPECT_TRUE(ListLines().empty());
}

TEST_F(Nestogram, ZoomingIntoEuropeMovesTheMapAndShowsTheSubChartsLabels) {
  // Unzoomed: Romania is land and the sea west of Portugal is sea, where the axes put them.
  EXPECT_TRUE(Near(MapColourAt(26.5, 46.5), Land)) << MapColourAt(26.5, 46.5).name().toStdString();
  EXPECT_TRUE(Near(MapColourAt(-11, 38.5), Sea)) << MapColourAt(-11, 38.5).name().toStdString();
  const auto Labels = [&] {
    TRecordingCanvas Canvas;
    Canvas.SetBounds(Form->VXChartPanel1->ClientRect());
    Form->VXChartPanel1->DrawTo(Canvas, Form->VXChartPanel1->ClientRect());
    const std::vector<std::string> T = Canvas.Texts();
    return std::count(T.begin(), T.end(), "Retail");
  };
  EXPECT_EQ(Labels(), 0) << "the frames on the whole map are below the label threshold";

  // A left drag over Europe, as the user zooms.
  Drag(PixelOf(-12, 60), PixelOf(30, 35), Qt::NoModifier);
  const TVXChartAxis& B = *Form->VXChartPanel1->BottomAxis();
  const TVXChartAxis& L = *Form->VXChartPanel1->LeftAxis();
  EXPECT_NEAR(B.ZoomMinimum(), -12, 0.5);
  EXPECT_NEAR(B.ZoomMaximum(), 30, 0.5);
  EXPECT_NEAR(L.ZoomMinimum(), 35, 0.5);
  EXPECT_NEAR(L.ZoomMaximum(), 60, 0.5);
  // The same places keep their colours at their new pixels: the map moved with the axes.
  EXPECT_TRUE(Near(MapColourAt(26.5, 46.5), Land)) << MapColourAt(26.5, 46.5).name().toStdString();
  EXPECT_TRUE(Near(MapColourAt(-11, 38.5), Sea)) << MapColourAt(-11, 38.5).name().toStdString();
  EXPECT_GT(Labels(), 0) << "the large frames show their slices' labels";
  EXPECT_TRUE(Selected().empty()) << "zooming selects nothing";
}

TEST_F(Nestogram, OfficesLieOnLandInTheMapPicture) {
  // Every city office's centre, mapped linearly into the 2500 x 1250 picture, has land or
  // coast within four pixels (about half a degree): the map's geometry puts it on its city.
  const TBitmap& Map = Form->VXChartPanel1->ChartBackground().Image().Bitmap();
  const auto IsLand = [&](int X, int Y) {
    const TColor C = Map.Pixel(X, Y);
    const QColor Q(int(C & 0xFF), int((C >> 8) & 0xFF), int((C >> 16) & 0xFF));
    return Near(Q, Land, 2) || Near(Q, Coast, 2);
  };
  for (const TOffice& O : Offices()) {
    if (O.Bars) continue; // the bar charts stand beside their pies
    const int Cx = int((O.Longitude + 180) / 360 * 2500);
    const int Cy = int((90 - O.Latitude) / 180 * 1250);
    bool Found = false;
    for (int Dy = -4; Dy <= 4 && !Found; ++Dy)
      for (int Dx = -4; Dx <= 4 && !Found; ++Dx)
        Found = IsLand(Cx + Dx, Cy + Dy);
    EXPECT_TRUE(Found) << O.ChartCaption;
  }
}

TEST_F(Nestogram, BadGesturesKeepTheDetailViewInStepWithTheSelection) {
  const QPoint Tokyo = OfficePixel("Tokyo, Japan");
  const TRect P = Plot();
  struct TCase {
    const char* Name;
    QPoint At;
  };
  // The frame's corner, the overlap of the North America pie and bar, outside the plot.
  const QPoint Frame = PixelOf(139.45 - 3.75, 35.4 + 3.75);
  const TCase Cases[] = {{"frame border", Frame},
                         {"overlapping frames", PixelOf(-70, 44)},
                         {"outside the plot", QPoint(P.Left - 5, P.Bottom + 5)},
                         {"Tokyo", Tokyo}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    CtrlClick(C.At);
    ExpectDetailFollowsSelection();
  }
  // Several offices at once: a Ctrl drag over Europe stacks their sub-charts.
  Drag(PixelOf(-12, 58), PixelOf(30, 36), Qt::ControlModifier);
  EXPECT_GT(Selected().size(), 3u);
  ExpectDetailFollowsSelection();
  (void)Form->HostOf(*Form->VXChartPanel2)->grab();

  // Zoomed far in, then panned beyond the map's edge.
  Form->VXChartPanel1->ZoomToValueRect({139.4, 35.3, 139.5, 35.5}, true, true);
  CtrlClick(OfficePixel("Tokyo, Japan"));
  ExpectDetailFollowsSelection();
  Form->VXChartPanel1->PanByValues(true, true, 1000, 1000);
  (void)MapHost().grab();
  CtrlClick(PixelOf(170, 80));
  ExpectDetailFollowsSelection();

  // The window very small and very large.
  for (const QSize Size : {QSize(0, 0), QSize(30, 20), QSize(3000, 2000)}) {
    Form->Widget()->resize(Size);
    Pump();
    (void)Form->Widget()->grab();
    EXPECT_GE(Form->VXChartPanel1->Width(), 0);
  }
}

TEST_F(Nestogram, ClosingTheWindowWithSubChartsShownFreesEverythingOnce) {
  Drag(PixelOf(-12, 58), PixelOf(30, 36), Qt::ControlModifier);
  ASSERT_GT(Form->VXChartPanel2->Charts().Count(), 1);
  (void)Form->HostOf(*Form->VXChartPanel2)->grab();
  Form.reset(); // the sanitizer build checks for dangling pointers, double frees and leaks
  SUCCEED();
}

TEST(NestogramStart, AMissingOrUnreadableMapIsNamedAtStart) {
  const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "vx-nestogram";
  std::filesystem::create_directories(Folder);
  std::filesystem::remove(Folder / "WorldMap.bmp");
  try {
    TForm1 Form(Description(), Folder.string());
    ADD_FAILURE() << "started without a map";
  } catch (const Exception& E) {
    EXPECT_NE(std::string(E.what()).find("WorldMap.bmp"), std::string::npos) << E.what();
    EXPECT_NE(std::string(E.what()).find("world map"), std::string::npos) << E.what();
  }
  {
    std::ofstream Bad(Folder / "WorldMap.bmp", std::ios::binary);
    Bad << "BM not a bitmap";
  }
  EXPECT_THROW(TForm1(Description(), Folder.string()), Exception);
  std::filesystem::remove_all(Folder);
}

TEST_F(Nestogram, DocPictures) {
  if (!vx::qt::test::WriteDocs())
    GTEST_SKIP() << "VX_WRITE_DOCS=1 writes docs/nestogram.png and docs/nestogram-tokyo.png";
  vx::qt::test::SaveDocPicture(Form->Widget()->grab().toImage(), "nestogram.png");
  CtrlClick(OfficePixel("Tokyo, Japan"));
  Pump();
  vx::qt::test::SaveDocPicture(Form->Widget()->grab().toImage(), "nestogram-tokyo.png");
}

} // namespace
} // namespace nestogram
