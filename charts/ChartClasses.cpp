// The table between chart types and the library's chart classes.

#include "charts/ChartClasses.h"

#include "charts/ArrowChart.h"
#include "charts/BarChart.h"
#include "charts/GuideChart.h"
#include "charts/LineChart.h"
#include "charts/Nestogram.h"
#include "charts/PieChart.h"
#include "charts/PointChart.h"
#include "charts/ShapeChart.h"

#include <array>
#include <cstddef>
#include <typeinfo>

namespace vx {

std::unique_ptr<TVXCustomChart> TVXChartClass::CreateUnique() const {
  return std::unique_ptr<TVXCustomChart>(Create(nullptr));
}

bool TVXChartClass::IsClassOf(const TVXCustomChart* Chart) const {
  return Chart && FType && typeid(*Chart) == *FType;
}

namespace {

// One row per type, in ordinal order; a kind whose class the library does not have yet has
// no class, so values of that type carry no sub-chart.
const std::array<TVXChartClass, 12>& Table() {
  static const std::array<TVXChartClass, 12> Rows{
      TVXChartClass(),                    // ctCustom
      TVXChartClass::Of<TVXAreaChart>(),  // ctAreaChart
      TVXChartClass::Of<TVXArrowChart>(), // ctArrowChart
      TVXChartClass::Of<TVXBarChart>(),   // ctBarChart
      TVXChartClass::Of<TVXLineChart>(),  // ctLineChart
      TVXChartClass::Of<TVXPieChart>(),   // ctPieChart
      TVXChartClass::Of<TVXPointChart>(), // ctPointChart
      TVXChartClass::Of<TVXShapeChart>(), // ctShapeChart
      TVXChartClass(),                    // ctGraphChart
      TVXChartClass(),                    // ctEQChart
      TVXChartClass::Of<TVXGuideChart>(), // ctGuideChart
      TVXChartClass::Of<TVXNestogram>(),  // ctNestogram
  };
  return Rows;
}

} // namespace

TVXChartClass ChartClassOfType(TVXChartType Type) {
  const auto I = static_cast<std::size_t>(Type);
  return I < Table().size() ? Table()[I] : TVXChartClass();
}

TVXChartType ChartTypeOfClass(const TVXCustomChart* Chart) {
  if (!Chart) return ctCustom;
  for (std::size_t I = 1; I < Table().size(); ++I)
    if (Table()[I].IsClassOf(Chart)) return static_cast<TVXChartType>(I);
  return ctCustom;
}

} // namespace vx
