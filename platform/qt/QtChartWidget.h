#pragma once
// TQtChartWidget: a chart panel in a Qt widget that any Qt program puts in a layout, and
// the export of a panel's picture (an image, PNG, SVG, PDF).
//
// The widget is a TQtControlHost: it owns a new TVXChartPanel or shows a borrowed one,
// expands in layouts, accepts any size down to 0 x 0 and paints at the screen's device
// pixel ratio (the layout stays in panel pixels, so text and lines are sharp on dense
// screens). It cancels a gesture on Escape or when it loses the mouse, and resets the
// hover cursor when the mouse leaves. It never assigns the panel's events: they are the
// application's.
//
// A handler of the panel that wants the widget gone calls deleteLater() on it: the widget
// is inside its own event handling while the panel's events run.

#include "chart/ChartPanel.h"
#include "platform/qt/QtControlHost.h"

#include <QImage>

#include <memory>
#include <string>

namespace vx::qt {

class TQtChartWidget : public TQtControlHost {
public:
  /// Shows a new TVXChartPanel that the widget owns.
  explicit TQtChartWidget(QWidget* Parent = nullptr);
  /// Shows Panel, which is not owned: destroying it first leaves an empty widget.
  explicit TQtChartWidget(TVXCustomChartPanel& Panel, QWidget* Parent = nullptr);
  ~TQtChartWidget() override;

  /// The panel shown, or nullptr once a borrowed panel was destroyed.
  TVXCustomChartPanel* Panel() const;
  /// Writes the panel's picture at its size; the format follows the extension (".png",
  /// ".svg", ".pdf", any case). Other extensions raise Exception naming them.
  void SaveAs(const std::string& Path) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void leaveEvent(QEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;
  bool event(QEvent* Event) override;

private:
  void Setup();
  /// Ends a gesture without its effect (rubber band removed, cursor reset).
  void CancelGesture();
};

/// The panel's picture: Width x Height panel pixels on an image of Scale times as many
/// (its device pixel ratio Scale), filled with the panel's Color, then DrawTo at
/// (0, 0, Width, Height). Sizes outside 1..30000 device pixels raise ERangeError.
QImage RenderPanel(TVXCustomChartPanel& Panel, int Width, int Height, double Scale = 1);
/// The same at the panel's size.
QImage RenderPanel(TVXCustomChartPanel& Panel);

/// The panel's picture written with ExportPng, ExportSvg or ExportPdf: the page filled with
/// the panel's Color, then DrawTo at (0, 0, Width, Height). A size of 0 takes the panel's.
/// Exporting neither repaints the panel nor fires its change events; a failure (also of a
/// drawing handler) leaves no file.
void ExportPanelPng(const std::string& Path, TVXCustomChartPanel& Panel, int Width = 0,
                    int Height = 0);
void ExportPanelSvg(const std::string& Path, TVXCustomChartPanel& Panel, int Width = 0,
                    int Height = 0);
void ExportPanelPdf(const std::string& Path, TVXCustomChartPanel& Panel, int Width = 0,
                    int Height = 0);

} // namespace vx::qt
