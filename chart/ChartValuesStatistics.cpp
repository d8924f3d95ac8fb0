// Per-dimension statistics of a value collection (smallest and largest number, sum of
// the absolute numbers) and the ranges charts and axes take from them.

#include "chart/ChartValues.h"

#include "platform/core/Exceptions.h"

#include <cassert>
#include <cmath>

namespace vx {

void TVXChartValues::ResizeStatistics() const {
  const auto N = static_cast<std::size_t>(FDimensionCount);
  FAbsoluteSums.assign(N, 0.0);
  FLowValues.assign(N, 0.0);
  FHighValues.assign(N, 0.0);
  FStarted.assign(N, 0);
  FStale.assign(N, 0);
  FLowCounts.assign(N, 0);
  FHighCounts.assign(N, 0);
}

// A collection that overrides the statistics hooks but forgot CustomStatistics() would
// get statistics of the plain numbers. Debug builds (the sanitizer build of the tests)
// catch that on the first value whose combined numbers differ from its own.
void TVXChartValues::AssertPlainStatistics() const {
#ifndef NDEBUG
  if (Count() == 0) return;
  const TVXChartValue* First = Items(0);
  for (int D = 0; D < FDimensionCount; ++D) {
    const double X = First->NumberData()[D];
    const double Max = GetValueForMaximum(First, D);
    const double Min = GetValueForMinimum(First, D);
    assert((Max == X || std::isnan(X)) && (Min == X || std::isnan(X)) &&
           "statistics hooks overridden without CustomStatistics()");
  }
#endif
}

bool TVXChartValues::StatisticsDirty() const {
  if (FStatisticsDirty) return true;
  for (const char Stale : FStale)
    if (Stale) return true;
  return false;
}

void TVXChartValues::CheckStatisticsDimension(int Dimension, char Stale) const {
  if (Dimension < 0 || Dimension >= FDimensionCount) throw EListError::Index(Dimension);
  const auto D = static_cast<std::size_t>(Dimension);
  if (FStatisticsDirty || !(FStale[D] & Stale)) {
    if (FStatisticsDirty) CalcStatistics();
    return;
  }
  // Values known to ascend along the dimension have their ends at the ends of the list: a
  // rolling window whose oldest value held the minimum finds the new one at once.
  const char Ends = StaleLow | StaleHigh;
  if (!(Stale & StaleSum) && !FCustomStatistics && FOrderKnown > 0 &&
      FOrderDimension == Dimension && Count() > 0) {
    const int N = Count();
    const auto At = [this, Dimension](int I) { return Items(I)->NumberData()[Dimension]; };
    if (FStale[D] & Stale & StaleLow) {
      int K = 1;
      while (K < N && At(K) == At(0))
        ++K;
      FLowValues[D] = At(0);
      FLowCounts[D] = K;
      FStale[D] &= ~StaleLow;
    }
    if (FStale[D] & Stale & StaleHigh) {
      int K = 1;
      while (K < N && At(N - 1 - K) == At(N - 1))
        ++K;
      FHighValues[D] = At(N - 1);
      FHighCounts[D] = K;
      FStale[D] &= ~StaleHigh;
    }
    if (!(FStale[D] & Stale & Ends)) return;
  }
  CalcStatistics();
}

double TVXChartValues::HighValue(int Dimension) const {
  CheckStatisticsDimension(Dimension, StaleHigh);
  return FHighValues[static_cast<std::size_t>(Dimension)];
}

double TVXChartValues::LowValue(int Dimension) const {
  CheckStatisticsDimension(Dimension, StaleLow);
  return FLowValues[static_cast<std::size_t>(Dimension)];
}

double TVXChartValues::AbsoluteSum(int Dimension) const {
  CheckStatisticsDimension(Dimension, StaleSum);
  return FAbsoluteSums[static_cast<std::size_t>(Dimension)];
}

double TVXChartValues::GetMaximum(int Dimension) const {
  if (Dimension >= FDimensionCount) return Count() - 1;
  if (FChart && FChart->GroupStyle() == gsStacked100) return 100;
  return HighValue(Dimension);
}

double TVXChartValues::GetMinimum(int Dimension) const {
  if (Dimension >= FDimensionCount) return 0;
  if (FChart && FChart->GroupStyle() == gsStacked100) return 0;
  return LowValue(Dimension);
}

double TVXChartValues::GetValueForMaximum(const TVXChartValue* Value, int Dimension) const {
  return Value->NumberData()[Dimension];
}

double TVXChartValues::GetValueForMinimum(const TVXChartValue* Value, int Dimension) const {
  return Value->NumberData()[Dimension];
}

void TVXChartValues::AccumulateStatistics(unsigned Kinds, const TVXChartValue* Value,
                                          int Dimension) const {
  const double X = Value->NumberData()[Dimension];
  const auto D = static_cast<std::size_t>(Dimension);
  if (Kinds & skMinimum) FLowValues[D] = X;
  if (Kinds & skMaximum) FHighValues[D] = X;
  if (Kinds & skAbsoluteSum) FAbsoluteSums[D] += std::fabs(X);
}

namespace {

// One value's numbers into plain statistics (no hooks); inlined into both the recompute
// loop and the widening of an append.
inline void AddPlainNumbers(const double* Numbers, int Dims, double* Low, double* High, double* Sum,
                            char* Started, int* LowCount, int* HighCount) {
  for (int D = 0; D < Dims; ++D) {
    const double X = Numbers[D];
    if (std::isnan(X)) continue;
    if (Started[D]) {
      if (X < Low[D]) {
        Low[D] = X;
        LowCount[D] = 1;
      } else if (X == Low[D]) {
        ++LowCount[D];
      }
      if (X > High[D]) {
        High[D] = X;
        HighCount[D] = 1;
      } else if (X == High[D]) {
        ++HighCount[D];
      }
    } else {
      Low[D] = High[D] = X;
      LowCount[D] = HighCount[D] = 1;
      Started[D] = 1;
    }
    Sum[D] += std::fabs(X);
  }
}

} // namespace

// Inline: the recompute loop calls it once per value.
inline void TVXChartValues::AccumulateCustom(const TVXChartValue& Value) const {
  const double* Numbers = Value.NumberData();
  for (int D = 0; D < FDimensionCount; ++D) {
    if (std::isnan(Numbers[D])) continue;
    const auto I = static_cast<std::size_t>(D);
    unsigned Kinds = skAbsoluteSum;
    if (FStarted[I]) {
      if (GetValueForMinimum(&Value, D) < FLowValues[I]) Kinds |= skMinimum;
      if (GetValueForMaximum(&Value, D) > FHighValues[I]) Kinds |= skMaximum;
    } else {
      Kinds |= skMinimum | skMaximum;
      FStarted[I] = 1;
    }
    AccumulateStatistics(Kinds, &Value, D);
  }
}

// Every value of the collection has at least DimensionCount numbers (the collection sizes
// the values that join it), so the loops read the numbers without checks. A NaN number
// is left out of all three statistics of its dimension, so one missing reading cannot
// turn a whole axis range into NaN. Minimum and maximum are checked independently: with
// combined numbers (start plus extent) one value can widen the range on both sides.
void TVXChartValues::CalcStatistics() const {
  ResizeStatistics();
  FStatisticsDirty = false;
  if (FCustomStatistics) {
    for (const TCollectionItem* Item : *this)
      AccumulateCustom(*static_cast<const TVXChartValue*>(Item));
    return;
  }
  AssertPlainStatistics();
  const int Dims = FDimensionCount;
  double* const Low = FLowValues.data();
  double* const High = FHighValues.data();
  double* const Sum = FAbsoluteSums.data();
  char* const Started = FStarted.data();
  int* const LowCount = FLowCounts.data();
  int* const HighCount = FHighCounts.data();
  for (const TCollectionItem* Item : *this)
    AddPlainNumbers(static_cast<const TVXChartValue*>(Item)->NumberData(), Dims, Low, High, Sum,
                    Started, LowCount, HighCount);
}

void TVXChartValues::AccumulateValue(const TVXChartValue& Value) const {
  if (FCustomStatistics)
    AccumulateCustom(Value);
  else
    AddPlainNumbers(Value.NumberData(), FDimensionCount, FLowValues.data(), FHighValues.data(),
                    FAbsoluteSums.data(), FStarted.data(), FLowCounts.data(), FHighCounts.data());
}

} // namespace vx
