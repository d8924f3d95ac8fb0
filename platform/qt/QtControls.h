#pragma once
// Window controls as components, for programs whose window comes from a stored
// description: each control is a TComponent that owns one Qt widget and publishes the
// settings a description gives it (bounds, alignment, caption, items, ...) and its events,
// which the reader binds by handler name.
//
// Controls are owned by the form (or another control) and sit on their Parent, by default
// their owner. Align (alTop, alBottom, alLeft, alRight, alClient) lays a control out in its
// parent and follows the parent's resizing. Library controls (TCustomControl, such as the
// chart panel) owned by a window control are shown through the Qt host widget when the
// form has been read (THostedControls).
//
// The item lines of lists (TComboBox, TRadioGroup, TCheckListBox) are Items() in code and
// "Lines" in a description, where "Items" is reserved for the items of collections.
//
// Events fire for the user's actions and, as in the toolkit, for the program's changes of
// Checked (check box) and ItemIndex (radio group), never while the description is read.
// ItemIndex of a combo box fires nothing when set by the program.

#include "platform/core/Collection.h"
#include "platform/core/Component.h"
#include "platform/core/Control.h"
#include "platform/core/GraphicsObjects.h"
#include "platform/core/Strings.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QImage;
class QLabel;
class QRadioButton;

namespace vx::qt {

class TQtControlHost;

/// The base of the window controls: one owned widget, bounds in the parent's client
/// pixels, alignment, visibility, hint and children.
class TWinControl : public TComponent {
  VX_CLASS_NAME(TWinControl)
public:
  /// Takes ownership of Widget. The parent is Owner when Owner is a window control.
  TWinControl(TComponent* AOwner, QWidget* Widget);
  ~TWinControl() override;

  /// The control's widget (nullptr only when something outside deleted it).
  QWidget* Widget() const { return FWidget; }

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  /// Moves and resizes (negative sizes count as 0); an aligned control's parent lays its
  /// children out again.
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& Value);

  TWinControl* Parent() const { return FParent; }
  /// Moves the control (and its widget) onto Value; nullptr takes it off any parent.
  void SetParent(TWinControl* Value);
  /// The child controls in the order they joined.
  const std::vector<TWinControl*>& Children() const { return FChildren; }

  /// Lays out the aligned children in the client area: alTop from the top down (by their
  /// Top), alBottom from the bottom up, alLeft, alRight, then alClient in what is left.
  /// The library controls shown on this control (a chart panel's Align) take part.
  void AlignControls();

protected:
  void Loaded() override;
  /// After the widget's size changed (by the user, a layout or SetBounds).
  virtual void Resized() {}
  /// Pixels of frame on each side of the client area that aligned children keep clear.
  virtual int FrameWidth() const { return 0; }
  /// True while the control must not fire its events (loading, destroying).
  bool Quiet() const;

private:
  friend class TWidgetWatch;
  friend class TForm;
  /// Starts laying out a library control's host among the children.
  void AddHosted(TQtControlHost& Host);
  void ApplyGeometry();
  void WidgetResized();

  QPointer<QWidget> FWidget;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  TAlign FAlign = alNone;
  bool FVisible = true;
  bool FAligning = false;
  std::string FHint;
  TWinControl* FParent = nullptr;
  std::vector<TWinControl*> FChildren;
  std::vector<QPointer<TQtControlHost>> FHosted;
};

enum TPosition : std::uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
VX_ENUM_NAMES(TPosition, "poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
              "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter")

/// The window: a top-level widget whose title is Caption. Width and Height are the client
/// size (the window system adds its frame outside). Once read, it shows the library
/// controls it (or its controls) own and lays its children out; OnCreate is fired by
/// DoCreate, which a program's form calls when its fields are bound.
class TForm : public TWinControl {
  VX_CLASS_NAME(TForm)
public:
  explicit TForm(TComponent* AOwner = nullptr);
  /// Fires OnDestroy, then destroys the controls before the window goes.
  ~TForm() override;

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  TFont& Font() const { return *FFont; }
  int ClientWidth() const { return Width(); }
  void SetClientWidth(int Value) { SetWidth(Value); }
  int ClientHeight() const { return Height(); }
  void SetClientHeight(int Value) { SetHeight(Value); }
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition Value) { FPosition = Value; }
  bool Scaled() const { return FScaled; }
  void SetScaled(bool Value) { FScaled = Value; }
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool Value) { FShowHint = Value; }

  const TNotifyEvent& OnCreate() const { return FOnCreate; }
  void SetOnCreate(TNotifyEvent Value) { FOnCreate = std::move(Value); }
  const TNotifyEvent& OnDestroy() const { return FOnDestroy; }
  void SetOnDestroy(TNotifyEvent Value) { FOnDestroy = std::move(Value); }

  /// Shows a library control owned by Owner's tree in the widget of its nearest owner that
  /// is a window control (this form when none is): a chart panel in a TQtChartWidget,
  /// others in a TQtControlHost. Returns the host widget (nullptr when already shown).
  QWidget* HostControl(TCustomControl& Control);
  /// The host widget showing Control, or nullptr.
  QWidget* HostOf(const TCustomControl& Control) const;

  /// Fires OnCreate.
  void DoCreate();
  /// Shows the window (at Position poDefault the window system places it).
  void Show();

protected:
  void Loaded() override;
  /// Fires OnDestroy and destroys the controls (once). A derived form whose handlers use
  /// its own fields calls it first in its destructor.
  void DestroyForm();

private:
  bool FDestroyed = false;
  std::string FCaption;
  TColor FColor = clBtnFace;
  std::unique_ptr<TFont> FFont;
  TPosition FPosition = poDesigned;
  bool FScaled = true;
  bool FShowHint = false;
  std::vector<QPointer<QWidget>> FHosts;
  TNotifyEvent FOnCreate;
  TNotifyEvent FOnDestroy;
};

/// A push button; OnClick when pressed.
class TButton : public TWinControl {
  VX_CLASS_NAME(TButton)
public:
  explicit TButton(TComponent* AOwner = nullptr);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  /// Presses the button as the user does.
  void Click();
  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }

private:
  std::string FCaption;
  TNotifyEvent FOnClick;
};

/// A check box; OnClick whenever Checked changes (by the user or the program).
class TCheckBox : public TWinControl {
  VX_CLASS_NAME(TCheckBox)
public:
  explicit TCheckBox(TComponent* AOwner = nullptr);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);
  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }

private:
  std::string FCaption;
  bool FChecked = false;
  bool FSyncing = false;
  TNotifyEvent FOnClick;
};

enum TComboBoxStyle : std::uint8_t { csDropDown, csSimple, csDropDownList };
VX_ENUM_NAMES(TComboBoxStyle, "csDropDown", "csSimple", "csDropDownList")

/// A drop-down list of Items; OnChange when the user picks an item.
class TComboBox : public TWinControl {
  VX_CLASS_NAME(TComboBox)
public:
  explicit TComboBox(TComponent* AOwner = nullptr);
  TStrings& Items() const { return *FItems; }
  /// The selected item, -1 for none; values outside -1..Count - 1 select none.
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int Value);
  TComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TComboBoxStyle Value) { FStyle = Value; }
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int Value) { FItemHeight = Value; }
  /// Picks an item as the user does: ItemIndex, then OnChange.
  void Select(int Index);
  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

private:
  void ItemsChanged();
  std::unique_ptr<TStringList> FItems;
  int FItemIndex = -1;
  TComboBoxStyle FStyle = csDropDown;
  int FItemHeight = 16;
  bool FSyncing = false;
  TNotifyEvent FOnChange;
};

/// A captioned group of radio buttons, one per item; OnClick whenever ItemIndex changes.
class TRadioGroup : public TWinControl {
  VX_CLASS_NAME(TRadioGroup)
public:
  explicit TRadioGroup(TComponent* AOwner = nullptr);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  TStrings& Items() const { return *FItems; }
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int Value);
  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }

protected:
  void Resized() override;

private:
  void ItemsChanged();
  std::string FCaption;
  std::unique_ptr<TStringList> FItems;
  std::vector<QRadioButton*> FButtons;
  int FItemIndex = -1;
  bool FSyncing = false;
  TNotifyEvent FOnClick;
};

/// A list whose lines each have a check mark and a selection; OnClickCheck when the user
/// toggles a check mark. Changing Items unchecks and unselects every line.
class TCheckListBox : public TWinControl {
  VX_CLASS_NAME(TCheckListBox)
public:
  explicit TCheckListBox(TComponent* AOwner = nullptr);
  TStrings& Items() const { return *FItems; }
  int Count() const { return FItems->Count(); }
  /// EListError outside 0..Count - 1.
  bool Checked(int Index) const;
  void SetChecked(int Index, bool Value);
  bool Selected(int Index) const;
  void SetSelected(int Index, bool Value);
  bool MultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool Value);
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int Value);
  /// Toggles a check mark as the user does: Checked, then OnClickCheck.
  void ClickCheck(int Index);
  const TNotifyEvent& OnClickCheck() const { return FOnClickCheck; }
  void SetOnClickCheck(TNotifyEvent Value) { FOnClickCheck = std::move(Value); }

private:
  void ItemsChanged();
  void CheckIndex(int Index) const;
  std::unique_ptr<TStringList> FItems;
  bool FMultiSelect = false;
  int FItemHeight = 16;
  bool FSyncing = false;
  TNotifyEvent FOnClickCheck;
};

/// One section of a status bar.
class TStatusPanel : public TCollectionItem {
  VX_CLASS_NAME(TStatusPanel)
public:
  using TCollectionItem::TCollectionItem;
  const std::string& Text() const { return FText; }
  void SetText(const std::string& Value);
  int Width() const { return FWidth; }
  void SetWidth(int Value);

private:
  std::string FText;
  int FWidth = 50;
};

class TStatusBar;

class TStatusPanels : public TOwnedCollection {
  VX_CLASS_NAME(TStatusPanels)
public:
  explicit TStatusPanels(TStatusBar& Owner);
  TStatusPanel* Items(int Index) const {
    return static_cast<TStatusPanel*>(TCollection::Items(Index));
  }
  TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }

protected:
  void Update(TCollectionItem* Item) override;

private:
  TStatusBar& FBar;
};

/// A bar of panels, each a text in its width (the last one takes what remains); aligned
/// to the bottom by default.
class TStatusBar : public TWinControl {
  VX_CLASS_NAME(TStatusBar)
public:
  explicit TStatusBar(TComponent* AOwner = nullptr);
  ~TStatusBar() override;
  TStatusPanels& Panels() const { return *FPanels; }
  /// The text shown by panel Index (for tests and screenshots).
  std::string ShownText(int Index) const;

private:
  friend class TStatusPanels;
  void PanelsChanged();
  std::unique_ptr<TStatusPanels> FPanels;
  std::vector<QLabel*> FLabels;
};

/// A surface the program paints in OnPaint through Canvas.
class TPaintBox : public TWinControl {
  VX_CLASS_NAME(TPaintBox)
public:
  explicit TPaintBox(TComponent* AOwner = nullptr);
  ~TPaintBox() override;
  /// While OnPaint runs, the canvas on the widget (its ClipRect is the whole box; Qt keeps
  /// the drawing inside the area being repainted); otherwise a canvas that draws nothing.
  TCanvas& Canvas();
  /// Asks for a repaint later (many requests give one).
  void Invalidate();
  const TNotifyEvent& OnPaint() const { return FOnPaint; }
  void SetOnPaint(TNotifyEvent Value) { FOnPaint = std::move(Value); }

private:
  friend class TPaintWidget;
  void PaintWidget(QImage& Device);
  TCanvas* FPaintCanvas = nullptr;
  std::unique_ptr<TCanvas> FNullCanvas;
  TNotifyEvent FOnPaint;
};

/// A plain panel with a raised frame; its caption shows where no child covers it.
class TPanel : public TWinControl {
  VX_CLASS_NAME(TPanel)
public:
  explicit TPanel(TComponent* AOwner = nullptr);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);

protected:
  /// The raised frame: aligned children sit inside it.
  int FrameWidth() const override { return 1; }

private:
  std::string FCaption;
  QLabel* FLabel = nullptr;
};

/// A bar that the user drags to resize the aligned control next to it (on the side of its
/// own Align).
class TSplitter : public TWinControl {
  VX_CLASS_NAME(TSplitter)
public:
  explicit TSplitter(TComponent* AOwner = nullptr);
  ~TSplitter() override;
  /// Drags the bar by Delta pixels as the user does (positive: right or down).
  void DragBy(int Delta);

private:
  TWinControl* Neighbour() const;
};

enum TGridOption : std::uint8_t {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goDrawFocusSelected,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goRowSelect,
  goAlwaysShowEditor,
  goThumbTracking
};
VX_ENUM_NAMES(TGridOption, "goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine",
              "goRangeSelect", "goDrawFocusSelected", "goRowSizing", "goColSizing", "goRowMoving",
              "goColMoving", "goEditing", "goTabs", "goRowSelect", "goAlwaysShowEditor",
              "goThumbTracking")
using TGridOptions = TSet<TGridOption>;

/// A two-column grid of name=value lines under a title row. Of its Options, the grid lines
/// (goVertLine, goHorzLine), column sizing (goColSizing) and editing (goEditing) take
/// effect.
class TValueListEditor : public TWinControl {
  VX_CLASS_NAME(TValueListEditor)
public:
  explicit TValueListEditor(TComponent* AOwner = nullptr);
  TStrings& Strings() const { return *FStrings; }
  /// The titles of the key and value columns (first two lines).
  TStrings& TitleCaptions() const { return *FTitles; }
  int KeyColumnWidth() const { return FKeyWidth; }
  void SetKeyColumnWidth(int Value);
  int ValueColumnWidth() const { return FValueWidth; }
  void SetValueColumnWidth(int Value);
  /// The rows shown, the title row included.
  int RowCount() const;
  TGridOptions Options() const { return FOptions; }
  void SetOptions(TGridOptions Value);
  /// The options a new editor has.
  static TGridOptions DefaultOptions();

private:
  void Refill();
  TGridOptions FOptions;
  std::unique_ptr<TStringList> FStrings;
  std::unique_ptr<TStringList> FTitles;
  int FKeyWidth = 64;
  int FValueWidth = 64;
};

/// Makes sure every control class above is linked and registered for stored descriptions,
/// and returns their names (a program that reads a window description calls it once).
std::span<const std::string_view> RegisterControlClasses();

} // namespace vx::qt
