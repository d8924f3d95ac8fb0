// Builds against the installed package only: a chart widget in a Qt layout.
#include "chart/ChartPanel.h"
#include "platform/core/Exceptions.h"
#include "platform/qt/QtChartWidget.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

// Falls back to the offscreen platform unless one is set, so the check runs without a display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  QWidget Window;
  auto* Layout = new QVBoxLayout(&Window);
  auto* Chart = new vx::qt::TQtChartWidget;
  Layout->addWidget(Chart);
  Window.resize(320, 240);
  Window.show();
  App.processEvents();
  // grab renders the widget, and a null image makes the exit code 1.
  const QImage Picture = Chart->grab().toImage();
  try {
    // Throwing EListError and catching it as vx::Exception checks the exception hierarchy and
    // what() across the installed package.
    throw vx::EListError::Index(3);
  } catch (const vx::Exception& e) {
    std::printf("consumer ok: %s; chart %dx%d, panel %dx%d\n", e.what(), Picture.width(),
                Picture.height(), Chart->Panel()->Width(), Chart->Panel()->Height());
  }
  return Picture.isNull() ? 1 : 0;
}
