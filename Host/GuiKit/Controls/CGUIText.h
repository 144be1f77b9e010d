#pragma once
// A text as controls show it: the text, its font, four state colours, alignment inside a box
// and line breaking. The box is the owner's rectangle, moved by the text offset and narrowed
// to the text width or height when those are set. Multi-line texts break at their line breaks,
// and a word-wrapped one also between words where a line would run past its box; a
// single-line text is one line.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GuiKit/Core/CGUIRect.h"
#include "GuiKit/Core/KitTypes.h"
#include "GuiKit/Core/eC_String.h"

class CFntWrap;
class CGUIObject;

class CGUIText {
 public:
  // Colour slots in the kit's order.
  enum ColorSlot { COLOR_STANDARD = 0, COLOR_HIGHLIGHTED = 1, COLOR_GRAYED_OUT = 2, COLOR_FOCUSSED = 3 };
  static constexpr FontResource_t kDefaultFont = static_cast<FontResource_t>(-1);

  explicit CGUIText(const eC_String& text = eC_String(), FontResource_t font = kDefaultFont,
                    bool multiLine = false);

  // Setting the text it already has does nothing.
  void SetText(const eC_String& text);
  const eC_String& GetText() const { return text_; }
  void SetFont(FontResource_t font);
  FontResource_t GetFont() const { return font_; }
  // 0xAARRGGBB colours: standard, highlighted, greyed out, focused.
  void SetTextColor(uint32_t standard, uint32_t highlighted, uint32_t grayedOut, uint32_t focussed);
  uint32_t GetTextColor(ColorSlot slot) const { return colors_.at(slot); }
  void SetAligned(CGUIHorAligned_t horizontal, CGUIVerAligned_t vertical);
  CGUIHorAligned_t GetHorAlignment() const { return horAlign_; }
  CGUIVerAligned_t GetVerAlignment() const { return verAlign_; }
  void SetRelXPos(eC_Value x) { offsetX_ = x; }
  void SetRelYPos(eC_Value y) { offsetY_ = y; }
  // Width and height of the text box; 0 means the owner's size less the offset.
  void SetTextWidth(eC_Value width) { boxWidth_ = width; }
  void SetTextHeight(eC_Value height) { boxHeight_ = height; }
  eC_Value GetTextWidth() const { return boxWidth_; }
  void SetMultiLine(bool multiLine);
  bool IsMultiLine() const { return multiLine_; }
  // A multi-line text whose line is wider than its box goes on in the next line, broken after
  // the last space that fits (a word wider than the box alone, or than what the blanks that lead
  // its line leave, is broken where it reaches the edge), so that no line leaves the box. Off by
  // default.
  void SetWordWrap(bool wrap) { wordWrap_ = wrap; }
  bool IsWordWrap() const { return wordWrap_; }
  // An elided single-line text wider than its box is drawn cut, ending in "...", so that it
  // never runs over its neighbours; in a box narrower than "..." it is not drawn.
  void SetElided(bool elided) { elided_ = elided; }
  bool IsElided() const { return elided_; }
  // Display options the callers set; their effect is none here.
  void SetDisplayOption(int which, bool on) { (void)which, (void)on; }

  // Measures the lines with the current font wrapper (no wrapper: every line is empty). A
  // word-wrapped multi-line text is broken to `wrapWidth` when that is above 0.
  void Layout(eC_Value wrapWidth = 0);
  // Height of the laid-out lines, width of the widest one.
  eC_Value GetTextHeight() const { return linesHeight_; }
  eC_Value GetMeasuredWidth() const { return linesWidth_; }
  // The laid-out lines' texts, in order (as the last Layout broke them).
  std::vector<eC_String> GetLineTexts() const;
  // Whether the laid-out text fits the box of `owner`.
  bool IsFitting(const CGUIObject& owner) const;
  // Lays out again and draws into the box of `owner` with the colour of the slot. A font
  // that is not loaded draws nothing.
  void Draw(const CGUIObject& owner, ColorSlot slot);

  CGUIRect GetBox(const CGUIObject& owner) const;

  // One line as it was drawn: where its pen started, its measured extent, in what font and colour.
  struct DrawnLine {
    const CGUIObject* owner = nullptr;
    CGUIRect box;   // the text's box inside the owner
    CGUIRect line;  // left, top, width measured, one line high
    eC_String text;  // as drawn (elided texts end in "...")
    FontResource_t font = kDefaultFont;
    uint32_t colour = 0;
  };
  // Called for every line drawn, in drawing order, while an observer is set (layout checks
  // watch a frame being drawn this way); none by default. Returns the previous one.
  using DrawObserver = std::function<void(const DrawnLine&)>;
  static DrawObserver SetDrawObserver(DrawObserver observer);

 private:
  struct Line {
    eC_String text;
    eC_Value width;
  };

  Line Elide(CFntWrap& fonts, eC_Value width) const;
  void AddWrapped(CFntWrap& fonts, const std::u16string& paragraph, eC_Value width);

  eC_String text_;
  FontResource_t font_;
  bool multiLine_;
  bool elided_ = false;
  bool wordWrap_ = false;
  std::array<uint32_t, 4> colors_{0xFF000000u, 0xFF000000u, 0xFF808080u, 0xFF000000u};
  CGUIHorAligned_t horAlign_ = AL_LEFT;
  CGUIVerAligned_t verAlign_ = AL_TOP;
  eC_Value offsetX_ = 0, offsetY_ = 0, boxWidth_ = 0, boxHeight_ = 0;
  std::vector<Line> lines_;
  eC_Value lineHeight_ = 0, linesHeight_ = 0, linesWidth_ = 0;
};
