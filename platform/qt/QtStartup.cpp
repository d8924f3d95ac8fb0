#include "platform/qt/QtStartup.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdlib>

namespace vx::qt {

bool PrepareWindowOrOffscreen(bool Wanted) {
  bool Display = false;
  for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* V = std::getenv(Name); V && *V) Display = true;
  const bool Window = Wanted && Display;
  if (!Window && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  return Window;
}

} // namespace vx::qt
