#pragma once
// The font wrapper seam: measures and draws text in the current font with the graphics
// wrapper's foreground colour. One current wrapper for the process (the FreeType back end
// derives from this class). The base keeps the table of loaded fonts and the current font.

#include <cstdint>
#include <functional>
#include <map>

#include "GuiKit/Core/CGUIRect.h"
#include "GuiKit/Core/KitTypes.h"
#include "GuiKit/Core/eC_String.h"

class CFntWrap {
 public:
  static CFntWrap* GetInstance();
  // Takes ownership; the previous wrapper is deleted.
  static void SetInstance(CFntWrap* wrapper);
  static void DeleteInstance();

  CFntWrap() = default;
  CFntWrap(const CFntWrap&) = delete;
  CFntWrap& operator=(const CFntWrap&) = delete;
  virtual ~CFntWrap() = default;

  // Makes a loaded font current; throws CGUIException for an id that is not loaded.
  virtual void SetFont(const FontResource_t& font);
  FontResource_t GetCurrentFont() const { return current_; }
  // `size` is the pixel height of a line of the font.
  virtual bool LoadFont(FontResource_t font, const eC_String& path, unsigned size, int style);
  virtual void UnloadFont(FontResource_t font);
  bool IsFontLoaded(FontResource_t font) const { return fonts_.count(font) != 0; }
  unsigned GetFontSize(FontResource_t font) const;

  virtual void GetTextExtent(const eC_String& text, eC_Value& width, eC_Value& height) = 0;
  // Draws with the top-left corner of the text at (x, y).
  virtual void Text(eC_Value x, eC_Value y, const eC_String& text) = 0;

  // One line of text as the wrapper drew it, whoever asked for it (a kit text, a control that
  // writes its own labels, glyphs a caller placed itself), for a watcher of a frame: the layout
  // check sees every text this way, not only the kit's. Reported after the line is drawn.
  struct DrawnText {
    // The pen's line (top-left at the pen, the measured width, one line high); for glyphs the
    // caller gathered or turned before drawing them, the box their glyphs cover.
    CGUIRect line;
    eC_String text;
    FontResource_t font{};
    uint32_t colour = 0;  // 0xAARRGGBB, the graphics wrapper's foreground colour
    bool placed = false;  // glyphs placed by the caller: `line` is their box, not the pen's line
  };
  using DrawObserver = std::function<void(const DrawnText&)>;
  // None by default; returns the previous one. GUI thread only.
  static DrawObserver SetDrawObserver(DrawObserver observer);
  static bool IsDrawObserved();
  // Called by an implementation for each line it drew while an observer is set.
  static void ReportDrawn(const DrawnText& text);

 private:
  struct Font {
    eC_String path;
    unsigned size;
    int style;
  };
  std::map<FontResource_t, Font> fonts_;
  FontResource_t current_{};
};
