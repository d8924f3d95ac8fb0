/*
 * Chooses between a real window and Qt's offscreen platform when no X11 or Wayland display is set,
 * then saves a widget's rendering to a file and prints its path. The first call must run before
 * the application object reads QT_QPA_PLATFORM.
 */
#include "platform/qt/QtStartup.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace vx::qt {

bool PrepareWindowOrOffscreen(bool Wanted) {
  bool Display = false;
  for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* V = std::getenv(Name); V && *V) Display = true;
  const bool Window = Wanted && Display;
  // A platform the user already chose is kept.
  if (!Window && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  return Window;
}

int SaveWindowPicture(QWidget& Window, const std::string& Path, const char* Program) {
  // Pending layout and paint events run first, so the grab shows the current state.
  QCoreApplication::processEvents();
  if (!Window.grab().save(QString::fromStdString(Path))) {
    std::fprintf(stderr, "%s: cannot write %s\n", Program, Path.c_str());
    return 1;
  }
  std::error_code Error;
  const std::filesystem::path Absolute = std::filesystem::absolute(Path, Error);
  // If the absolute path cannot be formed, the given path is printed instead.
  std::printf("%s\n", (Error ? Path : Absolute.string()).c_str());
  return 0;
}

} // namespace vx::qt
