#pragma once
// The drawing back end and the image handle that the host implements for the renderer. Both cross
// the library border: plain virtual interfaces, no exceptions, slot order fixed.

#include "Cartavel/ValueTypes.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Library/DllResult.h"

#include <cstdint>

namespace Cartavel {

// Primitive codes of DrawPrimitives (the OpenGL ES primitive of the same number).
namespace PrimitiveType {
constexpr int Points = 0;
constexpr int Lines = 1;
constexpr int LineLoop = 2;
constexpr int LineStrip = 3;
constexpr int Triangles = 4;
constexpr int TriangleStrip = 5;
constexpr int TriangleFan = 6;
constexpr int Count = 7;
}  // namespace PrimitiveType

class IImageHandle : public virtual Dll::IObject {
 public:
  // Decodes an encoded picture into the handle; success shows through IsEmpty.
  virtual void LoadFromMemory(const char* bytes, int length) = 0;
  virtual bool IsEmpty() = 0;
  virtual std::uint32_t GetWidth() = 0;
  virtual std::uint32_t GetHeight() = 0;

 protected:
  ~IImageHandle() override = default;
};

// Colours are 0xAARRGGBB words; coordinates are float pixels, origin top left, y downwards, unless
// a MultMatrix is in force. Texts are wide (UTF-32 on Linux).
class IRender : public virtual Dll::IObject {
 public:
  virtual bool BeginFrame() = 0;
  virtual bool EndFrame() = 0;
  virtual bool SetColor(std::uint32_t argb) = 0;
  virtual bool SetPointSize(float size) = 0;
  virtual bool MultMatrix(const float* columnMajor16) = 0;
  virtual bool SetLineWidth(float width) = 0;
  virtual void SetImage(IImageHandle* image) = 0;
  virtual Dll::Result PushMatrix() = 0;
  virtual Dll::Result PopMatrix() = 0;
  virtual Dll::Result DrawImage(float x1, float y1, float x2, float y2) = 0;
  virtual bool DrawPrimitives(int type, const OpenGL::Vertex2* vertices, int count) = 0;
  virtual bool SetTextColor(std::uint32_t argb) = 0;
  virtual bool SetFont(int font) = 0;
  virtual bool DrawText(float x, float y, const wchar_t* text) = 0;
  virtual bool MeasureText(const wchar_t* text, int font, float* width, float* height) = 0;

 protected:
  ~IRender() override = default;
};

}  // namespace Cartavel
