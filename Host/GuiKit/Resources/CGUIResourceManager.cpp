/*
 * Maps image and font ids to files and keeps them loaded while somebody claims them. Registration
 * fills an entry in a map, the first request passes it to the graphics or font wrapper, and the
 * matching last release unloads it. Requests and registrations may come in either order, because
 * the claim count lives in the same entry as the path. The highest id registered so far bounds
 * which ids are valid, so registering also widens the accepted range.
 */
#include "GuiKit/Resources/CGUIResourceManager.h"

#include <algorithm>

#include "GuiKit/Core/CGUITrace.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"

namespace {

// The trace location is that of this helper, so the text has to name the calling method.
void ReportId(const char* text, int id) {
  CGUITrace::Instance().Error(eC_String(text) + eC_String::FromInt(id) + "\n", __FILE__, __LINE__);
}

// Looks up with find, since operator[] would create an entry for an id that was merely asked
// about.
template <class Map>
int ClaimsOf(const Map& entries, typename Map::key_type id) {
  auto it = entries.find(id);
  return it == entries.end() ? 0 : it->second.claims;
}

}  // namespace

CGUIResourceManager& CGUIResourceManager::Instance() {
  static CGUIResourceManager manager;
  return manager;
}

void CGUIResourceManager::RegisterImageResource(const eC_String& path, ImageResource_t id, bool final) {
  if (id == 0) return;
  if (id < kFirstImageId) {
    ReportId("CGUIResourceManager::RegisterImageResource: Invalid image ID ", id);
    return;
  }
  // Raises the upper bound of valid ids: after registering 2000, a request for 1500 is accepted as
  // well, though it has no path yet.
  lastImageId_ = std::max(lastImageId_, id);
  Entry& entry = images_[id];
  entry.path = path;
  entry.final = final;
  // Serves an id claimed before it had a path, and one whose path is replaced while in use. The
  // claim count is left unchanged.
  if (entry.claims > 0) LoadImage(id, entry);
}

void CGUIResourceManager::RegisterFontResource(const eC_String& path, FontResource_t id, unsigned size,
                                               const int& style, bool final) {
  if (id == 0) return;
  if (id < kFirstFontId) {
    ReportId("CGUIResourceManager::RegisterFontResource: Invalid font ID ", id);
    return;
  }
  // The bound only grows here; Clear sets it back.
  lastFontId_ = std::max(lastFontId_, id);
  Entry& entry = fonts_[id];
  entry.path = path;
  entry.size = size;
  entry.style = style;
  entry.final = final;
  if (entry.claims > 0) LoadFont(id, entry);
}

ImageResource_t CGUIResourceManager::RegisterDynamicImage(const eC_String& name) {
  // Dynamic images take the ids after the highest one registered.
  const auto id = static_cast<ImageResource_t>(lastImageId_ + 1);
  // Registering raises lastImageId_, so the next call gets a fresh id: 1194 first, then 1195, if
  // nothing above 1193 was registered before. The same name registered twice gets two ids.
  RegisterImageResource(name, id, false);
  return id;
}

void CGUIResourceManager::RequestImageResource(ImageResource_t id) {
  if (id == 0) return;
  if (!IsValidImageId(id)) {
    ReportId("CGUIResourceManager::RequestImageResource: Invalid image ID ", id);
    return;
  }
  // Creates an empty entry for a valid id that was never registered, so that its claim can be
  // counted.
  Entry& entry = images_[id];
  // Only the step from 0 to 1 loads; later claims share the loaded image.
  if (++entry.claims != 1) return;
  // The claim stays counted, and a later RegisterImageResource for this id then loads the image.
  if (entry.path.IsEmpty()) {
    ReportId("CGUIResourceManager::RequestImageResource: No path is set for image ID ", id);
    return;
  }
  LoadImage(id, entry);
}

void CGUIResourceManager::FreeImageResource(ImageResource_t id) {
  if (id == 0) return;
  if (!IsValidImageId(id)) {
    ReportId("CGUIResourceManager::FreeImageResource: Invalid image ID ", id);
    return;
  }
  auto it = images_.find(id);
  // Stopping at 0 keeps a surplus release from driving the count negative, after which the next
  // request would reach 0 instead of 1 and load nothing.
  if (it == images_.end() || it->second.claims == 0) return;
  // The entry stays with its path, so the image can be requested again without a new registration.
  if (--it->second.claims == 0) UnloadImage(id);
}

void CGUIResourceManager::RequestFontResource(FontResource_t id) {
  if (id == 0) return;
  if (!IsValidFontId(id)) {
    ReportId("CGUIResourceManager::RequestFontResource: Invalid font ID ", id);
    return;
  }
  Entry& entry = fonts_[id];
  // As with images, the count goes up before the path is checked, and a claim without a path is
  // made good when the font is registered.
  if (++entry.claims != 1) return;
  if (entry.path.IsEmpty()) {
    ReportId("CGUIResourceManager::RequestFontResource: No path is set for font ID ", id);
    return;
  }
  LoadFont(id, entry);
}

void CGUIResourceManager::FreeFontResource(FontResource_t id) {
  if (id == 0) return;
  if (!IsValidFontId(id)) {
    ReportId("CGUIResourceManager::FreeFontResource: Invalid font ID ", id);
    return;
  }
  auto it = fonts_.find(id);
  if (it == fonts_.end() || it->second.claims == 0) return;
  // With three claims, the first two releases only count down to 1; the third unloads the font.
  if (--it->second.claims == 0) UnloadFont(id);
}

int CGUIResourceManager::GetImageClaimCount(ImageResource_t id) const { return ClaimsOf(images_, id); }

int CGUIResourceManager::GetFontClaimCount(FontResource_t id) const { return ClaimsOf(fonts_, id); }

// An unknown id gives an empty string, the same as an id that was claimed but never registered.
eC_String CGUIResourceManager::GetImagePath(ImageResource_t id) const {
  auto it = images_.find(id);
  return it == images_.end() ? eC_String() : it->second.path;
}

eC_String CGUIResourceManager::GetFontPath(FontResource_t id) const {
  auto it = fonts_.find(id);
  return it == fonts_.end() ? eC_String() : it->second.path;
}

unsigned CGUIResourceManager::GetFontSize(FontResource_t id) const {
  auto it = fonts_.find(id);
  return it == fonts_.end() ? 0 : it->second.size;
}

// Outstanding claims are dropped with the entries, so a late release of such an id finds nothing
// and has no effect.
void CGUIResourceManager::Clear() {
  for (const auto& [id, entry] : images_) {
    // Unloading comes before the maps are emptied, because the claim counts tell which ids are
    // loaded.
    if (entry.claims > 0) UnloadImage(id);
  }
  for (const auto& [id, entry] : fonts_) {
    if (entry.claims > 0) UnloadFont(id);
  }
  images_.clear();
  fonts_.clear();
  // Dynamic ids start again at 1194, so ids handed out earlier may be given to other images.
  lastImageId_ = kLastStaticImageId;
  lastFontId_ = kLastStaticFontId;
}

void CGUIResourceManager::LoadImage(ImageResource_t id, const Entry& entry) {
  // Without a graphics wrapper the claim still counts but nothing is loaded, and creating a
  // wrapper later does not make up for it here.
  if (CGfxWrap* gfx = CGfxWrap::GetInstance()) gfx->LoadImg(entry.path, id);
}

void CGUIResourceManager::UnloadImage(ImageResource_t id) {
  if (CGfxWrap* gfx = CGfxWrap::GetInstance()) gfx->UnloadImg(id);
}

void CGUIResourceManager::LoadFont(FontResource_t id, const Entry& entry) {
  CFntWrap* fonts = CFntWrap::GetInstance();
  if (!fonts) return;
  // A failed load is only reported: the claim remains, so further requests do not try again until
  // the count has returned to 0 or the font is registered anew.
  if (!fonts->LoadFont(id, entry.path, entry.size, entry.style)) {
    CGUITrace::Instance().Error(
        eC_String("CGUIResourceManager::RequestFontResource: Could not load font ID ") +
            eC_String::FromInt(id) + " from '" + entry.path + "'\n",
        __FILE__, __LINE__);
  }
}

void CGUIResourceManager::UnloadFont(FontResource_t id) {
  if (CFntWrap* fonts = CFntWrap::GetInstance()) fonts->UnloadFont(id);
}
