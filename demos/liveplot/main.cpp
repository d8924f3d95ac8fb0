// Liveplot: one window with a chart panel and the controls that change it, read from the
// window description compiled into the program.
//
//   liveplot [--kind NAME] [--screenshot FILE]
//
// --kind starts with that item of the kind combo box chosen. With a display (and without
// --screenshot) the window opens; without one, or with --screenshot, the window is
// rendered offscreen into FILE (liveplot.png by default), whose path is printed.

#include "LiveplotMain.h"

#include "platform/core/Exceptions.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtStartup.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace {

int Usage() {
  std::string Kinds;
  for (const liveplot::TChartKind& K : liveplot::ChartKinds())
    Kinds += std::string(" ") + K.Item;
  std::fprintf(stderr, "usage: liveplot [--kind NAME] [--screenshot FILE]\nkinds:%s\n",
               Kinds.c_str());
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  std::string Screenshot, Kind;
  for (int I = 1; I < argc; ++I) {
    const std::string Arg = argv[I];
    if (Arg == "--screenshot" && I + 1 < argc)
      Screenshot = argv[++I];
    else if (Arg == "--kind" && I + 1 < argc)
      Kind = argv[++I];
    else
      return Usage();
  }
  const bool Window = vx::qt::PrepareWindowOrOffscreen(Screenshot.empty());
  QApplication App(argc, argv);
  vx::qt::RegisterQtBackend();

  std::unique_ptr<liveplot::TForm1> Form;
  try {
    Form = std::make_unique<liveplot::TForm1>();
  } catch (const std::exception& E) {
    std::fprintf(stderr, "liveplot: %s\n", E.what());
    return 1;
  }
  if (!Kind.empty()) {
    const int Index = Form->ComboBox1->Items().IndexOf(Kind);
    if (Index < 0) return Usage();
    Form->ComboBox1->Select(Index);
  }
  Form->Show();
  if (Window) return App.exec();

  return vx::qt::SaveWindowPicture(*Form->Widget(),
                                   Screenshot.empty() ? "liveplot.png" : Screenshot, "liveplot");
}
