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

// A picture drawn after a text over its line, down to the room of its descenders, is drawn on
// the text (a spinner on the foot of a version number); one drawn before it, under the letters
// themselves only (a frame whose edge runs in the room below small letters is no ground of theirs).
Box PictureBand(const Box& line, bool before) {
  if (before) return InkBand(line);
  return {line.left + 1, line.top + 1, line.right - 1, line.bottom - 1};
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

// How much of a picture's own ink (alpha 128 or more, as its mask has it) lies in the band, and
// the box of that ink.
struct InkUnder {
  std::size_t inked = 0, total = 0;
  Box box;
};

InkUnder PictureInkIn(const Drawing& picture, const Box& band, const Box& screen) {
  InkUnder ink;
  const PictureMask& mask = *picture.mask;
  const Box cut =
      Intersection(IsEmpty(picture.clip) ? screen : Intersection(picture.clip, screen), picture.box);
  const double sx = mask.width / picture.box.Width(), sy = mask.height / picture.box.Height();
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (double y = std::floor(band.top) + 0.5; y < band.bottom; ++y)
    for (double x = std::floor(band.left) + 0.5; x < band.right; ++x) {
      if (x < band.left || y < band.top) continue;
      ++ink.total;
      if (x < cut.left || x >= cut.right || y < cut.top || y >= cut.bottom) continue;
      const auto tx = static_cast<unsigned>((x - picture.box.left) * sx);
      const auto ty = static_cast<unsigned>((y - picture.box.top) * sy);
      if (tx >= mask.width || ty >= mask.height || mask.alpha[std::size_t{ty} * mask.width + tx] < 128)
        continue;
      ++ink.inked;
      left = std::min(left, x - 0.5), top = std::min(top, y - 0.5);
      right = std::max(right, x + 0.5), bottom = std::max(bottom, y + 0.5);
    }
  if (ink.inked) ink.box = {left, top, right, bottom};
  return ink;
}

// Whether the drawing puts its colour on the letters of the text: not a background it stands
// on (a fill, an opaque picture, a picture whose ink holds the whole line, drawn before it), nor
// a veil or a cover drawn after it over the whole line. A picture's ink is read from its pixels:
// a ring or a glyph whose box holds the line, drawn under or over it, still runs through letters.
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
    case Drawing::Kind::Image: {
      if (before && IsOpaquePicture(drawing)) return false;
      if (!drawing.mask || drawing.mask->width == 0 || drawing.mask->height == 0 || IsEmpty(drawing.box)) {
        if (before && Contains(footprint, band, kOutsideTolerance)) return false;
        if (!before && (drawing.translucent || Contains(footprint, text.line, 0))) return false;
        break;
      }
      const InkUnder ink = PictureInkIn(drawing, PictureBand(text.line, before), screen);
      if (ink.inked < 4 || ink.box.Width() < 2 || ink.box.Height() < 2) return false;
      // Ink over nearly all the letters (the measured line less its side bearings) is their
      // ground (drawn before) or hides them (after).
      Box letters = InkBand(text.line);
      const double bearing = std::max(2.0, text.line.Height() * 0.15);
      letters.left += bearing, letters.right -= bearing;
      if (IsEmpty(letters)) return false;
      const InkUnder holding = PictureInkIn(drawing, letters, screen);
      return holding.inked * 10 < holding.total * 9;
    }
  }
  const Box shared = Intersection(footprint, band);
  return shared.Width() >= 2 && shared.Height() >= 2;
}

// Whether an opaque fill or picture drawn after the drawing and before the text covers all the
// drawing put in the letters' band: the text stands on that ground of its own, which hides the
// drawing there (a chart's scale labels on small grounds over its grid), so nothing of the
// drawing shows through the letters.
bool HiddenUnderGround(const Drawing& drawing, const DrawnText& text, const std::vector<Drawing>& drawings,
                       const Box& screen) {
  if (drawing.order >= text.order) return false;
  Box band = InkBand(text.line);
  if (drawing.kind == Drawing::Kind::Line) {
    const double half = std::max(1.0, drawing.lineWidth) / 2;
    band = {band.left - half, band.top - half, band.right + half, band.bottom + half};
  }
  const Box part = Intersection(Footprint(drawing, screen), band);
  if (IsEmpty(part)) return false;
  for (const Drawing& ground : drawings) {
    if (ground.order <= drawing.order || ground.order >= text.order || ground.translucent) continue;
    if (ground.kind != Drawing::Kind::Fill && !IsOpaquePicture(ground)) continue;
    if (Contains(Footprint(ground, screen), part, 0)) return true;
  }
  return false;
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

uint32_t ShownColour(uint32_t colour, uint32_t background) {
  const uint32_t alpha = colour >> 24;
  uint32_t shown = 0;
  for (const int shift : {16, 8, 0}) {
    const uint32_t c = (colour >> shift) & 0xff, b = (background >> shift) & 0xff;
    shown |= ((c * alpha + b * (255 - alpha) + 127) / 255) << shift;
  }
  return shown;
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

// The contrast a text shows on the frame: the colour it shows (its own, blended at its alpha over
// what is behind it) against the colour most of its line's pixels have. Not judged (false) when
// the text is not read on the frame at all.
struct Shown {
  double ratio = 0;
  uint32_t colour = 0, background = 0;
};

bool ContrastShown(const DrawnText& text, const Frame& frame, Shown& shown) {
  const uint32_t alpha = text.colour >> 24;
  if (alpha == 0 || !frame.rgba || text.behindVeil) return false;
  shown.background = BackgroundBehind(frame, text.line, text.colour);
  shown.colour = text.colour & 0xffffffu;
  if (alpha < 255) {
    // What lies behind a faint text is told from the colour it shows, not the one it was given.
    shown.colour = ShownColour(text.colour, shown.background);
    shown.background = BackgroundBehind(frame, text.line, 0xff000000u | shown.colour);
    shown.colour = ShownColour(text.colour, shown.background);
  }
  if (!StillShown(frame, text.line, shown.colour)) return false;
  shown.ratio = ContrastRatio(shown.colour, shown.background);
  return true;
}

// "text #ffffff on #202428", or for a translucent text "text #ffffff at 40% shows #8c8f91 on ...".
std::string DescribeColours(const DrawnText& text, const Shown& shown) {
  char detail[96];
  if ((text.colour >> 24) == 255)
    std::snprintf(detail, sizeof detail, "text #%06x on #%06x", static_cast<unsigned>(shown.colour),
                  static_cast<unsigned>(shown.background));
  else
    std::snprintf(detail, sizeof detail, "text #%06x at %u%% shows #%06x on #%06x",
                  static_cast<unsigned>(text.colour & 0xffffffu),
                  static_cast<unsigned>((text.colour >> 24) * 100 / 255), static_cast<unsigned>(shown.colour),
                  static_cast<unsigned>(shown.background));
  return detail;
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
    if (Shown shown; ContrastShown(text, frame, shown) && shown.ratio < kLeastContrast) {
      char ratio[32];
      std::snprintf(ratio, sizeof ratio, "contrast %.2f:1, ", shown.ratio);
      findings.push_back({"contrast", text.text, ratio + DescribeColours(text, shown)});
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
      if (shared.Height() < kOverlapHeight) continue;
      if (shared.Width() < kOverlapWidth) {
        // Two texts of one line with no room between them read as one word ("G2G25").
        const double least = std::min(shown[i].line.Height(), shown[j].line.Height());
        // (A line as wide as its box is a cell's, set beside its neighbour by its layout.)
        const auto narrower = [](const DrawnText& text) {
          return text.line.Width() < text.control.Width() - 1;
        };
        if (shared.Width() >= -kRunInGap && shared.Height() >= least / 2 && narrower(shown[i]) &&
            narrower(shown[j]) && !HiddenByBoxInFront(shown[i], shown[j], shared) &&
            !HiddenByBoxInFront(shown[j], shown[i], shared)) {
          const Box& left = shown[i].line.left <= shown[j].line.left ? shown[i].line : shown[j].line;
          findings.push_back({"overlap", shown[i].text,
                              "runs into \"" + shown[j].text + "\" at x " +
                                  std::to_string(int(std::lround(left.right))) + ", no room between them"});
        }
        continue;
      }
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
    if (Shown shown; size < kLargeText && ContrastShown(text, frame, shown) &&
                     shown.ratio >= kLeastContrast && shown.ratio < kLeastSmallTextContrast) {
      char ratio[32], px[32];
      std::snprintf(ratio, sizeof ratio, "contrast %.2f:1, ", shown.ratio);
      std::snprintf(px, sizeof px, ", %.0f px (4.5:1 wanted)", size);
      findings.push_back({"small-contrast", text.text, ratio + DescribeColours(text, shown) + px});
    }
    if (text.elided && !text.dataRow)
      findings.push_back({"cut", text.fullText.empty() ? text.text : text.fullText,
                          "cut to \"" + text.text + "\" in its " + Describe(text.control)});
    if (!text.behindVeil) {
      std::size_t over = 0;
      const Drawing* first = nullptr;
      for (const Drawing& drawing : drawings)
        if (!DrawnByBoxInFront(drawing, text, screen) && LiesOnLetters(drawing, text, screen) &&
            !HiddenUnderGround(drawing, text, drawings, screen) && ++over == 1)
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

namespace YqTool {

namespace {

// What one control drew itself (not its children): where it shows on the screen, and the
// boxes its drawings were given, before the screen and their clip cut them.
struct OwnDrawing {
  Box shown, given, clip;
  std::string name;  // a text's, or a picture's file name
  bool text = false;
  std::size_t order = 0;
  bool ground = false;  // a fill or an opaque picture: what is drawn on it later stands on it
};

const char* EdgePast(const OwnDrawing& drawn, const Box& screen) {
  if (drawn.text) {
    if (drawn.given.right > screen.right + kOutsideTolerance) return "right";
    if (drawn.given.bottom > screen.bottom + kOutsideTolerance) return "bottom";
    if (drawn.given.left < screen.left - kOutsideTolerance) return "left";
    if (drawn.given.top < screen.top - kOutsideTolerance) return "top";
    return nullptr;
  }
  // A container that cuts its content short of the edge (a scrolled list) shows none of it there.
  const Box clip = IsEmpty(drawn.clip) ? screen : drawn.clip;
  if (drawn.given.right > screen.right + kOutsideTolerance && clip.right >= screen.right &&
      drawn.shown.right >= screen.right - 1)
    return "right";
  if (drawn.given.bottom > screen.bottom + kOutsideTolerance && clip.bottom >= screen.bottom &&
      drawn.shown.bottom >= screen.bottom - 1)
    return "bottom";
  if (drawn.given.left < screen.left - kOutsideTolerance && clip.left <= screen.left &&
      drawn.shown.left <= screen.left + 1)
    return "left";
  if (drawn.given.top < screen.top - kOutsideTolerance && clip.top <= screen.top &&
      drawn.shown.top <= screen.top + 1)
    return "top";
  return nullptr;
}

}  // namespace

std::vector<Finding> CheckBoxes(const std::vector<ControlBox>& controls, const std::vector<DrawnText>& texts,
                                const std::vector<Drawing>& drawings, const Frame& frame) {
  std::vector<Finding> findings;
  const Box screen{0, 0, double(frame.width), double(frame.height)};
  const std::size_t n = controls.size();
  std::vector<int> depth(n, 0);
  std::map<const void*, std::size_t> byOwner;
  for (std::size_t i = 0; i < n; ++i) {
    const int parent = controls[i].parent;
    depth[i] = parent >= 0 && std::size_t(parent) < i ? depth[std::size_t(parent)] + 1 : 0;
    if (controls[i].owner) byOwner[controls[i].owner] = i;
  }
  // The innermost control whose box holds the box; of two siblings holding it, the later one
  // (drawn over the other).
  const auto holder = [&](const Box& box) -> int {
    int best = -1;
    for (std::size_t i = 0; i < n; ++i)
      if (!IsEmpty(controls[i].box) && Contains(controls[i].box, box, 1) &&
          (best < 0 || depth[i] >= depth[std::size_t(best)]))
        best = int(i);
    return best;
  };
  std::vector<std::vector<OwnDrawing>> own(n);
  std::vector<std::vector<OwnDrawing>> subtree(n);  // what a control and its children drew
  std::vector<std::string> named(n);                // the first text of a control and its children
  const auto add = [&](int at, OwnDrawing drawn) {
    if (at < 0 || IsEmpty(drawn.shown)) return;
    for (int up = at; up >= 0; up = controls[std::size_t(up)].parent) {
      subtree[std::size_t(up)].push_back(drawn);
      if (drawn.text && named[std::size_t(up)].empty()) named[std::size_t(up)] = drawn.name;
      if (controls[std::size_t(up)].parent >= up) break;
    }
    own[std::size_t(at)].push_back(std::move(drawn));
  };
  // Texts and drawings in the frame's drawing order, so that a control's first text names it.
  struct Item {
    std::size_t order;
    const DrawnText* text;
    const Drawing* drawing;
  };
  std::vector<Item> items;
  for (const DrawnText& text : texts)
    if (!text.covered && text.text.find_first_not_of(" \t") != std::string::npos)
      items.push_back({text.order, &text, nullptr});
  for (const Drawing& drawing : drawings) items.push_back({drawing.order, nullptr, &drawing});
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.order < b.order; });
  for (const Item& item : items) {
    if (const DrawnText* text = item.text) {
      const auto found = text->owner ? byOwner.find(text->owner) : byOwner.end();
      const int control = found != byOwner.end() ? int(found->second) : holder(text->line);
      add(control,
          {Intersection(InkBand(text->line), screen), text->line, {}, text->text, true, text->order, false});
      continue;
    }
    const Drawing& drawing = *item.drawing;
    Box given = drawing.box;
    if (drawing.kind == Drawing::Kind::Line)
      given = {std::min(given.left, given.right), std::min(given.top, given.bottom),
               std::max(given.left, given.right), std::max(given.top, given.bottom)};
    const int control = holder(given);
    const bool ground =
        drawing.kind == Drawing::Kind::Image || (drawing.kind == Drawing::Kind::Fill && !drawing.translucent);
    if (drawing.kind == Drawing::Kind::Outline && !drawing.ellipse) {
      // A frame draws its sides only: what stands inside it is not drawn over.
      const double w = std::max(1.0, drawing.lineWidth);
      const Box& b = given;
      for (const Box& side :
           {Box{b.left, b.top, b.right, b.top + w}, Box{b.left, b.bottom - w, b.right, b.bottom},
            Box{b.left, b.top, b.left + w, b.bottom}, Box{b.right - w, b.top, b.right, b.bottom}}) {
        const Box cut = IsEmpty(drawing.clip) ? screen : Intersection(drawing.clip, screen);
        add(control,
            {Intersection(side, cut), given, drawing.clip, drawing.name, false, drawing.order, false});
      }
      continue;
    }
    add(control,
        {Footprint(drawing, screen), given, drawing.clip, drawing.name, false, drawing.order, ground});
  }
  const auto nameOf = [&](std::size_t i) {
    if (!named[i].empty()) return named[i];
    // A part that shows no text of its own (a button's body) is named by the control it is part of.
    if (const int parent = controls[i].parent;
        parent >= 0 && controls[std::size_t(parent)].parent >= 0 && !named[std::size_t(parent)].empty())
      return named[std::size_t(parent)];
    for (const OwnDrawing& drawn : own[i])
      if (!drawn.name.empty()) return drawn.name;
    return controls[i].name;
  };
  for (std::size_t i = 0; i < n; ++i) {
    if (controls[i].parent < 0) continue;
    std::string detail;
    for (const OwnDrawing& drawn : own[i]) {
      // A text whose line the screen cuts is "outside"; one that fits still stands in a box the
      // screen cuts (a column's caption whose cell runs off the screen).
      const char* edge = drawn.text ? EdgePast({drawn.shown, controls[i].box, {}, {}, true, 0, false}, screen)
                                    : EdgePast(drawn, screen);
      if (!edge && drawn.text && drawn.given.right <= screen.right + kOutsideTolerance &&
          drawn.given.left >= screen.left - kOutsideTolerance) {
        // A line that starts or ends right on the screen's side has no margin there.
        const char* side = drawn.given.left <= screen.left + 1     ? "left"
                           : drawn.given.right >= screen.right - 1 ? "right"
                                                                   : nullptr;
        if (side) {
          detail = "its text \"" + drawn.name + "\" " + Describe(drawn.given) + " stands on the screen's " +
                   side + " edge";
          break;
        }
      }
      if (!edge) continue;
      detail = "its " + Describe(controls[i].box) + (drawn.text ? "" : " draws " + Describe(drawn.given)) +
               " past the screen's " + edge + " edge " + Describe(screen);
      if (!drawn.text) break;
    }
    // A control and its part of the same box are one finding.
    if (!detail.empty() && !std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
          return f.detail.rfind("its " + Describe(controls[i].box) + " ", 0) == 0;
        }))
      findings.push_back({"box", nameOf(i), detail});
  }
  // Where the two draw over each other inside the boxes they share, neither the other's ground.
  const auto drawnOver = [&](std::size_t i, std::size_t j, const Box& area, Box& where) {
    for (const OwnDrawing& a : subtree[i])
      for (const OwnDrawing& b : subtree[j]) {
        // Two texts over each other are an "overlap", a text and a drawing a "drawing".
        if (a.text || b.text) continue;
        where = Intersection(Intersection(a.shown, b.shown), area);
        if (where.Width() < kOverlapWidth || where.Height() < kOverlapWidth) continue;
        // What a sibling draws inside the box of the other, on the other's ground drawn before it,
        // stands on that control (an icon on a button's body, a check box in its row).
        const bool aFirst = a.order < b.order;
        const OwnDrawing& under = aFirst ? a : b;
        const OwnDrawing& over = aFirst ? b : a;
        // A part taller than its row (a 32 px check box in a 24 px row, a 64 px icon on a 48 px
        // button) still stands on it when its ink's middle does and it keeps off the row's ends:
        // across the row's long sides it covers only the row's ground. One over a row's end hides
        // where the row stops.
        const Box& row = controls[aFirst ? i : j].box;
        const double midX = (over.shown.left + over.shown.right) / 2;
        const double midY = (over.shown.top + over.shown.bottom) / 2;
        const bool middleOn = midX > row.left && midX < row.right && midY > row.top && midY < row.bottom;
        const bool offTheEnds =
            row.Width() >= row.Height()
                ? over.shown.left >= row.left + kOverlapWidth && over.shown.right <= row.right - kOverlapWidth
                : over.shown.top >= row.top + kOverlapWidth && over.shown.bottom <= row.bottom - kOverlapWidth;
        if (under.ground && (Contains(row, over.shown, kOutsideTolerance) || (middleOn && offTheEnds))) continue;
        return true;
      }
    return false;
  };
  for (std::size_t i = 0; i < n; ++i) {
    if (controls[i].parent < 0 || controls[i].front || subtree[i].empty()) continue;
    for (std::size_t j = i + 1; j < n; ++j) {
      if (controls[j].parent != controls[i].parent || controls[j].front || subtree[j].empty()) continue;
      const Box shared = Intersection(Intersection(controls[i].box, controls[j].box), screen);
      Box where;
      if (shared.Width() < kOverlapWidth || shared.Height() < kOverlapWidth ||
          !drawnOver(i, j, shared, where))
        continue;
      findings.push_back({"box", nameOf(i),
                          "its " + Describe(controls[i].box) + " and its sibling \"" + nameOf(j) + "\" " +
                              Describe(controls[j].box) + " draw over each other at " + Describe(where)});
    }
  }
  return findings;
}

}  // namespace YqTool
