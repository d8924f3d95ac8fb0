#pragma once
// TVXChartLegend: the box of the panel that names what the picture shows. This holds what
// the panel's layout and change handling use: the side it takes (Align), whether it takes
// room at all (Overlay), what it lists (LegendStyle, ShowsChartNames), its lines with the
// stale flag that the panel sets, and the rectangle it asks for (GetLegendRect). Building
// the lines, measuring and painting come with the legend itself; until then the legend
// has no lines and draws nothing, so the panel neither cuts room for it nor paints it.

#include "chart/ChartConsts.h"
#include "chart/Label.h"
#include "platform/core/Strings.h"

#include <memory>

namespace vx {

class TVXCustomChartPanel;

class TVXChartLegend : public TVXChartLabelMetaData {
  VX_CLASS_NAME(TVXChartLegend)
public:
  /// A legend of APanel (or none): the font is a copy of the panel's font with its Deltas
  /// computed against it. laRight, lsAutomatic, no overlay, lines stale.
  explicit TVXChartLegend(TVXCustomChartPanel* APanel = nullptr);
  ~TVXChartLegend() override;

  TVXCustomChartPanel* Panel() const { return FPanel; }

  /// The side of the chart area the legend takes. Notifies on a change.
  TVXLegendAlignment Align() const { return FAlign; }
  void SetAlign(TVXLegendAlignment Value);
  /// An overlaid legend takes no room from the chart area and paints over the charts.
  bool Overlay() const { return FOverlay; }
  void SetOverlay(bool Value);
  /// What the lines list. Notifies on a change.
  TVXLegendStyle LegendStyle() const { return FLegendStyle; }
  void SetLegendStyle(TVXLegendStyle Value);
  /// Chart names for lsChartNames and lsChartNameAndLastValue, and for lsAutomatic while
  /// the panel has more than one visible chart; otherwise the values of the first one.
  bool ShowsChartNames() const;

  /// The lines must be rebuilt at the next read of Lines (the panel sets it).
  bool LinesStale() const { return FLinesStale; }
  void SetLinesStale(bool Value) { FLinesStale = Value; }
  /// The entry texts; rebuilt first (UpdateLines) while stale. Every reader goes through
  /// this accessor.
  TStrings& Lines();

  /// The legend's rectangle inside Area; sets ColumnWidth. The panel asks only while the
  /// legend has lines.
  virtual TRect GetLegendRect(TCanvas& Canvas, const TRect& Area, int& ColumnWidth);

  /// Copies Align, LegendStyle and LinesStale, then the label's members (Overlay stays).
  void Assign(const TPersistent* Source) override;
  /// Copies Value into the font, then computes its Deltas against the panel's font.
  void SetFont(const TFont& Value) override;
  /// Paints nothing yet.
  void Draw(TCanvas& Canvas, const TRect& Rect) override;

protected:
  /// Rebuilds the lines and clears LinesStale; here there are no lines to build.
  virtual void UpdateLines();
  /// The line list itself, for UpdateLines.
  TStringList& LineList() { return *FLines; }

private:
  TVXCustomChartPanel* FPanel;
  std::unique_ptr<TStringList> FLines;
  TVXLegendAlignment FAlign = laRight;
  TVXLegendStyle FLegendStyle = lsAutomatic;
  bool FOverlay = false;
  bool FLinesStale = true;
};

} // namespace vx
