#pragma once
// The check that the reader's fuzz target and the replay of its corpus apply to every
// input, over the test classes of tests/platform/StreamTestClasses.h and every published
// class of the library (RegisterLibraryClasses).

#include "chart/Gradient.h"
#include "chart/Layer.h"
#include "chart/Shadow.h"
#include "graphics/ObjectRect.h"
#include "platform/core/Component.h"

#include <memory>
#include <string_view>

namespace vx::streamtest {

/// A form that holds one decoration of each kind and a margin rectangle, as the chart panel
/// will, so that descriptions can reach the decorations' properties.
class TDecorationsForm : public TComponent {
  VX_CLASS_NAME(TDecorationsForm)
public:
  explicit TDecorationsForm(TComponent* Owner = nullptr) : TComponent(Owner) {}
  TVXChartShadow& Shadow() const { return *FShadow; }
  TVXChartGradient& Gradient() const { return *FGradient; }
  TVXChartLayer& Layer() const { return *FLayer; }
  TVXObjectRect& Margins() const { return *FMargins; }

private:
  std::unique_ptr<TVXChartShadow> FShadow = std::make_unique<TVXChartShadow>();
  std::unique_ptr<TVXChartGradient> FGradient = std::make_unique<TVXChartGradient>();
  std::unique_ptr<TVXChartLayer> FLayer = std::make_unique<TVXChartLayer>();
  std::unique_ptr<TVXObjectRect> FMargins = std::make_unique<TVXObjectRect>();
};

/// Reads Text as a description with a small handler table ("Changed", "Clicked",
/// "ChartDrawing", "ChartDraw", "ValueChanged"). When it is accepted, writes the result,
/// reads that back and writes it again, and raises std::logic_error unless both writes
/// agree. Returns whether Text was accepted; refusals must be EReadError.
bool CheckDescription(std::string_view Text);

} // namespace vx::streamtest
