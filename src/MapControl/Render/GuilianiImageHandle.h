#pragma once
// An image the GUI kit holds by resource id (the map control's marker and cursor pictures), or one
// loaded from memory: the bytes go to the program's graphics wrapper under the name
// "MapStorage:<serial>", which decodes them when the kit loads that name. GUI thread only: the
// kit's images are not shared with other threads.

#include "Cartavel/IRender.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "MapControl/Render/IOglImageHandler.h"
#include "Utils/Library/DllObject.h"

#include <atomic>
#include <string>

namespace MapControl {

class GuilianiImageHandle : public Dll::Object, public Cartavel::IImageHandle, public IOglImageHandler {
 public:
  GuilianiImageHandle() = default;
  // Claims the kit image for the handle's life.
  explicit GuilianiImageHandle(int imageId) : empty_(false), image_(ImageResource_t{imageId}) {}

  void LoadFromMemory(const char* bytes, int length) override;
  bool IsEmpty() override { return empty_; }
  std::uint32_t GetWidth() override;
  std::uint32_t GetHeight() override;
  std::uint32_t GetTexture() override;
  int GetImageId() const { return image_.Get(); }
  std::uint64_t GetPictureKey() const override { return pictureKey_; }

  // The name the next load gives its image; the serial is shared by all handles of the process.
  static std::string NextImageName();

 protected:
  ~GuilianiImageHandle() override = default;

 private:
  static std::atomic<unsigned> serial_;
  std::uint64_t pictureKey_ = NewPictureKey();
  bool empty_ = true;
  ImageResourceRef image_;
};

}  // namespace MapControl
