/*
 * Builds the Nestogram window from its description, including the WorldMap file name it publishes,
 * binds the controls, loads the map behind the first chart panel and then, in FormCreate, places
 * one sub-chart per Table entry on the nestogram at the entry's longitude and latitude. Pie
 * entries get random sales slices and a list of office statistics; a bar entry follows its pie and
 * gets random departments plus a copy of that pie's list. The lists are owned by FStatistics and
 * reached through each sub-chart's Tag. Selecting an office moves its sub-chart into the detail
 * panel and shows its list beside it.
 */
#include "NestogramMain.h"

#include "Nestogram.json.h"

#include "chart/ChartValue.h"
#include "chart/Header.h"
#include "chart/Layer.h"
#include "charts/BarChart.h"
#include "charts/PieChart.h"
#include "platform/core/Color.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Graphic.h"
#include "platform/core/Published.h"
#include "platform/core/Random.h"
#include "platform/core/Streaming.h"
#include "platform/core/Strings.h"

#include <QCoreApplication>

#include <filesystem>
#include <string>

namespace nestogram {

std::string_view Description() {
  return kNestogramJson;
}

std::string ProgramFolder() {
  // Without an application instance the current folder is used instead of the program's.
  return QCoreApplication::instance() ? QCoreApplication::applicationDirPath().toStdString()
                                      : std::string(".");
}

namespace {

// Each entry with Bars set follows the pie entry with the same ChartCaption; FormCreate relies on
// that order.
constexpr TOffice Table[] = {
    {"Miami, Florida, USA", false, "Miami, Florida, USA", -80.12, 25.46, 7.5},
    {"Los Angeles, California, USA", false, "Los Angeles, California, USA", -118.15, 34.3, 7.5},
    {"Montreal, Quebec, Canada", false, "Montreal, Quebec, Canada", -73.35, 45.3, 7.5},
    {"Amsterdam, Netherlands", false, "Amsterdam, Netherlands", 4.53, 52.22, 7.5},
    {"Athens, Greece", false, "Athens, Greece", 23.43, 37.58, 7.5},
    {"Berlin, Germany", false, "Berlin, Germany", 13.25, 52.3, 7.5},
    {"Cairo, Egypt", false, "Cairo, Egypt", 31.21, 30.2, 7.5},
    {"Hong Kong, China", false, "Hong Kong, China", 114.11, 22.2, 7.5},
    {"Jakarta, Indonesia", false, "Jakarta, Indonesia", 106.48, -6.16, 7.5},
    {"La Paz, Bolivia", false, "La Paz, Bolivia", -68.22, -16.27, 7.5},
    {"London, England", false, "London, England", -0.5, 51.32, 7.5},
    {"Madrid, Spain", false, "Madrid, Spain", -3.42, 40.26, 7.5},
    {"Mexico City, Mexico", false, "Mexico City, Mexico", -99.7, 19.26, 7.5},
    {"Moscow, Russia", false, "Moscow, Russia", 37.36, 55.45, 7.5},
    {"Santiago, Chile", false, "Santiago, Chile", -70.45, -33.28, 7.5},
    {"Tokyo, Japan", false, "Tokyo, Japan", 139.45, 35.4, 7.5},
    {"North America", false, "New York, N.Y., USA", -73.58, 40.47, 15},
    {"", true, "New York, N.Y., USA", -66.08, 47.97, 15},
    {"South America", false, "Rio de Janeiro, Brazil", -43.12, -22.57, 15},
    {"", true, "Rio de Janeiro, Brazil", -35.62, -15.07, 15},
    {"Europe", false, "Paris, France", 2.2, 48, 15},
    {"", true, "Paris, France", 13.45, 50.25, 15},
    {"Asia", false, "Beijing, China", 116.25, 39.55, 15},
    {"", true, "Beijing, China", 127.5, 41.8, 15},
    {"Africa", false, "Johannesburg, South Africa", 28.4, -26.12, 15},
    {"", true, "Johannesburg, South Africa", 39.65, -23.87, 15},
    {"Australia", false, "Perth, Australia", 115.52, -31.57, 15},
    {"", true, "Perth, Australia", 126.77, -29.32, 15},
};

// The fictitious company's office addresses and directors.
constexpr const char* Addresses[10] = {
    "1200 Harbor View Drive", "45 Linden Street",      "310 Meridian Avenue", "8 Quayside Row",
    "77 Orchard Lane",        "2501 Beacon Boulevard", "19 Kestrel Court",    "640 Summit Road",
    "13 Chestnut Square",     "902 Lakeshore Parkway"};
// Both arrays have 10 entries, matching the Random(10) draws that index them in FillSalesPie.
constexpr const char* Directors[10] = {
    "Helen Marlow",  "Victor Okafor", "Ingrid Solberg",  "Tomas Ferreira", "Mei Lin Zhou",
    "Rafael Ortega", "Annika Brandt", "Samuel Whitford", "Priya Raman",    "Jonas Keller"};

// Appended to an office caption to make the detail header; the deselection test compares against
// the same text.
const std::string kSales = " sales";

} // namespace

std::span<const TOffice> Offices() {
  return Table;
}

VX_PUBLISHED(TForm1, TForm) {
  // WorldMap is read from the description like any published property; its default is empty, which
  // Build rejects.
  P.String("WorldMap", &TForm1::WorldMap, &TForm1::SetWorldMap, "");
}

// Searched among Owner's components rather than the form's, so a control must be owned by the
// named panel; the error names that owner.
template <typename T> T* TForm1::Control(TComponent& Owner, const char* Name) {
  auto* C = dynamic_cast<T*>(Owner.FindComponent(Name));
  if (!C)
    throw EReadError(this->Name() + ": the description has no " + Name + " of class " +
                     T::StaticClassName() + " in " + Owner.Name());
  return C;
}

TForm1::TForm1(std::string_view Text, const std::string& Folder) {
  RegisterControlClasses();
  THandlerTable H;
  H.Add<TNotifyEvent>("FormCreate", [this](TObject* S) { FormCreate(S); });
  H.Add<TNotifyEvent>("FormDestroy", [this](TObject* S) { FormDestroy(S); });
  H.Add<TVXChartValueEvent2>(
      "SalesWorldWideValueSelectionChange",
      [this](TObject* S, TVXChartValue* V) { SalesWorldWideValueSelectionChange(S, V); });
  // Build reads, binds and loads the map; a failure anywhere in it leaves the constructor.
  try {
    Build(Text, Folder, H);
  } catch (...) {
    // A form that failed to start never ran FormCreate: its FormDestroy must not run on
    // the half-made form either (the base destructor would call it after TForm1 is gone).
    SetOnDestroy(nullptr);
    throw;
  }
}

void TForm1::Build(std::string_view Text, const std::string& Folder, const THandlerTable& H) {
  ReadComponentInto(*this, Text, &H);

  Panel2 = Control<TPanel>(*this, "Panel2");
  VXChartPanel1 = Control<TVXChartPanel>(*Panel2, "VXChartPanel1");
  SalesWorldWide = Control<TVXNestogram>(*this, "SalesWorldWide");
  Splitter1 = Control<TSplitter>(*this, "Splitter1");
  Panel1 = Control<TPanel>(*this, "Panel1");
  VXChartPanel2 = Control<TVXChartPanel>(*Panel1, "VXChartPanel2");
  ValueListEditor1 = Control<TValueListEditor>(*Panel1, "ValueListEditor1");

  // The map is a file beside the description: a missing or unreadable one stops the start
  // with its name, rather than showing a blank map.
  if (FWorldMap.empty()) throw EReadError(Name() + ": the description names no world map");
  // A relative name is taken from Folder: maps/world.png with Folder F becomes F/maps/world.png;
  // an absolute name is used as is.
  std::filesystem::path Map(FWorldMap);
  if (Map.is_relative()) Map = std::filesystem::path(Folder) / Map;
  try {
    VXChartPanel1->ChartBackground().Image().LoadFromFile(Map.string());
  } catch (const Exception& E) {
    // Only the library's Exception is wrapped, keeping its message after the added sentence.
    throw Exception("The world map cannot be shown. " + std::string(E.what()));
  }
  // OnCreate fires only after the map has loaded, so FormCreate never runs on a form whose start
  // failed.
  DoCreate();
}

TForm1::~TForm1() {
  // The handlers use this form's fields: nothing may reach them once it is going.
  DestroyForm();
}

TVXRealRect TForm1::CenteredRect(double X, double Y, double Width, double Height) {
  // X and Y are the centre: with centre (10, 20) and size 4 the first two numbers are 8 and 18.
  return {X - Width / 2, Y - Height / 2, Width, Height};
}

const TStringList* TForm1::StatisticsOf(const TVXCustomChart* SubChart) {
  // A null chart or a Tag of 0 gives nullptr; any other Tag is taken as a list set by FillSalesPie
  // or FillDepartmentBars.
  return SubChart ? reinterpret_cast<const TStringList*>(SubChart->Tag()) : nullptr;
}

TVXNestogramValue* TForm1::FindOffice(const std::string& Caption) const {
  if (!SalesWorldWide) return nullptr;
  const TVXNestogramValues& Values = SalesWorldWide->Values();
  // The first value with that caption is returned; the bar entries all share the empty caption.
  for (int I = 0; I < Values.Count(); ++I)
    if (Values.Items(I)->Caption() == Caption) return Values.Items(I);
  return nullptr;
}

void TForm1::FillSalesPie(TVXPieChart& Pie) {
  // One draw per statement: the figures depend on the order of the draws.
  struct TSlice {
    const char* Caption;
    TColor Color;
  };
  constexpr TSlice Slices[] = {{"Retail", clGreen},
                               {"Consultation", clRed},
                               {"Government", clYellow},
                               {"Education", clBlue},
                               {"Wholesale", clWhite}};
  for (const TSlice& S : Slices) {
    // Each slice is its draw plus 10; the five slice draws come before the four statistics draws.
    const int Value = Random(100) + 10;
    Pie.Values().Add(Value, S.Caption, S.Color);
  }
  const int Address = Random(10);
  const int Director = Random(10);
  const int Employees = Random(1000);
  const int Volume = Random(100000);
  // Lines are Name=Value pairs for the value list editor; the empty lines leave gaps between
  // groups.
  auto Lines = std::make_unique<TStringList>();
  Lines->Add("Regional Office=" + Pie.Caption());
  Lines->Add(std::string("Address=") + Addresses[Address]);
  Lines->Add("");
  Lines->Add(std::string("Director=") + Directors[Director]);
  Lines->Add("");
  Lines->Add("Num Employees=" + std::to_string(Employees));
  Lines->Add("Sales Volume=" + std::to_string(Volume));
  // The Tag holds only the address; the unique_ptr in FStatistics owns the list, and moving it
  // into the vector leaves that address unchanged.
  Pie.SetTag(reinterpret_cast<std::intptr_t>(Lines.get()));
  FStatistics.push_back(std::move(Lines));
}

void TForm1::FillDepartmentBars(TVXBarChart& Bars, const TVXPieChart& Pie) {
  struct TDepartment {
    const char* Caption;
    TColor Color;
    int Plus;
  };
  constexpr TDepartment Departments[] = {{"Secretarial", clGreen, 0}, {"Engineering", clRed, 0},
                                         {"Marketing", clYellow, 0},  {"Sales", clBlue, 10},
                                         {"Management", clWhite, 10}, {"Research", clWhite, 0}};
  for (const TDepartment& D : Departments) {
    // Sales and Management add 10 to their draw.
    const int Value = Random(100) + D.Plus;
    Bars.Values().Add(Value, D.Caption, D.Color, -1);
  }
  // The bar chart's own copy of its pie's lines.
  auto Lines = std::make_unique<TStringList>();
  // If the pie has no list the copy stays empty, so the editor shows nothing for this bar chart.
  if (const TStringList* Source = StatisticsOf(&Pie)) Lines->Assign(Source);
  Bars.SetTag(reinterpret_cast<std::intptr_t>(Lines.get()));
  FStatistics.push_back(std::move(Lines));
}

void TForm1::FormCreate(TObject*) {
  TVXNestogramValues& Values = SalesWorldWide->Values();
  TVXPieChart* LastPie = nullptr;
  // Table order matters: LastPie is the most recent pie, so each bar entry takes its lines from
  // the pie before it, and a bar entry before any pie gets no departments.
  for (const TOffice& O : Table) {
    const TVXRealRect Rect = CenteredRect(O.Longitude, O.Latitude, O.Size, O.Size);
    TVXNestogramValue* Value =
        O.Bars ? Values.AddChart<TVXBarChart>(Rect, ss3DRectangle, O.Caption, -1, -1)
               : Values.AddChart<TVXPieChart>(Rect, ss3DRectangle, O.Caption, -1, -1);
    // A value or sub-chart that could not be made is skipped and never becomes LastPie.
    if (!Value || !Value->SubChart()) continue;
    Value->SubChart()->SetCaption(O.ChartCaption);
    if (auto* Bars = Value->SubChartAs<TVXBarChart>()) {
      if (LastPie) FillDepartmentBars(*Bars, *LastPie);
    } else if (auto* Pie = Value->SubChartAs<TVXPieChart>()) {
      FillSalesPie(*Pie);
      LastPie = Pie;
    }
  }
}

void TForm1::FormDestroy(TObject*) {
  // The lists are the form's; the sub-charts only referred to them.
  if (SalesWorldWide) {
    const TVXNestogramValues& Values = SalesWorldWide->Values();
    for (int I = 0; I < Values.Count(); ++I)
      if (TVXCustomChart* S = Values.Items(I)->SubChart()) S->SetTag(0);
  }
  // Freed only after every Tag is cleared, so no sub-chart keeps the address of a freed list.
  FStatistics.clear();
}

void TForm1::SalesWorldWideValueSelectionChange(TObject*, TVXChartValue* Value) {
  // Nothing to show while the window goes (the sub-charts leave the detail panel then).
  if (ComponentState().Contains(csDestroying)) return;
  auto* Office = dynamic_cast<TVXNestogramValue*>(Value);
  // Only nestogram values with a sub-chart have details; other values are ignored.
  if (!Office || !Office->SubChart()) return;
  TVXCustomChart& SubChart = *Office->SubChart();
  const std::string Header = Office->Caption() + kSales;
  if (Office->Selected()) {
    // Each selected office's sub-chart is moved into the detail panel; the header and editor show
    // the most recently selected one.
    SubChart.SetParent(VXChartPanel2);
    VXChartPanel2->Header().SetText(Header);
    if (const TStringList* Lines = StatisticsOf(&SubChart))
      ValueListEditor1->Strings().Assign(Lines);
    else
      ValueListEditor1->Strings().Clear();
  } else {
    SubChart.SetParent(nullptr);
    // Header and editor are cleared only while they still show this office: selecting Miami, then
    // Athens, then deselecting Miami keeps Athens on show.
    if (VXChartPanel2->Header().Text() == Header) {
      VXChartPanel2->Header().SetText("");
      ValueListEditor1->Strings().Clear();
    }
  }
}

} // namespace nestogram
