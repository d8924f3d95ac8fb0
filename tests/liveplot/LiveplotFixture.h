#pragma once
// The Liveplot window read from its compiled-in description, shown offscreen, with helpers
// that drive it as a user does (synthesised Qt mouse events) and read its state back.

#include "LiveplotMain.h"

#include "chart/ChartValue.h"
#include "chart/ChartValues.h"
#include "chart/ValuePalette.h"
#include "platform/core/Random.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace liveplot {

class Liveplot : public ::testing::Test {
protected:
  void SetUp() override {
    // As a program that has just started: the generator is never seeded, and the values
    // take the palette's colours from its first.
    SetRandSeed(0);
    SetValuePalettePosition(0);
    Form = std::make_unique<TForm1>();
    Form->Show();
    Pump();
  }
  static void Pump() {
    for (int I = 0; I < 3; ++I)
      QCoreApplication::processEvents();
  }
  QWidget& ChartHost() const { return *Form->HostOf(*Form->VXChartPanel1); }
  TVXChartValues& Values() const { return Form->Chart()->Values(); }
  // Chooses the combo box item Index as the user does, from another kind first, so that the
  // chart is made anew with its 5 values ("Area" at start changes nothing).
  void ChooseAfresh(int Index) {
    Form->ComboBox1->Select(Index == 0 ? 3 : 0);
    Form->ComboBox1->Select(Index);
  }
  std::string Status(int I) const { return Form->StatusBar1->Panels().Items(I)->Text(); }
  // Every line of the check list refers to a value of the current chart, in order, with
  // the value's visibility and selection.
  void ExpectListMirrorsValues() const {
    TCheckListBox& List = *Form->CheckListBox1;
    ASSERT_EQ(List.Count(), Values().Count());
    for (int I = 0; I < List.Count(); ++I) {
      const TVXChartValue* V = Values().Items(I);
      EXPECT_EQ(List.Items().Objects(I), V) << I;
      EXPECT_EQ(List.Checked(I), V->Visible()) << I;
      EXPECT_EQ(List.Selected(I), V->Selected()) << I;
    }
  }
  void Mouse(QEvent::Type Type, QPoint At, Qt::MouseButton Button, Qt::MouseButtons Buttons,
             Qt::KeyboardModifiers Keys) {
    QMouseEvent E(Type, QPointF(At), ChartHost().mapToGlobal(QPointF(At)), Button, Buttons, Keys);
    QCoreApplication::sendEvent(&ChartHost(), &E);
  }
  void CtrlDrag(QPoint From, QPoint To) {
    Mouse(QEvent::MouseButtonPress, From, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    Mouse(QEvent::MouseMove, To, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    Mouse(QEvent::MouseButtonRelease, To, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
  }
  // The panel lays out (and keeps its plot rectangle) when the host paints it.
  TRect Plot() {
    (void)ChartHost().grab();
    return Form->VXChartPanel1->ChartRect();
  }

  std::unique_ptr<TForm1> Form;
};

} // namespace liveplot
