#include "platform/qt/QtControls.h"

#include "chart/LibraryClasses.h"
#include "platform/core/Published.h"

#include <vector>

namespace vx::qt {

// The registration anchors of every published window control class, as in the library's
// own list: a program that only creates them by name from a description still links them.
// One class per line keeps additions apart.
// clang-format off
#define VX_CONTROL_CLASSES(X) \
  X(TWinControl) \
  X(TForm) \
  X(TButton) \
  X(TCheckBox) \
  X(TComboBox) \
  X(TRadioGroup) \
  X(TCheckListBox) \
  X(TStatusPanel) \
  X(TStatusPanels) \
  X(TStatusBar) \
  X(TPaintBox) \
  X(TPanel) \
  X(TSplitter) \
  X(TValueListEditor)
// clang-format on

#define VX_DECLARE_ANCHOR(Class) VX_DECLARE_PUBLISHED(Class);
VX_CONTROL_CLASSES(VX_DECLARE_ANCHOR)
#undef VX_DECLARE_ANCHOR

namespace {

#define VX_CONTROL_CLASS(Class) TClassAnchor{#Class, VX_PUBLISHED_ANCHOR(Class)},
constexpr TClassAnchor ControlClasses[] = {VX_CONTROL_CLASSES(VX_CONTROL_CLASS)};
#undef VX_CONTROL_CLASS

} // namespace

std::span<const std::string_view> RegisterControlClasses() {
  static const std::vector<std::string_view> Names = [] {
    // Descriptions of windows hold library classes too (chart panels, charts).
    RegisterLibraryClasses();
    return CheckClassAnchors(ControlClasses);
  }();
  return Names;
}

} // namespace vx::qt
