#pragma once
// The layout check of one drawn frame: from the texts the frame drew (line by line, with the
// control that drew them) and the frame's pixels, the places a reader stumbles over: a text
// running out of its control or off the screen, two texts over each other, a character no font
// has, an item name or resource id shown as a word, a text that hardly stands out from what is
// behind it (a text whose colour no longer shows in its line, covered by what was drawn later,
// is not judged by its contrast). The widened rules, reported on their own: a small text that
// stands out less than small letters need, a caption cut to fit with "...", a text over a
// drawing or a glyph, a glyph drawn as an image that hardly stands out from what lies under it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace YqTool {

// A box in screen pixels, left/top inclusive, right/bottom exclusive.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

struct DrawnText {
  std::string text;     // UTF-8, one line as drawn
  Box control;          // the control that drew it
  Box line;             // the pen's start, the measured width, one line high
  uint32_t colour = 0;  // 0xAARRGGBB
  std::string missing;  // the characters no loaded font has, UTF-8
  const void* owner = nullptr;  // which control; texts of one control never count as overlapping
  bool behindVeil = false;      // under a message box's veil: not meant to be read, contrast moot
  bool covered = false;         // under a box drawn later: not seen at all, not checked
  // A box in front (a test screen's lock box) drawn later over a part of the line: what that box
  // draws hides the part, it does not stand on the letters. Empty when there is none.
  Box inFront;
  double size = 0;              // the letters' height above the baseline (the font's ascent); 0: the line's
  std::size_t order = 0;        // place in the frame's drawing, shared with the drawings
  bool elided = false;          // cut to its box, ending in "..."
  bool dataRow = false;         // a row of a table or list: long data may end in "..."
  std::string fullText;         // what an elided line was before it was cut
  // The boxes of the control and of the containers it stands in, up to its screen (the screen's
  // own box left out); empty for a text of the status bar, the bottom line or a box in front.
  std::vector<Box> panels;
};

// What a picture covers: its opacity pixel by pixel and how much of it is see-through, made once
// per picture.
struct PictureMask {
  unsigned width = 0, height = 0;
  std::vector<unsigned char> alpha;  // width * height, top row first
  double clearShare = 0;             // pixels with alpha under 16
  double solidShare = 0;             // pixels with alpha of 224 or more
  double colourShare = 0;            // the solid pixels' most common colour, its share of them
  Box ink;                           // the pixels of alpha 128 or more, in picture pixels; empty when none
  // Its ink runs along its own four edges and nowhere else: a tile's outline or a focus ring
  // around what stands inside it, not a glyph.
  bool border = false;

  // From RGBA rows, top first.
  static std::shared_ptr<const PictureMask> Of(unsigned width, unsigned height, const unsigned char* rgba);
};

// A drawing of the frame other than a text: a primitive or an image blit.
struct Drawing {
  enum class Kind { Line, Outline, Fill, Image };
  Kind kind = Kind::Fill;
  Box box;  // a line's end points as (left, top) and (right, bottom); else the box drawn into
  bool ellipse = false;
  double lineWidth = 1;
  bool translucent = false;                 // drawn with an opacity under 255
  Box clip;                                 // cut to; an empty box means not cut
  std::size_t order = 0;                    // place in the frame's drawing, shared with the texts
  std::string name;                         // a picture's file name
  std::shared_ptr<const PictureMask> mask;  // pictures only
};

struct Frame {
  unsigned width = 0, height = 0;
  const std::vector<unsigned char>* rgba = nullptr;  // rows top first
  // The status bar and the bottom line as the frame shows them; an empty box: not shown.
  Box statusBar, bottomLine;
};

struct Finding {
  // "outside", "overlap", "glyph", "name", "contrast"; widened: "small-contrast", "cut",
  // "drawing", "image-contrast", "bars", "rows", "box", "placeholder" (ScreensValues.h), "order"
  std::string kind;
  std::string text;
  std::string detail;
};

// How far a line may reach past its control before it counts as running out (the measured line
// is a little taller than the ink), and how much two lines must share to count as overlapping.
constexpr double kOutsideTolerance = 2.0;
constexpr double kOverlapWidth = 3.0, kOverlapHeight = 6.0;
// Two lines of one row closer than this (or over each other by less than kOverlapWidth) run into
// each other.
constexpr double kRunInGap = 1.0;
// Every text needs 3:1 against its background; letters standing less than kLargeText px above
// the baseline 4.5:1 (widened); a glyph drawn as an image 3:1 against what lies under it (widened).
constexpr double kLeastContrast = 3.0;
constexpr double kLeastSmallTextContrast = 4.5;
constexpr double kLargeText = 18.0;
constexpr double kLeastGlyphContrast = 3.0;

// Texts of blanks alone draw nothing and are left out.
std::vector<Finding> CheckFrame(const std::vector<DrawnText>& texts, const Frame& frame);
// The widened rules alone, over the texts and the frame's other drawings: small texts under
// 4.5:1 (but not under 3:1, which CheckFrame finds), captions cut to fit, texts over drawings and
// glyphs, glyphs' contrast, a text whose control or container runs under the status bar or the
// bottom line (the bar drawn over its edge hides part of it).
// A paged list as the screen shows it: its box, its pages and the height of one of its rows.
struct PagedList {
  Box box;
  int pages = 1;
  double rowHeight = 0;
};
// A list whose rows run onto further pages while the room below it, down to the bottom line (or
// the frame's foot) and clear of every other control in its columns, would hold a row more: the
// screen leaves out rows it has the room to show ("rows").
std::vector<Finding> CheckListRoom(const std::vector<PagedList>& lists, const std::vector<Box>& others,
                                   const Frame& frame);

std::vector<Finding> CheckFrameWidened(const std::vector<DrawnText>& texts,
                                       const std::vector<Drawing>& drawings, const Frame& frame);

// A shown control of the screen, in the order the screen's tree holds them (a parent before its
// children).
struct ControlBox {
  Box box;
  int parent = -1;              // its container's place in the list; -1 for the screen itself
  const void* owner = nullptr;  // the control, as DrawnText::owner names it
  std::string name;             // what it is called when it shows no text (its type)
  bool front = false;           // drawn over what is behind it by design: a box in front, a veil, a bar
};
// A control whose own drawings run more than 2 px past the screen's edge, and two sibling
// controls that both draw where their boxes share 3 x 3 px or more ("box"): the screen cuts the
// first, one sibling is drawn over the other. A drawing belongs to the innermost control that
// holds it, a text to its control; a text of no control (written by a control through the
// font wrapper) to the innermost control that holds its line.
std::vector<Finding> CheckBoxes(const std::vector<ControlBox>& controls, const std::vector<DrawnText>& texts,
                                const std::vector<Drawing>& drawings, const Frame& frame);

// An upper-case word joined by "_" ("LENGTH_METRIC", "FNT_15"), a lower-case one
// ("ntrip_client"), a picture's or a setting's id ("IMG_...", "Stng/...").
bool LooksLikeItemName(const std::string& text);

// The contrast ratio of two opaque colours (0xRRGGBB), 1 to 21.
double ContrastRatio(uint32_t a, uint32_t b);

// The colour most of the box's pixels have (0xRRGGBB), the text's own colour left out when the
// rest is a fair share: the background a text is read against.
uint32_t BackgroundBehind(const Frame& frame, const Box& box, uint32_t textColour);

// The colour a text of `colour` (0xAARRGGBB) shows over `background` (0xRRGGBB): blended at its
// alpha.
uint32_t ShownColour(uint32_t colour, uint32_t background);

}  // namespace YqTool
