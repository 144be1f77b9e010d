#include "ScreensCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <utility>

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

bool Contains(const Box& outer, const Box& inner, double tolerance) {
  return inner.left >= outer.left - tolerance && inner.top >= outer.top - tolerance &&
         inner.right <= outer.right + tolerance && inner.bottom <= outer.bottom + tolerance;
}

bool IsEmpty(const Box& box) { return box.Width() <= 0 || box.Height() <= 0; }

// Where the letters of a line lie: its measured box less the room above capitals and below
// descenders, so that an underline or a frame just around the text does not count as over it.
Box InkBand(const Box& line) {
  const double inset = line.Height() * 0.2;
  return {line.left + 1, line.top + inset, line.right - 1, line.bottom - inset};
}

// The part of the segment inside the box (Liang-Barsky), as a length in pixels.
double SegmentInside(double x1, double y1, double x2, double y2, const Box& box) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {x1 - box.left, box.right - x1, y1 - box.top, box.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return 0;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return 0;
  }
  return (t1 - t0) * std::hypot(dx, dy) + (dx == 0 && dy == 0 ? 1 : 0);
}

// The segments an outline is drawn of: a rectangle's four sides, an ellipse's rim in 24 pieces.
std::vector<Box> OutlineSegments(const Drawing& drawing) {
  const Box& b = drawing.box;
  if (!drawing.ellipse)
    return {{b.left, b.top, b.right, b.top},
            {b.right, b.top, b.right, b.bottom},
            {b.right, b.bottom, b.left, b.bottom},
            {b.left, b.bottom, b.left, b.top}};
  std::vector<Box> segments;
  const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2, rx = b.Width() / 2,
               ry = b.Height() / 2;
  constexpr int kPieces = 24;
  constexpr double kPi = 3.14159265358979323846;
  for (int i = 0; i < kPieces; ++i) {
    const double a0 = 2 * kPi * i / kPieces, a1 = 2 * kPi * (i + 1) / kPieces;
    segments.push_back(
        {cx + rx * std::cos(a0), cy + ry * std::sin(a0), cx + rx * std::cos(a1), cy + ry * std::sin(a1)});
  }
  return segments;
}

// Where a drawing puts its colour on the screen: a picture's opaque part, a fill's box; cut to
// its clip rectangle and the screen.
Box Footprint(const Drawing& drawing, const Box& screen) {
  Box area = drawing.box;
  if (drawing.kind == Drawing::Kind::Line) {
    const double half = std::max(1.0, drawing.lineWidth) / 2;
    // Drawn through the pixel centres: a line of width 1 from x to x lights the column x.
    area = {std::min(drawing.box.left, drawing.box.right) + 0.5 - half,
            std::min(drawing.box.top, drawing.box.bottom) + 0.5 - half,
            std::max(drawing.box.left, drawing.box.right) + 0.5 + half,
            std::max(drawing.box.top, drawing.box.bottom) + 0.5 + half};
  } else if (drawing.kind == Drawing::Kind::Image && drawing.mask && drawing.mask->width &&
             drawing.mask->height) {
    const PictureMask& mask = *drawing.mask;
    if (IsEmpty(mask.ink)) return {};
    const double sx = drawing.box.Width() / mask.width, sy = drawing.box.Height() / mask.height;
    area = {drawing.box.left + mask.ink.left * sx, drawing.box.top + mask.ink.top * sy,
            drawing.box.left + mask.ink.right * sx, drawing.box.top + mask.ink.bottom * sy};
  }
  if (!IsEmpty(drawing.clip)) area = Intersection(area, drawing.clip);
  return Intersection(area, screen);
}

bool IsOpaquePicture(const Drawing& drawing) {
  return drawing.kind == Drawing::Kind::Image && !drawing.translucent && drawing.mask &&
         drawing.mask->clearShare < 0.05;
}

// Whether the drawing puts its colour on the letters of the text: not a background it stands
// on (a fill, an opaque picture, a picture that holds the whole line, drawn before it), nor a
// veil or a cover drawn after it over the whole line.
bool LiesOnLetters(const Drawing& drawing, const DrawnText& text, const Box& screen) {
  const Box band = InkBand(text.line);
  if (IsEmpty(band)) return false;
  const bool before = drawing.order < text.order;
  const Box footprint = Footprint(drawing, screen);
  if (IsEmpty(footprint)) return false;
  switch (drawing.kind) {
    case Drawing::Kind::Line: {
      const Box cut = IsEmpty(drawing.clip) ? screen : Intersection(drawing.clip, screen);
      const double half = std::max(1.0, drawing.lineWidth) / 2;
      const Box wide{band.left - half, band.top - half, band.right + half, band.bottom + half};
      return SegmentInside(drawing.box.left, drawing.box.top, drawing.box.right, drawing.box.bottom,
                           Intersection(wide, cut)) >= 2;
    }
    case Drawing::Kind::Outline: {
      const Box cut = IsEmpty(drawing.clip) ? screen : Intersection(drawing.clip, screen);
      for (const Box& segment : OutlineSegments(drawing))
        if (SegmentInside(segment.left, segment.top, segment.right, segment.bottom,
                          Intersection(band, cut)) >= 2)
          return true;
      return false;
    }
    case Drawing::Kind::Fill:
      if (before || drawing.translucent || Contains(footprint, text.line, 0)) return false;
      break;
    case Drawing::Kind::Image:
      if (before && (IsOpaquePicture(drawing) || Contains(footprint, band, kOutsideTolerance))) return false;
      if (!before && (drawing.translucent || Contains(footprint, text.line, 0))) return false;
      break;
  }
  const Box shared = Intersection(footprint, band);
  return shared.Width() >= 2 && shared.Height() >= 2;
}

// Whether the drawing belongs to the box in front that was drawn over a part of the text: the
// box hides that part by design, as a message box hides what is behind it.
bool DrawnByBoxInFront(const Drawing& drawing, const DrawnText& text, const Box& screen) {
  if (IsEmpty(text.inFront) || drawing.order < text.order) return false;
  const Box footprint = Footprint(drawing, screen);
  return !IsEmpty(footprint) && Contains(text.inFront, footprint, 1);
}

// Whether the part the two lines share lies under the box in front that was drawn over `behind`
// after it: there the box hides the letters behind, and what the box writes stands on the box.
bool HiddenByBoxInFront(const DrawnText& behind, const DrawnText& later, const Box& shared) {
  return !IsEmpty(behind.inFront) && later.order > behind.order && Contains(behind.inFront, shared, 1);
}

std::string DescribeDrawing(const Drawing& drawing) {
  switch (drawing.kind) {
    case Drawing::Kind::Line:
      return "a line";
    case Drawing::Kind::Outline:
      return drawing.ellipse ? "an ellipse" : "a frame";
    case Drawing::Kind::Fill:
      return drawing.ellipse ? "a filled ellipse" : "a filled box";
    case Drawing::Kind::Image:
      return "the image \"" + drawing.name + "\"";
  }
  return "a drawing";
}

// Whether a later drawing hides the picture: an opaque fill or picture over its whole box, or
// a veil over the whole screen.
bool HiddenLater(const Drawing& picture, const Box& area, const std::vector<Drawing>& drawings,
                 const Box& screen) {
  for (const Drawing& later : drawings) {
    if (later.order <= picture.order ||
        (later.kind != Drawing::Kind::Fill && later.kind != Drawing::Kind::Image))
      continue;
    const Box footprint = Footprint(later, screen);
    if (later.translucent) {
      if (later.kind == Drawing::Kind::Fill &&
          footprint.Width() * footprint.Height() >= 0.9 * screen.Width() * screen.Height())
        return true;
      continue;
    }
    if ((later.kind == Drawing::Kind::Fill || IsOpaquePicture(later)) && Contains(footprint, area, 0))
      return true;
  }
  return false;
}

struct ColourCount {
  std::map<unsigned, std::pair<std::size_t, std::array<uint64_t, 3>>> bins;
  std::size_t total = 0;
  void Add(const unsigned char* p) {
    auto& bin = bins[BinOf(p[0], p[1], p[2])];
    ++bin.first;
    bin.second[0] += p[0], bin.second[1] += p[1], bin.second[2] += p[2];
    ++total;
  }
  uint32_t Most() const {
    const auto* best = &*bins.begin();
    for (const auto& bin : bins)
      if (bin.second.first > best->second.first) best = &bin;
    const auto& [count, sums] = best->second;
    return static_cast<uint32_t>((sums[0] / count) << 16 | (sums[1] / count) << 8 | sums[2] / count);
  }
};

// Whether something drawn later stands on the picture (a caption on a button's body, an icon on
// its tile): then the picture is that drawing's background, read through it, not a glyph.
bool HoldsLaterDrawing(const Drawing& picture, const std::vector<DrawnText>& texts,
                       const std::vector<Drawing>& drawings, const Box& screen) {
  const Box ink = Footprint(picture, screen);
  const auto centreInside = [&](const Box& box) {
    const double x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
    return x >= ink.left && x < ink.right && y >= ink.top && y < ink.bottom;
  };
  for (const DrawnText& text : texts)
    if (text.order > picture.order && !text.covered && centreInside(text.line)) return true;
  for (const Drawing& later : drawings)
    if (later.order > picture.order && later.kind == Drawing::Kind::Image &&
        centreInside(Footprint(later, screen)))
      return true;
  return false;
}

// A glyph drawn as a picture (mostly one colour, with see-through parts, nothing standing on it)
// against what shows through those parts, as the frame shows both. One finding per picture
// name, at its worst place.
void CheckGlyphContrast(const std::vector<DrawnText>& texts, const std::vector<Drawing>& drawings,
                        const Frame& frame, std::vector<Finding>& findings) {
  const Box screen{0, 0, double(frame.width), double(frame.height)};
  std::map<std::string, std::pair<double, std::string>> worst;
  for (const Drawing& picture : drawings) {
    if (picture.kind != Drawing::Kind::Image || !picture.mask || !frame.rgba) continue;
    // A control that cannot be used is drawn faint on purpose ("Camera_disable.png").
    static const std::regex kDisabled("disabled?([_.-]|$)", std::regex::icase);
    if (std::regex_search(picture.name, kDisabled)) continue;
    const PictureMask& mask = *picture.mask;
    if (mask.clearShare < 0.1 || mask.solidShare < 0.02 || mask.colourShare < 0.4) continue;
    // A border is judged as a frame drawn with lines is: not at all. The icon and the caption in
    // it name the control, and a faint outline at rest hides nothing a user reads.
    if (mask.border) continue;
    Box area = IsEmpty(picture.clip) ? picture.box : Intersection(picture.box, picture.clip);
    area = Intersection(area, screen);
    if (IsEmpty(area) || picture.box.Width() < 1 || picture.box.Height() < 1) continue;
    if (HiddenLater(picture, area, drawings, screen) || HoldsLaterDrawing(picture, texts, drawings, screen))
      continue;
    ColourCount glyph, under;
    const double sx = mask.width / picture.box.Width(), sy = mask.height / picture.box.Height();
    for (auto y = static_cast<unsigned>(std::ceil(area.top));
         y < static_cast<unsigned>(area.bottom) && y < frame.height; ++y) {
      const auto ty = static_cast<unsigned>((y + 0.5 - picture.box.top) * sy);
      if (ty >= mask.height) continue;
      for (auto x = static_cast<unsigned>(std::ceil(area.left));
           x < static_cast<unsigned>(area.right) && x < frame.width; ++x) {
        const auto tx = static_cast<unsigned>((x + 0.5 - picture.box.left) * sx);
        if (tx >= mask.width) continue;
        const unsigned char a = mask.alpha[std::size_t{ty} * mask.width + tx];
        const unsigned char* p = &(*frame.rgba)[(std::size_t{y} * frame.width + x) * 4];
        if (a >= 224)
          glyph.Add(p);
        else if (a < 16)
          under.Add(p);
      }
    }
    if (glyph.total < 12 || under.total < 12) continue;
    const uint32_t seen = glyph.Most(), behind = under.Most();
    const double ratio = ContrastRatio(seen, behind);
    if (ratio >= kLeastGlyphContrast) continue;
    auto& entry = worst[picture.name];
    if (!entry.second.empty() && entry.first <= ratio) continue;
    char detail[128];
    std::snprintf(detail, sizeof detail, "contrast %.2f:1, glyph #%06x on #%06x at %s", ratio,
                  static_cast<unsigned>(seen), static_cast<unsigned>(behind), Describe(area).c_str());
    entry = {ratio, detail};
  }
  for (const auto& [name, entry] : worst) findings.push_back({"image-contrast", name, entry.second});
}

// Whether the ink lies in a band along the picture's edges only (a tenth of its size, 2 px at
// least) and follows each of the four edges for most of its length: a rounded frame does, a
// ring or a glyph with a margin does not.
bool IsBorder(const PictureMask& mask) {
  const unsigned w = mask.width, h = mask.height;
  if (w < 8 || h < 8) return false;
  const unsigned band = std::max(2u, std::min(w, h) / 10);
  std::vector<bool> top(w), bottom(w), left(h), right(h);
  bool any = false;
  for (unsigned y = 0; y < h; ++y)
    for (unsigned x = 0; x < w; ++x) {
      if (mask.alpha[std::size_t{y} * w + x] < 128) continue;
      const bool nearTop = y < band, nearBottom = y >= h - band, nearLeft = x < band, nearRight = x >= w - band;
      if (!nearTop && !nearBottom && !nearLeft && !nearRight) return false;
      any = true;
      if (nearTop) top[x] = true;
      if (nearBottom) bottom[x] = true;
      if (nearLeft) left[y] = true;
      if (nearRight) right[y] = true;
    }
  const auto follows = [](const std::vector<bool>& side) {
    return std::count(side.begin(), side.end(), true) >= 0.8 * double(side.size());
  };
  return any && follows(top) && follows(bottom) && follows(left) && follows(right);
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

std::shared_ptr<const PictureMask> PictureMask::Of(unsigned width, unsigned height,
                                                   const unsigned char* rgba) {
  auto mask = std::make_shared<PictureMask>();
  mask->width = width, mask->height = height;
  mask->alpha.resize(std::size_t{width} * height);
  std::map<unsigned, std::size_t> colours;
  std::size_t clear = 0, solid = 0;
  double left = width, top = height, right = 0, bottom = 0;
  for (unsigned y = 0; y < height; ++y)
    for (unsigned x = 0; x < width; ++x) {
      const unsigned char* p = rgba + (std::size_t{y} * width + x) * 4;
      mask->alpha[std::size_t{y} * width + x] = p[3];
      if (p[3] < 16) ++clear;
      if (p[3] >= 224) ++solid, ++colours[BinOf(p[0], p[1], p[2])];
      if (p[3] >= 128) {
        left = std::min<double>(left, x), top = std::min<double>(top, y);
        right = std::max<double>(right, x + 1), bottom = std::max<double>(bottom, y + 1);
      }
    }
  mask->border = IsBorder(*mask);
  const double all = std::max<double>(1, double(width) * height);
  mask->clearShare = double(clear) / all;
  mask->solidShare = double(solid) / all;
  std::size_t most = 0;
  for (const auto& [bin, count] : colours) most = std::max(most, count);
  mask->colourShare = solid ? double(most) / double(solid) : 0;
  if (right > left && bottom > top) mask->ink = {left, top, right, bottom};
  return mask;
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

namespace {

std::vector<DrawnText> ShownTexts(const std::vector<DrawnText>& drawn) {
  std::vector<DrawnText> shown;
  for (const DrawnText& text : drawn)
    if (!text.covered && text.text.find_first_not_of(" \t") != std::string::npos) shown.push_back(text);
  return shown;
}

// Whether the text is read on the frame at all, so that its contrast can be judged.
bool ContrastJudged(const DrawnText& text, const Frame& frame) {
  return (text.colour >> 24) != 0 && frame.rgba && !text.behindVeil &&
         StillShown(frame, text.line, text.colour);
}

}  // namespace

std::vector<Finding> CheckFrame(const std::vector<DrawnText>& drawn, const Frame& frame) {
  std::vector<Finding> findings;
  const Box screen{0, 0, double(frame.width), double(frame.height)};
  const std::vector<DrawnText> shown = ShownTexts(drawn);
  for (const DrawnText& text : shown) {
    if (RunsOut(text.line, screen, kOutsideTolerance)) {
      findings.push_back({"outside", text.text, "line " + Describe(text.line) + " off the screen"});
    } else if (RunsOut(text.line, text.control, kOutsideTolerance)) {
      findings.push_back(
          {"outside", text.text, "line " + Describe(text.line) + " outside its control " + Describe(text.control)});
    }
    if (!text.missing.empty()) findings.push_back({"glyph", text.text, "no font has \"" + text.missing + "\""});
    if (LooksLikeItemName(text.text)) findings.push_back({"name", text.text, "an item name shown as a word"});
    if (ContrastJudged(text, frame)) {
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
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[i].owner != nullptr && shown[i].owner == shown[j].owner) continue;
      // The same line drawn again at its place (a control and its snapshot) covers itself only.
      if (shown[i].text == shown[j].text && shown[i].line.left == shown[j].line.left &&
          shown[i].line.top == shown[j].line.top)
        continue;
      const Box shared = Intersection(shown[i].line, shown[j].line);
      if (shared.Width() < kOverlapWidth || shared.Height() < kOverlapHeight) continue;
      if (HiddenByBoxInFront(shown[i], shown[j], shared) || HiddenByBoxInFront(shown[j], shown[i], shared)) continue;
      findings.push_back({"overlap", shown[i].text, "over \"" + shown[j].text + "\" at " + Describe(shared)});
    }
  }
  return findings;
}

namespace {

// A control or a container of the screen that reaches into a bar, where both show: a fill or
// picture the control draws inside its box (its ground, the parts of a framed button) and a fill
// or opaque picture of the bar's, both over the strip they share, one drawn over the other (a panel whose top edge the status bar hides,
// a button whose foot the bottom line covers). A control that draws no box of its own there, or a
// bar that lets the screen show through, hides nothing. One finding a text, for the innermost box.
bool DrawsInto(const Drawing& drawing, const Box& box, const Box& strip) {
  return (drawing.kind == Drawing::Kind::Fill || drawing.kind == Drawing::Kind::Image) &&
         Contains(box, drawing.box, 1) && Intersection(drawing.box, strip).Height() > kOutsideTolerance;
}

bool PaintsBar(const Drawing& drawing, const Box& bar, const Box& strip, const Box& screen) {
  const bool opaque = (drawing.kind == Drawing::Kind::Fill && !drawing.translucent) || IsOpaquePicture(drawing);
  return opaque && Contains(bar, drawing.box, 1) && Contains(Footprint(drawing, screen), strip, 1);
}

void CheckBars(const std::vector<DrawnText>& shown, const std::vector<Drawing>& drawings, const Frame& frame,
               std::vector<Finding>& findings) {
  const Box screen{0, 0, double(frame.width), double(frame.height)};
  const struct {
    const Box& bar;
    const char* name;
  } bars[] = {{frame.statusBar, "the status bar"}, {frame.bottomLine, "the bottom line"}};
  auto find = [&](const Box& panel) -> std::string {
    for (const auto& bar : bars) {
      if (IsEmpty(bar.bar)) continue;
      const Box strip = Intersection(panel, bar.bar);
      if (strip.Height() <= kOutsideTolerance || strip.Width() <= kOutsideTolerance) continue;
      for (const Drawing& own : drawings) {
        if (!DrawsInto(own, panel, strip)) continue;
        for (const Drawing& other : drawings)
          if (PaintsBar(other, bar.bar, strip, screen))
            return "its " + Describe(panel) + (other.order > own.order ? " lies under " : " is drawn over ") +
                   bar.name + " " + Describe(bar.bar) + " at " + Describe(strip);
      }
    }
    return {};
  };
  for (const DrawnText& text : shown) {
    if (text.behindVeil) continue;
    for (const Box& panel : text.panels)
      if (std::string detail = find(panel); !detail.empty()) {
        findings.push_back({"bars", text.text, std::move(detail)});
        break;
      }
  }
}

}  // namespace

std::vector<Finding> CheckListRoom(const std::vector<PagedList>& lists, const std::vector<Box>& others,
                                   const Frame& frame) {
  std::vector<Finding> findings;
  const double foot = IsEmpty(frame.bottomLine) ? double(frame.height) : frame.bottomLine.top;
  for (const PagedList& list : lists) {
    if (list.pages <= 1 || list.rowHeight <= 0) continue;
    double limit = foot;
    for (const Box& other : others)
      if (other.top >= list.box.bottom - kOutsideTolerance && other.left < list.box.right - kOutsideTolerance &&
          other.right > list.box.left + kOutsideTolerance)
        limit = std::min(limit, other.top);
    const int more = int((limit - list.box.bottom) / list.rowHeight);
    if (more < 1) continue;
    std::ostringstream detail;
    detail << "its " << list.pages << " pages in " << Describe(list.box) << " leave room for " << more
           << (more == 1 ? " row" : " rows") << " more below it, down to " << limit;
    findings.push_back({"rows", "list", detail.str()});
  }
  return findings;
}

std::vector<Finding> CheckFrameWidened(const std::vector<DrawnText>& drawn,
                                       const std::vector<Drawing>& drawings, const Frame& frame) {
  std::vector<Finding> findings;
  const Box screen{0, 0, double(frame.width), double(frame.height)};
  const std::vector<DrawnText> shown = ShownTexts(drawn);
  for (const DrawnText& text : shown) {
    // Under 3:1 the text is found by the common check already.
    const double size = text.size > 0 ? text.size : text.line.Height();
    if (size < kLargeText && ContrastJudged(text, frame)) {
      const uint32_t background = BackgroundBehind(frame, text.line, text.colour);
      const double ratio = ContrastRatio(text.colour & 0xffffffu, background);
      if (ratio >= kLeastContrast && ratio < kLeastSmallTextContrast) {
        char detail[128];
        std::snprintf(detail, sizeof detail, "contrast %.2f:1, text #%06x on #%06x, %.0f px (4.5:1 wanted)",
                      ratio, static_cast<unsigned>(text.colour & 0xffffffu),
                      static_cast<unsigned>(background), size);
        findings.push_back({"small-contrast", text.text, detail});
      }
    }
    if (text.elided && !text.dataRow)
      findings.push_back({"cut", text.fullText.empty() ? text.text : text.fullText,
                          "cut to \"" + text.text + "\" in its " + Describe(text.control)});
    if (!text.behindVeil) {
      std::size_t over = 0;
      const Drawing* first = nullptr;
      for (const Drawing& drawing : drawings)
        if (!DrawnByBoxInFront(drawing, text, screen) && LiesOnLetters(drawing, text, screen) && ++over == 1)
          first = &drawing;
      if (first)
        findings.push_back({"drawing", text.text,
                            "over " + DescribeDrawing(*first) + " at " +
                                Describe(Intersection(Footprint(*first, screen), text.line)) +
                                (over > 1 ? " and " + std::to_string(over - 1) + " more drawings" : "")});
    }
  }
  CheckGlyphContrast(shown, drawings, frame, findings);
  CheckBars(shown, drawings, frame, findings);
  return findings;
}

}  // namespace YqTool
