// The Qt benchmark program's own main: the application object lives exactly as long as
// the benchmarks run. Created by a static inside a benchmark instead, it was destroyed by
// the static destructors after main, when Qt had already torn down, and the program
// crashed at exit.

#include "platform/qt/QtBackend.h"

#include <QByteArray>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  // Benchmarks draw off screen; a display is neither needed nor wanted.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Google Benchmark takes its own flags out of the arguments before Qt sees them.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QGuiApplication App(argc, argv);
  vx::qt::RegisterQtBackend();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
