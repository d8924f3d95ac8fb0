#pragma once
// The one list of every class of the library that a stored description can name.

#include <span>
#include <string_view>
#include <vector>

namespace vx {

/// Makes sure every published class of the library (values, charts, panels, decorations
/// and the graphics objects they hold) is linked into the program and registered for
/// stored descriptions, and returns their names. Registration runs from static
/// initialisers, and the linker keeps a class's object file only when something refers to
/// it, so a program that creates classes only by name (reading a description) calls this
/// once, from main or later. Raises EFilerError when a class is not registered (called
/// during static initialisation). A class published anywhere in the library joins the list
/// in LibraryClasses.cpp; a test compares the list with the library's sources.
std::span<const std::string_view> RegisterLibraryClasses();

/// A published class and its registration anchor (VX_PUBLISHED_ANCHOR).
struct TClassAnchor {
  std::string_view Name;
  const bool* Anchor;
};

/// Reads every anchor, which keeps the class's object file in a program that refers to the
/// list, and returns the names; EFilerError for a class not registered (yet). Lists of
/// classes outside the library (the window controls) use it too.
std::vector<std::string_view> CheckClassAnchors(std::span<const TClassAnchor> Classes);

} // namespace vx
