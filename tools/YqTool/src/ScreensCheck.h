#pragma once
// The layout check of one drawn frame: from the texts the frame drew (line by line, with the
// control that drew them) and the frame's pixels, the places a reader stumbles over: a text
// running out of its control or off the screen, two texts over each other, a character no font
// has, an item name or resource id shown as a word, a text that hardly stands out from what is
// behind it (a text whose colour no longer shows in its line, covered by what was drawn later,
// is not judged by its contrast).

#include <cstdint>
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
};

struct Frame {
  unsigned width = 0, height = 0;
  const std::vector<unsigned char>* rgba = nullptr;  // rows top first
};

struct Finding {
  std::string kind;  // "outside", "overlap", "glyph", "name", "contrast"
  std::string text;
  std::string detail;
};

// How far a line may reach past its control before it counts as running out (the measured line
// is a little taller than the ink), and how much two lines must share to count as overlapping.
constexpr double kOutsideTolerance = 2.0;
constexpr double kOverlapWidth = 3.0, kOverlapHeight = 6.0;
constexpr double kLeastContrast = 3.0;

// Texts of blanks alone draw nothing and are left out.
std::vector<Finding> CheckFrame(const std::vector<DrawnText>& texts, const Frame& frame);

// An upper-case word joined by "_" ("LENGTH_METRIC", "FNT_15"), a lower-case one
// ("ntrip_client"), a picture's or a setting's id ("IMG_...", "Stng/...").
bool LooksLikeItemName(const std::string& text);

// The contrast ratio of two opaque colours (0xRRGGBB), 1 to 21.
double ContrastRatio(uint32_t a, uint32_t b);

// The colour most of the box's pixels have (0xRRGGBB), the text's own colour left out when the
// rest is a fair share: the background a text is read against.
uint32_t BackgroundBehind(const Frame& frame, const Box& box, uint32_t textColour);

}  // namespace YqTool
