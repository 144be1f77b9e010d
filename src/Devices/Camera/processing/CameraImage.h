#pragma once

// RGB picture, three bytes per pixel, red first. The store may be wider and taller than the
// picture (stride x rows) so that a padded image can be used as a texture as it stands.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CameraImage {
 public:
  using Colour = std::array<std::uint8_t, 3>;

  struct Line {
    int x0, y0, x1, y1;
  };

  CameraImage() = default;
  CameraImage(int width, int height, int stride, int rows);
  // Uses the store of another image; that image must outlive this one.
  CameraImage(CameraImage& storeOwner, int width, int height, int stride, int rows);

  CameraImage(const CameraImage& other);
  CameraImage& operator=(const CameraImage& other);

  // Grows the store when too small, never shrinks it; existing bytes are kept.
  void SetFormat(int width, int height, int stride, int rows);
  void CopyFormat(const CameraImage& other);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Stride() const { return stride_; }
  int Rows() const { return rows_; }
  bool SensorFlag() const { return sensorFlag_; }
  void SetSensorFlag(bool flag) { sensorFlag_ = flag; }
  int FrameNumber() const { return frameNumber_; }
  void SetFrameNumber(int number) { frameNumber_ = number; }
  const Colour& DrawingColour() const { return colour_; }
  void SetDrawingColour(const Colour& colour) { colour_ = colour; }

  // Pixels in the store (stride x rows at least).
  std::size_t StorePixels() const;
  std::uint8_t* Pixels();
  const std::uint8_t* Pixels() const;
  Colour GetPixel(int x, int y) const;

  void SetPixel(int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  void SetPixel(int x, int y, const Colour& colour);
  void SetPixel(int x, int y);
  // Moves the start of line along to its end.
  void DrawLine(Line& line);
  void DrawRect(int x, int y, int width, int height);
  // Clipped as DrawRect: the height is compared from the rectangle's own top, so a rectangle that
  // starts above the image fills no row below its own bottom.
  void FillRect(int x, int y, int width, int height);
  // Every element of the store, the padding too.
  void Clear();

 private:
  // Clips a rectangle to the image; false when nothing is left to draw.
  bool Clip(int& x, int& y, int& width, int& height) const;
  std::vector<std::uint8_t>& Store();
  const std::vector<std::uint8_t>& Store() const;

  std::vector<std::uint8_t> own_;
  CameraImage* shared_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  int rows_ = 0;
  bool sensorFlag_ = false;
  int frameNumber_ = 0;
  Colour colour_{0, 0, 0};
};
