#pragma once
// The start of a program that shows a window when it can and renders offscreen otherwise.

namespace vx::qt {

/// Call before creating the application object. True when a window is Wanted and a display
/// exists (DISPLAY or WAYLAND_DISPLAY); otherwise selects Qt's offscreen platform, unless
/// QT_QPA_PLATFORM already names one, and returns false.
bool PrepareWindowOrOffscreen(bool Wanted);

} // namespace vx::qt
