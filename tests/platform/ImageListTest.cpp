/*
 * Checks TImageList's storage of fixed-size images: splitting strips, cropping or padding single
 * bitmaps, fetching, deleting and clearing on resize. It also checks drawing through a recording
 * canvas and copying with Assign. TImageUser holds a list through free notification and a
 * published component property. It shows a list written to text by name, reattached to the
 * matching read-back list, and forgotten by its user when the list is deleted.
 */
#include "platform/core/ImageList.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Published.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/core/Streaming.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(ImageList, AddsStripsAndSingleImages) {
  // Each image is 4 wide and 2 high.
  TImageList L(4, 2);
  int Changes = 0;
  L.SetOnChange([&](TObject*) { ++Changes; });
  TBitmap Strip(12, 2);
  Strip.SetPixel(4, 0, clRed);   // first pixel of the second image
  Strip.SetPixel(11, 1, clLime); // last pixel of the third image
  // A 12 x 2 strip yields three images, and Add returns the index of the first.
  EXPECT_EQ(L.Add(Strip), 0);
  EXPECT_EQ(L.Count(), 3);
  TBitmap Large(6, 5);
  Large.SetPixel(3, 1, clBlue);
  EXPECT_EQ(L.Add(Large), 3); // cropped to 4 x 2
  TBitmap Small(1, 1);
  EXPECT_EQ(L.Add(Small), 4); // padded with transparent pixels
  // An empty bitmap is refused with -1 and adds nothing.
  EXPECT_EQ(L.Add(TBitmap()), -1);
  EXPECT_EQ(L.Count(), 5);
  // One change for each of the three successful Add calls; the refused one counts none.
  EXPECT_EQ(Changes, 3);

  TBitmap Out;
  L.GetBitmap(1, Out);
  EXPECT_EQ(Out.Width(), 4);
  EXPECT_EQ(Out.Height(), 2);
  EXPECT_EQ(Out.Pixel(0, 0), clRed);
  L.GetBitmap(2, Out);
  EXPECT_EQ(Out.Pixel(3, 1), clLime);
  L.GetBitmap(3, Out);
  EXPECT_EQ(Out.Pixel(3, 1), clBlue);
  L.GetBitmap(4, Out);
  // The corner holds what came from Small, and the padded positions read 0.
  EXPECT_EQ(Out.ScanLine(0)[0], 0xFFFFFFFFu);
  EXPECT_EQ(Out.ScanLine(1)[3], 0u);
  // Out-of-range indices return silently and leave Out as it was.
  for (const int Bad : {-1, 5, 1000}) {
    L.GetBitmap(Bad, Out); // no error; Dest unchanged
    EXPECT_EQ(Out.ScanLine(1)[3], 0u);
  }
  L.Delete(0);
  EXPECT_EQ(L.Count(), 4);
  EXPECT_THROW(L.Delete(4), EListError);
  L.SetWidth(8);
  EXPECT_EQ(L.Count(), 0); // a new size removes the images
}

TEST(ImageList, DrawsThroughTheCanvas) {
  TImageList L(16, 16);
  TBitmap Image(16, 16);
  L.Add(Image);
  TRecordingCanvas C;
  L.Draw(C, 5, 6, 0);
  L.Draw(C, 5, 6, 0, false);
  L.Draw(C, 5, 6, 1);
  // Indices 1 and -1 are out of range, so only the two calls for image 0 reach the canvas.
  L.Draw(C, 5, 6, -1);
  ASSERT_EQ(C.Count(copDraw), 2u) << C.Dump();
  // Both draws cover (5, 6) plus the 16 x 16 image size.
  EXPECT_EQ(C.BoundsOf(copDraw), Rect(5, 6, 21, 22));
  EXPECT_EQ(C.Commands()[1].GraphicClass, "TBitmap");

  TImageList Copy;
  Copy.Assign(&L);
  EXPECT_EQ(Copy.Count(), 1);
  EXPECT_EQ(Copy.Width(), 16);
}

// A component that refers to an image list the way charts do: by free notification, and
// by name in a stored description.
class TImageUser : public TComponent {
  VX_CLASS_NAME(TImageUser)
public:
  explicit TImageUser(TComponent* Owner = nullptr) : TComponent(Owner) {}
  // Unlinking here keeps a longer-lived list from notifying a destroyed user.
  ~TImageUser() override { SetImages(nullptr); }
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* Value) {
    // Setting the same list again is a no-op, which keeps a single link.
    if (Value == FImages) return;
    if (FImages) FImages->RemoveFreeNotification(this);
    FImages = Value;
    if (FImages) FImages->FreeNotification(this);
  }

protected:
  void Notification(TComponent* Component, TOperation Operation) override {
    TComponent::Notification(Component, Operation);
    if (Operation == opRemove && Component == FImages) FImages = nullptr;
  }

private:
  TCustomImageList* FImages = nullptr;
};

VX_PUBLISHED(TImageUser, TComponent) {
  P.Component("Images", &TImageUser::Images, &TImageUser::SetImages);
}

TEST(ImageList, IsAComponentThatDescriptionsNameAndWatchersForget) {
  TImageUser Host;
  auto* Images = Create<TImageList>(&Host);
  Images->SetName("Markers");
  Images->SetWidth(24);
  auto* User = Create<TImageUser>(&Host);
  User->SetName("User");
  User->SetImages(Images);

  const std::string Text = WriteComponent(Host);
  EXPECT_NE(Text.find("Markers"), std::string::npos) << Text;
  // The read-back user must point to the newly read list, found through the name "Markers", and
  // the height, never set, comes back as 16.
  std::unique_ptr<TComponent> Read = ReadComponent(Text);
  auto* ReadImages = dynamic_cast<TImageList*>(Read->FindComponent("Markers"));
  auto* ReadUser = dynamic_cast<TImageUser*>(Read->FindComponent("User"));
  ASSERT_NE(ReadImages, nullptr) << Text;
  ASSERT_NE(ReadUser, nullptr) << Text;
  EXPECT_EQ(ReadImages->Width(), 24);
  EXPECT_EQ(ReadImages->Height(), 16);
  EXPECT_EQ(ReadUser->Images(), ReadImages);

  // The original user hears the removal and drops its pointer.
  delete Images;
  EXPECT_EQ(User->Images(), nullptr);
}

} // namespace
} // namespace vx
