/*
 * Draws anti-aliased shapes into a byte buffer of straight-alpha RGBA pixels. Each shape works
 * out, per pixel, how much of it is covered, and hands that fraction with the colour to Blend,
 * which clips to the picture and composites over what is there. Fill is the exception and
 * overwrites the bytes directly. Pixel (x, y) has its centre at (x + 0.5, y + 0.5), so integer
 * bounds fall between pixels and give sharp edges. Later calls paint over earlier ones.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace AssetGen {

namespace {

// Coverage of the pixel centred at (px, py) by a rounded rectangle: the signed distance of the
// centre to the shape, turned into a one-pixel ramp.
float RoundRectCoverage(float px, float py, float x0, float y0, float x1, float y1, float radius, unsigned corners) {
  // With x0 = 2 the pixel centred at 2.5 gets 0.5 + 0.5 = 1 and the one at 1.5 gets 0; with x0 =
  // 2.5 the pixel at 2.5 gets 0.5.
  float cover = std::clamp(std::min({px - x0, x1 - px, py - y0, y1 - py}) + 0.5f, 0.0f, 1.0f);
  if (cover <= 0.0f || radius <= 0.0f) return cover;
  auto corner = [&](unsigned bit, float cx, float cy, bool left, bool top) {
    if (!(corners & bit)) return;
    // The arc matters only between its centre and the corner; elsewhere the straight edges decide.
    // With radius 4 at the origin, the pixel centred at (0.5, 0.5) is 4.95 from (4, 4) and gets no
    // coverage.
    if ((left ? px < cx : px > cx) && (top ? py < cy : py > cy)) {
      const float d = std::hypot(px - cx, py - cy);
      cover = std::min(cover, std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
    }
  };
  corner(kTopLeft, x0 + radius, y0 + radius, true, true);
  corner(kTopRight, x1 - radius, y0 + radius, false, true);
  corner(kBottomLeft, x0 + radius, y1 - radius, true, false);
  corner(kBottomRight, x1 - radius, y1 - radius, false, false);
  return cover;
}

}  // namespace

// The picture starts fully transparent. Widening before the multiplication keeps the size from
// overflowing 32 bits.
Canvas::Canvas(unsigned width, unsigned height)
    : width_(width), height_(height), rgba_(static_cast<std::size_t>(width) * height * 4, 0) {}

// Reorders the stored R, G, B, A bytes into 0xAARRGGBB. Coordinates are not checked and must lie
// inside the picture.
uint32_t Canvas::PixelArgb(unsigned x, unsigned y) const {
  const uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

void Canvas::Blend(int x, int y, uint32_t argb, float amount) {
  // Pixels outside are ignored, so shapes may hang over the border.
  if (x < 0 || y < 0 || x >= static_cast<int>(width_) || y >= static_cast<int>(height_) || amount <= 0.0f) return;
  uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + static_cast<unsigned>(x)) * 4];
  const float sa = static_cast<float>(argb >> 24) / 255.0f * std::min(amount, 1.0f);
  const float da = p[3] / 255.0f;
  // The "over" rule: the old pixel shows through what the new one leaves free. As colours are
  // stored without alpha multiplied in, the mix below is divided by this result. Opaque red at
  // half coverage on a transparent pixel keeps red 255 and gets alpha 128.
  const float oa = sa + da * (1.0f - sa);
  const float src[3] = {static_cast<float>((argb >> 16) & 0xff), static_cast<float>((argb >> 8) & 0xff),
                        static_cast<float>(argb & 0xff)};
  for (int c = 0; c < 3; ++c) {
    const float value = oa > 0.0f ? (src[c] * sa + p[c] * da * (1.0f - sa)) / oa : 0.0f;
    p[c] = static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
  }
  p[3] = static_cast<uint8_t>(std::lround(oa * 255.0f));
}

// Replaces colour and alpha without blending, so Fill(0) clears the picture.
void Canvas::Fill(uint32_t argb) {
  for (std::size_t i = 0; i < rgba_.size(); i += 4) {
    rgba_[i] = static_cast<uint8_t>(argb >> 16);
    rgba_[i + 1] = static_cast<uint8_t>(argb >> 8);
    rgba_[i + 2] = static_cast<uint8_t>(argb);
    rgba_[i + 3] = static_cast<uint8_t>(argb >> 24);
  }
}

void Canvas::FillRoundRect(float x0, float y0, float x1, float y1, float radius, unsigned corners, uint32_t argb) {
  // Limited to the whole shorter side, not half of it, so a single corner can take a quarter
  // circle across the full shape.
  radius = std::max(0.0f, std::min({radius, x1 - x0, y1 - y0}));
  for (unsigned y = 0; y < height_; ++y) {
    for (unsigned x = 0; x < width_; ++x) {
      const float cover = RoundRectCoverage(x + 0.5f, y + 0.5f, x0, y0, x1, y1, radius, corners);
      Blend(static_cast<int>(x), static_cast<int>(y), argb, cover);
    }
  }
}

void Canvas::StrokeRoundRect(float x0, float y0, float x1, float y1, float radius, float thickness, uint32_t argb) {
  // A radius smaller by the thickness gives the inner arc the same centre as the outer one, so the
  // line keeps its width round the corners.
  const float inner = std::max(radius - thickness, 0.0f);
  for (unsigned y = 0; y < height_; ++y) {
    for (unsigned x = 0; x < width_; ++x) {
      const float px = x + 0.5f;
      const float py = y + 0.5f;
      const float outer = RoundRectCoverage(px, py, x0, y0, x1, y1, radius, kAllCorners);
      const float hole =
          RoundRectCoverage(px, py, x0 + thickness, y0 + thickness, x1 - thickness, y1 - thickness, inner, kAllCorners);
      // Blending the difference once leaves the inside untouched. With bounds from 0 and thickness
      // 1, the first pixel gets 1 - 0 and the second 1 - 1.
      Blend(static_cast<int>(x), static_cast<int>(y), argb, outer - hole);
    }
  }
}

void Canvas::FillCircle(float cx, float cy, float radius, uint32_t argb) {
  // The box has a pixel to spare for the soft edge. For a circle wholly outside, the clipped range
  // is empty and nothing is drawn.
  const int x0 = std::max(0, static_cast<int>(cx - radius - 1));
  const int x1 = std::min(static_cast<int>(width_) - 1, static_cast<int>(cx + radius + 1));
  const int y0 = std::max(0, static_cast<int>(cy - radius - 1));
  const int y1 = std::min(static_cast<int>(height_) - 1, static_cast<int>(cy + radius + 1));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      Blend(x, y, argb, std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
    }
  }
}

void Canvas::StrokeSegment(float x0, float y0, float x1, float y1, float width, uint32_t argb) {
  const float half = width / 2.0f;
  const int left = std::max(0, static_cast<int>(std::min(x0, x1) - half - 1));
  const int right = std::min(static_cast<int>(width_) - 1, static_cast<int>(std::max(x0, x1) + half + 1));
  const int top = std::max(0, static_cast<int>(std::min(y0, y1) - half - 1));
  const int bottom = std::min(static_cast<int>(height_) - 1, static_cast<int>(std::max(y0, y1) + half + 1));
  const float dx = x1 - x0, dy = y1 - y0;
  const float length2 = dx * dx + dy * dy;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // The nearest point of the segment as a fraction of its length. Clamping it measures pixels
      // beyond an end from the end point, which makes the round ends; a segment of length zero
      // becomes a disc.
      const float t = length2 > 0.0f ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0f, 1.0f) : 0.0f;
      const float d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
      Blend(x, y, argb, std::clamp(half - d + 0.5f, 0.0f, 1.0f));
    }
  }
}

void Canvas::FillPolygon(const std::vector<float>& corners, uint32_t argb) {
  const std::size_t count = corners.size() / 2;
  // Fewer than three corners enclose nothing.
  if (count < 3) return;
  float minX = corners[0], maxX = corners[0], minY = corners[1], maxY = corners[1];
  for (std::size_t i = 0; i < count; ++i) {
    minX = std::min(minX, corners[2 * i]), maxX = std::max(maxX, corners[2 * i]);
    minY = std::min(minY, corners[2 * i + 1]), maxY = std::max(maxY, corners[2 * i + 1]);
  }
  const auto inside = [&](float px, float py) {
    bool in = false;
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
      const float xi = corners[2 * i], yi = corners[2 * i + 1], xj = corners[2 * j], yj = corners[2 * j + 1];
      // Counts edges crossed by a ray to the right. The first test also rules out horizontal
      // edges, so the division by yj - yi cannot be by zero.
      if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
  // Four by four samples a pixel give the edges their coverage.
  constexpr int kSamples = 4;
  for (int y = std::max(0, static_cast<int>(minY)); y <= std::min(static_cast<int>(height_) - 1, static_cast<int>(maxY)); ++y) {
    for (int x = std::max(0, static_cast<int>(minX)); x <= std::min(static_cast<int>(width_) - 1, static_cast<int>(maxX)); ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          hits += inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
      // The share of the 16 samples inside: 8 hits give a coverage of 0.5.
      Blend(x, y, argb, static_cast<float>(hits) / (kSamples * kSamples));
    }
  }
}

// The position is the mask's top left and may be negative. The values must hold width times height
// bytes, row by row.
void Canvas::DrawCoverage(const Coverage& mask, int x, int y, uint32_t argb) {
  for (int row = 0; row < mask.height; ++row) {
    for (int col = 0; col < mask.width; ++col) {
      const uint8_t value = mask.values[static_cast<std::size_t>(row) * mask.width + col];
      if (value != 0) Blend(x + col, y + row, argb, value / 255.0f);
    }
  }
}

}  // namespace AssetGen
