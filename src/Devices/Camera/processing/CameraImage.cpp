/*
 * Holds the picture's bytes and draws points, lines and rectangles into them. Every access goes
 * through Store(), which leads either to the image's own bytes or to those of the image it shares
 * with. Drawing ends in SetPixel, which checks against the store and not the picture, so
 * rectangles are first cut to the picture by Clip while lines can run into the padding.
 */
#include "Devices/Camera/processing/CameraImage.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Negative sizes would turn into huge unsigned numbers, so they count as an empty store.
std::size_t PixelCount(int stride, int rows) {
  if (stride <= 0 || rows <= 0) return 0;
  return static_cast<std::size_t>(stride) * static_cast<std::size_t>(rows);
}

}  // namespace

CameraImage::CameraImage(int width, int height, int stride, int rows) {
  SetFormat(width, height, stride, rows);
}

// SetFormat may grow the owner's store here, which invalidates pointers obtained earlier from
// Pixels(); the owner's own width, height and stride stay as they are.
CameraImage::CameraImage(CameraImage& storeOwner, int width, int height, int stride, int rows)
    : shared_(&storeOwner) {
  SetFormat(width, height, stride, rows);
}

// Copies the whole store into own_ and leaves shared_ null, so the copy is independent even if the
// source was sharing.
CameraImage::CameraImage(const CameraImage& other)
    : own_(other.Store()),
      width_(other.width_),
      height_(other.height_),
      stride_(other.stride_),
      rows_(other.rows_),
      sensorFlag_(other.sensorFlag_),
      frameNumber_(other.frameNumber_),
      colour_(other.colour_) {}

CameraImage& CameraImage::operator=(const CameraImage& other) {
  if (this == &other) return *this;
  // A copy writes into whatever store this image draws on; the store only ever grows.
  std::vector<std::uint8_t>& store = Store();
  const std::vector<std::uint8_t>& source = other.Store();
  // If this store is larger, the bytes past the end of the source keep their old values.
  if (store.size() < source.size()) store.resize(source.size(), 0);
  std::copy(source.begin(), source.end(), store.begin());
  width_ = other.width_;
  height_ = other.height_;
  stride_ = other.stride_;
  rows_ = other.rows_;
  sensorFlag_ = other.sensorFlag_;
  frameNumber_ = other.frameNumber_;
  colour_ = other.colour_;
  return *this;
}

void CameraImage::SetFormat(int width, int height, int stride, int rows) {
  width_ = width;
  height_ = height;
  stride_ = stride;
  rows_ = rows;
  std::vector<std::uint8_t>& store = Store();
  // A stride of 2048 with 1536 rows needs 9437184 bytes. Kept bytes are not rearranged for a new
  // stride: going from 100 to 200, the former pixel (0, 1) is then read as (100, 0).
  const std::size_t bytes = PixelCount(stride, rows) * 3;
  if (store.size() < bytes) store.resize(bytes, 0);
}

void CameraImage::CopyFormat(const CameraImage& other) {
  SetFormat(other.width_, other.height_, other.stride_, other.rows_);
}

// Follows the chain, so an image sharing with a sharing image still reaches the final owner.
std::vector<std::uint8_t>& CameraImage::Store() { return shared_ != nullptr ? shared_->Store() : own_; }

const std::vector<std::uint8_t>& CameraImage::Store() const {
  return shared_ != nullptr ? shared_->Store() : own_;
}

std::size_t CameraImage::StorePixels() const { return Store().size() / 3; }

std::uint8_t* CameraImage::Pixels() { return Store().data(); }

const std::uint8_t* CameraImage::Pixels() const { return Store().data(); }

CameraImage::Colour CameraImage::GetPixel(int x, int y) const {
  const std::uint64_t index = static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) *
                                  static_cast<std::uint32_t>(stride_) +
                              static_cast<std::uint32_t>(x);
  // Outside the store the answer is black, which a caller cannot tell from a black pixel. Only the
  // end of the store is tested: x equal to the stride addresses the first pixel of the next row.
  if (index >= StorePixels()) return {0, 0, 0};
  const std::uint8_t* p = Store().data() + index * 3;
  return {p[0], p[1], p[2]};
}

void CameraImage::SetPixel(int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // Computed without sign in 64 bits: a negative coordinate lands far beyond any store.
  const std::uint64_t index = static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) *
                                  static_cast<std::uint32_t>(stride_) +
                              static_cast<std::uint32_t>(x);
  if (index >= StorePixels()) return;
  std::uint8_t* p = Store().data() + index * 3;
  p[0] = red;
  p[1] = green;
  p[2] = blue;
}

void CameraImage::SetPixel(int x, int y, const Colour& colour) { SetPixel(x, y, colour[0], colour[1], colour[2]); }

void CameraImage::SetPixel(int x, int y) { SetPixel(x, y, colour_); }

// Steps with integers only, using e to decide which axis advances. From (0, 0) to (4, 2) e
// alternates between 4 and 0, giving (0, 0), (1, 0), (2, 1), (3, 1), (4, 2).
void CameraImage::DrawLine(Line& line) {
  const int dx = std::abs(line.x1 - line.x0);
  const int dy = std::abs(line.y1 - line.y0);
  const int sx = line.x0 < line.x1 ? 1 : -1;
  const int sy = line.y0 < line.y1 ? 1 : -1;
  int e = 2 * (dx - dy);
  for (;;) {
    SetPixel(line.x0, line.y0);
    // Tested after drawing, so a line of zero length still sets one pixel.
    if (line.x0 == line.x1 && line.y0 == line.y1) break;
    // Both tests must see the old e, so the x step's change is collected in f.
    int f = e;
    if (-dy < e) {
      f = e - 2 * dy;
      line.x0 += sx;
    }
    if (e < dx) {
      line.y0 += sy;
      e = f + 2 * dx;
    } else {
      e = f;
    }
  }
}

bool CameraImage::Clip(int& x, int& y, int& width, int& height) const {
  // A negative size extends to the left or upwards: x = 50 with width -20 becomes x = 30 with
  // width 20.
  if (width < 0) {
    x += width;
    width = -width;
  }
  if (height < 0) {
    y += height;
    height = -height;
  }
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  if (left > width_ - 1 || top > height_ - 1) return false;
  // A rectangle reaching the right or bottom border stops one pixel short of it.
  width = x + width > width_ - 1 ? width_ - left - 1 : width - (left - x);
  // In a picture 100 high, y = 90 with height 20 leaves 9 rows, 90 to 98. With y = -5 and height
  // 20, the 5 rows above the picture are taken off and 15 remain.
  height = y + height > height_ - 1 ? height_ - top - 1 : height - (top - y);
  // Assigned last, because the size calculations above need the unclipped x and y.
  x = left;
  y = top;
  return width > 0 && height > 0;
}

void CameraImage::DrawRect(int x, int y, int width, int height) {
  if (!Clip(x, y, width, height)) return;
  const int right = x + width - 1;
  const int bottom = y + height - 1;
  for (int i = x; i <= right; ++i) {
    SetPixel(i, y);
    SetPixel(i, bottom);
  }
  // The corners belong to the horizontal sides, so this loop skips both end rows and does nothing
  // for a height of 1 or 2.
  for (int j = y + 1; j < bottom; ++j) {
    SetPixel(x, j);
    SetPixel(right, j);
  }
}

void CameraImage::FillRect(int x, int y, int width, int height) {
  if (!Clip(x, y, width, height)) return;
  for (int j = y; j < y + height; ++j) {
    for (int i = x; i < x + width; ++i) SetPixel(i, j);
  }
}

// On a sharing image this overwrites the owner's whole store. The bound i + 2 keeps all three
// writes inside it.
void CameraImage::Clear() {
  std::vector<std::uint8_t>& store = Store();
  for (std::size_t i = 0; i + 2 < store.size(); i += 3) {
    store[i] = colour_[0];
    store[i + 1] = colour_[1];
    store[i + 2] = colour_[2];
  }
}
