#pragma once
// The Liveplot window: one chart panel and the controls that switch among the chart kinds,
// add, clear and randomise values, show or hide the panel's decorations, change the
// bottom axis's mapping, and mirror the values in a check list. The window and its
// settings come from the stored description Liveplot.json, compiled into the program.

#include "chart/Chart.h"
#include "chart/ChartPanel.h"
#include "platform/qt/QtControls.h"

#include <span>
#include <string>
#include <string_view>

namespace liveplot {

using namespace vx;
using namespace vx::qt;

/// The window description compiled into the program.
std::string_view Description();

/// One entry of the kind combo box.
struct TChartKind {
  const char* Item;
  /// Makes the chart with the panel as owner, which attaches it.
  TVXChart* (*Create)(TComponent* Panel);
  /// Settings of the kind given right after the chart is made (nullptr: none).
  void (*Configure)(TVXChart& Chart);
  /// The values are kept sorted (along X for two-dimensional values).
  bool Sorted;
  /// Bar and equalizer charts: the orientation from "Vertical Orientation".
  void (*SetVertical)(TVXChart& Chart, bool Vertical);
  /// After values were added (the graph chart links them and arranges them).
  void (*ValuesAdded)(TVXChart& Chart);
};

/// The kinds in the order of the combo box items.
std::span<const TChartKind> ChartKinds();
constexpr int kGuideKind = 9;
constexpr int kGraphKind = 7;

class TForm1 : public TForm {
  VX_CLASS_NAME(TForm1)
public:
  /// Reads the window from Text (the compiled-in description by default), binds the
  /// controls and fires OnCreate. A broken description raises the reader's EReadError and
  /// leaves no window.
  explicit TForm1(std::string_view Text = Description());
  /// A window without controls: what a reader makes of the class name alone.
  explicit TForm1(TComponent* AOwner) : TForm(AOwner) {}
  ~TForm1() override;

  // The controls of the description.
  TVXChartPanel* VXChartPanel1 = nullptr;
  TPaintBox* PaintBox1 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TButton* Button3 = nullptr;
  TButton* Button4 = nullptr;
  TCheckListBox* CheckListBox1 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TCheckBox* CheckBox2 = nullptr;
  TCheckBox* CheckBox3 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TCheckBox* cbOrientation = nullptr;
  TCheckBox* CheckBox4 = nullptr;
  TRadioGroup* RadioGroup1 = nullptr;
  TCheckBox* CheckBox5 = nullptr;
  TStatusBar* StatusBar1 = nullptr;

  /// The current chart.
  TVXChart* Chart() const { return FChart; }
  /// The index of the current kind in ChartKinds().
  int ChartKind() const { return FChartKind; }

  // Handlers, public so that tests can run them as the controls do.
  void FormCreate(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void Button4Click(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void CheckBox2Click(TObject* Sender);
  void CheckBox3Click(TObject* Sender);
  void CheckBox4Click(TObject* Sender);
  void CheckBox5Click(TObject* Sender);
  void RadioGroup1Click(TObject* Sender);
  void cbOrientationClick(TObject* Sender);
  void CheckListBox1ClickCheck(TObject* Sender);
  void VXChartPanel1ChartValueSelectionChange(TObject* Sender, TVXCustomChart* Chart,
                                              TVXChartValue* Value);
  void VXChartPanel1ChartChange(TObject* Sender, TVXCustomChart* Chart);
  void VXChartPanel1Change(TObject* Sender);
  void PaintBox1Paint(TObject* Sender);
  void VXChartPanel1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

  /// Chooses a kind as the combo box does (ignored outside 0..9).
  void SetChartKind(int Index);

private:
  static double RandomValue();
  void AddRandomPoints(int Count);
  void CreateChart();
  /// The check list shows the current chart's values, checked when visible and selected
  /// when selected; no line ever refers to a value that is gone.
  void RefillCheckList();
  template <typename T> T* Control(const char* Name);

  TVXChart* FChart = nullptr;
  int FChartKind = 0;
};

} // namespace liveplot
