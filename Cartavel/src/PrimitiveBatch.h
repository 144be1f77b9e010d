#pragma once
// What one graphic state draws in a frame: vertex lists by primitive type, texts and images.

#include "Cartavel/IRender.h"

#include <array>
#include <string>
#include <vector>

namespace Cartavel {

using VertexList = std::vector<OpenGL::Vertex2>;

struct TextItem {
  OpenGL::Vertex2 position;
  std::wstring text;
};

struct ImageRect {
  float left;
  float top;
  float right;
  float bottom;
};

struct PrimitiveBatch {
  std::array<std::vector<VertexList>, PrimitiveType::Count> primitives;
  std::vector<TextItem> texts;
  std::vector<ImageRect> images;

  // Texts do not count: a batch of texts alone needs no direct drawing.
  bool IsEmpty() const;
  void DrawTexts(IRender& render) const;
};

}  // namespace Cartavel
