/*
 * Passes claims and releases on to the kit's resource manager, for single ids through the handle
 * templates and for all fonts in one loop. RequestAllFonts and FreeAllFonts cover the same range,
 * so one call of each balances.
 */
#include "GUILIANI_Ex/Resources/ResourceRefs.h"

#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Resources/CGUIResourceManager.h"

namespace {
constexpr int kFirstClaimedFont = 1;
// The twin of the last plain font: 104 + 1.
constexpr int kLastFont = 105;
}  // namespace

namespace Detail {

void ImageClaims::Request(Id id) { CGUIResourceManager::Instance().RequestImageResource(id); }
void ImageClaims::Free(Id id) { CGUIResourceManager::Instance().FreeImageResource(id); }
void FontClaims::Request(Id id) { CGUIResourceManager::Instance().RequestFontResource(id); }
void FontClaims::Free(Id id) { CGUIResourceManager::Instance().FreeFontResource(id); }

}  // namespace Detail

void RequestAllFonts() {
  for (int id = kFirstClaimedFont; id <= kLastFont; ++id)
    CGUIResourceManager::Instance().RequestFontResource(FontResource_t{id});
}

void FreeAllFonts() {
  for (int id = kFirstClaimedFont; id <= kLastFont; ++id)
    CGUIResourceManager::Instance().FreeFontResource(FontResource_t{id});
}

std::pair<unsigned, unsigned> GetImageSize(ImageResource_t id) {
  // Declared first so that it outlives both reads below; its destructor releases the image on
  // either return.
  const ImageResourceRef claim(id);
  const CGfxWrap* wrapper = CGfxWrap::GetInstance();
  if (wrapper == nullptr) return {0, 0};
  return {wrapper->GetImgWidth(id), wrapper->GetImgHeight(id)};
}
