#pragma once
// The toolkit's horizontal alignment of a text within its box.

#include "platform/core/Published.h"

#include <cstdint>

namespace vx {

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
VX_ENUM_NAMES(TAlignment, "taLeftJustify", "taRightJustify", "taCenter")

} // namespace vx
