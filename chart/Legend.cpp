#include "chart/Legend.h"

#include "chart/ChartList.h"
#include "chart/ChartPanel.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"

namespace vx {

TVXChartLegend::TVXChartLegend(TVXCustomChartPanel* APanel)
    : FPanel(APanel), FLines(std::make_unique<TStringList>()) {
  if (APanel) SetFont(APanel->Font());
}

TVXChartLegend::~TVXChartLegend() = default;

void TVXChartLegend::SetAlign(TVXLegendAlignment Value) {
  if (SetField(FAlign, Value)) DoChange();
}

void TVXChartLegend::SetOverlay(bool Value) {
  if (SetField(FOverlay, Value)) DoChange();
}

void TVXChartLegend::SetLegendStyle(TVXLegendStyle Value) {
  if (!SetField(FLegendStyle, Value)) return;
  FLinesStale = true;
  DoChange();
}

bool TVXChartLegend::ShowsChartNames() const {
  switch (FLegendStyle) {
  case lsChartNames:
  case lsChartNameAndLastValue:
    return true;
  case lsAutomatic:
    return FPanel && FPanel->Charts().VisibleCount() > 1;
  default:
    return false;
  }
}

TStrings& TVXChartLegend::Lines() {
  if (FLinesStale) UpdateLines();
  return *FLines;
}

void TVXChartLegend::UpdateLines() {
  FLinesStale = false;
}

TRect TVXChartLegend::GetLegendRect(TCanvas&, const TRect& Area, int& ColumnWidth) {
  // No lines, no room: an empty rectangle on the legend's side of the area.
  ColumnWidth = 0;
  switch (FAlign) {
  case laLeft:
    return {Area.Left, Area.Top, Area.Left, Area.Bottom};
  case laRight:
    return {Area.Right, Area.Top, Area.Right, Area.Bottom};
  case laBottom:
    return {Area.Left, Area.Bottom, Area.Right, Area.Bottom};
  case laTop:
    return {Area.Left, Area.Top, Area.Right, Area.Top};
  }
  return Area;
}

void TVXChartLegend::Assign(const TPersistent* Source) {
  if (const auto* L = dynamic_cast<const TVXChartLegend*>(Source)) {
    FAlign = L->FAlign;
    FLegendStyle = L->FLegendStyle;
    FLinesStale = L->FLinesStale;
  }
  TVXChartLabelMetaData::Assign(Source);
}

void TVXChartLegend::SetFont(const TFont& Value) {
  TVXChartLabelMetaData::SetFont(Value);
  if (FPanel) Font().UpdateDeltas(FPanel->Font());
}

void TVXChartLegend::Draw(TCanvas&, const TRect&) {}

VX_PUBLISHED(TVXChartLegend, TVXChartLabelMetaData) {
  P.Enum("Align", &TVXChartLegend::Align, &TVXChartLegend::SetAlign, laRight);
  P.Bool("Overlay", &TVXChartLegend::Overlay, &TVXChartLegend::SetOverlay, false);
  P.Enum("LegendStyle", &TVXChartLegend::LegendStyle, &TVXChartLegend::SetLegendStyle, lsAutomatic);
}

} // namespace vx
