#pragma once
// A chart panel for layout, change and mouse tests: its legend reports lines and a fixed
// rectangle, its axes take a fixed band from their outer edge, and a host counts repaint
// requests and keeps the canvas drawn on outside painting.

#include "chart/Axis.h"
#include "chart/Chart.h"
#include "chart/ChartPanel.h"
#include "chart/ChartValues.h"
#include "chart/Gradient.h"
#include "chart/Header.h"
#include "chart/Layer.h"
#include "chart/Legend.h"
#include "chart/Shadow.h"
#include "graphics/ObjectRect.h"
#include "platform/core/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vx::test {

/// A legend with LineCount lines whose rectangle is Size at its side of the area (laLeft,
/// laRight: at the top of that side; laTop, laBottom: centred).
class TTestLegend : public TVXChartLegend {
public:
  using TVXChartLegend::TVXChartLegend;
  int LineCount = 0;
  TSize Size{60, 40};
  int Rebuilds = 0;

  TRect GetLegendRect(TCanvas&, const TRect& A, int& ColumnWidth) override {
    ColumnWidth = Size.cx;
    const int MidX = A.Left + (A.Right - A.Left - Size.cx) / 2;
    switch (Align()) {
    case laLeft:
      return {A.Left, A.Top + 3, A.Left + Size.cx, A.Top + 3 + Size.cy};
    case laRight:
      return {A.Right - Size.cx, A.Top + 3, A.Right, A.Top + 3 + Size.cy};
    case laBottom:
      return {MidX, A.Bottom - Size.cy, MidX + Size.cx, A.Bottom};
    case laTop:
      return {MidX, A.Top, MidX + Size.cx, A.Top + Size.cy};
    }
    return A;
  }

protected:
  void UpdateLines() override {
    TVXChartLegend::UpdateLines();
    ++Rebuilds;
    LineList().Clear();
    for (int I = 0; I < LineCount; ++I)
      LineList().Add("line " + std::to_string(I));
  }
};

/// An axis whose title band is Band pixels at its outer edge and which has no label or
/// tick band, so the room it takes is known whatever the drawing does.
class TTestAxis : public TVXChartAxis {
public:
  using TVXChartAxis::TVXChartAxis;
  int Band = 0;

  TRect DrawTitle(TCanvas&, const TRect& R) override {
    TRect Rest = R;
    switch (Location()) {
    case caLeft:
      Rest.Left += Band;
      break;
    case caRight:
      Rest.Right -= Band;
      break;
    case caBottom:
      Rest.Bottom -= Band;
      break;
    case caTop:
      Rest.Top += Band;
      break;
    }
    return Rest;
  }
  TRect DrawLabels(TCanvas&, const TRect& R) override { return R; }
  TRect DrawLine(TCanvas&, const TRect& R) override { return R; }
};

/// The published panel with the test legend and axes; remembers the order of its factory
/// notifications.
class TTestPanel : public TVXChartPanel {
  VX_CLASS_NAME(TTestPanel)
public:
  using TVXChartPanel::TVXChartPanel;
  std::vector<std::string> Made;

  TTestLegend& TestLegend() { return static_cast<TTestLegend&>(Legend()); }
  TTestAxis& TestAxis(TVXChartAxis* Axis) { return static_cast<TTestAxis&>(*Axis); }
  void HideAxes() {
    for (TVXChartAxis* A : {BottomAxis(), TopAxis(), LeftAxis(), RightAxis()})
      A->SetVisible(false);
  }

protected:
  std::unique_ptr<TVXChartAxis> CreateAxis(TVXChartAxisLocation Location) override {
    Made.push_back("axis " + std::to_string(Location));
    auto Base = TVXChartPanel::CreateAxis(Location);
    auto Axis = std::make_unique<TTestAxis>(this);
    Axis->Assign(Base.get());
    Axis->SetLocation(Location);
    return Axis;
  }
  std::unique_ptr<TVXChartLayer> CreateLayer(bool Transparent) override {
    Made.push_back(Transparent ? "layer transparent" : "layer");
    return TVXChartPanel::CreateLayer(Transparent);
  }
  std::unique_ptr<TVXChartHeader> CreateHeader(const std::string& Text, bool IsHeader) override {
    Made.push_back("header " + Text);
    return TVXChartPanel::CreateHeader(Text, IsHeader);
  }
  std::unique_ptr<TVXChartLegend> CreateLegend() override {
    Made.push_back("legend");
    return std::make_unique<TTestLegend>(this);
  }
  std::unique_ptr<TVXChartShadow> CreateShadow() override {
    Made.push_back("shadow");
    return TVXChartPanel::CreateShadow();
  }
  std::unique_ptr<TVXChartGradient> CreateGradient() override {
    Made.push_back("gradient");
    return TVXChartPanel::CreateGradient();
  }
};

/// A host that counts repaint requests and keeps the canvas drawn on outside painting.
class TTestHost : public TControlHost {
public:
  explicit TTestHost(TCustomControl& C) : Control(&C) { C.SetHost(this); }
  ~TTestHost() override {
    if (Control) Control->SetHost(nullptr);
  }
  TCustomControl* Control;
  int Invalidates = 0;
  TRecordingCanvas Overlay;

  void InvalidateControl(TCustomControl&) override { ++Invalidates; }
  TCanvas& ControlCanvas(TCustomControl&) override { return Overlay; }
  void ControlCursorChanged(TCustomControl&) override {}
  void ControlBoundsChanged(TCustomControl&) override {}
  void ControlDestroyed(TCustomControl&) override { Control = nullptr; }
};

/// "name (L, T, R, B)" for a drawing event.
inline std::string EventEntry(const std::string& Name, const TRect& R) {
  return Name + " (" + std::to_string(R.Left) + ", " + std::to_string(R.Top) + ", " +
         std::to_string(R.Right) + ", " + std::to_string(R.Bottom) + ")";
}

/// Logs every drawing event of the panel and its decorations ("background", "charts",
/// "panel" ...) with its rectangle.
inline void LogDrawingEvents(TVXCustomChartPanel& P, std::vector<std::string>& Log) {
  const auto Hook = [&Log](TVXChartGraphic& G, const std::string& Name) {
    G.SetOnDrawing(
        [&Log, Name](TObject*, TCanvas*, TRect R, bool&) { Log.push_back(EventEntry(Name, R)); });
  };
  Hook(P.Background(), "background");
  Hook(P.Gradient(), "gradient");
  Hook(P.Header(), "header");
  Hook(P.Footer(), "footer");
  Hook(P.ChartBackground(), "chart background");
  Hook(*P.BottomAxis(), "bottom axis");
  Hook(*P.TopAxis(), "top axis");
  Hook(*P.LeftAxis(), "left axis");
  Hook(*P.RightAxis(), "right axis");
  Hook(P.Legend(), "legend");
  Hook(P.Foreground(), "foreground");
  P.SetOnDrawing(
      [&Log](TObject*, TCanvas*, TRect R, bool&) { Log.push_back(EventEntry("panel", R)); });
  P.SetOnDraw([&Log](TObject*, TCanvas*, TRect R) { Log.push_back(EventEntry("panel done", R)); });
  P.SetOnDrawingCharts(
      [&Log](TObject*, TCanvas*, TRect R, bool&) { Log.push_back(EventEntry("charts", R)); });
  P.SetOnDrawCharts(
      [&Log](TObject*, TCanvas*, TRect R) { Log.push_back(EventEntry("charts done", R)); });
}

/// A chart kind that records its paints and reports a value under the mouse when asked.
class TPanelProbeChart : public TVXChart {
  VX_CLASS_NAME(TPanelProbeChart)
public:
  using TVXChart::TVXChart;
  std::vector<TRect> Painted;
  std::vector<std::optional<TRect>> Clips;
  bool Hit = false;
  std::vector<std::pair<TRect, int>> Selections;

  void Draw(TCanvas& Canvas, const TRect& Rect) override {
    TVXChart::Draw(Canvas, Rect);
    Painted.push_back(Rect);
    Clips.push_back(Canvas.HasClip() ? std::optional<TRect>(Canvas.ClipRect()) : std::nullopt);
    // Charts may change what they like on the canvas: the panel puts it back.
    Canvas.Pen().SetColor(clFuchsia);
  }
  bool HasValueInRect(const TRect&) override { return Hit; }
  void SelectValues(const TRect& Rect, int Mode) override {
    Selections.emplace_back(Rect, Mode);
    TVXChart::SelectValues(Rect, Mode);
  }
};

} // namespace vx::test
