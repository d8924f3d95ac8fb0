/*
 * Hosts a chart panel in a Qt widget and writes a panel's picture to images and files. The widget
 * shows either a panel it creates itself or one it is given, takes its size hint from the panel,
 * and cancels a drag gesture when Escape is pressed during a drag, when the focus leaves, when the
 * widget hides or when the window loses the mouse. SaveAs chooses PNG, SVG or PDF by the path's
 * extension. RenderPanel and every export paint through DrawPanelPage: first the background in the
 * panel's colour, then the panel.
 */
#include "platform/qt/QtChartWidget.h"

#include "platform/core/Exceptions.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtExport.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vx::qt {

TQtChartWidget::TQtChartWidget(QWidget* Parent)
    : TQtControlHost(CreateUnique<TVXChartPanel>(), Parent) {
  Setup();
}

TQtChartWidget::TQtChartWidget(TVXCustomChartPanel& Panel, QWidget* Parent)
    : TQtControlHost(Panel, Parent) {
  Setup();
}

TQtChartWidget::~TQtChartWidget() = default;

void TQtChartWidget::Setup() {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(0, 0);
  // Clicking gives the focus, so that Escape reaches a gesture.
  setFocusPolicy(Qt::ClickFocus);
}

// Both constructors hand a chart panel to the host, so the hosted control is cast back to one.
TVXCustomChartPanel* TQtChartWidget::Panel() const {
  return static_cast<TVXCustomChartPanel*>(Control());
}

// Without a panel the widget asks for 400 x 300.
QSize TQtChartWidget::sizeHint() const {
  if (const TVXCustomChartPanel* P = Panel()) return {P->Width(), P->Height()};
  return {400, 300};
}

// A zero minimum lets layouts shrink the chart to nothing.
QSize TQtChartWidget::minimumSizeHint() const {
  return {0, 0};
}

void TQtChartWidget::CancelGesture() {
  if (TVXCustomChartPanel* P = Panel()) P->CancelDrag();
}

void TQtChartWidget::keyPressEvent(QKeyEvent* Event) {
  if (Event->key() == Qt::Key_Escape && Panel() && Panel()->DragAction() != dgNone) {
    CancelGesture();
    Event->accept();
    return;
  }
  TQtControlHost::keyPressEvent(Event);
}

void TQtChartWidget::leaveEvent(QEvent* Event) {
  // The screen cursor is the whole application's: a value cursor must not follow the
  // mouse out of the widget. A gesture keeps its own (Qt grabs the mouse while a button
  // is held, so a leave during a drag arrives after the release).
  if (Panel() && Panel()->DragAction() == dgNone) Screen().SetCursor(crDefault);
  TQtControlHost::leaveEvent(Event);
}

void TQtChartWidget::focusOutEvent(QFocusEvent* Event) {
  CancelGesture();
  TQtControlHost::focusOutEvent(Event);
}

void TQtChartWidget::hideEvent(QHideEvent* Event) {
  CancelGesture();
  TQtControlHost::hideEvent(Event);
}

bool TQtChartWidget::event(QEvent* Event) {
  // Another window or a popup took the mouse: the release will not come.
  if (Event->type() == QEvent::WindowDeactivate || Event->type() == QEvent::UngrabMouse)
    CancelGesture();
  return TQtControlHost::event(Event);
}

void TQtChartWidget::SaveAs(const std::string& Path) const {
  TVXCustomChartPanel* P = Panel();
  if (!P) throw EInvalidOperation("Cannot export to \"" + Path + "\": the widget shows no panel");
  // A dot before the last slash or backslash belongs to a directory, as in "out.d/chart", so that
  // path has no extension. Ext keeps its case for the error message; only Lower is compared, so
  // ".PNG" also writes a PNG.
  const std::size_t Dot = Path.find_last_of('.');
  const std::size_t Slash = Path.find_last_of("/\\");
  std::string Ext = Dot == std::string::npos || (Slash != std::string::npos && Dot < Slash)
                        ? std::string()
                        : Path.substr(Dot);
  std::string Lower = Ext;
  std::transform(Lower.begin(), Lower.end(), Lower.begin(),
                 [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
  if (Lower == ".png")
    ExportPanelPng(Path, *P);
  else if (Lower == ".svg")
    ExportPanelSvg(Path, *P);
  else if (Lower == ".pdf")
    ExportPanelPdf(Path, *P);
  else
    throw Exception("Cannot export to \"" + Path + "\": unknown format \"" + Ext +
                    "\" (use .png, .svg or .pdf)");
}

// ---------------------------------------------------------------- export

namespace {

// The page in the panel's colour, then the picture. DrawTo restores the canvas.
void DrawPanelPage(TCanvas& Canvas, TVXCustomChartPanel& Panel, int Width, int Height) {
  Canvas.Brush().SetStyle(bsSolid);
  Canvas.Brush().SetColor(Panel.Color());
  Canvas.FillRect({0, 0, Width, Height});
  Panel.DrawTo(Canvas, {0, 0, Width, Height});
}

int SizeOr(int Value, int PanelValue) {
  return Value > 0 ? Value : PanelValue;
}

} // namespace

QImage RenderPanel(TVXCustomChartPanel& Panel, int Width, int Height, double Scale) {
  // Width and Height are logical pixels; the image holds them times Scale, rounded up: 401 x 300
  // at scale 1.5 gives 602 x 450. The device pixel ratio then lets the panel draw in logical
  // coordinates.
  const double W = std::ceil(Width * Scale);
  const double H = std::ceil(Height * Scale);
  // !(Scale > 0) also rejects NaN, which a plain Scale <= 0 test would let through.
  if (!(Scale > 0) || Width < 1 || Height < 1 || W > TQtCanvas::MaxDeviceExtent ||
      H > TQtCanvas::MaxDeviceExtent)
    throw ERangeError("Cannot render the chart panel at " + std::to_string(Width) + " x " +
                      std::to_string(Height) + " pixels, scale " + std::to_string(Scale));
  QImage Image(static_cast<int>(W), static_cast<int>(H), QImage::Format_ARGB32_Premultiplied);
  if (Image.isNull()) throw Exception("Not enough memory to render the chart panel");
  Image.setDevicePixelRatio(Scale);
  // Where the panel's colour is clNone the canvas fills nothing, so this white stays under the
  // picture.
  Image.fill(Qt::white);
  TQtCanvas Canvas(&Image);
  DrawPanelPage(Canvas, Panel, Width, Height);
  // Painting ends here, so the painter has let go of the image before it is returned.
  Canvas.End();
  return Image;
}

QImage RenderPanel(TVXCustomChartPanel& Panel) {
  return RenderPanel(Panel, Panel.Width(), Panel.Height());
}

void ExportPanelPng(const std::string& Path, TVXCustomChartPanel& Panel, int Width, int Height) {
  // A width or height of zero or less takes the panel's own.
  const int W = SizeOr(Width, Panel.Width()), H = SizeOr(Height, Panel.Height());
  ExportPng(Path, W, H, [&](TCanvas& Canvas) { DrawPanelPage(Canvas, Panel, W, H); });
}

void ExportPanelSvg(const std::string& Path, TVXCustomChartPanel& Panel, int Width, int Height) {
  const int W = SizeOr(Width, Panel.Width()), H = SizeOr(Height, Panel.Height());
  ExportSvg(Path, W, H, [&](TCanvas& Canvas) { DrawPanelPage(Canvas, Panel, W, H); });
}

void ExportPanelPdf(const std::string& Path, TVXCustomChartPanel& Panel, int Width, int Height) {
  const int W = SizeOr(Width, Panel.Width()), H = SizeOr(Height, Panel.Height());
  ExportPdf(Path, W, H, [&](TCanvas& Canvas) { DrawPanelPage(Canvas, Panel, W, H); });
}

} // namespace vx::qt
