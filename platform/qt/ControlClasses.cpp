#include "platform/qt/QtControls.h"

#include "chart/LibraryClasses.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Published.h"

#include <string>
#include <vector>

namespace vx::qt {

// The registration anchors of every published window control class, as in the library's
// own list: a program that only creates them by name from a description still links them.
// clang-format off: one class per line keeps additions apart
#define VX_CONTROL_CLASSES(X)                                                                      \
  X(TWinControl)                                                                                   \
  X(TForm)                                                                                         \
  X(TButton)                                                                                       \
  X(TCheckBox)                                                                                     \
  X(TComboBox)                                                                                     \
  X(TRadioGroup)                                                                                   \
  X(TCheckListBox)                                                                                 \
  X(TStatusPanel)                                                                                  \
  X(TStatusPanels)                                                                                 \
  X(TStatusBar)                                                                                    \
  X(TPaintBox)                                                                                     \
  X(TPanel)                                                                                        \
  X(TSplitter)                                                                                     \
  X(TValueListEditor)
// clang-format on

#define VX_DECLARE_ANCHOR(Class) VX_DECLARE_PUBLISHED(Class);
VX_CONTROL_CLASSES(VX_DECLARE_ANCHOR)
#undef VX_DECLARE_ANCHOR

std::span<const std::string_view> RegisterControlClasses() {
  static const std::vector<std::string_view> Names = [] {
    struct TControlClass {
      std::string_view Name;
      const bool* Anchor;
    };
#define VX_CONTROL_CLASS(Class) TControlClass{#Class, VX_PUBLISHED_ANCHOR(Class)},
    const TControlClass Classes[] = {VX_CONTROL_CLASSES(VX_CONTROL_CLASS)};
#undef VX_CONTROL_CLASS
    // Descriptions of windows hold library classes too (chart panels, charts).
    RegisterLibraryClasses();
    std::vector<std::string_view> Result;
    for (const TControlClass& C : Classes) {
      const bool Registered = *static_cast<const volatile bool*>(C.Anchor);
      if (!Registered || !FindClassInfo(C.Name))
        throw EFilerError("Class " + std::string(C.Name) + " is not registered yet");
      Result.push_back(C.Name);
    }
    return Result;
  }();
  return Names;
}

} // namespace vx::qt
