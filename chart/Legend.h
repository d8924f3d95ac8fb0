#pragma once
// TVXChartLegend: the box of the panel that names what the picture shows, either one entry
// per chart (its name, optionally with its last value) or one entry per value of the first
// visible chart, each with a small box in its colour. The lines are a cache rebuilt on the
// first read after they went stale; the application contributes lines first through the
// panel's OnGetLegendStrings. Sources: Legend.cpp (settings, lines), LegendSize.cpp (size
// and rectangle), LegendDraw.cpp (painting).

#include "chart/ChartConsts.h"
#include "chart/Label.h"
#include "chart/Shadow.h"
#include "graphics/ObjectRect.h"
#include "platform/core/Strings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vx {

class TVXCustomChartPanel;

/// The legend's line list: a string list that keeps an entry colour beside every line, in
/// step with every change of the list (Add, Insert, Delete, Clear, Exchange, Move, Assign).
/// A line without a colour (std::nullopt) has no colour box; clBlack is a colour like any
/// other. The object slots stay free for the application. The list is never sorted.
/// OnGetLegendStrings handlers receive this list as their TStrings: AddColored (after a
/// cast) adds a line with a box, Add one without.
class TVXLegendLines : public TStringList {
  VX_CLASS_NAME(TVXLegendLines)
public:
  /// Appends a line with a colour box in Color.
  int AddColored(const std::string& S, TColor Color);
  /// The colour of the line at Index, or nothing; EListError outside the list.
  std::optional<TColor> Colors(int Index) const;
  /// Sets or removes (std::nullopt) the colour of the line at Index.
  void SetColors(int Index, std::optional<TColor> Color);

  int Add(const std::string& S) override;
  void Insert(int Index, const std::string& S) override;
  void Delete(int Index) override;
  void Clear() override;
  void Exchange(int Index1, int Index2) override;
  void Move(int CurIndex, int NewIndex) override;
  /// From another legend line list copies the colours too; other string lists give lines
  /// without colours.
  void Assign(const TPersistent* Source) override;

  // Sorting would reorder the lines without their colours.
  void Sort() = delete;
  void SetSorted(bool) = delete;

  /// Counts every change of the texts (for caches of their measures).
  std::uint64_t Version() const { return FVersion; }

protected:
  void Changed() override;

private:
  std::vector<std::optional<TColor>> FColors;
  std::uint64_t FVersion = 0;
};

class TVXChartLegend : public TVXChartLabelMetaData {
  VX_CLASS_NAME(TVXChartLegend)
public:
  /// A legend of APanel (or none): the font is a copy of the panel's font with its Deltas
  /// computed against it. laRight, lsAutomatic, ltsValue, white solid brush, margins 3, 4,
  /// 3, 4, BoxSize 10, MaxRows 10, MaxWidthPct 25, taLeftJustify, lines stale.
  explicit TVXChartLegend(TVXCustomChartPanel* APanel = nullptr);
  ~TVXChartLegend() override;

  TVXCustomChartPanel* Panel() const { return FPanel; }

  /// Fill of the box and background of the entry texts.
  TBrush& Brush() const { return *FBrush; }
  void SetBrush(const TBrush& Value) { FBrush->Assign(&Value); }
  /// Frame of the box and outline of the colour boxes.
  TPen& Pen() const { return *FPen; }
  void SetPen(const TPen& Value) { FPen->Assign(&Value); }
  /// Gap around the box and inner gap inside its frame; negative sides are raised to 0.
  TVXObjectRect& Margins() const { return *FMargins; }
  void SetMargins(const TVXObjectRect& Value) { FMargins->Assign(&Value); }
  /// Drop shadow of the box.
  TVXChartShadow& Shadow() const { return *FShadow; }
  void SetShadow(const TVXChartShadow& Value) { FShadow->Assign(&Value); }

  /// The side of the chart area the legend takes. Notifies on a change.
  TVXLegendAlignment Align() const { return FAlign; }
  void SetAlign(TVXLegendAlignment Value);
  /// An overlaid legend takes no room from the chart area and paints over the charts.
  bool Overlay() const { return FOverlay; }
  void SetOverlay(bool Value);
  /// What the lines list. Marks the lines stale.
  TVXLegendStyle LegendStyle() const { return FLegendStyle; }
  void SetLegendStyle(TVXLegendStyle Value);
  /// How a value becomes text (the chart's GetValueLabel). Marks the lines stale.
  TVXLegendTextStyle TextStyle() const { return FTextStyle; }
  void SetTextStyle(TVXLegendTextStyle Value);
  /// Width of a colour box; the box and its gap take twice as much. At least 4.
  int BoxSize() const { return FBoxSize; }
  void SetBoxSize(int Value);
  /// Index of the first chart (or value) the automatic lines consider; never negative.
  int FirstIndex() const { return FFirstIndex; }
  void SetFirstIndex(int Value);
  /// Limit of the lines and of the painted rows; at least 1.
  int MaxRows() const { return FMaxRows; }
  void SetMaxRows(int Value);
  /// Cap of the text column as a share of the area width, 1 to 100.
  int MaxWidthPct() const { return FMaxWidthPct; }
  void SetMaxWidthPct(int Value);
  /// Plain or rounded frame; the shadow takes the same shape.
  TVXLegendRectStyle RectStyle() const { return FRectStyle; }
  void SetRectStyle(TVXLegendRectStyle Value);
  /// The lines are the application's own and never rebuilt. Switching off marks them stale.
  bool Fixed() const { return FFixed; }
  void SetFixed(bool Value);

  /// Chart names for lsChartNames and lsChartNameAndLastValue, and for lsAutomatic while
  /// the panel has more than one visible chart; otherwise the values of the first one.
  bool ShowsChartNames() const;

  /// The lines must be rebuilt at the next read of Lines (the panel sets it).
  bool LinesStale() const { return FLinesStale; }
  void SetLinesStale(bool Value) { FLinesStale = Value; }
  /// The entry texts with their colours; rebuilt first (UpdateLines) while stale and not
  /// Fixed. Every reader goes through this accessor. Read while the lines are being built
  /// (from an OnGetLegendStrings handler) it returns the list being built. When that
  /// handler destroys the panel (and the legend), an empty list that belongs to nobody is
  /// returned: the caller checks its own guard before touching anything else.
  TVXLegendLines& Lines();
  /// Copies Value's lines (and colours, from another legend's list). In the designer the
  /// lines become Fixed; at run time nothing else happens (no notification).
  void SetLines(const TStrings& Value);

  /// Width and height of the legend in Area; sets ColumnWidth (never below 0).
  TSize GetLegendSize(TCanvas& Canvas, const TRect& Area, int& ColumnWidth);
  /// The legend's rectangle at its side of Area (it may reach beyond Area); sets
  /// ColumnWidth. Measures with the legend's font.
  virtual TRect GetLegendRect(TCanvas& Canvas, const TRect& Area, int& ColumnWidth);

  /// Copies brush, pen, MaxRows, BoxSize, FirstIndex, LegendStyle, RectStyle, TextStyle,
  /// Align, the source's lines (read through its accessor), Fixed, LinesStale, margins and
  /// shadow (whose shape then follows RectStyle), then the label's members. Overlay and
  /// MaxWidthPct stay.
  void Assign(const TPersistent* Source) override;
  /// Copies Value into the font, then computes its Deltas against the panel's font.
  void SetFont(const TFont& Value) override;
  /// Paints shadow, frame and entries in the rectangle GetLegendRect gives for Area,
  /// clipped inside the frame within the clip in force; the canvas gets its clip back.
  void Draw(TCanvas& Canvas, const TRect& Area) override;

protected:
  /// Rebuilds the lines: the handler's lines first, then chart names or values up to the
  /// limits; clears LinesStale only when the rebuild completes.
  virtual void UpdateLines();
  /// Paints line Index at (X, Y): its colour box, when it has a colour, then its text
  /// placed in a column ColumnWidth wide by Alignment.
  virtual void DrawEntry(TCanvas& Canvas, int Index, int X, int Y, int ColumnWidth);
  /// The line list itself, for UpdateLines.
  TVXLegendLines& LineList() { return *FLines; }
  /// Raises negative margins to 0 (writing them back notifies once more), then notifies.
  void SubObjectChanged(TObject* Sender) override;

private:
  void ShadowFollowsRectStyle();
  std::int64_t WidestLine(TCanvas& Canvas);

  // The widest line as last measured, and what it was measured with: measuring thousands
  // of lines at every layout and paint would take longer than a frame.
  struct TWidthCache {
    std::string Key;
    std::uint64_t Version = 0;
    std::int64_t Widest = 0;
    bool Valid = false;
  };
  TWidthCache FWidthCache;

  TVXCustomChartPanel* FPanel;
  std::unique_ptr<TBrush> FBrush;
  std::unique_ptr<TPen> FPen;
  std::unique_ptr<TVXObjectRect> FMargins;
  std::unique_ptr<TVXLegendLines> FLines;
  std::unique_ptr<TVXChartShadow> FShadow;
  int FMaxRows = 10;
  int FBoxSize = 10;
  int FFirstIndex = 0;
  int FMaxWidthPct = 25;
  TVXLegendAlignment FAlign = laRight;
  TVXLegendStyle FLegendStyle = lsAutomatic;
  TVXLegendTextStyle FTextStyle = ltsValue;
  TVXLegendRectStyle FRectStyle = rsRectangle;
  bool FOverlay = false;
  bool FFixed = false;
  bool FLinesStale = true;
  bool FBuilding = false; // UpdateLines is running (a handler may read Lines)
};

} // namespace vx
