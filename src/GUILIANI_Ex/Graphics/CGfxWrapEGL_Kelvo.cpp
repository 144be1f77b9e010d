#include "GUILIANI_Ex/Graphics/CGfxWrapEGL_Kelvo.h"

#include <memory>

#include "GuiKit/Core/CGUITrace.h"
#include "GuiKit/Resources/CGUIResourceManager.h"

CGfxWrapEGL_Kelvo* CGfxWrapEGL_Kelvo::instance_ = nullptr;

namespace {

constexpr int kFirstKitImage = -72;
constexpr int kLastProgramImage = 1193;

// Images claimed while another wrapper was current live in that wrapper's table; registering a
// claimed id again loads it at once, now through the new wrapper.
void ReloadClaimedImages() {
  CGUIResourceManager& resources = CGUIResourceManager::Instance();
  for (int id = kFirstKitImage; id <= kLastProgramImage; ++id) {
    if (id != 0 && resources.GetImageClaimCount(ImageResource_t{id}) > 0)
      resources.RegisterImageResource(resources.GetImagePath(ImageResource_t{id}), ImageResource_t{id},
                                      false);
  }
}

}  // namespace

bool CGfxWrapEGL_Kelvo::CreateInstance(void* window, void* display) {
  if (instance_ != nullptr) return false;
  instance_ = new CGfxWrapEGL_Kelvo(window, display);
  CGfxWrap::SetInstance(instance_);
  if (!instance_->Init()) {
    CGfxWrap::DeleteInstance();
    instance_ = nullptr;
    return false;
  }
  unsigned width = 0, height = 0;
  instance_->QuerySurfaceSize(width, height);
  ReloadClaimedImages();
  return true;
}

void CGfxWrapEGL_Kelvo::DeleteInstance() {
  if (instance_ == nullptr) return;
  if (CGfxWrap::GetInstance() == instance_) {
    CGfxWrap::DeleteInstance();  // the kit owns its current wrapper
  } else {
    delete instance_;
  }
  instance_ = nullptr;
}

CGfxWrapEGL_Kelvo::~CGfxWrapEGL_Kelvo() {
  if (instance_ == this) instance_ = nullptr;
}

void CGfxWrapEGL_Kelvo::AddImageDecoder(CGUIImageDecoder* decoder) {
  // The decoder is ours from here on, also when there is no wrapper to hand it to.
  std::unique_ptr<CGUIImageDecoder> owned(decoder);
  if (instance_ != nullptr && owned) instance_->decoders_.emplace_back(owned.release());
}

CGfxWrapEGL_Kelvo::DecoderList& CGfxWrapEGL_Kelvo::GetImageDecoders() { return instance_->decoders_; }

void CGfxWrapEGL_Kelvo::AddMemoryImageFile(const std::wstring& name, const std::vector<unsigned char>& bytes) {
  if (instance_ != nullptr) instance_->memoryFiles_.emplace(name, bytes);
}

CGfxWrapEGL_Kelvo::MemoryImageFiles& CGfxWrapEGL_Kelvo::GetMemoryImageFiles() { return instance_->memoryFiles_; }

void CGfxWrapEGL_Kelvo::LoadImgImpl(const eC_String& path, const ImageResource_t& image) {
  scratch_.clear();
  auto it = memoryFiles_.find(path.ToWide());
  if (it == memoryFiles_.end()) {
    CGfxWrapGL::LoadImgImpl(path, image);
    return;
  }
  scratch_ = std::move(it->second);
  memoryFiles_.erase(it);
  LoadImageFromByteBuffer(scratch_, image);
}

bool CGfxWrapEGL_Kelvo::Decode(GLImage& record, CGUIMemoryStream& stream) {
  for (auto it = decoders_.begin(); it != decoders_.end(); ++it) {
    stream.Rewind();
    if (!(*it)->LoadImg(record, stream)) continue;
    if (it != decoders_.begin()) {
      decoders_.push_front(*it);
      decoders_.erase(it);
    }
    return true;
  }
  return false;
}

void CGfxWrapEGL_Kelvo::LoadImageFromByteBuffer(const std::vector<unsigned char>& bytes, const ImageResource_t& id) {
  if (bytes.empty()) return;
  try {
    auto record = std::make_unique<GLImage>();
    record->format = CGUIImageData::kFormatRGBA32;
    CGUIMemoryStream stream(bytes.data(), bytes.size());
    if (Decode(*record, stream)) SetImageSlot(id, std::move(record));
  } catch (...) {
    SetImageSlot(id, nullptr);
    // The kit trace's readers know this report by its fixed place, whatever this file's lines.
    CGUITrace::Instance().Error("CGfxWrapEGL_Kelvo::LoadImageFromByteBuffer: Problem while loading image.\n",
                                "src\\GUILIANI_Ex\\GfxWrapEGL_Kelvo", 151);
  }
}

void CGfxWrapEGL_Kelvo::BlitImgExt(ImageResource_t image, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                                   uint8_t alpha) {
  if (blitsDisabled_) return;
  CGfxWrapEGL_OGLES1_1::BlitImgExt(image, x, y, width, height, alpha);
}

void CGfxWrapEGL_Kelvo::BlitImgTinted(ImageResource_t image, eC_Value x, eC_Value y, eC_Value width,
                                      eC_Value height, const CGUIColor& tint) {
  if (blitsDisabled_) return;
  CGfxWrapEGL_OGLES1_1::BlitImgTinted(image, x, y, width, height, tint);
}
