// Nestogram: the sales of a fictitious company's offices on a world map, read from the
// window description compiled into the program; the map is the file WorldMap.bmp beside
// the program.
//
//   nestogram [--select NAME] [--screenshot FILE]
//
// --select Ctrl-clicks the office whose caption is NAME ("Tokyo, Japan") after the start,
// as the user would, so that its detail view shows. With a display (and without
// --screenshot) the window opens; without one, or with --screenshot, the window is rendered
// offscreen into FILE (nestogram.png by default), whose path is printed.

#include "NestogramMain.h"

#include "chart/Axis.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtStartup.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace {

int Usage() {
  std::fprintf(stderr, "usage: nestogram [--select NAME] [--screenshot FILE]\n");
  return 2;
}

// Ctrl and a left click on the middle of the office's frame, through the panel's widget.
bool SelectOffice(nestogram::TForm1& Form, const std::string& Caption) {
  const vx::TVXNestogramValue* Office = Form.FindOffice(Caption);
  QWidget* Host = Form.HostOf(*Form.VXChartPanel1);
  if (!Office || !Host) return false;
  (void)Host->grab(); // lays the panel out, so that its plot rectangle is known
  const vx::TRect Plot = Form.VXChartPanel1->ChartRect();
  const double X = Office->Numbers(0) + Office->Numbers(2) / 2;
  const double Y = Office->Numbers(1) + Office->Numbers(3) / 2;
  const QPointF At(Form.VXChartPanel1->BottomAxis()->ValueToPixel(Plot, X),
                   Form.VXChartPanel1->LeftAxis()->ValueToPixel(Plot, Y));
  for (const QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const bool Press = Type == QEvent::MouseButtonPress;
    QMouseEvent E(Type, At, Host->mapToGlobal(At), Qt::LeftButton,
                  Press ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(Qt::NoButton),
                  Qt::ControlModifier);
    QCoreApplication::sendEvent(Host, &E);
  }
  return true;
}

} // namespace

int main(int argc, char** argv) {
  std::string Screenshot, Select;
  for (int I = 1; I < argc; ++I) {
    const std::string Arg = argv[I];
    if (Arg == "--screenshot" && I + 1 < argc)
      Screenshot = argv[++I];
    else if (Arg == "--select" && I + 1 < argc)
      Select = argv[++I];
    else
      return Usage();
  }
  const bool Window = vx::qt::PrepareWindowOrOffscreen(Screenshot.empty());
  QApplication App(argc, argv);
  QApplication::setApplicationName(nestogram::kApplicationTitle);
  vx::qt::RegisterQtBackend();

  std::unique_ptr<nestogram::TForm1> Form;
  try {
    Form = std::make_unique<nestogram::TForm1>();
  } catch (const std::exception& E) {
    std::fprintf(stderr, "nestogram: %s\n", E.what());
    return 1;
  }
  Form->Show();
  QApplication::processEvents();
  if (!Select.empty() && !SelectOffice(*Form, Select)) {
    std::fprintf(stderr, "nestogram: there is no office \"%s\"\n", Select.c_str());
    return 2;
  }
  if (Window) return App.exec();

  return vx::qt::SaveWindowPicture(*Form->Widget(),
                                   Screenshot.empty() ? "nestogram.png" : Screenshot, "nestogram");
}
