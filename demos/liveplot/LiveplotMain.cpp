/*
 * Builds the Liveplot window from its stored description, binds each named handler, and keeps one
 * current chart made from the Kinds entry at FChartKind. The buttons add, clear and randomise
 * values through AddRandomPoints, which adds inside an update bracket and then calls
 * RefillCheckList, so the check list mirrors the values and each line holds its value as its
 * object. Switching kind frees the current chart before making the next, except that a guide chart
 * keeps the chart it is drawn over in its Tag. Panel events push selection back into the list,
 * counts into the status bar and the pointer's axis values into the caption.
 */
#include "LiveplotMain.h"

#include "Liveplot.json.h"

#include "chart/Axis.h"
#include "chart/ChartValue.h"
#include "chart/ChartValues.h"
#include "chart/Header.h"
#include "chart/Legend.h"
#include "charts/ArrowChart.h"
#include "charts/BarChart.h"
#include "charts/EQChart.h"
#include "charts/GraphChart.h"
#include "charts/GuideChart.h"
#include "charts/LineChart.h"
#include "charts/PieChart.h"
#include "charts/PointChart.h"
#include "charts/ShapeChart.h"
#include "charts/Values2D.h"
#include "platform/core/Convert.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Published.h"
#include "platform/core/Random.h"
#include "platform/core/Streaming.h"
#include "platform/core/UpdateGuard.h"

#include <string>

namespace liveplot {

std::string_view Description() {
  return kLiveplotJson;
}

namespace {

// One instance per chart class lets the table hold a plain function pointer for each kind.
template <typename T> TVXChart* Make(TComponent* Panel) {
  return Create<T>(Panel);
}

// Shared by the bar and equalizer entries; the cast holds because each entry names its own chart
// class here.
template <typename T> void SetVertical(TVXChart& Chart, bool Vertical) {
  static_cast<T&>(Chart).SetOrientation(Vertical ? boVertical : boHorizontal);
}

void DownTriangles(TVXChart& Chart) {
  static_cast<TVXShapeChart&>(Chart).DefaultShape().SetStyle(ssDownTriangle);
}

// Every addition links each node to the next one again (so consecutive nodes collect one
// more link per addition), captioned after the count, then lays the nodes out.
void LinkInOrder(TVXChart& Chart) {
  auto& Graph = static_cast<TVXGraphChart&>(Chart);
  TVXGraphChartValues& Nodes = Graph.Values();
  // The caption uses the node count after the addition: with 5 nodes it is Point5, given to the 4
  // new links from node 0 to 1 through node 3 to 4.
  const std::string Caption = "Point" + std::to_string(Nodes.Count());
  for (int J = 0; J + 1 < Nodes.Count(); ++J) {
    TVXGraphChartLink* Link = Nodes.Items(J)->Links().Add();
    Link->SetCaption(Caption);
    Link->SetValue(Nodes.Items(J + 1));
  }
  // Arranged after linking, so the layout includes the links just added.
  Graph.ArrangeValues();
}

void Navy(TVXChart& Chart) {
  Chart.SetColor(clNavy);
}

// The combo box's items.
constexpr TChartKind Kinds[] = {
    {"Area", &Make<TVXAreaChart>, nullptr, true, nullptr, nullptr},
    {"Arrow", &Make<TVXArrowChart>, nullptr, false, nullptr, nullptr},
    {"Bar", &Make<TVXBarChart>, nullptr, false, &SetVertical<TVXBarChart>, nullptr},
    {"Line", &Make<TVXLineChart>, nullptr, true, nullptr, nullptr},
    {"Pie", &Make<TVXPieChart>, nullptr, false, nullptr, nullptr},
    {"Points", &Make<TVXPointChart>, nullptr, true, nullptr, nullptr},
    {"Shape", &Make<TVXShapeChart>, &DownTriangles, false, nullptr, nullptr},
    {"Graph", &Make<TVXGraphChart>, nullptr, false, nullptr, &LinkInOrder},
    {"Equalizer", &Make<TVXEQChart>, &Navy, false, &SetVertical<TVXEQChart>, nullptr},
    // Drawn over the current chart, which it keeps in its Tag.
    {"Guide", &Make<TVXGuideChart>, nullptr, false, nullptr, nullptr},
};

} // namespace

std::span<const TChartKind> ChartKinds() {
  return Kinds;
}

VX_PUBLISHED(TForm1, TForm) {}

// Requires both the name and the class: a missing control or one of another class raises
// EReadError naming the form, the control and the class, which stops the constructor.
template <typename T> T* TForm1::Control(const char* Name) {
  auto* C = dynamic_cast<T*>(FindComponent(Name));
  if (!C)
    throw EReadError(this->Name() + ": the description has no " + Name + " of class " +
                     T::StaticClassName());
  return C;
}

TForm1::TForm1(std::string_view Text) {
  // Registered before reading, so that the reader can make the controls the description names.
  RegisterControlClasses();
  THandlerTable H;
  // Each entry maps a handler name used in the description to a lambda calling the member on this
  // form; the table lives only for the read below.
  const auto Notify = [&](const char* Name, void (TForm1::*Fn)(TObject*)) {
    H.Add<TNotifyEvent>(Name, [this, Fn](TObject* Sender) { (this->*Fn)(Sender); });
  };
  Notify("FormCreate", &TForm1::FormCreate);
  Notify("ComboBox1Change", &TForm1::ComboBox1Change);
  Notify("Button1Click", &TForm1::Button1Click);
  Notify("Button2Click", &TForm1::Button2Click);
  Notify("Button3Click", &TForm1::Button3Click);
  Notify("Button4Click", &TForm1::Button4Click);
  Notify("CheckBox1Click", &TForm1::CheckBox1Click);
  Notify("CheckBox2Click", &TForm1::CheckBox2Click);
  Notify("CheckBox3Click", &TForm1::CheckBox3Click);
  Notify("CheckBox4Click", &TForm1::CheckBox4Click);
  Notify("CheckBox5Click", &TForm1::CheckBox5Click);
  Notify("RadioGroup1Click", &TForm1::RadioGroup1Click);
  Notify("cbOrientationClick", &TForm1::cbOrientationClick);
  Notify("CheckListBox1ClickCheck", &TForm1::CheckListBox1ClickCheck);
  Notify("VXChartPanel1Change", &TForm1::VXChartPanel1Change);
  Notify("PaintBox1Paint", &TForm1::PaintBox1Paint);
  H.Add<TVXChartValueEvent>("VXChartPanel1ChartValueSelectionChange",
                            [this](TObject* S, TVXCustomChart* C, TVXChartValue* V) {
                              VXChartPanel1ChartValueSelectionChange(S, C, V);
                            });
  H.Add<TVXChartEvent>("VXChartPanel1ChartChange",
                       [this](TObject* S, TVXCustomChart* C) { VXChartPanel1ChartChange(S, C); });
  H.Add<TMouseMoveEvent>("VXChartPanel1MouseMove",
                         [this](TObject* S, TShiftState Shift, int X, int Y) {
                           VXChartPanel1MouseMove(S, Shift, X, Y);
                         });
  // Reads the controls and their settings into this form, resolving each event named in the
  // description through H.
  ReadComponentInto(*this, Text, &H);

  VXChartPanel1 = Control<TVXChartPanel>("VXChartPanel1");
  PaintBox1 = Control<TPaintBox>("PaintBox1");
  Button1 = Control<TButton>("Button1");
  Button2 = Control<TButton>("Button2");
  Button3 = Control<TButton>("Button3");
  Button4 = Control<TButton>("Button4");
  CheckListBox1 = Control<TCheckListBox>("CheckListBox1");
  CheckBox1 = Control<TCheckBox>("CheckBox1");
  CheckBox2 = Control<TCheckBox>("CheckBox2");
  CheckBox3 = Control<TCheckBox>("CheckBox3");
  ComboBox1 = Control<TComboBox>("ComboBox1");
  cbOrientation = Control<TCheckBox>("cbOrientation");
  CheckBox4 = Control<TCheckBox>("CheckBox4");
  RadioGroup1 = Control<TRadioGroup>("RadioGroup1");
  CheckBox5 = Control<TCheckBox>("CheckBox5");
  StatusBar1 = Control<TStatusBar>("StatusBar1");
  // VXChartPanel1ChartChange writes panels 0 and 1, so the description must provide both.
  if (StatusBar1->Panels().Count() < 2) throw EReadError(Name() + ": StatusBar1 needs two panels");
  // OnCreate fires only now, after every control field is bound, since FormCreate uses
  // CheckListBox1 and the chart panel.
  DoCreate();
}

TForm1::~TForm1() {
  // The handlers use this form's fields: nothing may reach them once it is going.
  DestroyForm();
  // The chart is not deleted here: it was made with the panel as owner.
  FChart = nullptr;
}

double TForm1::RandomValue() {
  return Random(100);
}

void TForm1::AddRandomPoints(int Count) {
  // Without a chart, as when a kind's Create returned nullptr, nothing is added and the list is
  // left as is.
  if (!FChart) return;
  {
    // The bracket makes the additions and the kind's ValuesAdded hook one change for the chart; it
    // closes at the end of the block, before the list is refilled, so the list sees the finished
    // result.
    TUpdateGuard Bracket(*FChart);
    TVXChartValues& Values = FChart->Values();
    for (int I = 0; I < Count; ++I) {
      TVXChartValue* Value = Values.Add();
      // Count already includes the new value, so the first value added to an empty collection is
      // captioned Point1.
      Value->SetCaption("Point" + std::to_string(Values.Count()));
      // Every dimension gets its own draw: a two-dimensional value gets a random X and a random Y.
      for (int D = 0; D < Values.DimensionCount(); ++D)
        Value->SetNumbers(D, RandomValue());
    }
    if (const auto Added = Kinds[FChartKind].ValuesAdded) Added(*FChart);
  }
  RefillCheckList();
}

void TForm1::RefillCheckList() {
  TStrings& Items = CheckListBox1->Items();
  // Clearing drops every line before any could point to a value that is gone; with no chart the
  // list stays empty.
  Items.BeginUpdate();
  Items.Clear();
  if (FChart)
    for (int I = 0; I < FChart->Values().Count(); ++I) {
      TVXChartValue* V = FChart->Values().Items(I);
      Items.AddObject(V->DisplayName(), V);
    }
  Items.EndUpdate();
  // Checks and selection are set after EndUpdate, read from each line's value: checked when
  // visible, selected when selected.
  for (int I = 0; I < CheckListBox1->Count(); ++I) {
    const auto* V = static_cast<const TVXChartValue*>(Items.Objects(I));
    CheckListBox1->SetChecked(I, V->Visible());
    CheckListBox1->SetSelected(I, V->Selected());
  }
}

void TForm1::CreateChart() {
  const TChartKind& Kind = Kinds[FChartKind];
  // The old chart to keep beneath a new guide chart; it stays null for every other kind.
  TVXChart* Under = nullptr;
  if (FChart) {
    // A guide chart keeps the chart it was drawn over in its Tag.
    if (const std::intptr_t Tag = FChart->Tag()) {
      // The Tag is cleared before the chart it names is deleted, so the current chart no longer
      // refers to it.
      FChart->SetTag(0);
      delete reinterpret_cast<TVXChart*>(Tag);
    }
    // FChartKind already names the new kind here: switching to the guide keeps the old chart under
    // it, any other switch deletes it. Line then Guide keeps the line chart; Guide then Bar
    // deletes that line chart through the Tag, then the guide itself.
    if (FChartKind == kGuideKind)
      Under = FChart;
    else
      delete FChart;
    FChart = nullptr;
  }
  // No line may refer to a freed value, also while the new chart is being made.
  RefillCheckList();
  // Create may return nullptr; the kind then stays chosen with no chart, and the handlers that
  // need one do nothing.
  FChart = Kind.Create(VXChartPanel1);
  if (!FChart) return;
  if (Under) FChart->SetTag(reinterpret_cast<std::intptr_t>(Under));
  if (Kind.Configure) Kind.Configure(*FChart);
  if (Kind.SetVertical) Kind.SetVertical(*FChart, cbOrientation->Checked());
  // The orientation box is shown only for kinds that have a SetVertical hook.
  cbOrientation->SetVisible(Kind.SetVertical != nullptr);
  // Two-dimensional values other than the graph's are ordered by X (dimension 0) before Sorted is
  // switched on, so the sorted kinds keep their values in X order.
  if (FChartKind != kGraphKind)
    if (auto* Values2D = dynamic_cast<TVX2DChartValues*>(&FChart->Values()))
      Values2D->SetSortByDimension(0);
  if (Kind.Sorted) FChart->Values().SetSorted(true);
  // A new chart starts with 5 random values; FormCreate adds 20 more to the first one.
  AddRandomPoints(5);
}

void TForm1::SetChartKind(int Index) {
  // Out-of-range indices, such as -1 from an empty combo selection, and the current kind are
  // ignored, so choosing the same item again does not rebuild the chart.
  if (Index < 0 || Index >= int(std::size(Kinds)) || Index == FChartKind) return;
  FChartKind = Index;
  CreateChart();
}

void TForm1::FormCreate(TObject*) {
  // Lets several lines be selected at once, matching several selected values.
  CheckListBox1->SetMultiSelect(true);
  CreateChart();
  AddRandomPoints(20);
}

void TForm1::ComboBox1Change(TObject*) {
  SetChartKind(ComboBox1->ItemIndex());
}

void TForm1::Button1Click(TObject*) {
  if (!FChart) return;
  // The chart itself stays; the list is refilled so no line refers to a freed value.
  FChart->Values().Clear();
  RefillCheckList();
}

void TForm1::Button2Click(TObject*) {
  AddRandomPoints(10);
}

void TForm1::Button3Click(TObject*) {
  AddRandomPoints(1);
}

void TForm1::Button4Click(TObject*) {
  if (!FChart) return;
  TVXChartValues& Values = FChart->Values();
  // Each value gets a new random value (for two-dimensional values that is Y); each is a separate
  // change, with no bracket.
  for (int I = 0; I < Values.Count(); ++I)
    Values.Items(I)->SetValue(RandomValue());
}

void TForm1::CheckBox1Click(TObject*) {
  VXChartPanel1->Legend().SetVisible(CheckBox1->Checked());
}

void TForm1::CheckBox2Click(TObject*) {
  VXChartPanel1->Header().SetVisible(CheckBox2->Checked());
}

void TForm1::CheckBox3Click(TObject*) {
  VXChartPanel1->Footer().SetVisible(CheckBox3->Checked());
}

namespace {
void SwitchOption(TVXChartAxis& Axis, TAxisOption Option, bool On) {
  // The option set is copied, changed and written back in one SetOptions call.
  TAxisOptions Options = Axis.Options();
  if (On)
    Options.Include(Option);
  else
    Options.Exclude(Option);
  Axis.SetOptions(Options);
}
} // namespace

void TForm1::CheckBox4Click(TObject*) {
  SwitchOption(*VXChartPanel1->BottomAxis(), axLogarithmic, CheckBox4->Checked());
}

void TForm1::CheckBox5Click(TObject*) {
  SwitchOption(*VXChartPanel1->BottomAxis(), axInverted, CheckBox5->Checked());
}

void TForm1::RadioGroup1Click(TObject*) {
  const int Index = RadioGroup1->ItemIndex();
  // Only indices inside the logarithmic type range are cast; any other index, such as none chosen,
  // leaves the axis as it is.
  if (Index >= ltCompressRight && Index <= ltFishEye)
    VXChartPanel1->BottomAxis()->SetLogarithmicType(TVXLogarithmicType(Index));
}

void TForm1::cbOrientationClick(TObject*) {
  // Only bar and equalizer charts have an orientation; other charts ignore the box.
  if (FChart)
    if (const auto SetVertical = Kinds[FChartKind].SetVertical)
      SetVertical(*FChart, cbOrientation->Checked());
}

void TForm1::CheckListBox1ClickCheck(TObject*) {
  TStrings& Items = CheckListBox1->Items();
  for (int I = 0; I < CheckListBox1->Count(); ++I) {
    auto* V = static_cast<TVXChartValue*>(Items.Objects(I));
    if (!V) continue;
    // Selection is applied before visibility for each line.
    V->SetSelected(CheckListBox1->Selected(I));
    // The selection's handler may have refilled the list.
    if (I >= CheckListBox1->Count() || Items.Objects(I) != V) continue;
    V->SetVisible(CheckListBox1->Checked(I));
  }
}

void TForm1::VXChartPanel1ChartValueSelectionChange(TObject*, TVXCustomChart*,
                                                    TVXChartValue* Value) {
  TStrings& Items = CheckListBox1->Items();
  for (int I = 0; I < CheckListBox1->Count(); ++I) {
    const auto* V = static_cast<const TVXChartValue*>(Items.Objects(I));
    // Without a value the whole collection changed: every line follows.
    if (V && (!Value || V == Value)) CheckListBox1->SetSelected(I, V->Selected());
  }
}

void TForm1::VXChartPanel1ChartChange(TObject*, TVXCustomChart* Chart) {
  if (!Chart) return;
  const TVXChartValues& Values = Chart->Values();
  // The counts are those of the chart that changed, written to the two panels the constructor
  // requires.
  StatusBar1->Panels().Items(0)->SetText("Values Visible: " +
                                         std::to_string(Values.VisibleCount()));
  StatusBar1->Panels().Items(1)->SetText("Values Selected: " +
                                         std::to_string(Values.SelectedCount()));
}

void TForm1::VXChartPanel1Change(TObject*) {
  // Any panel change asks the paint box to repaint, and PaintBox1Paint then draws the panel into
  // the paint box's clip rectangle.
  PaintBox1->Invalidate();
}

void TForm1::PaintBox1Paint(TObject*) {
  TCanvas& Canvas = PaintBox1->Canvas();
  VXChartPanel1->DrawTo(Canvas, Canvas.ClipRect());
}

void TForm1::VXChartPanel1MouseMove(TObject*, TShiftState, int X, int Y) {
  // Pixel X is mapped through the bottom axis and pixel Y through the left axis, so a logarithmic
  // or inverted bottom axis changes the X shown.
  SetCaption("X=" + FloatToStr(VXChartPanel1->BottomAxis()->ChartPixelToValue(X, false)) +
             " Y=" + FloatToStr(VXChartPanel1->LeftAxis()->ChartPixelToValue(Y, false)));
}

} // namespace liveplot
