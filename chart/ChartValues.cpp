#include "chart/ChartValues.h"

#include "chart/ValuePalette.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Property.h"
#include "platform/core/UpdateGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx {

VX_PUBLISHED(TVXChartValues, TGCollection) {
  P.Int("Limit", &TVXChartValues::Limit, &TVXChartValues::SetLimit, 0);
  P.Bool("Sorted", &TVXChartValues::Sorted, &TVXChartValues::SetSorted, false);
  P.Enum("SortOrder", &TVXChartValues::SortOrder, &TVXChartValues::SetSortOrder, soAscending);
}

TVXChartValues::TVXChartValues(TPersistent* AOwner, TVXChartValueClass ItemClass)
    : TGCollection(AOwner, ItemClass.ItemClass), FChart(dynamic_cast<IVXValuesOwner*>(AOwner)) {
  ResizeStatistics();
}

TVXChartValues::~TVXChartValues() {
  // The chart is going away with its values (or already gone): tell no one, but let the
  // values leave through this class's Notify.
  LifeWatch().EndAll();
  FChart = nullptr;
  FOnItemNotify = nullptr;
  Clear();
}

void TVXChartValues::SetDimensionCount(int Count) {
  if (Count == FDimensionCount) return;
  if (Count < 1 || Count > TVXChartValue::MaxDimensions)
    throw ERangeError("Dimension count out of range (" + std::to_string(Count) + ")");
  if (this->Count() > 0)
    throw EInvalidOperation("The dimension count of a value collection is set before any value");
  FDimensionCount = Count;
  ResizeStatistics();
  FStatisticsDirty = true;
}

TVXChartValue* TVXChartValues::Add() {
  const double Number = Count();
  return AddValues({Number});
}

TVXChartValue* TVXChartValues::AddValues(std::span<const double> Numbers, TColor Color,
                                         const std::string& Caption) {
  // The value is filled in before it joins, so that its arrival puts its own numbers into
  // the statistics. Fields are set directly: inside the bracket the setters would only
  // store them.
  std::unique_ptr<TCollectionItem> Item = NewItem();
  auto* Value = static_cast<TVXChartValue*>(Item.get());
  Value->SetDimensionCount(FDimensionCount);
  const std::size_t N = std::min<std::size_t>(Numbers.size(), Value->FDimensionCount);
  std::copy_n(Numbers.begin(), N, Value->NumberData());
  if (!Caption.empty()) Value->FCaption = std::make_unique<std::string>(Caption);
  // Only the closing notification of an outermost bracket reaches handlers that could
  // remove the value; inside an outer bracket the guard is not needed (nor paid for).
  const bool Reports = UpdateCount() == 0;
  TLifeGuard Alive(Reports ? &LifeWatch() : nullptr, Value);
  // The bracket by hand rather than with TUpdateGuard: this is the hot path of live
  // plotting, and the guard asks the runtime for the uncaught exceptions twice.
  BeginUpdate();
  try {
    AddItem(std::move(Item));
    if (!Reports || Alive) {
      if (!Caption.empty()) FHasCaptions = true;
      if (Color != -1) Value->FColor = Color;
      if (FSorted && Count() >= 2) KeepSorted(Value, GetSortByDimension());
    }
  } catch (...) {
    try {
      EndUpdate();
    } catch (...) {
      // The first failure is the one to report.
    }
    throw;
  }
  // The application hears of the addition last; its handler may remove the value again.
  EndUpdate();
  return !Reports || Alive ? Value : nullptr;
}

void TVXChartValues::SetLimit(int Value) {
  if (!SetField(FLimit, std::max(Value, 0))) return;
  if (FLimit == 0 || FLimit >= Count()) return;
  TUpdateGuard Guard(*this);
  while (FLimit > 0 && Count() > FLimit)
    Delete(Count() - 1);
}

void TVXChartValues::SetDateTimeAxes(TXYSet Value) {
  if (SetField(FDateTimeAxes, Value)) Changed();
}

bool TVXChartValues::GetDateTime() const {
  return FDateTimeAxes.Contains(xyX);
}

void TVXChartValues::SetDateTime(bool Value) {
  TXYSet S = FDateTimeAxes;
  SetDateTimeAxes(Value ? S.Include(xyX) : S.Exclude(xyX));
}

void TVXChartValues::Notify(TCollectionItem* Item, TCollectionNotification Action) {
  TGCollection::Notify(Item, Action);
  auto* Value = static_cast<TVXChartValue*>(Item);
  if (Action == cnAdded) {
    Value->FState |= TVXChartValue::InValuesBit;
    // Every value of the collection has a number per dimension (new values, and values
    // that join from elsewhere).
    if (Value->FDimensionCount < FDimensionCount) Value->SetDimensionCount(FDimensionCount);
  } else if (Action == cnExtracting) {
    Value->FState &= ~TVXChartValue::InValuesBit;
  }
  if (FMoving) return;
  switch (Action) {
  case cnAdded:
    Value->FColor = NextValuePaletteColor();
    // A new value is visible; one that joins from elsewhere is counted as it is.
    CountState({}, Value->State());
    StatisticsFollow(*Value, vcArrived);
    // The rolling window drops its first value without a report of its own: the
    // operation that added the value reports the change once, at its end.
    if (FLimit > 0 && Count() > FLimit) Quietly([this] { Delete(0); });
    break;
  case cnExtracting:
    StatisticsFollow(*Value, vcDeparted);
    CountState(Value->State(), {});
    break;
  case cnDeleting:
    break;
  }
  if (FOnItemNotify) FOnItemNotify(Item, Action);
}

bool TVXChartValues::StatisticsOfDimensionOnly(int Dimension) const {
  (void)Dimension;
  return !FCustomStatistics;
}

void TVXChartValues::StatisticsFollow(const TVXChartValue& Value, TValueChange Change,
                                      int Dimension) {
  ++FGeneration;
  // The order first: an append at the end in order keeps what is known, removals keep an
  // ascending list ascending, a rewritten number may break it.
  if (FOrderKnown != 0) {
    if (Change == vcArrived) {
      const int N = Count();
      const double X = Value.NumberData()[FOrderDimension];
      if (FOrderKnown > 0 && !(N >= 1 && Items(N - 1) == &Value &&
                               (N == 1 || Items(N - 2)->NumberData()[FOrderDimension] <= X)))
        FOrderKnown = 0;
    } else if ((Change == vcRewritten && (Dimension < 0 || Dimension == FOrderDimension)) ||
               FOrderKnown < 0) {
      FOrderKnown = 0;
    }
  }
  if (FStatisticsDirty) return;
  if (Change == vcArrived) {
    AccumulateValue(Value);
  } else if (Change == vcDeparted && !FCustomStatistics) {
    // A value inside the range leaves minimum and maximum as they are, and so does one at
    // an end that other values share; only an end it held alone, and the sums, are
    // recomputed on their next read. So a rolling window that reads HighValue after each
    // append stays linear.
    const double* Numbers = Value.NumberData();
    for (int D = 0; D < FDimensionCount; ++D) {
      const double X = Numbers[D];
      if (std::isnan(X)) continue;
      const auto I = static_cast<std::size_t>(D);
      char Stale = StaleSum;
      // An end stays valid while another value still holds it.
      if (X < FLowValues[I] || (X == FLowValues[I] && --FLowCounts[I] <= 0)) Stale |= StaleLow;
      if (X > FHighValues[I] || (X == FHighValues[I] && --FHighCounts[I] <= 0)) Stale |= StaleHigh;
      FStale[I] |= Stale;
    }
  } else if (Change == vcRewritten && Dimension >= 0 && Dimension < FDimensionCount &&
             StatisticsOfDimensionOnly(Dimension)) {
    // One number rewritten: only its dimension is recomputed, on its next read. So adding
    // values while another dimension is written after each addition (a level, a size)
    // and reading HighValue of X before the next one stays linear.
    FStale[static_cast<std::size_t>(Dimension)] |= StaleLow | StaleHigh | StaleSum;
  } else {
    FStatisticsDirty = true;
  }
}

bool TVXChartValues::AscendsWithoutNaN(int Dimension) const {
  if (Dimension < 0 || Dimension >= FDimensionCount) return false;
  if (FOrderKnown != 0 && FOrderDimension == Dimension) return FOrderKnown > 0;
  bool Ascends = true;
  double Prev = -std::numeric_limits<double>::infinity();
  for (const TCollectionItem* Item : *this) {
    const double X = static_cast<const TVXChartValue*>(Item)->NumberData()[Dimension];
    if (!(X >= Prev)) { // also false for NaN
      Ascends = false;
      break;
    }
    Prev = X;
  }
  FOrderDimension = Dimension;
  FOrderKnown = Ascends ? 1 : -1;
  return Ascends;
}

int TVXChartValues::LowerBound(int Dimension, double Bound, bool Strict, int First) const {
  int Low = std::max(First, 0);
  int High = Count();
  while (Low < High) {
    const int Middle = Low + (High - Low) / 2;
    const double X = Items(Middle)->NumberData()[Dimension];
    if (Strict ? X > Bound : X >= Bound)
      High = Middle;
    else
      Low = Middle + 1;
  }
  return Low;
}

bool TVXChartValues::HitIndexRange(const TVXRealRect& R, int& First, int& Last) const {
  (void)R;
  (void)First;
  (void)Last;
  return false;
}

void TVXChartValues::Update(TCollectionItem* Item) {
  TGCollection::Update(Item);
  if (FChart) FChart->ValueChanged(static_cast<TVXChartValue*>(Item));
}

void TVXChartValues::ValueChanged(TVXChartValue* Value, int Dimension) {
  StatisticsFollow(*Value, vcRewritten, Dimension);
  if (Dimension == GetSortByDimension() && FSorted && Count() >= 2) KeepSorted(Value, Dimension);
  if (UpdateCount() == 0) Update(Value);
}

void TVXChartValues::ValueSelectionChanged(TVXChartValue* Value) {
  if (UpdateCount() == 0 && FChart) FChart->ValueSelectionChanged(Value);
}

void TVXChartValues::ValueVisibleChanged(TVXChartValue* Value) {
  if (UpdateCount() == 0 && FChart) FChart->ValueVisibleChanged(Value);
}

void TVXChartValues::Loaded() {
  for (TCollectionItem* Item : *this)
    static_cast<TVXChartValue*>(Item)->Loaded();
}

void TVXChartValues::Assign(const TPersistent* Source) {
  if (const auto* Src = dynamic_cast<const TVXChartValues*>(Source)) {
    if (Src == this) return;
    FDateTimeAxes = Src->FDateTimeAxes;
    FSorted = Src->FSorted;
    FLimit = Src->FLimit;
    FSortOrder = Src->FSortOrder;
    // Statistics of another shape of values would not fit: those are recomputed.
    if (Src->FDimensionCount == FDimensionCount) {
      FStatisticsDirty = Src->FStatisticsDirty;
      FAbsoluteSums = Src->FAbsoluteSums;
      FLowValues = Src->FLowValues;
      FHighValues = Src->FHighValues;
      FStarted = Src->FStarted;
      FStale = Src->FStale;
      FLowCounts = Src->FLowCounts;
      FHighCounts = Src->FHighCounts;
    } else {
      FStatisticsDirty = true;
    }
  }
  TGCollection::Assign(Source);
}

int TVXChartValues::FindIndex(const TVXChartValue* Value) const {
  // From both ends at once: the values that change most (the newest, the oldest) are
  // found at once.
  for (int Low = 0, High = Count() - 1; Low <= High; ++Low, --High) {
    if (Items(High) == Value) return High;
    if (Items(Low) == Value) return Low;
  }
  return -1;
}

} // namespace vx
