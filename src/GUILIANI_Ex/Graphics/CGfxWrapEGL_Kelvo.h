#pragma once
// The program's graphics wrapper: the kit's EGL / OpenGL ES 1.1 wrapper with images given as
// file bytes in memory (each used once, by name), its own list of image decoders (the one that
// succeeded last is tried first), and a switch that turns every image blit off. One instance,
// which is also the kit's current graphics wrapper (the kit owns it). GUI thread only.

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "GuiKit/Gles/CGfxWrapEGL_OGLES1_1.h"
#include "GuiKit/Images/CGUIImageDecoder.h"

class CGfxWrapEGL_Kelvo : public CGfxWrapEGL_OGLES1_1 {
 public:
  using DecoderList = std::list<boost::shared_ptr<CGUIImageDecoder>>;
  using MemoryImageFiles = std::map<std::wstring, std::vector<unsigned char>>;

  // False when an instance exists, and when EGL or GL could not be set up (no instance is then
  // left behind). Images the kit held claimed before are loaded again through the new wrapper,
  // so a wrapper change keeps them.
  static bool CreateInstance(void* window, void* display);
  static void DeleteInstance();
  static CGfxWrapEGL_Kelvo* Instance() { return instance_; }

  // The list owns the decoder from then on.
  static void AddImageDecoder(CGUIImageDecoder* decoder);
  static DecoderList& GetImageDecoders();
  // The first bytes registered under a name stay; later ones are dropped.
  static void AddMemoryImageFile(const std::wstring& name, const std::vector<unsigned char>& bytes);
  static MemoryImageFiles& GetMemoryImageFiles();

  // Decodes the bytes into the image's slot; an empty buffer or bytes no decoder reads leave the
  // slot as it was; an exception empties it and is logged.
  void LoadImageFromByteBuffer(const std::vector<unsigned char>& bytes, const ImageResource_t& id);
  void SetImageBlitsDisabled(bool disabled) { blitsDisabled_ = disabled; }
  bool AreImageBlitsDisabled() const { return blitsDisabled_; }

  void BlitImgExt(ImageResource_t image, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                  uint8_t alpha = 255) override;
  void BlitImgTinted(ImageResource_t image, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                     const CGUIColor& tint) override;
  ~CGfxWrapEGL_Kelvo() override;

 protected:
  void LoadImgImpl(const eC_String& path, const ImageResource_t& image) override;

 private:
  CGfxWrapEGL_Kelvo(void* window, void* display) : CGfxWrapEGL_OGLES1_1(window, display) {}
  bool Decode(GLImage& record, CGUIMemoryStream& stream);

  static CGfxWrapEGL_Kelvo* instance_;
  bool blitsDisabled_ = false;
  std::vector<unsigned char> scratch_;
  MemoryImageFiles memoryFiles_;
  DecoderList decoders_;
};
