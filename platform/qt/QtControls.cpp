/*
 * Implements the toolkit's window controls on Qt widgets. Each TWinControl owns one QWidget, keeps
 * its own bounds, visibility and alignment as the source of truth and pushes them to the widget,
 * while AlignControls lays out aligned children and hosted library controls edge by edge inside
 * the parent. Widget signals and events reach the controls through FromWidget, which catches
 * exceptions and counts nesting so that a control destroyed inside its widget's signal defers the
 * widget's deletion. Setters that write into a widget set FSyncing, so the widget's own change
 * signal does not fire the control's handlers a second time. After loading, a form hosts every
 * library control in its ownership tree, using TQtChartWidget for chart panels.
 */
#include "platform/qt/QtControls.h"

#include "chart/ChartPanel.h"
#include "platform/core/Color.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Published.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtChartWidget.h"
#include "platform/qt/QtControlHost.h"
#include "platform/qt/QtFonts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace vx::qt {

namespace {

QString ToQ(const std::string& S) {
  return QString::fromStdString(S);
}

// ColorToRGB gives red in the low byte, then green, then blue: 0x00FF8000 gives red 0x00, green
// 0x80, blue 0xFF.
QColor ToQColor(TColor C) {
  const TColor Rgb = ColorToRGB(C);
  return QColor(int(Rgb & 0xFF), int((Rgb >> 8) & 0xFF), int((Rgb >> 16) & 0xFF));
}

// How deep the program is inside control events fired from a widget's own signal or event.
// A control destroyed meanwhile leaves its widget to Qt's deferred deletion: Qt must not
// find the widget it is dispatching to deleted under it.
int WidgetEvents = 0;

// Runs a control's reaction to its widget: counted (above), and no exception from the
// application's handlers reaches Qt's event loop (it goes to the host error handler).
template <typename F> void FromWidget(const char* Where, F&& Fn) noexcept {
  // The catch-all below swallows every exception, so the decrement after it always runs and the
  // count stays balanced.
  ++WidgetEvents;
  try {
    Fn();
  } catch (...) {
    ReportHostError(Where);
  }
  --WidgetEvents;
}

} // namespace

// Follows the widget's size so that aligned children and derived controls keep up with the
// window system and layouts.
class TWidgetWatch : public QObject {
public:
  // Parented to the widget, so Qt deletes the watch together with the widget; the constructor's
  // bare new needs no matching delete.
  TWidgetWatch(TWinControl& Control, QWidget& Widget) : QObject(&Widget), FControl(Control) {
    Widget.installEventFilter(this);
  }
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    // Returning false lets the widget still handle its own resize.
    if (Event->type() == QEvent::Resize && Watched == FControl.Widget()) FControl.WidgetResized();
    return false;
  }

private:
  TWinControl& FControl;
};

// ---- TWinControl

TWinControl::TWinControl(TComponent* AOwner, QWidget* Widget)
    : TComponent(AOwner), FWidget(Widget) {
  new TWidgetWatch(*this, *Widget);
  // An invalid size hint is negative, which the clamps below turn into a size of 0.
  const QSize Hint = Widget->sizeHint();
  FWidth = std::max(0, Hint.width());
  FHeight = std::max(0, Hint.height());
  // An owner that is a window control becomes the default parent, which is why Parent is only
  // stored when it differs from the owner.
  if (auto* P = dynamic_cast<TWinControl*>(AOwner)) SetParent(P);
  ApplyGeometry();
}

TWinControl::~TWinControl() {
  Destroying();
  // Owned controls first: their widgets may be children of this one.
  DestroyComponents();
  // Hosts that outlive this control (deferred deletion) must not lay it out any more.
  for (const QPointer<TQtControlHost>& H : FHosted)
    if (H) H->SetOnAlignChanged(nullptr);
  // Children owned elsewhere keep their widgets: Qt would delete them with this one.
  for (TWinControl* Child : std::vector<TWinControl*>(FChildren))
    Child->SetParent(nullptr);
  // The old parent's child list is edited directly; it is not realigned while this control goes.
  if (FParent) {
    std::erase(FParent->FChildren, this);
    FParent = nullptr;
  }
  if (QWidget* W = FWidget) {
    // Inside a widget's signal the widget must outlive the dispatch: it is hidden, detached so
    // that deleting its parent widget cannot take it along, and left to Qt's deferred deletion.
    if (WidgetEvents > 0) {
      W->hide();
      W->setParent(nullptr);
      W->deleteLater();
    } else {
      delete W;
    }
  }
}

// Setters and Click use this to skip event handlers while the control is being read or destroyed.
bool TWinControl::Quiet() const {
  const TComponentState S = ComponentState();
  return S.Contains(csLoading) || S.Contains(csDestroying);
}

// The control's fields are authoritative; the widget only follows them.
void TWinControl::ApplyGeometry() {
  if (FWidget) FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // Negative sizes clamp to 0, so SetBounds(10, 10, -5, 20) stores a width of 0; an unchanged
  // rectangle returns before any layout runs.
  AWidth = std::max(0, AWidth);
  AHeight = std::max(0, AHeight);
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  const bool Resized = AWidth != FWidth || AHeight != FHeight;
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  ApplyGeometry();
  // A hidden widget hears of its new size only when shown: lay the children out now.
  if (Resized) AlignControls();
  // FAligning stops the recursion: AlignControls itself calls SetBounds on every aligned child,
  // which would otherwise lay the parent out again.
  if (FAlign != alNone && FParent && !FParent->FAligning) FParent->AlignControls();
}

void TWinControl::WidgetResized() {
  if (!FWidget) return;
  // A top-level window is resized by the window system: take its size.
  if (!FParent && (FWidget->width() != FWidth || FWidget->height() != FHeight)) {
    FWidth = FWidget->width();
    FHeight = FWidget->height();
  }
  AlignControls();
  Resized();
}

void TWinControl::SetAlign(TAlign Value) {
  if (Value == FAlign) return;
  FAlign = Value;
  if (FParent) FParent->AlignControls();
}

void TWinControl::SetVisible(bool Value) {
  if (Value == FVisible) return;
  FVisible = Value;
  // A top-level widget is not shown here; TForm::Show does that.
  if (FWidget && FParent) FWidget->setVisible(Value);
  if (FParent && FAlign != alNone) FParent->AlignControls();
}

void TWinControl::SetHint(const std::string& Value) {
  FHint = Value;
  if (FWidget) FWidget->setToolTip(ToQ(Value));
}

void TWinControl::SetParent(TWinControl* Value) {
  if (Value == FParent) return;
  // Walks Value's chain of parents before anything changes, so a rejected call leaves every link
  // as it was; making a child the parent of its own ancestor throws.
  for (TWinControl* P = Value; P; P = P->FParent)
    if (P == this) throw EInvalidOperation("A control cannot be its own parent");
  if (FParent) {
    std::erase(FParent->FChildren, this);
    // The old parent is laid out again without this control.
    FParent->AlignControls();
  }
  FParent = Value;
  if (FWidget) {
    // Qt hides a widget whose parent changes, so visibility is set again below once a new parent
    // exists.
    FWidget->setParent(Value ? Value->Widget() : nullptr);
    ApplyGeometry();
    if (Value) FWidget->setVisible(FVisible);
  }
  if (Value) {
    Value->FChildren.push_back(this);
    if (FAlign != alNone) Value->AlignControls();
  }
}

// Hosts are held as QPointer, so a host Qt deletes drops out at the next layout; the destructor
// clears this handler on any host still alive.
void TWinControl::AddHosted(TQtControlHost& Host) {
  FHosted.emplace_back(&Host);
  Host.SetOnAlignChanged([this] { AlignControls(); });
  AlignControls();
}

namespace {

// One control to lay out: a child window control or a hosted library control.
struct TAlignItem {
  TAlign Align;
  int Left, Top, Width, Height;
  std::function<void(int, int, int, int)> SetBounds;
};

} // namespace

void TWinControl::AlignControls() {
  // While reading, the children keep the positions of the description until Loaded: the
  // order of the controls on one edge comes from them.
  if (FAligning || ComponentState().Contains(csLoading)) return;
  std::vector<TAlignItem> Items;
  for (TWinControl* C : FChildren)
    if (C->FAlign != alNone && C->FVisible)
      Items.push_back({C->FAlign, C->FLeft, C->FTop, C->FWidth, C->FHeight,
                       [C](int L, int T, int W, int H) { C->SetBounds(L, T, W, H); }});
  std::erase_if(FHosted, [](const QPointer<TQtControlHost>& H) { return !H; });
  for (const QPointer<TQtControlHost>& H : FHosted) {
    TCustomControl* C = H->Control();
    // Hosts whose control is gone, which are unaligned, or which are hidden take no space.
    if (!C || C->Align() == alNone || H->isHidden()) continue;
    // Copied so the setter lambda checks the same guarded pointer when it runs later.
    QPointer<TQtControlHost> Host = H;
    Items.push_back({C->Align(), C->Left(), C->Top(), C->Width(), C->Height(),
                     [Host](int L, int T, int W, int Ht) {
                       // An earlier control's resize handler may have destroyed this one.
                       if (Host && Host->Control()) Host->Control()->SetBounds(L, T, W, Ht);
                     }});
  }
  if (Items.empty()) return;
  FAligning = true;
  // The frame inset is capped at half the smaller side so the client rectangle never inverts:
  // FrameWidth 2 on a 3 x 100 control gives F = 1.
  const int F = std::min(FrameWidth(), std::min(FWidth, FHeight) / 2);
  // The remaining client rectangle; each aligned item takes a strip from one edge and shrinks it.
  int L = F, T = F, R = FWidth - F, B = FHeight - F;
  // Collects the items of one alignment; stable_sort keeps their list order (children first, then
  // hosts) when the comparator sees a tie.
  const auto Of = [&Items](TAlign A, auto Nearer) {
    std::vector<TAlignItem*> Result;
    for (TAlignItem& I : Items)
      if (I.Align == A) Result.push_back(&I);
    // Within one kind, the control nearer its edge comes first.
    std::stable_sort(Result.begin(), Result.end(), Nearer);
    return Result;
  };
  // Top items stack downward across the full width, keeping their heights: in a 300 x 200 parent
  // with F = 0, heights 20 and 30 land at y 0 and 20, leaving T = 50.
  for (TAlignItem* C : Of(alTop, [](auto*A, auto*B) { return A->Top < B->Top; })) {
    C->SetBounds(L, T, R - L, C->Height);
    T += C->Height;
  }
  // Bottom items nearest the bottom edge go first and stack upward: a status bar of height 19 in
  // that parent lands at y 181 and B becomes 181.
  for (TAlignItem* C :
       Of(alBottom, [](auto*A, auto*B) { return A->Top + A->Height > B->Top + B->Height; })) {
    B -= C->Height;
    C->SetBounds(L, B, R - L, C->Height);
  }
  // Left and right items fill the band between the top and bottom strips, clamped to 0 if the
  // strips overlap.
  for (TAlignItem* C : Of(alLeft, [](auto*A, auto*B) { return A->Left < B->Left; })) {
    C->SetBounds(L, T, C->Width, std::max(0, B - T));
    L += C->Width;
  }
  for (TAlignItem* C :
       Of(alRight, [](auto*A, auto*B) { return A->Left + A->Width > B->Left + B->Width; })) {
    R -= C->Width;
    C->SetBounds(R, T, C->Width, std::max(0, B - T));
  }
  // Every client item gets the whole remainder, so several of them overlap exactly.
  for (TAlignItem* C : Of(alClient, [](auto*, auto*) { return false; }))
    C->SetBounds(L, T, std::max(0, R - L), std::max(0, B - T));
  FAligning = false;
}

// The layout skipped during loading runs here, once the described positions are all set.
void TWinControl::Loaded() {
  TComponent::Loaded();
  AlignControls();
}

VX_PUBLISHED(TWinControl, TComponent) {
  // Left and Top default to 0; Width and Height have no default, so they are always written.
  P.Int("Left", &TWinControl::Left, &TWinControl::SetLeft, 0);
  P.Int("Top", &TWinControl::Top, &TWinControl::SetTop, 0);
  P.Int("Width", &TWinControl::Width, &TWinControl::SetWidth);
  P.Int("Height", &TWinControl::Height, &TWinControl::SetHeight);
  P.Enum("Align", &TWinControl::Align, &TWinControl::SetAlign, alNone);
  P.Bool("Visible", &TWinControl::Visible, &TWinControl::SetVisible, true);
  P.String("Hint", &TWinControl::Hint, &TWinControl::SetHint, "");
  // Written only when it is not the owner, which is where a control sits by default.
  P.Component("Parent", &TWinControl::Parent, &TWinControl::SetParent)
      .Stored([](const TWinControl& C) { return C.Parent() != C.Owner(); });
}

// ---- TForm

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner, new QWidget), FFont(std::make_unique<TFont>()) {
  // Font changes reach the widget at once through the font's change event.
  FFont->SetOnChange([this](TObject*) {
    if (Widget()) Widget()->setFont(ToQFont(*FFont));
  });
  SetColor(clBtnFace);
  // Without auto fill the palette's Window colour set just above would not be painted behind the
  // children.
  Widget()->setAutoFillBackground(true);
  SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
  DestroyForm();
}

// FDestroyed makes this idempotent, so an explicit call followed by the destructor tears down
// once; OnDestroy runs before the owned components go, so its handler can still use them.
void TForm::DestroyForm() {
  if (FDestroyed) return;
  FDestroyed = true;
  Destroying();
  CallHandler(FOnDestroy, this);
  DestroyComponents();
}

void TForm::SetCaption(const std::string& Value) {
  FCaption = Value;
  if (Widget()) Widget()->setWindowTitle(ToQ(Value));
}

void TForm::SetColor(TColor Value) {
  FColor = Value;
  if (!Widget()) return;
  QPalette Palette = Widget()->palette();
  Palette.setColor(QPalette::Window, ToQColor(Value));
  Widget()->setPalette(Palette);
}

QWidget* TForm::HostOf(const TCustomControl& Control) const {
  // A deleted host yields a null pointer and fails the cast, so it is skipped.
  for (const QPointer<QWidget>& W : FHosts)
    if (auto* H = dynamic_cast<TQtControlHost*>(W.data()); H && H->Control() == &Control) return H;
  return nullptr;
}

QWidget* TForm::HostControl(TCustomControl& Control) {
  // A control already hosted returns nullptr, so hosting twice creates no second widget.
  if (HostOf(Control)) return nullptr;
  TWinControl* Site = this;
  // The host sits in the nearest owning window control, else in the form: a chart owned by a panel
  // is shown inside that panel's widget.
  for (TComponent* O = Control.Owner(); O; O = O->Owner())
    if (auto* W = dynamic_cast<TWinControl*>(O)) {
      Site = W;
      break;
    }
  QWidget* Host;
  if (auto* Panel = dynamic_cast<TVXCustomChartPanel*>(&Control))
    Host = new TQtChartWidget(*Panel, Site->Widget());
  else
    Host = new TQtControlHost(Control, Site->Widget());
  Host->setGeometry(Control.Left(), Control.Top(), Control.Width(), Control.Height());
  Host->show();
  FHosts.emplace_back(Host);
  // Valid for both branches because TQtChartWidget derives from TQtControlHost.
  Site->AddHosted(*static_cast<TQtControlHost*>(Host));
  return Host;
}

void TForm::Loaded() {
  TWinControl::Loaded();
  // Library controls anywhere in the tree this form owns.
  std::vector<TComponent*> Pending{this};
  // Depth-first over the whole ownership tree; components owned by a hosted control are visited
  // too.
  while (!Pending.empty()) {
    TComponent* C = Pending.back();
    Pending.pop_back();
    for (int I = 0; I < C->ComponentCount(); ++I) {
      TComponent* Child = C->Components(I);
      if (auto* Control = dynamic_cast<TCustomControl*>(Child)) HostControl(*Control);
      Pending.push_back(Child);
    }
  }
}

void TForm::DoCreate() {
  CallHandler(FOnCreate, this);
}

void TForm::Show() {
  if (!Widget()) return;
  // Only poDesigned places the window at Left and Top; other positions leave placement to the
  // window system.
  if (FPosition == poDesigned) Widget()->move(Left(), Top());
  Widget()->show();
}

VX_PUBLISHED(TForm, TWinControl) {
  P.String("Caption", &TForm::Caption, &TForm::SetCaption, "");
  P.Color("Color", &TForm::Color, &TForm::SetColor, clBtnFace);
  P.Object("Font", &TForm::Font);
  P.Int("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth, 320);
  P.Int("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight, 240);
  P.Enum("Position", &TForm::Position, &TForm::SetPosition, poDesigned);
  P.Bool("Scaled", &TForm::Scaled, &TForm::SetScaled, true);
  P.Bool("ShowHint", &TForm::ShowHint, &TForm::SetShowHint, false);
  P.Event("OnCreate", &TForm::OnCreate, &TForm::SetOnCreate);
  P.Event("OnDestroy", &TForm::OnDestroy, &TForm::SetOnDestroy);
  // The client size says it; the inherited Width and Height would repeat it.
  P.Int("Width", &TForm::Width, &TForm::SetWidth).Stored([](const TForm&) { return false; });
  P.Int("Height", &TForm::Height, &TForm::SetHeight).Stored([](const TForm&) { return false; });
}

// ---- TButton

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, new QPushButton) {
  SetBounds(Left(), Top(), 75, 25);
  // The widget is the connection's context, so Qt drops the connection when the widget is deleted.
  QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, Widget(),
                   [this] { FromWidget("a click", [this] { Click(); }); });
}

void TButton::SetCaption(const std::string& Value) {
  FCaption = Value;
  static_cast<QPushButton*>(Widget())->setText(ToQ(Value));
}

void TButton::Click() {
  if (!Quiet()) CallHandler(FOnClick, this);
}

VX_PUBLISHED(TButton, TWinControl) {
  P.String("Caption", &TButton::Caption, &TButton::SetCaption, "");
  P.Event("OnClick", &TButton::OnClick, &TButton::SetOnClick);
}

// ---- TCheckBox

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner, new QCheckBox) {
  SetBounds(Left(), Top(), 97, 17);
  auto* Box = static_cast<QCheckBox*>(Widget());
  QObject::connect(Box, &QCheckBox::toggled, Box, [this](bool On) {
    // FSyncing skips the echo of SetChecked's own setChecked call; a user toggle goes through
    // SetChecked so both paths fire OnClick.
    if (!FSyncing) FromWidget("a click", [this, On] { SetChecked(On); });
  });
}

void TCheckBox::SetCaption(const std::string& Value) {
  FCaption = Value;
  static_cast<QCheckBox*>(Widget())->setText(ToQ(Value));
}

void TCheckBox::SetChecked(bool Value) {
  // An unchanged value returns before the widget is touched, so OnClick fires only on an actual
  // change.
  if (Value == FChecked) return;
  FChecked = Value;
  FSyncing = true;
  static_cast<QCheckBox*>(Widget())->setChecked(Value);
  FSyncing = false;
  if (!Quiet()) CallHandler(FOnClick, this);
}

VX_PUBLISHED(TCheckBox, TWinControl) {
  P.String("Caption", &TCheckBox::Caption, &TCheckBox::SetCaption, "");
  P.Bool("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, false);
  P.Event("OnClick", &TCheckBox::OnClick, &TCheckBox::SetOnClick);
}

// ---- TComboBox

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner, new QComboBox), FItems(std::make_unique<TStringList>()) {
  SetBounds(Left(), Top(), 145, 21);
  FItems->SetOnChange([this](TObject*) { ItemsChanged(); });
  auto* Box = static_cast<QComboBox*>(Widget());
  // activated is emitted only for a choice made by the user, so code setting the index never fires
  // OnChange.
  QObject::connect(Box, &QComboBox::activated, Box,
                   [this](int Index) { FromWidget("a change", [this, Index] { Select(Index); }); });
}

void TComboBox::ItemsChanged() {
  auto* Box = static_cast<QComboBox*>(Widget());
  FSyncing = true;
  Box->clear();
  for (int I = 0; I < FItems->Count(); ++I)
    Box->addItem(ToQ(FItems->Strings(I)));
  // An index past the new items resets: index 3 with the list cut to two items becomes -1.
  if (FItemIndex >= FItems->Count()) FItemIndex = -1;
  Box->setCurrentIndex(FItemIndex);
  FSyncing = false;
}

void TComboBox::SetItemIndex(int Value) {
  // Out-of-range values, including below -1, select nothing instead of raising.
  if (Value < -1 || Value >= FItems->Count()) Value = -1;
  FItemIndex = Value;
  FSyncing = true;
  static_cast<QComboBox*>(Widget())->setCurrentIndex(Value);
  FSyncing = false;
}

void TComboBox::Select(int Index) {
  SetItemIndex(Index);
  if (!Quiet()) CallHandler(FOnChange, this);
}

VX_PUBLISHED(TComboBox, TWinControl) {
  P.Enum("Style", &TComboBox::Style, &TComboBox::SetStyle, csDropDown);
  P.Int("ItemHeight", &TComboBox::ItemHeight, &TComboBox::SetItemHeight, 16);
  P.Strings("Lines", [](const TComboBox& C) -> TStrings& { return C.Items(); });
  P.Int("ItemIndex", &TComboBox::ItemIndex, &TComboBox::SetItemIndex, -1);
  P.Event("OnChange", &TComboBox::OnChange, &TComboBox::SetOnChange);
}

// ---- TRadioGroup

TRadioGroup::TRadioGroup(TComponent* AOwner)
    : TWinControl(AOwner, new QGroupBox), FItems(std::make_unique<TStringList>()) {
  SetBounds(Left(), Top(), 185, 105);
  FItems->SetOnChange([this](TObject*) { ItemsChanged(); });
}

void TRadioGroup::Resized() {
  // The buttons share the height below the caption evenly, as the toolkit places them.
  const int Count = int(FButtons.size());
  if (!Count) return;
  const int Title = Widget()->fontMetrics().height();
  // At least one pixel per row: with height 105, a 16-pixel title and 3 buttons, rows are (105 -
  // 16 - 2) / 3 = 29, at y 16, 45 and 74.
  const int Row = std::max(1, (Height() - Title - 2) / Count);
  for (int I = 0; I < Count; ++I)
    FButtons[I]->setGeometry(8, Title + I * Row, std::max(0, Width() - 16), Row);
}

void TRadioGroup::SetCaption(const std::string& Value) {
  FCaption = Value;
  static_cast<QGroupBox*>(Widget())->setTitle(ToQ(Value));
}

void TRadioGroup::ItemsChanged() {
  // Deferred: a handler of one of these buttons' clicks may have changed the items.
  for (QRadioButton* B : FButtons) {
    B->hide();
    B->deleteLater();
  }
  FButtons.clear();
  if (FItemIndex >= FItems->Count()) FItemIndex = -1;
  for (int I = 0; I < FItems->Count(); ++I) {
    auto* Button = new QRadioButton(ToQ(FItems->Strings(I)), Widget());
    // Qt's exclusivity is off; SetItemIndex alone decides which button is checked.
    Button->setAutoExclusive(false);
    Button->setChecked(I == FItemIndex);
    QObject::connect(Button, &QRadioButton::clicked, Button, [this, I] {
      if (FSyncing) return;
      FromWidget("a click", [this, I] {
        // The OnClick handler may destroy the group; the guard keeps the buttons from being
        // touched afterwards.
        TLifeGuard Alive(LifeWatch());
        SetItemIndex(I);
        // A click on the checked button keeps it checked.
        if (Alive && I < int(FButtons.size())) FButtons[I]->setChecked(FItemIndex == I);
      });
    });
    // Buttons created after the group is shown stay hidden unless shown explicitly.
    Button->show();
    FButtons.push_back(Button);
  }
  Resized();
}

void TRadioGroup::SetItemIndex(int Value) {
  if (Value < -1 || Value >= FItems->Count()) Value = -1;
  // An unchanged index returns early, so clicking the checked button fires no OnClick.
  if (Value == FItemIndex) return;
  FItemIndex = Value;
  FSyncing = true;
  for (int I = 0; I < int(FButtons.size()); ++I)
    FButtons[I]->setChecked(I == Value);
  FSyncing = false;
  if (!Quiet()) CallHandler(FOnClick, this);
}

VX_PUBLISHED(TRadioGroup, TWinControl) {
  P.String("Caption", &TRadioGroup::Caption, &TRadioGroup::SetCaption, "");
  P.Strings("Lines", [](const TRadioGroup& C) -> TStrings& { return C.Items(); });
  P.Int("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex, -1);
  P.Event("OnClick", &TRadioGroup::OnClick, &TRadioGroup::SetOnClick);
}

// ---- TCheckListBox

TCheckListBox::TCheckListBox(TComponent* AOwner)
    : TWinControl(AOwner, new QListWidget), FItems(std::make_unique<TStringList>()) {
  SetBounds(Left(), Top(), 121, 97);
  FItems->SetOnChange([this](TObject*) { ItemsChanged(); });
  auto* List = static_cast<QListWidget*>(Widget());
  List->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(List, &QListWidget::itemChanged, List, [this](QListWidgetItem*) {
    // itemChanged fires for every item change; only user toggles outside syncing and loading reach
    // OnClickCheck.
    if (FSyncing || Quiet()) return;
    FromWidget("a click", [this] { CallHandler(FOnClickCheck, this); });
  });
}

void TCheckListBox::ItemsChanged() {
  auto* List = static_cast<QListWidget*>(Widget());
  FSyncing = true;
  // Rebuilding drops every check and selection; all items start unchecked.
  List->clear();
  for (int I = 0; I < FItems->Count(); ++I) {
    auto* Item = new QListWidgetItem(ToQ(FItems->Strings(I)), List);
    Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
    Item->setCheckState(Qt::Unchecked);
    Item->setSizeHint(QSize(0, FItemHeight));
  }
  List->scrollToTop();
  FSyncing = false;
}

void TCheckListBox::CheckIndex(int Index) const {
  // Both the string list and the widget's rows are checked, in case the two differ in count.
  if (Index < 0 || Index >= FItems->Count() ||
      Index >= static_cast<QListWidget*>(Widget())->count())
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
}

bool TCheckListBox::Checked(int Index) const {
  CheckIndex(Index);
  return static_cast<QListWidget*>(Widget())->item(Index)->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int Index, bool Value) {
  CheckIndex(Index);
  // Setting a check from code fires no OnClickCheck, unlike ClickCheck.
  FSyncing = true;
  static_cast<QListWidget*>(Widget())->item(Index)->setCheckState(Value ? Qt::Checked
                                                                        : Qt::Unchecked);
  FSyncing = false;
}

bool TCheckListBox::Selected(int Index) const {
  CheckIndex(Index);
  return static_cast<QListWidget*>(Widget())->item(Index)->isSelected();
}

void TCheckListBox::SetSelected(int Index, bool Value) {
  CheckIndex(Index);
  FSyncing = true;
  static_cast<QListWidget*>(Widget())->item(Index)->setSelected(Value);
  FSyncing = false;
}

void TCheckListBox::SetMultiSelect(bool Value) {
  FMultiSelect = Value;
  static_cast<QListWidget*>(Widget())->setSelectionMode(Value ? QAbstractItemView::ExtendedSelection
                                                              : QAbstractItemView::SingleSelection);
}

void TCheckListBox::SetItemHeight(int Value) {
  FItemHeight = std::max(1, Value);
  auto* List = static_cast<QListWidget*>(Widget());
  for (int I = 0; I < List->count(); ++I)
    List->item(I)->setSizeHint(QSize(0, FItemHeight));
}

void TCheckListBox::ClickCheck(int Index) {
  CheckIndex(Index);
  // As a click: the toggle reaches the list's change signal, which fires OnClickCheck.
  QListWidgetItem* Item = static_cast<QListWidget*>(Widget())->item(Index);
  // FSyncing is not set here, so the toggle fires OnClickCheck unless the list is Quiet.
  Item->setCheckState(Item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

VX_PUBLISHED(TCheckListBox, TWinControl) {
  P.Int("ItemHeight", &TCheckListBox::ItemHeight, &TCheckListBox::SetItemHeight, 16);
  P.Bool("MultiSelect", &TCheckListBox::MultiSelect, &TCheckListBox::SetMultiSelect, false);
  P.Strings("Lines", [](const TCheckListBox& C) -> TStrings& { return C.Items(); });
  P.Event("OnClickCheck", &TCheckListBox::OnClickCheck, &TCheckListBox::SetOnClickCheck);
}

// ---- TStatusBar

void TStatusPanel::SetText(const std::string& Value) {
  if (Value == FText) return;
  FText = Value;
  // Changed goes through the collection's Update to PanelsChanged, which refreshes the labels.
  Changed(false);
}

void TStatusPanel::SetWidth(int Value) {
  Value = std::max(0, Value);
  if (Value == FWidth) return;
  FWidth = Value;
  Changed(false);
}

VX_PUBLISHED(TStatusPanel, TCollectionItem) {
  P.String("Text", &TStatusPanel::Text, &TStatusPanel::SetText, "");
  P.Int("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth, 50);
}

TStatusPanels::TStatusPanels(TStatusBar& Owner)
    : TOwnedCollection(&Owner, ItemClassOf<TStatusPanel>()), FBar(Owner) {}

void TStatusPanels::Update(TCollectionItem* Item) {
  TOwnedCollection::Update(Item);
  FBar.PanelsChanged();
}

VX_PUBLISHED(TStatusPanels, TOwnedCollection) {}

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner, new QFrame) {
  FPanels = std::make_unique<TStatusPanels>(*this);
  auto* Layout = new QHBoxLayout(Widget());
  Layout->setContentsMargins(0, 2, 0, 0);
  Layout->setSpacing(2);
  // Width 0 is a placeholder: alBottom alignment gives the bar its parent's width.
  SetBounds(Left(), Top(), 0, 19);
  SetAlign(alBottom);
}

TStatusBar::~TStatusBar() {
  // The collection's last notifications must not reach a half-destroyed bar.
  FPanels->Clear();
  FLabels.clear();
}

void TStatusBar::PanelsChanged() {
  if (!Widget()) return;
  auto* Layout = static_cast<QHBoxLayout*>(Widget()->layout());
  const int Count = FPanels->Count();
  // Surplus labels are deleted and missing ones appended, so labels match panels one to one.
  while (int(FLabels.size()) > Count) {
    delete FLabels.back();
    FLabels.pop_back();
  }
  while (int(FLabels.size()) < Count) {
    auto* Label = new QLabel;
    Label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label->setContentsMargins(2, 0, 2, 0);
    Layout->addWidget(Label);
    FLabels.push_back(Label);
  }
  for (int I = 0; I < Count; ++I) {
    FLabels[I]->setText(ToQ(FPanels->Items(I)->Text()));
    // Every panel but the last has its own fixed width; the last stretches over the rest: widths
    // 50, 80 and x give 50, 80 and the remaining space.
    const bool Last = I == Count - 1;
    if (Last)
      FLabels[I]->setMinimumWidth(0), FLabels[I]->setMaximumWidth(QWIDGETSIZE_MAX);
    else
      FLabels[I]->setFixedWidth(FPanels->Items(I)->Width());
    Layout->setStretch(I, Last ? 1 : 0);
  }
}

std::string TStatusBar::ShownText(int Index) const {
  if (Index < 0 || Index >= int(FLabels.size()))
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  return FLabels[Index]->text().toStdString();
}

VX_PUBLISHED(TStatusBar, TWinControl) {
  P.Enum("Align", &TStatusBar::Align, &TStatusBar::SetAlign, alBottom);
  P.Collection("Panels", [](const TStatusBar& B) -> TStatusPanels& { return B.Panels(); });
}

// ---- TPaintBox

// Hands its paint events to the paint box, which paints into a buffer of the widget's size
// (over the window's background: a paint box is transparent) that is then shown.
class TPaintWidget : public QWidget {
public:
  TPaintBox* Box = nullptr; // cleared when the paint box goes

protected:
  void paintEvent(QPaintEvent*) override {
    if (!Box || width() <= 0 || height() <= 0) return;
    const qreal Ratio = devicePixelRatioF();
    // The buffer has device pixels while the painter works in widget pixels, as in the control
    // host.
    QImage Buffer(size() * Ratio, QImage::Format_ARGB32);
    Buffer.setDevicePixelRatio(Ratio);
    Buffer.fill(palette().color(QPalette::Window));
    // An exception from OnPaint reaches the host error handler and the partly painted buffer is
    // still shown.
    FromWidget("painting", [&] { Box->PaintWidget(Buffer); });
    QPainter(this).drawImage(0, 0, Buffer);
  }
};

TPaintBox::TPaintBox(TComponent* AOwner) : TWinControl(AOwner, new TPaintWidget) {
  static_cast<TPaintWidget*>(Widget())->Box = this;
  SetBounds(Left(), Top(), 105, 105);
}

TPaintBox::~TPaintBox() {
  Destroying();
  // A paint event still queued after this finds Box null and paints nothing.
  if (auto* W = static_cast<TPaintWidget*>(Widget())) W->Box = nullptr;
  FOnPaint = nullptr;
}

TCanvas& TPaintBox::Canvas() {
  // Outside OnPaint the handler gets a plain TCanvas, created once, instead of the widget's
  // buffer.
  if (FPaintCanvas) return *FPaintCanvas;
  if (!FNullCanvas) FNullCanvas = std::make_unique<TCanvas>();
  return *FNullCanvas;
}

void TPaintBox::Invalidate() {
  if (Widget()) Widget()->update();
}

void TPaintBox::PaintWidget(QImage& Device) {
  if (Quiet() || !FOnPaint) return;
  TQtCanvas Canvas(&Device);
  // OnPaint may destroy the box; FPaintCanvas is only written back while it is alive, and in
  // either case the stack canvas is never left behind in it.
  TLifeGuard Alive(LifeWatch());
  FPaintCanvas = &Canvas;
  try {
    CallHandler(FOnPaint, this);
  } catch (...) {
    if (Alive) FPaintCanvas = nullptr;
    throw;
  }
  if (Alive) FPaintCanvas = nullptr;
}

VX_PUBLISHED(TPaintBox, TWinControl) {
  P.Event("OnPaint", &TPaintBox::OnPaint, &TPaintBox::SetOnPaint);
}

// ---- TPanel

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, new QFrame) {
  auto* Frame = static_cast<QFrame*>(Widget());
  Frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  FLabel = new QLabel(Frame);
  FLabel->setAlignment(Qt::AlignCenter);
  // Lowered so that child controls' widgets draw above the caption.
  FLabel->lower();
  SetBounds(Left(), Top(), 185, 41);
}

void TPanel::SetCaption(const std::string& Value) {
  FCaption = Value;
  FLabel->setText(ToQ(Value));
}

VX_PUBLISHED(TPanel, TWinControl) {
  P.String("Caption", &TPanel::Caption, &TPanel::SetCaption, "");
}

// ---- TSplitter

class TSplitterWidget : public QFrame {
public:
  TSplitter* Splitter = nullptr; // cleared when the splitter goes

protected:
  void mousePressEvent(QMouseEvent* Event) override {
    // Global positions keep deltas right while the splitter itself moves under the mouse as the
    // layout follows the drag.
    FLast = Event->globalPosition().toPoint();
    FDragging = Event->button() == Qt::LeftButton;
  }
  void mouseMoveEvent(QMouseEvent* Event) override {
    if (!FDragging || !Splitter) return;
    const QPoint Now = Event->globalPosition().toPoint();
    // Top and bottom splitters take vertical movement, left and right ones horizontal.
    const bool Horizontal = Splitter->Align() == alTop || Splitter->Align() == alBottom;
    const int Delta = Horizontal ? Now.y() - FLast.y() : Now.x() - FLast.x();
    FLast = Now;
    FromWidget("a drag", [this, Delta] { Splitter->DragBy(Delta); });
  }
  void mouseReleaseEvent(QMouseEvent*) override { FDragging = false; }

private:
  QPoint FLast;
  bool FDragging = false;
};

TSplitter::TSplitter(TComponent* AOwner) : TWinControl(AOwner, new TSplitterWidget) {
  static_cast<TSplitterWidget*>(Widget())->Splitter = this;
  Widget()->setCursor(Qt::SplitHCursor);
  SetBounds(Left(), Top(), 3, 100);
  SetAlign(alLeft);
}

TSplitter::~TSplitter() {
  if (auto* W = static_cast<TSplitterWidget*>(Widget())) W->Splitter = nullptr;
}

TWinControl* TSplitter::Neighbour() const {
  TWinControl* P = Parent();
  if (!P) return nullptr;
  // The control aligned on the same side that touches the splitter's outer edge.
  for (TWinControl* C : P->Children()) {
    // A neighbour touches the splitter's outer edge: for an alLeft splitter at Left 100, a control
    // with Left 0 and Width 100.
    if (C == this || C->Align() != Align() || !C->Visible()) continue;
    switch (Align()) {
    case alLeft:
      if (C->Left() + C->Width() == Left()) return C;
      break;
    case alRight:
      if (C->Left() == Left() + Width()) return C;
      break;
    case alTop:
      if (C->Top() + C->Height() == Top()) return C;
      break;
    case alBottom:
      if (C->Top() == Top() + Height()) return C;
      break;
    default:
      break;
    }
  }
  return nullptr;
}

void TSplitter::DragBy(int Delta) {
  TWinControl* N = Neighbour();
  // Resizing the neighbour triggers the parent's layout through SetBounds, which moves the
  // splitter to its new edge.
  if (!N || Delta == 0) return;
  switch (Align()) {
  case alLeft:
    N->SetWidth(std::max(0, N->Width() + Delta));
    break;
  case alRight:
    // Right and bottom neighbours shrink as the mouse moves toward them: dragging right by 5
    // narrows a right neighbour by 5.
    N->SetWidth(std::max(0, N->Width() - Delta));
    break;
  case alTop:
    N->SetHeight(std::max(0, N->Height() + Delta));
    break;
  case alBottom:
    N->SetHeight(std::max(0, N->Height() - Delta));
    break;
  default:
    break;
  }
}

VX_PUBLISHED(TSplitter, TWinControl) {
  P.Enum("Align", &TSplitter::Align, &TSplitter::SetAlign, alLeft);
}

// ---- TValueListEditor

TValueListEditor::TValueListEditor(TComponent* AOwner)
    : TWinControl(AOwner, new QTableWidget(0, 2)), FStrings(std::make_unique<TStringList>()),
      FTitles(std::make_unique<TStringList>()) {
  auto* Table = static_cast<QTableWidget*>(Widget());
  Table->verticalHeader()->hide();
  Table->horizontalHeader()->setStretchLastSection(true);
  FTitles->Add("Key");
  FTitles->Add("Value");
  FStrings->SetOnChange([this](TObject*) { Refill(); });
  FTitles->SetOnChange([this](TObject*) { Refill(); });
  SetBounds(Left(), Top(), 306, 300);
  SetOptions(DefaultOptions());
  Refill();
}

void TValueListEditor::Refill() {
  auto* Table = static_cast<QTableWidget*>(Widget());
  QStringList Titles;
  for (int I = 0; I < 2; ++I)
    Titles << (I < FTitles->Count() ? ToQ(FTitles->Strings(I)) : QString());
  Table->setHorizontalHeaderLabels(Titles);
  Table->setRowCount(FStrings->Count());
  for (int I = 0; I < FStrings->Count(); ++I) {
    const std::string Line = FStrings->Strings(I);
    // Split at the first '=': "a=b=c" gives key "a" and value "b=c"; a line without '=' is all key
    // with an empty value.
    const auto Eq = Line.find('=');
    Table->setItem(I, 0, new QTableWidgetItem(ToQ(Line.substr(0, Eq))));
    Table->setItem(
        I, 1, new QTableWidgetItem(Eq == std::string::npos ? QString() : ToQ(Line.substr(Eq + 1))));
  }
}

TGridOptions TValueListEditor::DefaultOptions() {
  return {goFixedVertLine, goFixedHorzLine, goVertLine,         goHorzLine,
          goColSizing,     goEditing,       goAlwaysShowEditor, goThumbTracking};
}

void TValueListEditor::SetOptions(TGridOptions Value) {
  FOptions = Value;
  auto* Table = static_cast<QTableWidget*>(Widget());
  // One switch serves both line options: either shows the full grid.
  Table->setShowGrid(Value.Contains(goVertLine) || Value.Contains(goHorzLine));
  Table->horizontalHeader()->setSectionResizeMode(
      Value.Contains(goColSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
  Table->setEditTriggers(Value.Contains(goEditing) ? QAbstractItemView::AllEditTriggers
                                                   : QAbstractItemView::NoEditTriggers);
}

int TValueListEditor::RowCount() const {
  // Counts the header as a row, so three strings give 4.
  return 1 + static_cast<QTableWidget*>(Widget())->rowCount();
}

void TValueListEditor::SetKeyColumnWidth(int Value) {
  FKeyWidth = std::max(0, Value);
  static_cast<QTableWidget*>(Widget())->setColumnWidth(0, FKeyWidth);
}

void TValueListEditor::SetValueColumnWidth(int Value) {
  FValueWidth = std::max(0, Value);
  static_cast<QTableWidget*>(Widget())->setColumnWidth(1, FValueWidth);
}

VX_PUBLISHED(TValueListEditor, TWinControl) {
  P.Strings("TitleCaptions",
            [](const TValueListEditor& E) -> TStrings& { return E.TitleCaptions(); });
  P.Int("KeyColumnWidth", &TValueListEditor::KeyColumnWidth, &TValueListEditor::SetKeyColumnWidth,
        64);
  P.Int("ValueColumnWidth", &TValueListEditor::ValueColumnWidth,
        &TValueListEditor::SetValueColumnWidth, 64);
  P.Set("Options", &TValueListEditor::Options, &TValueListEditor::SetOptions,
        TValueListEditor::DefaultOptions());
  P.Strings("Strings", [](const TValueListEditor& E) -> TStrings& { return E.Strings(); });
}

} // namespace vx::qt
