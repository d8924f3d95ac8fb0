/*
 * Implements one chart value: its numbers, caption, colour, tag and visible and selected flags,
 * and how each change is passed on. Up to two numbers live inline and more live in a heap array,
 * and FDimensionCount alone decides which member of the union is in use. Setters store first and
 * then notify: number changes go to the value collection's ValueChanged, flag changes adjust its
 * counters before VisibleChanged and SelectionChanged run, and the rest ends in Changed(false).
 * Assign copies everything silently and then brings the collection's counters and statistics in
 * line.
 */
#include "chart/ChartValue.h"

#include "chart/ChartValues.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FormatFloat.h"
#include "platform/core/Property.h"

#include <algorithm>

namespace vx {

#if defined(__x86_64__) && defined(__GNUC__)
// The memory budget of a two-dimensional value rests on this size (see bench/ValuesBench).
static_assert(sizeof(TVXChartValue) <= 56, "a chart value outgrew its 56 bytes");
#endif

namespace {
// Caption returns a reference, so the empty case needs a string that outlives every call.
const std::string EmptyCaption;

// The colour is worth storing only where the chart paints values in their own colours.
bool IsColorStored(const TVXChartValue& Value) {
  const TVXChartValues* Values = Value.ChartValues();
  // A value outside a value collection, or in one without a chart, never writes its colour.
  return Values && Values->Chart() && !Values->Chart()->Options().Contains(coColorEachPoint);
}
} // namespace

VX_PUBLISHED(TVXChartValue, TGCollectionItem) {
  P.String("Caption", &TVXChartValue::Caption, &TVXChartValue::SetCaption, "");
  P.Color("Color", &TVXChartValue::Color, &TVXChartValue::SetColor).Stored(&IsColorStored);
  P.Double("Value", &TVXChartValue::Value, &TVXChartValue::SetValue, 0.0);
  P.Bool("Visible", &TVXChartValue::Visible, &TVXChartValue::SetVisible); // always written
  P.Int("Tag", &TVXChartValue::Tag, &TVXChartValue::SetTag, 0);
}

TVXChartValue::TVXChartValue() = default;

// The value gets the collection's DimensionCount numbers when it joins (before any
// notification sees it), which spares a type test on the hot path of appending.
TVXChartValue::TVXChartValue(TCollection* Collection) : TGCollectionItem(Collection) {}

TVXChartValue::~TVXChartValue() {
  // The numbers are freed only after the value has left its collection, so anything that runs
  // while it leaves still finds them in place.
  ReleaseLinksAndCollection();
  FreeNumbers();
}

TVXChartValues* TVXChartValue::ChartValues() const {
  return (FState & InValuesBit) ? static_cast<TVXChartValues*>(Collection()) : nullptr;
}

int TVXChartValue::CheckDimension(int Dimension) const {
  if (Dimension < 0 || Dimension >= FDimensionCount) throw EListError::Index(Dimension);
  return Dimension;
}

void TVXChartValue::FreeNumbers() {
  // With two or fewer numbers the union holds inline doubles, not a pointer, so deleting there
  // would free garbage.
  if (FDimensionCount > InlineNumbers) delete[] FHeap;
}

// Example: growing from 1 to 3 numbers allocates three zeros, copies the one kept number, and
// points FHeap at them. Shrinking from 3 to 2 goes through the local buffer instead.
void TVXChartValue::SetDimensionCount(int Count) {
  if (Count < 1 || Count > MaxDimensions)
    throw ERangeError("Dimension count out of range (" + std::to_string(Count) + ")");
  if (Count == FDimensionCount) return;
  const int Keep = std::min(Count, int(FDimensionCount));
  if (Count <= InlineNumbers && FDimensionCount <= InlineNumbers) {
    // Both sizes are inline, so only the slots past the kept ones are zeroed, and a later grow
    // finds them at 0.
    for (int D = Keep; D < InlineNumbers; ++D)
      FInline[D] = 0;
  } else if (Count <= InlineNumbers) {
    // The kept numbers must go to a local buffer first: writing FInline directly would overwrite
    // FHeap before it is deleted.
    double Numbers[InlineNumbers] = {0, 0};
    std::copy_n(NumberData(), Keep, Numbers);
    FreeNumbers();
    FInline[0] = Numbers[0];
    FInline[1] = Numbers[1];
  } else {
    // The new array is filled before the old one is freed, so a failed allocation leaves the value
    // as it was.
    double* Numbers = new double[static_cast<std::size_t>(Count)]();
    std::copy_n(NumberData(), Keep, Numbers);
    FreeNumbers();
    FHeap = Numbers;
  }
  // The count changes last because NumberData picks the storage by the current count while the
  // copy runs.
  FDimensionCount = static_cast<std::uint8_t>(Count);
}

void TVXChartValue::SetNumbers(int Dimension, double Value) {
  if (SetField(NumberData()[CheckDimension(Dimension)], Value)) ValueChanged(Dimension);
}

double TVXChartValue::GetValue() const {
  return Numbers(0);
}

void TVXChartValue::SetValue(double Value) {
  SetNumbers(0, Value);
}

const std::string& TVXChartValue::Caption() const {
  return FCaption ? *FCaption : EmptyCaption;
}

void TVXChartValue::SetCaption(const std::string& Value) {
  // Comparing first keeps an equal caption from reporting a change. An empty caption frees its
  // string.
  if (Value == Caption()) return;
  if (Value.empty())
    FCaption.reset();
  else if (FCaption)
    *FCaption = Value;
  else
    FCaption = std::make_unique<std::string>(Value);
  if (!Value.empty())
    if (TVXChartValues* Values = ChartValues()) Values->FHasCaptions = true;
  Changed(false);
}

void TVXChartValue::SetColor(TColor Value) {
  if (SetField(FColor, Value)) Changed(false);
}

void TVXChartValue::SetVisible(bool Value) {
  TVXValueState S = State();
  SetState(Value ? S.Include(vfVisible) : S.Exclude(vfVisible));
}

void TVXChartValue::SetSelected(bool Value) {
  TVXValueState S = State();
  SetState(Value ? S.Include(vfSelected) : S.Exclude(vfSelected));
}

void TVXChartValue::SetState(TVXValueState Value) {
  const TVXValueState Old = State();
  const TVXValueState New = TVXValueState::FromBits(Value.ToBits() & StateBits);
  if (New == Old) return;
  // Only the two flag bits are replaced; InValuesBit stays as it was.
  FState = static_cast<std::uint8_t>((FState & ~StateBits) | New.ToBits());
  // The counters follow both flags before anyone hears of either: a handler of the first
  // notification may remove or destroy this value, and its departure must find the
  // counters matching its flags.
  TVXChartValues* Values = ChartValues();
  if (Values) Values->CountState(Old, New);
  TLifeGuard Alive(Collection() ? &Collection()->LifeWatch() : nullptr, this);
  // Only a guard that was live at the start can stop the sequence when it goes dead. Without a
  // collection, every step runs.
  const bool Watched = Alive.Alive();
  if (New.Contains(vfVisible) != Old.Contains(vfVisible)) {
    VisibleChanged();
    if (Watched && !Alive) return;
  }
  if (New.Contains(vfSelected) != Old.Contains(vfSelected)) {
    SelectionChanged();
    if (Watched && !Alive) return;
  }
  Changed(false);
}

void TVXChartValue::Assign(const TPersistent* Source) {
  if (const auto* Src = dynamic_cast<const TVXChartValue*>(Source)) {
    if (Src == this) return;
    // A value of a collection keeps a number per dimension of it: the statistics and the
    // sorted order read them.
    int Count = Src->FDimensionCount;
    if (const TVXChartValues* Values = ChartValues())
      Count = std::max(Count, Values->DimensionCount());
    SetDimensionCount(Count);
    double* Numbers = NumberData();
    // SetDimensionCount keeps the old leading numbers, so they are cleared before the source's
    // numbers are copied in.
    std::fill_n(Numbers, Count, 0.0);
    std::copy_n(Src->NumberData(), Src->FDimensionCount, Numbers);
    if (Src->FCaption)
      FCaption = std::make_unique<std::string>(*Src->FCaption);
    else
      FCaption.reset();
    FColor = Src->FColor;
    // The old state is read before it is overwritten, so CountState can apply the difference.
    const TVXValueState Old = State();
    FState = static_cast<std::uint8_t>((FState & ~StateBits) | (Src->FState & StateBits));
    FTag = Src->FTag;
    if (TVXChartValues* Values = ChartValues()) {
      // No notifications for the copied flags, but the counters follow them: otherwise a
      // hidden copy would stay counted as visible, even after Clear.
      Values->FHasCaptions = Values->FHasCaptions || FCaption;
      Values->CountState(Old, State());
      Values->StatisticsFollow(*this, TVXChartValues::vcRewritten);
    }
    Changed(false);
    return;
  }
  TGCollectionItem::Assign(Source);
}

std::string TVXChartValue::FormatValues(std::string_view Format, bool Brackets) const {
  std::string Text;
  const double* Numbers = NumberData();
  for (int D = 0; D < FDimensionCount; ++D) {
    if (D > 0) Text += ", ";
    Text += FormatFloat(Format, Numbers[D]);
  }
  return Brackets ? "(" + Text + ")" : Text;
}

std::string TVXChartValue::GetDisplayName() const {
  // The numbers are bracketed even without a caption, as in "(12.00, 55.00)".
  const std::string Numbers = FormatValues("0.00", true);
  return FCaption ? *FCaption + " " + Numbers : Numbers;
}

bool TVXChartValue::ApplyHitMode(bool Inside, int Mode) const {
  switch (Mode) {
  case 0:
    return Inside;
  case 2:
    return Inside && !Selected();
  default:
    return false;
  }
}

bool TVXChartValue::IsInRect(const TVXRealRect& R, int Mode) const {
  // The point's second coordinate is R.Top itself, so for a rectangle with height the test depends
  // on the main number lying between Left and Right.
  return ApplyHitMode(PtInRealRect(RealPoint(Value(), R.Top), R), Mode);
}

bool TVXChartValue::IntersectsRect(const TVXRealRect& R1, const TVXRealRect& R2, int Mode) const {
  TVXRealRect Overlap;
  // Overlap is discarded. Only whether the two rectangles meet counts, and the value's own numbers
  // play no part.
  return ApplyHitMode(IntersectRealRect(R1, R2, Overlap), Mode);
}

void TVXChartValue::SetIndex(int Value) {
  // The collection is told before the move itself.
  if (const TVXChartValues* Values = ChartValues()) Values->OrderChanged();
  TGCollectionItem::SetIndex(Value);
}

void TVXChartValue::ValueChanged(int Dimension) {
  if (TVXChartValues* Values = ChartValues()) Values->ValueChanged(this, Dimension);
}

void TVXChartValue::SelectionChanged() {
  if (TVXChartValues* Values = ChartValues()) Values->ValueSelectionChanged(this);
}

void TVXChartValue::VisibleChanged() {
  if (TVXChartValues* Values = ChartValues()) Values->ValueVisibleChanged(this);
}

} // namespace vx
