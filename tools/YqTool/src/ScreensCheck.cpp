#include "ScreensCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>

namespace YqTool {

namespace {

std::string Describe(const Box& box) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f,%.0f-%.0f,%.0f", box.left, box.top, box.right, box.bottom);
  return text;
}

Box Intersection(const Box& a, const Box& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool RunsOut(const Box& inner, const Box& outer, double tolerance) {
  return inner.left < outer.left - tolerance || inner.top < outer.top - tolerance ||
         inner.right > outer.right + tolerance || inner.bottom > outer.bottom + tolerance;
}

double Channel(uint32_t colour, int shift) {
  const double c = ((colour >> shift) & 0xff) / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t rgb) { return 0.2126 * Channel(rgb, 16) + 0.7152 * Channel(rgb, 8) + 0.0722 * Channel(rgb, 0); }

// Colours closer than this per channel fall into one bin.
constexpr unsigned kBinShift = 4;

unsigned BinOf(unsigned r, unsigned g, unsigned b) {
  return ((r >> kBinShift) << 8) | ((g >> kBinShift) << 4) | (b >> kBinShift);
}

// Whether the text's own colour is still to be seen in its line: a text that something drawn
// later covered (a message box's veil, a panel) is not read there and its contrast is moot.
bool StillShown(const Frame& frame, const Box& box, uint32_t colour) {
  const Box inside = Intersection(box, {0, 0, double(frame.width), double(frame.height)});
  if (inside.Width() < 1 || inside.Height() < 1) return false;
  const int r = (colour >> 16) & 0xff, g = (colour >> 8) & 0xff, b = colour & 0xff;
  int seen = 0;
  for (auto y = static_cast<unsigned>(inside.top); y < static_cast<unsigned>(std::ceil(inside.bottom)) && y < frame.height; ++y)
    for (auto x = static_cast<unsigned>(inside.left); x < static_cast<unsigned>(std::ceil(inside.right)) && x < frame.width; ++x) {
      const unsigned char* p = &(*frame.rgba)[(std::size_t{y} * frame.width + x) * 4];
      if (std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b) <= 30 && ++seen >= 3) return true;
    }
  return false;
}

}  // namespace

bool LooksLikeItemName(const std::string& text) {
  // The first word is letters only: identifiers of things ("AERAT2775_150", an antenna) and file
  // names ("IMG_0001.jpg", a photo) are data, not names of the program's own items.
  static const std::regex kUpper("[A-Z]+(_[A-Z0-9]+)+");
  static const std::regex kLower("[a-z]+(_[a-z0-9]+)+");
  static const std::regex kId("IMG_[A-Z0-9_]+|Stng/\\S+");
  return std::regex_match(text, kUpper) || std::regex_match(text, kLower) || std::regex_match(text, kId);
}

double ContrastRatio(uint32_t a, uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t BackgroundBehind(const Frame& frame, const Box& box, uint32_t textColour) {
  const Box inside = Intersection(box, {0, 0, double(frame.width), double(frame.height)});
  if (!frame.rgba || inside.Width() < 1 || inside.Height() < 1) return textColour & 0xffffffu;
  struct Bin {
    std::size_t count = 0;
    uint64_t r = 0, g = 0, b = 0;
  };
  std::map<unsigned, Bin> bins;
  const auto x0 = static_cast<unsigned>(inside.left), x1 = static_cast<unsigned>(std::ceil(inside.right));
  const auto y0 = static_cast<unsigned>(inside.top), y1 = static_cast<unsigned>(std::ceil(inside.bottom));
  for (unsigned y = y0; y < y1 && y < frame.height; ++y) {
    for (unsigned x = x0; x < x1 && x < frame.width; ++x) {
      const unsigned char* p = &(*frame.rgba)[(std::size_t{y} * frame.width + x) * 4];
      Bin& bin = bins[BinOf(p[0], p[1], p[2])];
      ++bin.count;
      bin.r += p[0];
      bin.g += p[1];
      bin.b += p[2];
    }
  }
  const unsigned textBin = BinOf((textColour >> 16) & 0xff, (textColour >> 8) & 0xff, textColour & 0xff);
  const Bin* best = nullptr;
  const Bin* bestOther = nullptr;
  std::size_t total = 0;
  for (const auto& [key, bin] : bins) {
    total += bin.count;
    if (!best || bin.count > best->count) best = &bin;
    if (key != textBin && (!bestOther || bin.count > bestOther->count)) bestOther = &bin;
  }
  // A text whose colour fills most of its line is read against the rest, unless the rest is a
  // sliver (then the text stands on its own colour and cannot be read at all).
  if (best && bestOther && best != bestOther && bins.count(textBin) && &bins.at(textBin) == best &&
      bestOther->count * 5 >= total)
    best = bestOther;
  if (!best || best->count == 0) return textColour & 0xffffffu;
  const auto mean = [&](uint64_t sum) { return static_cast<uint32_t>(sum / best->count); };
  return (mean(best->r) << 16) | (mean(best->g) << 8) | mean(best->b);
}

std::vector<Finding> CheckFrame(const std::vector<DrawnText>& drawn, const Frame& frame) {
  std::vector<Finding> findings;
  const Box screen{0, 0, double(frame.width), double(frame.height)};
  std::vector<DrawnText> shown;
  for (const DrawnText& text : drawn)
    if (!text.covered && text.text.find_first_not_of(" \t") != std::string::npos) shown.push_back(text);
  for (const DrawnText& text : shown) {
    if (RunsOut(text.line, screen, kOutsideTolerance)) {
      findings.push_back({"outside", text.text, "line " + Describe(text.line) + " off the screen"});
    } else if (RunsOut(text.line, text.control, kOutsideTolerance)) {
      findings.push_back(
          {"outside", text.text, "line " + Describe(text.line) + " outside its control " + Describe(text.control)});
    }
    if (!text.missing.empty()) findings.push_back({"glyph", text.text, "no font has \"" + text.missing + "\""});
    if (LooksLikeItemName(text.text)) findings.push_back({"name", text.text, "an item name shown as a word"});
    if ((text.colour >> 24) != 0 && frame.rgba && !text.behindVeil && StillShown(frame, text.line, text.colour)) {
      const uint32_t background = BackgroundBehind(frame, text.line, text.colour);
      const double ratio = ContrastRatio(text.colour & 0xffffffu, background);
      if (ratio < kLeastContrast) {
        char detail[96];
        std::snprintf(detail, sizeof detail, "contrast %.2f:1, text #%06x on #%06x", ratio,
                      static_cast<unsigned>(text.colour & 0xffffffu), static_cast<unsigned>(background));
        findings.push_back({"contrast", text.text, detail});
      }
    }
  }
  const std::vector<DrawnText>& texts = shown;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[i].owner != nullptr && texts[i].owner == texts[j].owner) continue;
      // The same line drawn again at its place (a control and its snapshot) covers itself only.
      if (texts[i].text == texts[j].text && texts[i].line.left == texts[j].line.left &&
          texts[i].line.top == texts[j].line.top)
        continue;
      const Box shared = Intersection(texts[i].line, texts[j].line);
      if (shared.Width() < kOverlapWidth || shared.Height() < kOverlapHeight) continue;
      findings.push_back({"overlap", texts[i].text,
                          "over \"" + texts[j].text + "\" at " + Describe(shared)});
    }
  }
  return findings;
}

}  // namespace YqTool
