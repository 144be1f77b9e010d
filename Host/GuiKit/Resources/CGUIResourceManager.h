#pragma once
// The kit's resource manager: image and font ids bound to files, with a count of claims.
// Registering only stores the path (and size and style); when the id is claimed at that
// moment, the new file is loaded at once. The first claim loads, the last release unloads, a
// release at count 0 does nothing, and id 0 is ignored everywhere. Images load through the
// current graphics wrapper, fonts through the current font wrapper. GUI thread only.
//
// Image ids run from -72 (the kit's standard images) upward: 1 to 1193 are the program's, and
// dynamic images get new ids above every id registered so far. Font ids run from -1 upward.
// An id outside the table is reported as invalid; an id in the table without a path is
// reported when claimed, and the claim still counts.

#include <map>

#include "GuiKit/Core/KitTypes.h"
#include "GuiKit/Core/eC_String.h"

class CGUIResourceManager {
 public:
  static constexpr ImageResource_t kFirstImageId = static_cast<ImageResource_t>(-72);
  static constexpr ImageResource_t kLastStaticImageId = static_cast<ImageResource_t>(1193);
  static constexpr FontResource_t kFirstFontId = static_cast<FontResource_t>(-1);
  static constexpr FontResource_t kLastStaticFontId = static_cast<FontResource_t>(105);

  static CGUIResourceManager& Instance();

  void RegisterImageResource(const eC_String& path, ImageResource_t id, bool final = false);
  void RegisterFontResource(const eC_String& path, FontResource_t id, unsigned size, const int& style,
                            bool final = true);
  // Binds a name (a file path, or the name of an image the graphics wrapper holds in memory)
  // to a new id and answers it.
  ImageResource_t RegisterDynamicImage(const eC_String& name);

  void RequestImageResource(ImageResource_t id);
  void FreeImageResource(ImageResource_t id);
  void RequestFontResource(FontResource_t id);
  void FreeFontResource(FontResource_t id);

  int GetImageClaimCount(ImageResource_t id) const;
  int GetFontClaimCount(FontResource_t id) const;
  eC_String GetImagePath(ImageResource_t id) const;
  eC_String GetFontPath(FontResource_t id) const;
  unsigned GetFontSize(FontResource_t id) const;

  // Unloads whatever is claimed and forgets every registration (end of the GUI, tests).
  void Clear();

 private:
  CGUIResourceManager() = default;

  struct Entry {
    eC_String path;
    unsigned size = 0;
    int style = 0;
    bool final = false;
    int claims = 0;
  };

  bool IsValidImageId(ImageResource_t id) const { return id >= kFirstImageId && id <= lastImageId_; }
  bool IsValidFontId(FontResource_t id) const { return id >= kFirstFontId && id <= lastFontId_; }
  static void LoadImage(ImageResource_t id, const Entry& entry);
  static void UnloadImage(ImageResource_t id);
  static void LoadFont(FontResource_t id, const Entry& entry);
  static void UnloadFont(FontResource_t id);

  std::map<ImageResource_t, Entry> images_;
  std::map<FontResource_t, Entry> fonts_;
  ImageResource_t lastImageId_ = kLastStaticImageId;
  FontResource_t lastFontId_ = kLastStaticFontId;
};
