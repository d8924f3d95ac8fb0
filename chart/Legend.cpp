// The legend's settings, its line list and the building of the lines.

#include "chart/Legend.h"

#include "chart/Chart.h"
#include "chart/ChartList.h"
#include "chart/ChartPanel.h"
#include "chart/ChartValue.h"
#include "chart/ChartValues.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"

#include <algorithm>
#include <utility>

namespace vx {

// ---------------------------------------------------------------- line list

int TVXLegendLines::AddColored(const std::string& S, TColor Color) {
  // Add leaves an empty colour slot at the returned index, and this fills it, so the colour always
  // lands beside the new line.
  const int Index = Add(S);
  FColors[static_cast<std::size_t>(Index)] = Color;
  return Index;
}

std::optional<TColor> TVXLegendLines::Colors(int Index) const {
  // The bounds check comes first, so an index outside the list throws EListError::Index instead of
  // reading past the colour vector.
  if (Index < 0 || Index >= Count()) throw EListError::Index(Index);
  return FColors[static_cast<std::size_t>(Index)];
}

void TVXLegendLines::SetColors(int Index, std::optional<TColor> Color) {
  if (Index < 0 || Index >= Count()) throw EListError::Index(Index);
  FColors[static_cast<std::size_t>(Index)] = Color;
}

int TVXLegendLines::Add(const std::string& S) {
  // The list is never sorted, so a line always goes to the end.
  const int Index = TStringList::Add(S);
  // Inserting at the index the base Add returned keeps FColors exactly as long as the string list,
  // with every line matched to its slot.
  FColors.insert(FColors.begin() + Index, std::nullopt);
  return Index;
}

void TVXLegendLines::Insert(int Index, const std::string& S) {
  TStringList::Insert(Index, S);
  // The empty colour is inserted at the same index as the text, so later lines and their colours
  // shift together.
  FColors.insert(FColors.begin() + Index, std::nullopt);
}

void TVXLegendLines::Delete(int Index) {
  TStringList::Delete(Index);
  FColors.erase(FColors.begin() + Index);
}

void TVXLegendLines::Clear() {
  TStringList::Clear();
  FColors.clear();
}

void TVXLegendLines::Exchange(int Index1, int Index2) {
  TStringList::Exchange(Index1, Index2);
  // The colours are swapped at the same two indexes after the texts, so each line keeps its own
  // colour.
  std::swap(FColors[static_cast<std::size_t>(Index1)], FColors[static_cast<std::size_t>(Index2)]);
}

void TVXLegendLines::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  const std::optional<TColor> Color = Colors(CurIndex);
  TStringList::Move(CurIndex, NewIndex); // Delete and Insert keep the colours in step
  FColors[static_cast<std::size_t>(NewIndex)] = Color;
}

void TVXLegendLines::Changed() {
  // The counter goes up before listeners hear of the change, so a width cache compared against
  // Version sees the new texts at once.
  ++FVersion;
  TStringList::Changed();
}

void TVXLegendLines::Assign(const TPersistent* Source) {
  // Assigning the list to itself returns at once, so it is never copied onto itself.
  if (Source == this) return;
  TStringList::Assign(Source);
  if (const auto* L = dynamic_cast<const TVXLegendLines*>(Source)) FColors = L->FColors;
}

// ---------------------------------------------------------------- legend

TVXChartLegend::TVXChartLegend(TVXCustomChartPanel* APanel)
    : FPanel(APanel), FBrush(std::make_unique<TBrush>()), FPen(std::make_unique<TPen>()),
      FMargins(std::make_unique<TVXObjectRect>()), FLines(std::make_unique<TVXLegendLines>()),
      FShadow(std::make_unique<TVXChartShadow>()) {
  // These values match the published defaults and DefaultMargins, so a fresh legend stores neither
  // Brush nor Margins.
  FBrush->SetColor(clWhite);
  FBrush->SetStyle(bsSolid);
  FMargins->SetRect({3, 4, 3, 4});
  SetAlignment(taLeftJustify);
  // The handlers are attached only after the defaults are written, so the initial settings never
  // reach SubObjectChanged.
  FBrush->SetOnChange(SubObjectHandler());
  FPen->SetOnChange(SubObjectHandler());
  FMargins->SetOnChange(SubObjectHandler());
  FShadow->SetOnChange(SubObjectHandler());
  if (APanel) SetFont(APanel->Font());
}

TVXChartLegend::~TVXChartLegend() {
  // The handlers are detached before the unique_ptr members are destroyed, so a sub-object's last
  // notification cannot call back into a half-destroyed legend.
  FBrush->SetOnChange(nullptr);
  FPen->SetOnChange(nullptr);
  FMargins->SetOnChange(nullptr);
  FShadow->SetOnChange(nullptr);
}

void TVXChartLegend::SubObjectChanged(TObject* Sender) {
  if (Sender == FMargins.get()) {
    const TRect M = FMargins->Rect();
    // For example, margins {-2, 4, 3, 4} become {0, 4, 3, 4}. The resulting SetRect comes back
    // here once more, where Fixed equals M and the recursion stops.
    const TRect Fixed{std::max(M.Left, 0), std::max(M.Top, 0), std::max(M.Right, 0),
                      std::max(M.Bottom, 0)};
    if (!(Fixed == M)) FMargins->SetRect(Fixed); // reports the corrected rectangle itself
  }
  TVXChartLabelMetaData::SubObjectChanged(Sender);
}

void TVXChartLegend::SetAlign(TVXLegendAlignment Value) {
  // DoChange runs only when SetField reports that the stored value changed.
  if (SetField(FAlign, Value)) DoChange();
}

void TVXChartLegend::SetOverlay(bool Value) {
  if (SetField(FOverlay, Value)) DoChange();
}

void TVXChartLegend::SetLegendStyle(TVXLegendStyle Value) {
  if (!SetField(FLegendStyle, Value)) return;
  // Stale lines make the next read of Lines rebuild them with the new style.
  FLinesStale = true;
  DoChange();
}

void TVXChartLegend::SetTextStyle(TVXLegendTextStyle Value) {
  if (!SetField(FTextStyle, Value)) return;
  FLinesStale = true;
  DoChange();
}

// The setters below compare the written value before correcting it: writing 2 to a BoxSize
// of 4 stores 4 again and notifies.
void TVXChartLegend::SetBoxSize(int Value) {
  if (Value == FBoxSize) return;
  FBoxSize = std::max(Value, 4);
  DoChange();
}

void TVXChartLegend::SetFirstIndex(int Value) {
  if (Value == FFirstIndex) return;
  // For example, writing -3 stores 0, and the automatic lines then start at the first chart or
  // value.
  FFirstIndex = std::max(Value, 0);
  FLinesStale = true;
  DoChange();
}

void TVXChartLegend::SetMaxRows(int Value) {
  if (Value == FMaxRows) return;
  FMaxRows = std::max(Value, 1);
  FLinesStale = true;
  DoChange();
}

void TVXChartLegend::SetMaxWidthPct(int Value) {
  if (Value == FMaxWidthPct) return;
  // For example, writing 150 stores 100 and writing 0 stores 1.
  FMaxWidthPct = std::clamp(Value, 1, 100);
  DoChange();
}

void TVXChartLegend::SetFixed(bool Value) {
  if (!SetField(FFixed, Value)) return;
  // Only switching Fixed off marks the lines stale. Switching it on keeps the current lines as the
  // application's own.
  if (!Value) FLinesStale = true;
  DoChange();
}

void TVXChartLegend::ShadowFollowsRectStyle() {
  FShadow->SetShape(FRectStyle == rsRoundedRect ? ssRoundRect : ssRectangle);
}

void TVXChartLegend::SetRectStyle(TVXLegendRectStyle Value) {
  if (!SetField(FRectStyle, Value)) return;
  // The shadow's notification may destroy this legend, so DoChange runs only while the guard says
  // it still exists.
  TLifeGuard Alive(LifeWatch());
  ShadowFollowsRectStyle(); // the shadow's change notifies the owner
  if (Alive) DoChange();
}

bool TVXChartLegend::ShowsChartNames() const {
  switch (FLegendStyle) {
  case lsChartNames:
  case lsChartNameAndLastValue:
    return true;
  case lsAutomatic:
    // Without a panel, lsAutomatic shows no chart names.
    return FPanel && FPanel->Charts().VisibleCount() > 1;
  default:
    return false;
  }
}

TVXLegendLines& TVXChartLegend::Lines() {
  // While FBuilding is set, a handler reading Lines gets the list being built, and no second
  // rebuild starts.
  if (FLinesStale && !FFixed && !FBuilding) {
    // OnGetLegendStrings may destroy the panel and this legend with it: the caller then
    // gets an empty list that belongs to nobody, and must check its own guard.
    TLifeGuard Alive(LifeWatch());
    UpdateLines();
    if (!Alive) {
      static TVXLegendLines Gone;
      // One static list serves every legend. It is cleared on each use, so the caller always sees
      // it empty.
      Gone.Clear();
      return Gone;
    }
  }
  return *FLines;
}

void TVXChartLegend::SetLines(const TStrings& Value) {
  FLines->Assign(&Value);
  // In the designer, assigned lines become Fixed, so they are stored and never replaced by a
  // rebuild.
  if (FPanel && FPanel->ComponentState().Contains(csDesigning)) SetFixed(true);
}

namespace {

// Marks the legend as building for a scope, unless a handler destroyed it meanwhile.
class TBuildingFlag {
public:
  TBuildingFlag(TLifeWatch& Watch, bool& Flag) : FAlive(Watch), FFlag(Flag) { Flag = true; }
  ~TBuildingFlag() {
    // Flag refers to a member of the legend, so it is written back only while the legend still
    // exists.
    if (FAlive) FFlag = false;
  }
  TBuildingFlag(const TBuildingFlag&) = delete;
  TBuildingFlag& operator=(const TBuildingFlag&) = delete;

private:
  TLifeGuard FAlive;
  bool& FFlag;
};

std::string ChartName(const TVXCustomChart& Chart) {
  // The caption comes first, then the component name, and finally the class name, so a line is
  // never empty.
  if (!Chart.Caption().empty()) return Chart.Caption();
  if (!Chart.Name().empty()) return Chart.Name();
  return Chart.ClassName();
}

} // namespace

void TVXChartLegend::UpdateLines() {
  if (FBuilding) return;
  TLifeGuard Alive(LifeWatch());
  TBuildingFlag Building(LifeWatch(), FBuilding);
  // Stale until the rebuild completes: a handler that throws leaves the next read to
  // try again.
  FLinesStale = true;
  TVXLegendLines& L = *FLines;
  L.Clear();
  if (FPanel) {
    // The handler's lines come first and count toward MaxRows. For example, with 3 handler lines
    // and MaxRows 10, at most 7 chart names follow.
    FPanel->DoGetLegendStrings(L);
    if (!Alive) return; // the handler destroyed the panel, and the legend with it
    const TVXChartList& Charts = FPanel->Charts();
    if (ShowsChartNames()) {
      for (int I = FFirstIndex; L.Count() < FMaxRows && I < Charts.Count(); ++I) {
        const TVXCustomChart& C = *Charts.Items(I);
        if (!C.Visible() || !C.Options().Contains(coShowInLegend)) continue;
        std::string Text = ChartName(C);
        if (FLegendStyle == lsChartNameAndLastValue && C.Values().Count() > 0)
          Text += ' ' + C.GetValueLabel(*C.Values().Items(C.Values().Count() - 1), FTextStyle);
        // A chart that colours each point has no single colour, so its line gets no box.
        if (C.Options().Contains(coColorEachPoint))
          L.Add(Text);
        else
          L.AddColored(Text, C.GetColor());
      }
    } else if (const TVXCustomChart* C = Charts.FirstVisibleChart()) {
      const TVXChartValues& Values = C->Values();
      // One line fewer than for chart names.
      for (int I = FFirstIndex; L.Count() < FMaxRows - 1 && I < Values.Count(); ++I) {
        const TVXChartValue& V = *Values.Items(I);
        if (V.Visible()) L.AddColored(C->GetValueLabel(V, FTextStyle), V.Color());
      }
    }
  }
  // This line is reached only after a complete build. Every early return or exception leaves the
  // lines stale.
  FLinesStale = false;
}

void TVXChartLegend::Assign(const TPersistent* Source) {
  // The const_cast is needed because reading the source's Lines may rebuild its list.
  if (auto* L = const_cast<TVXChartLegend*>(dynamic_cast<const TVXChartLegend*>(Source));
      L && L != this) {
    TLifeGuard Alive(LifeWatch());
    FBrush->Assign(L->FBrush.get());
    FPen->Assign(L->FPen.get());
    FMaxRows = L->FMaxRows;
    FBoxSize = L->FBoxSize;
    FFirstIndex = L->FFirstIndex;
    FLegendStyle = L->FLegendStyle;
    FRectStyle = L->FRectStyle;
    FTextStyle = L->FTextStyle;
    FAlign = L->FAlign;
    // The source's lines as its readers see them (a stale source rebuilds first).
    TLifeGuard SourceAlive(L->LifeWatch());
    // This read may run the source's OnGetLegendStrings, which can destroy either legend; both
    // guards are checked before anything more is copied.
    TVXLegendLines& SourceLines = L->Lines();
    if (!Alive || !SourceAlive) return;
    FLines->Assign(&SourceLines);
    FFixed = L->FFixed;
    // The source's lines were just read through its accessor, so this copies the source's current
    // state.
    FLinesStale = L->FLinesStale;
    FMargins->Assign(L->FMargins.get());
    // Assigning the margins notifies through SubObjectChanged, and that notification can destroy
    // this legend.
    if (!Alive) return;
    FShadow->Assign(L->FShadow.get());
    if (!Alive) return;
    // The shadow's shape is recomputed from the copied RectStyle, which overrides any shape copied
    // from the source's shadow.
    ShadowFollowsRectStyle();
    if (!Alive) return;
  }
  // Sources that are not legends, and self-assignments, reach only the label's members.
  TVXChartLabelMetaData::Assign(Source);
}

void TVXChartLegend::SetFont(const TFont& Value) {
  TVXChartLabelMetaData::SetFont(Value);
  // The deltas are computed only when the legend has a panel to compare against.
  if (FPanel) Font().UpdateDeltas(FPanel->Font());
}

namespace {

bool DefaultMargins(const TVXObjectRect& M) {
  // These must equal the constructor's margins, or a fresh legend would store its Margins.
  return M.Left() == 3 && M.Top() == 4 && M.Right() == 3 && M.Bottom() == 4;
}

} // namespace

VX_PUBLISHED(TVXLegendLines, TStringList) {}

VX_PUBLISHED(TVXChartLegend, TVXChartLabelMetaData) {
  using C = TVXChartLegend;
  P.Enum("Alignment", &C::Alignment, &C::SetAlignment, taLeftJustify);
  P.Enum("Align", &C::Align, &C::SetAlign, laRight);
  P.Int("BoxSize", &C::BoxSize, &C::SetBoxSize, 10);
  P.Bool("Fixed", &C::Fixed, &C::SetFixed, false);
  P.Int("FirstIndex", &C::FirstIndex, &C::SetFirstIndex, 0);
  P.Object("Margins", [](const C& L) -> const TVXObjectRect& { return L.Margins(); })
      .WithDefaults()
      .Stored([](const C& L) { return !DefaultMargins(L.Margins()); });
  P.Int("MaxRows", &C::MaxRows, &C::SetMaxRows, 10);
  // Read through the rebuilding accessor; stored only as the application's own lines.
  P.Strings("Lines", [](const C& L) -> TStrings& {
     // The const_cast is needed because reading the lines may rebuild them while they are stale.
     return const_cast<C&>(L).Lines();
   }).Stored([](const C& L) { return L.Fixed() && const_cast<C&>(L).Lines().Count() > 0; });
  P.Object("Brush", [](const C& L) -> const TBrush& { return L.Brush(); }).WithDefaults();
  P.Object("Pen", [](const C& L) -> const TPen& { return L.Pen(); });
  P.Object("Shadow", [](const C& L) -> const TVXChartShadow& { return L.Shadow(); });
  P.Bool("Overlay", &C::Overlay, &C::SetOverlay, false);
  P.Enum("LegendStyle", &C::LegendStyle, &C::SetLegendStyle, lsAutomatic);
  P.Enum("RectStyle", &C::RectStyle, &C::SetRectStyle, rsRectangle);
  P.Enum("TextStyle", &C::TextStyle, &C::SetTextStyle, ltsValue);
  // The defaults here match the constructor and the member initializers, so untouched properties
  // are not stored.
  P.Int("MaxWidthPct", &C::MaxWidthPct, &C::SetMaxWidthPct, 25);
}

} // namespace vx
