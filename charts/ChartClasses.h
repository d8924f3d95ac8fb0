#pragma once
// Chart classes as values, and the lookups between chart kinds (TVXChartType) and the chart
// classes of the library. A TVXChartClass names a class and creates charts of it with an
// owner; the empty class (ctCustom) names none and creates nothing.

#include "chart/ChartConsts.h"
#include "platform/core/Component.h"

#include <memory>
#include <typeinfo>

namespace vx {

class TVXCustomChart;

class TVXChartClass {
public:
  /// No class.
  TVXChartClass() = default;
  /// The class T (a chart class with two-phase construction).
  template <typename T> static TVXChartClass Of() {
    return TVXChartClass(&typeid(T), T::StaticClassName(), &MakeChart<T>);
  }

  explicit operator bool() const { return FType != nullptr; }
  /// The class name ("TVXPieChart"), empty for no class.
  const char* Name() const { return FName ? FName : ""; }
  /// A new, completely initialised chart of the class, owned by Owner (which destroys it)
  /// or, with nullptr, by the caller. nullptr for no class, or when a handler reached from
  /// the initialisation destroyed it.
  TVXCustomChart* Create(TComponent* Owner) const { return FCreate ? FCreate(Owner) : nullptr; }
  /// Create(nullptr) held by a unique_ptr.
  std::unique_ptr<TVXCustomChart> CreateUnique() const;
  /// Whether Chart's dynamic class is exactly this class (a derived class is not).
  bool IsClassOf(const TVXCustomChart* Chart) const;

  friend bool operator==(const TVXChartClass& A, const TVXChartClass& B) {
    return A.FType == B.FType;
  }

private:
  using TMake = TVXCustomChart* (*)(TComponent*);
  TVXChartClass(const std::type_info* Type, const char* Name, TMake Make)
      : FType(Type), FName(Name), FCreate(Make) {}
  template <typename T> static TVXCustomChart* MakeChart(TComponent* Owner) {
    return vx::Create<T>(Owner);
  }

  const std::type_info* FType = nullptr;
  const char* FName = nullptr;
  TMake FCreate = nullptr;
};

/// The class of a chart type: the class of its row, none for ctCustom and for ordinals
/// outside the table.
TVXChartClass ChartClassOfType(TVXChartType Type);
/// The type whose class is exactly Chart's class; ctCustom for a chart of any other class
/// (a class derived from one of the table's included) and for nullptr.
TVXChartType ChartTypeOfClass(const TVXCustomChart* Chart);

} // namespace vx
