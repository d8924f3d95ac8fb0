// Window controls read from a stored description: handlers bound by name and fired for the
// user's actions (not while reading), alignment that follows resizing, the check list's
// marks, a library control shown through the host, and writing the window back.

#include "platform/qt/QtControls.h"
#include "chart/ChartPanel.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Streaming.h"
#include "platform/qt/QtControlHost.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace vx::qt::test {
namespace {

// The form's own alignment regions are laid out around Client. Box, Combo, Radio and List are
// owned by the form but placed on Side through "Parent". Every handler is named "Count".
constexpr const char* Window = R"({
  "Class": "TForm", "Name": "Form1", "Caption": "Controls", "ClientWidth": 400, "ClientHeight": 300,
  "Components": [
    {"Class": "TPanel", "Name": "Top", "Height": 30, "Align": "alTop", "Caption": "top"},
    {"Class": "TPanel", "Name": "Client", "Align": "alClient",
     "Components": [
       {"Class": "TVXChartPanel", "Name": "Chart", "Left": 4, "Top": 5, "Width": 60, "Height": 40},
       {"Class": "TButton", "Name": "Press", "Left": 70, "Top": 5, "Caption": "Go", "OnClick": "Count"}
     ]},
    {"Class": "TSplitter", "Name": "Split", "Left": 290, "Width": 10, "Align": "alRight"},
    {"Class": "TPanel", "Name": "Side", "Left": 300, "Width": 100, "Align": "alRight"},
    {"Class": "TCheckBox", "Name": "Box", "Parent": "Side", "Caption": "On", "Checked": true, "OnClick": "Count"},
    {"Class": "TComboBox", "Name": "Combo", "Parent": "Side", "Top": 20, "Style": "csDropDownList",
     "Lines": ["a", "b"], "OnChange": "Count"},
    {"Class": "TRadioGroup", "Name": "Radio", "Parent": "Side", "Top": 50, "Lines": ["x", "y"],
     "ItemIndex": 1, "OnClick": "Count"},
    {"Class": "TCheckListBox", "Name": "List", "Parent": "Side", "Top": 150, "Lines": ["p", "q", "r"],
     "OnClickCheck": "Count"},
    {"Class": "TStatusBar", "Name": "Status", "Height": 20,
     "Panels": [{"Text": "one", "Width": 80}, {"Text": "two"}]}
  ]
})";

// Reads the description with a handler table that binds "Count" to a counter keyed by the sender's
// Name. Fired therefore tells which controls fired and how often.
struct TWindow {
  std::map<std::string, int> Fired; // handler calls by sender name
  std::unique_ptr<TForm> Form;
  TWindow() {
    // Classes are registered before reading, so the "Class" names in the description can be
    // created.
    RegisterControlClasses();
    THandlerTable H;
    H.Add<TNotifyEvent>("Count",
                        [this](TObject* S) { ++Fired[static_cast<TComponent*>(S)->Name()]; });
    auto Read = ReadComponent(Window, &H);
    // The description's top class is TForm, so the result is released into a TForm pointer.
    Form.reset(static_cast<TForm*>(Read.release()));
  }
  // Looks on the form first, then one level down in each component's own components, where Chart
  // and Press live under Client. It throws Exception "no Name" when nothing is found or the type
  // does not match.
  template <typename T> T& Get(const char* Name) {
    TComponent* C = Form->FindComponent(Name);
    if (!C)
      for (int I = 0; I < Form->ComponentCount() && !C; ++I)
        C = Form->Components(I)->FindComponent(Name);
    auto* Result = dynamic_cast<T*>(C);
    if (!Result) throw Exception(std::string("no ") + Name);
    return *Result;
  }
};

// The Qt widget's geometry in its parent's coordinates.
QRect Geometry(const TWinControl& C) {
  return C.Widget()->geometry();
}

TEST(QtControls, EventsFireForActionsNotWhileReading) {
  TWindow W;
  EXPECT_TRUE(W.Fired.empty()) << "a handler ran while the description was read";
  EXPECT_EQ(W.Form->Widget()->windowTitle(), "Controls");

  // click() on the QPushButton stands in for the user's press and fires OnClick once.
  static_cast<QPushButton*>(W.Get<TButton>("Press").Widget())->click();
  EXPECT_EQ(W.Fired["Press"], 1);

  auto& Box = W.Get<TCheckBox>("Box");
  EXPECT_TRUE(Box.Checked());
  static_cast<QCheckBox*>(Box.Widget())->click(); // the user unchecks it
  EXPECT_FALSE(Box.Checked());
  // Two calls: the user's uncheck and the program's change back to checked. The repeated
  // SetChecked(true) changes nothing and fires nothing.
  Box.SetChecked(true); // the program's change fires too, an equal value does not
  Box.SetChecked(true);
  EXPECT_EQ(W.Fired["Box"], 2);

  auto& Combo = W.Get<TComboBox>("Combo");
  // A drop-down list with no ItemIndex in the description starts at -1. SetItemIndex fires
  // nothing, while Select acts as the user's choice and fires OnChange.
  EXPECT_EQ(Combo.ItemIndex(), -1);
  Combo.SetItemIndex(1);
  EXPECT_EQ(W.Fired["Combo"], 0);
  Combo.Select(0);
  EXPECT_EQ(Combo.ItemIndex(), 0);
  EXPECT_EQ(W.Fired["Combo"], 1);
  // An index outside the two items leaves none selected (-1) instead of throwing.
  Combo.SetItemIndex(7); // outside the items: none
  EXPECT_EQ(Combo.ItemIndex(), -1);

  auto& Radio = W.Get<TRadioGroup>("Radio");
  EXPECT_EQ(Radio.ItemIndex(), 1);
  // Changing from 1 to 0 fires OnClick once, and setting 0 again does not fire.
  Radio.SetItemIndex(0);
  Radio.SetItemIndex(0);
  EXPECT_EQ(W.Fired["Radio"], 1);

  EXPECT_EQ(W.Get<TStatusBar>("Status").ShownText(0), "one");
  // Changing a status panel's text shows in ShownText right away.
  W.Get<TStatusBar>("Status").Panels().Items(1)->SetText("changed");
  EXPECT_EQ(W.Get<TStatusBar>("Status").ShownText(1), "changed");
}

TEST(QtControls, CheckListMarksAndClicks) {
  TWindow W;
  auto& List = W.Get<TCheckListBox>("List");
  ASSERT_EQ(List.Count(), 3);
  List.SetChecked(1, true);
  List.SetSelected(2, true);
  EXPECT_EQ(W.Fired["List"], 0) << "the program's marks fire nothing";
  EXPECT_TRUE(List.Checked(1));
  EXPECT_TRUE(List.Selected(2));
  // ClickCheck toggles the mark and fires OnClickCheck, unlike the program's SetChecked and
  // SetSelected before it.
  List.ClickCheck(1);
  EXPECT_FALSE(List.Checked(1));
  EXPECT_EQ(W.Fired["List"], 1);
  // Index 3 is past the last line and -1 is before the first, and both throw EListError.
  EXPECT_THROW(List.Checked(3), EListError);
  EXPECT_THROW(List.SetSelected(-1, true), EListError);
  // New lines start unchecked and unselected.
  List.Items().Add("s");
  ASSERT_EQ(List.Count(), 4);
  for (int I = 0; I < 4; ++I)
    EXPECT_FALSE(List.Checked(I) || List.Selected(I)) << I;
  List.Items().Clear();
  EXPECT_EQ(List.Count(), 0);
}

TEST(QtControls, AlignLaysOutAndFollowsResizing) {
  TWindow W;
  auto& Top = W.Get<TPanel>("Top");
  auto& Client = W.Get<TPanel>("Client");
  auto& Split = W.Get<TSplitter>("Split");
  auto& Side = W.Get<TPanel>("Side");
  auto& Status = W.Get<TStatusBar>("Status");
  // Expects Top across the top, 30 high, and Status across the bottom, 20 high. Side and Split
  // stand between them (Height - 50), and Client fills the rest. At 400 x 300 with Side 100 wide,
  // Side starts at x 300, Split at 290, and Client is 290 x 250.
  const auto Check = [&](int Width, int Height) {
    EXPECT_EQ(Geometry(Top), QRect(0, 0, Width, 30));
    EXPECT_EQ(Geometry(Status), QRect(0, Height - 20, Width, 20));
    // The right-most alRight control takes the edge, the splitter sits left of it.
    EXPECT_EQ(Geometry(Side), QRect(Width - Side.Width(), 30, Side.Width(), Height - 50));
    EXPECT_EQ(Geometry(Split), QRect(Width - Side.Width() - 10, 30, 10, Height - 50));
    EXPECT_EQ(Geometry(Client), QRect(0, 30, Width - Side.Width() - 10, Height - 50));
  };
  Check(400, 300);
  W.Form->Show();
  // Resizing the shown widget directly, then processing events, delivers the resize that makes the
  // form align its controls again.
  W.Form->Widget()->resize(640, 480); // as the window system does
  QCoreApplication::processEvents();
  Check(640, 480);
  EXPECT_EQ(W.Form->ClientWidth(), 640);
  // Dragging the splitter 25 pixels leftwards widens Side from 100 to 125, and the rest re-aligns
  // around it.
  Split.DragBy(-25); // leftwards: the right column grows
  EXPECT_EQ(Side.Width(), 125);
  Check(640, 480);
  // At 0 x 0 the remaining space is negative, and Client's size must clamp at zero without
  // throwing.
  W.Form->Widget()->resize(0, 0); // nothing negative, nothing thrown
  EXPECT_GE(Client.Width(), 0);
  EXPECT_GE(Client.Height(), 0);
}

TEST(QtControls, LibraryControlsAreHostedInTheirOwnersWidget) {
  TWindow W;
  auto& Chart = W.Get<TVXChartPanel>("Chart");
  // A library control gets a host QWidget, parented to its Qt parent's widget and placed at the
  // control's bounds.
  QWidget* Host = W.Form->HostOf(Chart);
  ASSERT_NE(Host, nullptr);
  EXPECT_EQ(Host->parentWidget(), W.Get<TPanel>("Client").Widget());
  EXPECT_EQ(Host->geometry(), QRect(4, 5, 60, 40));
  Chart.SetBounds(10, 10, 80, 50); // bounds follow
  EXPECT_EQ(Host->geometry(), QRect(10, 10, 80, 50));
  // A control that already has a host gets no second one from HostControl.
  EXPECT_EQ(W.Form->HostControl(Chart), nullptr) << "hosted twice";
}

// Chart panels aligned in a side column, as a sales map and its detail view are laid out.
constexpr const char* AlignedCharts = R"({
  "Class": "TForm", "Name": "Form1", "ClientWidth": 500, "ClientHeight": 300,
  "Components": [
    {"Class": "TPanel", "Name": "Side", "Left": 380, "Width": 120, "Align": "alRight",
     "Components": [
       {"Class": "TVXChartPanel", "Name": "Detail", "Width": 50, "Height": 90, "Align": "alTop"},
       {"Class": "TButton", "Name": "Below", "Left": 5, "Top": 200}
     ]},
    {"Class": "TPanel", "Name": "Main", "Align": "alClient",
     "Components": [{"Class": "TVXChartPanel", "Name": "Map", "Align": "alClient"}]}
  ]
})";

TEST(QtControls, AlignedChartPanelsFollowTheirParents) {
  RegisterControlClasses();
  // No handler table is needed because this description names no handlers.
  std::unique_ptr<TForm> Form(static_cast<TForm*>(ReadComponent(AlignedCharts).release()));
  auto* Side = dynamic_cast<TPanel*>(Form->FindComponent("Side"));
  auto* Main = dynamic_cast<TPanel*>(Form->FindComponent("Main"));
  ASSERT_TRUE(Side && Main);
  auto* Detail = dynamic_cast<TVXChartPanel*>(Side->FindComponent("Detail"));
  auto* Map = dynamic_cast<TVXChartPanel*>(Main->FindComponent("Map"));
  ASSERT_TRUE(Detail && Map);
  EXPECT_EQ(Detail->Align(), alTop);
  // Inside the panels' one-pixel frames.
  const auto Check = [&](int Width, int Height) {
    EXPECT_EQ(Map->BoundsRect(), TRect(1, 1, Width - 121, Height - 1));
    EXPECT_EQ(Form->HostOf(*Map)->geometry(), QRect(1, 1, Width - 122, Height - 2));
    EXPECT_EQ(Detail->BoundsRect(), TRect(1, 1, 119, 91)); // keeps its height
    EXPECT_EQ(Form->HostOf(*Detail)->geometry(), QRect(1, 1, 118, 90));
  };
  Check(500, 300);
  Form->Show();
  Form->Widget()->resize(800, 600);
  QCoreApplication::processEvents();
  Check(800, 600);
  // Align changed by the program lays the parent out again; alNone keeps the bounds.
  Detail->SetAlign(alBottom);
  // At 800 x 600 Side's interior ends at 599, so alBottom puts Detail at 599 - 90 = 509.
  EXPECT_EQ(Detail->BoundsRect(), TRect(1, 509, 119, 599));
  Detail->SetAlign(alNone);
  Form->Widget()->resize(700, 500);
  QCoreApplication::processEvents();
  // Under alNone the bounds stay at 509..599 even though the 700 x 500 window now ends above them.
  // Map follows: 700 - 121 = 579 and 500 - 1 = 499.
  EXPECT_EQ(Detail->BoundsRect(), TRect(1, 509, 119, 599));
  EXPECT_EQ(Map->BoundsRect(), TRect(1, 1, 579, 499));
  // Destroying an aligned panel leaves the layout working.
  delete Map;
  Form->Widget()->resize(600, 400);
  QCoreApplication::processEvents();
  EXPECT_EQ(Side->Widget()->geometry(), QRect(480, 0, 120, 400));
}

TEST(QtControls, WrittenWindowReadsBackTheSame) {
  TWindow W;
  const std::string Text = WriteComponent(*W.Form);
  THandlerTable H;
  // The written text names "Count", so the second read needs a table that binds it, even to an
  // empty handler.
  H.Add<TNotifyEvent>("Count", [](TObject*) {});
  std::unique_ptr<TComponent> Again = ReadComponent(Text, &H);
  // Writing what was read back must give the same text exactly.
  EXPECT_EQ(WriteComponent(*Again), Text);
  // A control's parent is written only where it is not the owner.
  EXPECT_NE(Text.find("\"Parent\": \"Side\""), std::string::npos) << Text;
  EXPECT_EQ(Text.find("\"Parent\": \"Form1\""), std::string::npos) << Text;
}

TEST(QtControls, DestroyingAParentFirstKeepsItsChildren) {
  TWindow W;
  auto& Box = W.Get<TCheckBox>("Box");
  // Side is deleted while Box, which the form owns, is still placed on it. Box must be left with
  // no parent, keep its widget and still work.
  delete &W.Get<TPanel>("Side");
  EXPECT_EQ(Box.Parent(), nullptr);
  ASSERT_NE(Box.Widget(), nullptr);
  Box.SetChecked(false); // still usable
  EXPECT_FALSE(Box.Checked());
}

TEST(QtControls, ValueListShowsNamesAndValuesUnderItsTitles) {
  RegisterControlClasses();
  // No handler table is passed, because this description binds no handlers.
  auto Read = ReadComponent(R"({"Class": "TForm", "Components": [
    {"Class": "TValueListEditor", "Name": "List", "TitleCaptions": ["Statistics", ""],
     "KeyColumnWidth": 120, "ValueColumnWidth": 117,
     "Options": ["goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine", "goColSizing",
                 "goAlwaysShowEditor", "goThumbTracking"]}]})");
  auto& List = dynamic_cast<TValueListEditor&>(*Read->FindComponent("List"));
  auto& Table = *static_cast<QTableWidget*>(List.Widget());
  // With no strings, the row count is 1 for the title row, whose captions show as the table's
  // horizontal header.
  EXPECT_EQ(List.RowCount(), 1) << "only the title row";
  EXPECT_EQ(Table.horizontalHeaderItem(0)->text(), "Statistics");
  EXPECT_EQ(Table.horizontalHeaderItem(1)->text(), "");
  EXPECT_EQ(Table.columnWidth(0), 120);
  // With these options the table has no edit triggers.
  EXPECT_EQ(Table.editTriggers(), QAbstractItemView::NoEditTriggers);
  // Each line splits at its first '=', so "Sales Volume=12=3" gets the value "12=3". The empty
  // line becomes an empty row and the trailing newline adds none, which gives the title plus three
  // rows: 4.
  List.Strings().SetText("Regional Office=Tokyo, Japan\n\nSales Volume=12=3\n");
  ASSERT_EQ(List.RowCount(), 4);
  EXPECT_EQ(Table.item(0, 1)->text(), "Tokyo, Japan");
  EXPECT_EQ(Table.item(1, 0)->text(), "");
  EXPECT_EQ(Table.item(2, 0)->text(), "Sales Volume");
  EXPECT_EQ(Table.item(2, 1)->text(), "12=3");
  // Clearing the strings leaves only the title row.
  List.Strings().Clear();
  EXPECT_EQ(List.RowCount(), 1);
  // The default options are not written; these are.
  EXPECT_NE(WriteComponent(*Read).find("goThumbTracking"), std::string::npos);
}

TEST(QtControls, AHandlerMayDestroyItsControlOrTheWindow) {
  TWindow W;
  auto& Press = W.Get<TButton>("Press");
  // The click handler deletes its own TButton while Qt is still inside click().
  Press.SetOnClick([](TObject* Sender) { delete static_cast<TButton*>(Sender); });
  QPointer<QWidget> PressWidget = Press.Widget();
  static_cast<QPushButton*>(PressWidget.data())->click();
  // The component is gone at once, but its QWidget must survive until the deferred deletions run.
  EXPECT_EQ(W.Get<TPanel>("Client").FindComponent("Press"), nullptr);
  // Sending the DeferredDelete events runs the pending deleteLater deletions now, without waiting
  // for the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(PressWidget.isNull()) << "the widget goes once Qt is done with it";

  auto& Box = W.Get<TCheckBox>("Box");
  // Destroying the whole form from a child's click: the form's widget, like the button's, goes
  // only once the deferred deletions are sent.
  Box.SetOnClick([&W](TObject*) { W.Form.reset(); });
  QPointer<QWidget> Window = W.Form->Widget();
  static_cast<QCheckBox*>(Box.Widget())->click();
  EXPECT_EQ(W.Form, nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Window.isNull());
}

TEST(QtControls, HandlerErrorsGoToTheHostErrorHandler) {
  TWindow W;
  std::string Seen;
  // The handler rethrows the exception to read its message. Where names the user's action, here "a
  // click".
  SetHostErrorHandler([&Seen](std::exception_ptr Error, const char* Where) {
    try {
      std::rethrow_exception(Error);
    } catch (const std::exception& E) {
      Seen = std::string(Where) + ": " + E.what();
    }
  });
  W.Get<TButton>("Press").SetOnClick([](TObject*) { throw Exception("boom"); });
  static_cast<QPushButton*>(W.Get<TButton>("Press").Widget())->click();
  // The handler is cleared before the checks, so later tests are not left with a handler that
  // captures the local Seen.
  SetHostErrorHandler(nullptr);
  EXPECT_EQ(Seen, "a click: boom");
}

} // namespace
} // namespace vx::qt::test
