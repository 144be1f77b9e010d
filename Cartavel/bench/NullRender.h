#pragma once
// A back end that draws nothing, for timing the renderer's own work. Texts measure 8 px per
// character and 16 px per line.

#include "Cartavel/IRender.h"

#include <benchmark/benchmark.h>

#include <cwchar>

namespace CartavelBench {

// A picture of a fixed size that holds no pixels (the centre cursor of a bench core).
class NullImage : public Cartavel::IImageHandle {
 public:
  NullImage(std::uint32_t w, std::uint32_t h) : width(w), height(h) {}
  void Release() override {}
  void LoadFromMemory(const char*, int) override {}
  bool IsEmpty() override { return false; }
  std::uint32_t GetWidth() override { return width; }
  std::uint32_t GetHeight() override { return height; }
  std::uint32_t width, height;
};

class NullRender : public Cartavel::IRender {
 public:
  void Release() override {}
  bool BeginFrame() override { return true; }
  bool EndFrame() override { return true; }
  bool SetColor(std::uint32_t) override { return true; }
  bool SetPointSize(float) override { return true; }
  bool MultMatrix(const float*) override { return true; }
  bool SetLineWidth(float) override { return true; }
  void SetImage(Cartavel::IImageHandle*) override {}
  Dll::Result PushMatrix() override { return Dll::Result::Success(); }
  Dll::Result PopMatrix() override { return Dll::Result::Success(); }
  Dll::Result DrawImage(float, float, float, float) override { return Dll::Result::Success(); }
  bool DrawPrimitives(int, const OpenGL::Vertex2* v, int count) override {
    benchmark::DoNotOptimize(v);
    calls += count > 0 ? 1 : 0;
    return true;
  }
  bool SetTextColor(std::uint32_t) override { return true; }
  bool SetFont(int) override { return true; }
  bool DrawText(float, float, const wchar_t*) override {
    ++texts;
    return true;
  }
  bool MeasureText(const wchar_t* text, int, float* w, float* h) override {
    *w = 8.0f * static_cast<float>(text != nullptr ? std::wcslen(text) : 0);
    *h = 16.0f;
    return true;
  }
  long calls = 0;
  long texts = 0;
};

}  // namespace CartavelBench
