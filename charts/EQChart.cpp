// The equalizer chart: values and their High invariant, the collection and its ranges, the
// settings, copying, the visible range and stored descriptions.

#include "charts/EQChart.h"

#include "chart/Axis.h"
#include "charts/CategoryLayout.h"
#include "charts/PreviewValues.h"
#include "platform/core/Exceptions.h"
#include "platform/core/LifeGuard.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace vx {

namespace {

// The High of a value whose adder gave only its level: a NaN no arithmetic makes, told
// apart from a NaN given on purpose by its bits.
constexpr std::uint64_t HighNotGivenBits = 0x7FF8'0000'E0E0'0001ULL;

// Compares bits rather than values, because a NaN never equals itself. Any other NaN, including
// one a caller stores on purpose, counts as a given High.
bool IsHighNotGiven(double X) {
  return std::bit_cast<std::uint64_t>(X) == HighNotGivenBits;
}

} // namespace

// ---------------------------------------------------------------- TVXEQChartValue

TVXEQChartValue::TVXEQChartValue() {
  // No not-given marker here, so a value built this way has its High treated as given if it ever
  // reaches Arrived.
  SetDimensionCount(2);
}

TVXEQChartValue::TVXEQChartValue(TCollection* Collection) : TVXChartValue(Collection) {
  SetDimensionCount(2);
  // Arrived replaces this marker once the value joins a collection, unless the adder has meanwhile
  // written a real High.
  StoreNumber(1, std::bit_cast<double>(HighNotGivenBits));
}

// Examples: level 40 with High not given becomes (40, 40); level 40 with High 30 becomes (30, 30).
// A NaN High given on purpose fails H < V and stays NaN until the level next changes.
void TVXEQChartValue::Arrived() {
  const double V = Numbers(0);
  const double H = Numbers(1);
  // Value first (a High below it or NaN follows it), then a High given below the level
  // takes the level down.
  if (IsHighNotGiven(H))
    StoreNumber(1, V);
  else if (H < V)
    StoreNumber(0, H);
}

// Examples with Value 50, High 70: setting Value to 80 raises High to 80; setting High to 30
// lowers Value to 30. The partner is written with StoreNumber before the base reports, so only the
// changed dimension is announced.
void TVXEQChartValue::ValueChanged(int Dimension) {
  const double V = Numbers(0);
  const double H = Numbers(1);
  if (Dimension == 0 && (H < V || std::isnan(H)))
    StoreNumber(1, V);
  else if (Dimension == 1 && H < V)
    StoreNumber(0, H);
  TVXChartValue::ValueChanged(Dimension);
}

VX_PUBLISHED(TVXEQChartValue, TVXChartValue) {
  P.Double("High", &TVXEQChartValue::High, &TVXEQChartValue::SetHigh, 0.0);
}

// ---------------------------------------------------------------- TVXEQChartValues

TVXEQChartValues::TVXEQChartValues(TPersistent* AOwner)
    : TVXChartValues(AOwner, ValueClassOf<TVXEQChartValue>()) {
  SetDimensionCount(2);
}

TVXEQChart* TVXEQChartValues::Chart() const {
  return dynamic_cast<TVXEQChart*>(TVXChartValues::Chart());
}

TVXEQChartValue* TVXEQChartValues::Add(double Value, const std::string& Caption, TColor Color) {
  return static_cast<TVXEQChartValue*>(AddValues({Value, Value}, Color, Caption));
}

// Resolution runs before the base Notify, so the base bookkeeping never sees the not-given marker
// or a High below Value.
void TVXEQChartValues::Notify(TCollectionItem* Item, TCollectionNotification Action) {
  if (Action == cnAdded)
    if (auto* V = dynamic_cast<TVXEQChartValue*>(Item)) V->Arrived();
  TVXChartValues::Notify(Item, Action);
}

// Dimension 1 - value dimension is the category one. With Count 7 it spans -0.5 .. 6.5, half a
// step beyond each end item; with Count 0 both bounds are -0.5.
double TVXEQChartValues::GetMaximum(int Dimension) const {
  const TVXEQChart* C = Chart();
  if (!C) return TVXChartValues::GetMaximum(Dimension);
  if (Dimension == C->GetValueDimension()) return C->Max();
  if (Dimension == 1 - C->GetValueDimension()) return (Count() - 1) + 0.5;
  return TVXChartValues::GetMaximum(Dimension);
}

// Mirrors GetMaximum: Min for the value dimension, -0.5 for the category one, the base answer
// otherwise or without a chart.
double TVXEQChartValues::GetMinimum(int Dimension) const {
  const TVXEQChart* C = Chart();
  if (!C) return TVXChartValues::GetMinimum(Dimension);
  if (Dimension == C->GetValueDimension()) return C->Min();
  if (Dimension == 1 - C->GetValueDimension()) return -0.5;
  return TVXChartValues::GetMinimum(Dimension);
}

VX_PUBLISHED(TVXEQChartValues, TVXChartValues) {}

// ---------------------------------------------------------------- TVXEQChart

void TVXEQChart::InitDefaults() {
  TVXChart::InitDefaults();
  FOrientation = boVertical;
  FSpacing = 10;
  FSubdivisions = 20;
  FMaxColor = clLime;
  FMinColor = clRed;
  FMin = 0;
  FMax = 100;
  FEQOptions = {eqoGradient, eqoDrawHigh};
  FEQSizePct = 95;
  FStyle = eqNormal;
}

std::unique_ptr<TVXChartValues> TVXEQChart::CreateValues() {
  return std::make_unique<TVXEQChartValues>(this);
}

void TVXEQChart::SetEQSizePct(int Value) {
  // Out-of-range input is clamped rather than refused: 0 becomes 1, 150 becomes 100.
  if (SetField(FEQSizePct, std::clamp(Value, 1, 100))) Changed();
}

void TVXEQChart::SetEQOptions(TEQOptions Value) {
  if (SetField(FEQOptions, Value)) Changed();
}

void TVXEQChart::SetStyle(TEQChartStyle Value) {
  if (SetField(FStyle, Value)) Changed();
}

void TVXEQChart::SetMaxColor(TColor Value) {
  if (SetField(FMaxColor, Value)) Changed();
}

void TVXEQChart::SetMinColor(TColor Value) {
  if (SetField(FMinColor, Value)) Changed();
}

void TVXEQChart::SetSpacing(int Value) {
  // Negative spacing becomes 0; SetSubdivisions below likewise turns 0 and below into 1.
  if (SetField(FSpacing, std::max(Value, 0))) Changed();
}

void TVXEQChart::SetSubdivisions(int Value) {
  if (SetField(FSubdivisions, std::max(Value, 1))) Changed();
}

namespace {

// Max and Min become the value axis's range: a number that is not finite has no place on
// a scale.
void CheckScaleEnd(const char* Name, double Value) {
  if (!std::isfinite(Value)) throw ERangeError(std::string(Name) + " must be a finite number");
}

} // namespace

// The check comes first, so a non-finite value throws with both ends unchanged. Example: Min 0,
// Max 100, SetMax(-5) leaves Min and Max at -5.
void TVXEQChart::SetMax(double Value) {
  CheckScaleEnd("Max", Value);
  if (Value == FMax) return;
  FMax = Value;
  if (FMax < FMin) FMin = FMax;
  RangeSettingChanged();
}

void TVXEQChart::SetMin(double Value) {
  CheckScaleEnd("Min", Value);
  if (Value == FMin) return;
  FMin = Value;
  if (FMin > FMax) FMax = FMin;
  RangeSettingChanged();
}

// Equal ends give span 0 and no scale; Max 1e308 with Min -1e308 overflows to an infinite span and
// also gives none.
bool TVXEQChart::HasScale() const {
  const double Span = FMax - FMin;
  return std::isfinite(Span) && Span > 0;
}

// The collection reports Min and Max as its value range, so its cached statistics must be marked
// stale whenever either end moves.
void TVXEQChart::RangeSettingChanged() {
  Values().InvalidateStatistics();
  Changed();
}

void TVXEQChart::SetOrientation(TBarOrientation Value) {
  if (Value == FOrientation) return;
  TPreviewKeeper Keep(*this);
  // The field is set before peers are walked, so a peer that passes the change back to this chart
  // stops at the equality check above.
  FOrientation = Value;
  TLifeGuard Alive(LifeWatch());
  if (GroupStyle() != gsNone)
    ForEachGroupPeer<TVXEQChart>(*this, [Value](TVXEQChart& Peer) { Peer.SetOrientation(Value); });
  // A peer's handlers may destroy this chart; nothing of it is touched after that.
  if (!Alive) return;
  // The value dimension flips with orientation, so the ranges reported by the collection change.
  Values().InvalidateStatistics();
  ValueChanged(nullptr);
}

TVXChartAxis* TVXEQChart::CategoryAxis() const {
  return FOrientation == boVertical ? HorizAxisObject() : VertAxisObject();
}

void TVXEQChart::UpdateVisibleRange(TVXChartAxis* Axis) {
  // The base asks with the horizontal axis only: either axis refreshes the range from the
  // category axis, so that horizontal meters follow their (vertical) category axis.
  if (!Axis || (Axis != HorizAxisObject() && Axis != VertAxisObject())) return;
  TVXChartAxis* Category = CategoryAxis();
  // Without a category axis the current visible range stays as it is.
  if (!Category) return;
  int First = 0, Last = -1;
  CategoryVisibleRange(*Category, Values().Count(), First, Last);
  SetVisibleRange(First, Last);
}

void TVXEQChart::SelectValues(const TRect& Rect, int Mode) {
  (void)Rect;
  (void)Mode;
}

int TVXEQChart::GetValueDimension() const {
  return static_cast<int>(FOrientation);
}

void TVXEQChart::CreatePreviewValues() {
  AddPreviewValues(*this, [this] {
    for (int I = 0; I < 7; ++I)
      Values().Add(Random(100), "");
  });
}

void TVXEQChart::Assign(const TPersistent* Source) {
  // Fields are copied directly, bypassing the setters' clamping, peer spreading and Changed calls;
  // the base assignment runs last.
  if (const auto* Src = dynamic_cast<const TVXEQChart*>(Source)) {
    FStyle = Src->FStyle;
    FOrientation = Src->FOrientation;
    FSubdivisions = Src->FSubdivisions;
    FSpacing = Src->FSpacing;
    FMax = Src->FMax;
    FMin = Src->FMin;
    FMaxColor = Src->FMaxColor;
    FMinColor = Src->FMinColor;
    FEQSizePct = Src->FEQSizePct;
    FEQOptions = Src->FEQOptions;
  }
  TVXChart::Assign(Source);
}

VX_PUBLISHED(TVXEQChart, TVXChart) {
  // The meter collection, so that the High marks are read back.
  P.Collection("Values", [](const TVXEQChart& C) -> const TVXEQChartValues& {
     return C.Values();
   }).Stored([](const TVXEQChart& C) { return !C.Preview(); });
  P.Int("EQSizePct", &TVXEQChart::EQSizePct, &TVXEQChart::SetEQSizePct, 95);
  P.Set("EQOptions", &TVXEQChart::EQOptions, &TVXEQChart::SetEQOptions,
        TEQOptions{eqoGradient, eqoDrawHigh});
  P.Enum("Style", &TVXEQChart::Style, &TVXEQChart::SetStyle, eqNormal);
  P.Double("Max", &TVXEQChart::Max, &TVXEQChart::SetMax, 100.0);
  P.Double("Min", &TVXEQChart::Min, &TVXEQChart::SetMin, 0.0);
  P.Color("MaxColor", &TVXEQChart::MaxColor, &TVXEQChart::SetMaxColor, clLime);
  P.Color("MinColor", &TVXEQChart::MinColor, &TVXEQChart::SetMinColor, clRed);
  P.Enum("Orientation", &TVXEQChart::Orientation, &TVXEQChart::SetOrientation, boVertical);
  P.Int("Spacing", &TVXEQChart::Spacing, &TVXEQChart::SetSpacing, 10);
  P.Int("Subdivisions", &TVXEQChart::Subdivisions, &TVXEQChart::SetSubdivisions, 20);
}

} // namespace vx
