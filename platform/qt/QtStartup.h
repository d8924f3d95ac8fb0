#pragma once
// The start of a program that shows a window when it can and renders offscreen otherwise.

#include <string>

class QWidget;

namespace vx::qt {

/// Call before creating the application object. True when a window is Wanted and a display
/// exists (DISPLAY or WAYLAND_DISPLAY); otherwise selects Qt's offscreen platform, unless
/// QT_QPA_PLATFORM already names one, and returns false.
bool PrepareWindowOrOffscreen(bool Wanted);

/// Renders Window (after the pending events) into the PNG file Path and prints the file's
/// absolute path. Returns the program's exit code: 0, or 1 after a message on stderr that
/// starts with Program when the file cannot be written.
int SaveWindowPicture(QWidget& Window, const std::string& Path, const char* Program);

} // namespace vx::qt
