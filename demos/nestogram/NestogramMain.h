#pragma once
// The Nestogram window: the sales of a fictitious company's regional offices on a world
// map. The left chart panel shows the map as its chart background, with longitude and
// latitude as axes; a nestogram places a small pie chart (and for six head offices also a
// bar chart) at each office. Ctrl and a left click on an office shows its sub-chart in the
// right-hand panel and its figures in the list below. The window and its settings come from
// the stored description Nestogram.json, compiled into the program; the map picture is a
// file that the description names, beside the program.

#include "chart/Chart.h"
#include "chart/ChartPanel.h"
#include "charts/Nestogram.h"
#include "platform/qt/QtControls.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx {
class TVXPieChart;
class TVXBarChart;
} // namespace vx

namespace nestogram {

using namespace vx;
using namespace vx::qt;

/// The application's title.
constexpr const char* kApplicationTitle = "Nestogram Example - ACME Worldwide Sales";

/// The window description compiled into the program.
std::string_view Description();
/// The folder of the compiled-in description's files: the program's own folder.
std::string ProgramFolder();

/// One row of the office table, in the order the offices are added.
struct TOffice {
  const char* Caption; ///< the value's caption ("" for a bar chart)
  bool Bars;           ///< a bar chart of the pie added just before it
  const char* ChartCaption;
  double Longitude, Latitude, Size;
};
std::span<const TOffice> Offices();

class TForm1 : public TForm {
  VX_CLASS_NAME(TForm1)
public:
  /// Reads the window from Text, loads the map named by the description from Folder
  /// (relative names are relative to it), binds the controls and fires OnCreate. A broken
  /// description raises the reader's EReadError, a missing or unreadable map an Exception
  /// that names the file; no window is left.
  explicit TForm1(std::string_view Text = Description(),
                  const std::string& Folder = ProgramFolder());
  /// A window without controls: what a reader makes of the class name alone.
  explicit TForm1(TComponent* AOwner) : TForm(AOwner) {}
  ~TForm1() override;

  /// The file name of the world map, as the description gives it.
  const std::string& WorldMap() const { return FWorldMap; }
  void SetWorldMap(const std::string& Value) { FWorldMap = Value; }

  // The controls of the description.
  TPanel* Panel2 = nullptr;
  TVXChartPanel* VXChartPanel1 = nullptr;
  TVXNestogram* SalesWorldWide = nullptr;
  TSplitter* Splitter1 = nullptr;
  TPanel* Panel1 = nullptr;
  TVXChartPanel* VXChartPanel2 = nullptr;
  TValueListEditor* ValueListEditor1 = nullptr;

  /// The office value with that caption, or nullptr.
  TVXNestogramValue* FindOffice(const std::string& Caption) const;
  /// The string list of an office's sub-chart (its Tag), or nullptr.
  static const TStringList* StatisticsOf(const TVXCustomChart* SubChart);

  // Handlers, public so that tests can run them as the events do.
  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void SalesWorldWideValueSelectionChange(TObject* Sender, TVXChartValue* Value);

  /// X, Y, Width and Height of a frame centred on (X, Y), in the order AddChart takes them.
  static TVXRealRect CenteredRect(double X, double Y, double Width, double Height);

private:
  /// Reads the description with the handlers H, finds the controls and loads the map.
  void Build(std::string_view Text, const std::string& Folder, const THandlerTable& H);
  void FillSalesPie(TVXPieChart& Pie);
  void FillDepartmentBars(TVXBarChart& Bars, const TVXPieChart& Pie);
  template <typename T> T* Control(TComponent& Owner, const char* Name);

  std::string FWorldMap;
  /// The offices' statistics, held here; each sub-chart's Tag refers to one of them.
  std::vector<std::unique_ptr<TStringList>> FStatistics;
};

} // namespace nestogram
