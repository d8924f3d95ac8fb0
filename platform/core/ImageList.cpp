/*
 * Keeps an owned list of equally sized bitmaps and draws them by index onto a canvas, in grey
 * tones when disabled. Add cuts a strip into several images, or fits a single bitmap to the list's
 * size. Changing Width or Height discards every image. Each change of size or contents ends in
 * Changed, which fires OnChange. Only Width and Height are published.
 */
#include "platform/core/ImageList.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Published.h"

#include <algorithm>

namespace vx {

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

// Clamping to at least 1 also keeps Add's modulo by FWidth from dividing by zero.
TCustomImageList::TCustomImageList(int Width, int Height, TComponent* AOwner)
    : TComponent(AOwner), FWidth(std::max(Width, 1)), FHeight(std::max(Height, 1)) {}

TCustomImageList::~TCustomImageList() = default;

void TCustomImageList::SetWidth(int Value) {
  Value = std::max(Value, 1);
  if (Value == FWidth) return;
  FWidth = Value;
  FImages.clear();
  Changed();
}

void TCustomImageList::SetHeight(int Value) {
  Value = std::max(Value, 1);
  if (Value == FHeight) return;
  FHeight = Value;
  FImages.clear();
  Changed();
}

// Copies the Width x Height block that starts at column Left, padding with zero pixels (alpha 0).
// With a 16 x 16 list and a 10 x 20 image, W = 10 and H = 16, so columns 10 to 15 stay zero. A 32
// x 8 image leaves rows 8 to 15 zero.
void TCustomImageList::AddSlice(const TBitmap& Image, int Left) {
  auto Slice = std::make_unique<TBitmap>(FWidth, FHeight);
  const int W = std::min(FWidth, Image.Width() - Left);
  const int H = std::min(FHeight, Image.Height());
  for (int Y = 0; Y < FHeight; ++Y) {
    std::uint32_t* Row = Slice->ScanLine(Y);
    std::fill(Row, Row + FWidth, 0u); // transparent where the image does not reach
    if (Y < H) std::copy_n(Image.ScanLine(Y) + Left, W, Row);
  }
  // Each slice keeps the source's transparency settings, so the automatic transparent colour
  // resolves against the source, not the slice.
  Slice->SetTransparentColor(Image.TransparentColor());
  Slice->SetTransparent(Image.Transparent());
  FImages.push_back(std::move(Slice));
}

int TCustomImageList::Add(const TBitmap& Image) {
  if (Image.Empty()) return -1;
  const int First = Count();
  // With a 16 x 16 list, a 48 x 16 image adds three images at Left 0, 16 and 32. A 16 x 16 image
  // (not wider) and a 40 x 16 image (not a multiple) each add one image; the 40 x 16 one is
  // cropped to its left 16 columns.
  const bool Strip =
      Image.Height() == FHeight && Image.Width() > FWidth && Image.Width() % FWidth == 0;
  if (Strip)
    for (int Left = 0; Left < Image.Width(); Left += FWidth)
      AddSlice(Image, Left);
  else
    AddSlice(Image, 0);
  // One notification for all images added.
  Changed();
  return First;
}

void TCustomImageList::Delete(int Index) {
  if (Index < 0 || Index >= Count()) throw EListError::Index(Index);
  FImages.erase(FImages.begin() + Index);
  Changed();
}

void TCustomImageList::Clear() {
  if (FImages.empty()) return;
  FImages.clear();
  Changed();
}

void TCustomImageList::Draw(TCanvas& Canvas, int X, int Y, int Index, bool Enabled) const {
  if (Index < 0 || Index >= Count()) return;
  const TBitmap& Image = *FImages[static_cast<std::size_t>(Index)];
  if (Enabled) {
    Canvas.Draw(X, Y, &Image);
    return;
  }
  // Disabled: the grey value of each pixel mapped into the light half of the scale, so
  // the image reads as inactive on a button-face background.
  TBitmap Grey;
  // The stored image is copied, so greying never alters it.
  Grey.Assign(&Image);
  for (int Row = 0; Row < Grey.Height(); ++Row) {
    std::uint32_t* P = Grey.ScanLine(Row);
    for (int Col = 0; Col < Grey.Width(); ++Col) {
      const std::uint32_t C = P[Col];
      // Weighted grey of 30 % red, 59 % green and 11 % blue. V = 128 + Luma / 2 lies in 128 to
      // 255: opaque pure red gives Luma 76, so V = 166. Alpha is kept.
      const std::uint32_t Luma =
          (((C >> 16) & 0xFF) * 30 + ((C >> 8) & 0xFF) * 59 + (C & 0xFF) * 11) / 100;
      const std::uint32_t V = 128 + Luma / 2;
      P[Col] = (C & 0xFF000000u) | (V << 16) | (V << 8) | V;
    }
  }
  Canvas.Draw(X, Y, &Grey);
}

void TCustomImageList::GetBitmap(int Index, TBitmap& Dest) const {
  if (Index >= 0 && Index < Count()) Dest.Assign(FImages[static_cast<std::size_t>(Index)].get());
}

// The copies are built before any field changes. The handler and the name are not copied, and one
// Changed follows.
void TCustomImageList::Assign(const TPersistent* Source) {
  if (const auto* L = dynamic_cast<const TCustomImageList*>(Source)) {
    if (L == this) return;
    std::vector<std::unique_ptr<TBitmap>> Images;
    for (const auto& Image : L->FImages) {
      auto Copy = std::make_unique<TBitmap>();
      Copy->Assign(Image.get());
      Images.push_back(std::move(Copy));
    }
    FWidth = L->FWidth;
    FHeight = L->FHeight;
    FImages = std::move(Images);
    Changed();
    return;
  }
  TComponent::Assign(Source);
}

void TCustomImageList::Changed() {
  if (FOnChange) FOnChange(this);
}

// Height before Width is irrelevant: both only empty the list, which a description
// being read has not filled yet.
VX_PUBLISHED(TCustomImageList, TComponent) {
  // The defaults match the field initialisers, so a list that was never resized writes neither
  // property.
  P.Int("Height", &TCustomImageList::Height, &TCustomImageList::SetHeight, 16);
  P.Int("Width", &TCustomImageList::Width, &TCustomImageList::SetWidth, 16);
}

VX_PUBLISHED(TImageList, TCustomImageList) {}

} // namespace vx
