#pragma once
// The drawing calls of one map frame as the renderer made them, kept so that the next frame can be
// compared with it: two frames with equal scripts draw the same picture. Images take part by
// their picture key, never by address, since a freed handle's address may come back for another
// picture.

#include "Cartavel/ValueTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Cartavel {
class IImageHandle;
}

namespace MapControl {

class FrameScript {
 public:
  enum class Op : std::uint32_t {
    BeginFrame,
    EndFrame,
    SetColor,
    SetPointSize,
    MultMatrix,
    SetLineWidth,
    SetImage,
    PushMatrix,
    PopMatrix,
    DrawImage,
    DrawPrimitives,
    SetTextColor,
    SetFont,
    DrawText,
  };

  void Clear();
  bool IsEmpty() const { return words_.empty(); }
  // What the frame costs llvmpipe beyond a plain fill: the pixels its images and texts texture
  // (a text counted at about 100 px a character) and its vertices.
  double TexturedPixels() const { return texturedPixels_; }
  std::size_t VertexCount() const { return vertices_.size(); }
  // Equal calls with equal arguments and the same pictures.
  bool operator==(const FrameScript& other) const;
  bool operator!=(const FrameScript& other) const { return !(*this == other); }

  void Add(Op op) { words_.push_back(static_cast<std::uint32_t>(op)); }
  void Add(Op op, std::uint32_t word);
  void Add(Op op, float value);
  void AddMatrix(const float* columnMajor16);
  void AddImage(Cartavel::IImageHandle* image, std::uint64_t pictureKey);
  void AddDrawImage(float x1, float y1, float x2, float y2);
  void AddPrimitives(int type, const OpenGL::Vertex2* vertices, int count);
  void AddText(float x, float y, const wchar_t* text);

  // Calls the target's method of every recorded call in order; the target has one overload of
  // `Play` per operation (see GuilianiRender).
  template <class Target>
  void Replay(Target& target) const;

 private:
  float FloatAt(std::size_t at) const;
  void PushFloat(float value);

  // Operations and their arguments (floats by their bits); vertices and texts apart, the words
  // holding their counts.
  std::vector<std::uint32_t> words_;
  std::vector<OpenGL::Vertex2> vertices_;
  std::wstring texts_;
  double texturedPixels_ = 0.0;
  // The handles of the SetImage calls in order; the words hold their picture keys.
  std::vector<Cartavel::IImageHandle*> images_;
};

template <class Target>
void FrameScript::Replay(Target& target) const {
  std::size_t image = 0, vertex = 0, text = 0;
  for (std::size_t at = 0; at < words_.size();) {
    switch (static_cast<Op>(words_[at++])) {
      case Op::BeginFrame: target.PlayBeginFrame(); break;
      case Op::EndFrame: target.PlayEndFrame(); break;
      case Op::SetColor: target.PlaySetColor(words_[at++]); break;
      case Op::SetPointSize: target.PlaySetPointSize(FloatAt(at++)); break;
      case Op::MultMatrix: {
        float m[16];
        for (float& v : m) v = FloatAt(at++);
        target.PlayMultMatrix(m);
        break;
      }
      case Op::SetLineWidth: target.PlaySetLineWidth(FloatAt(at++)); break;
      case Op::SetImage:
        at += 2;
        target.PlaySetImage(images_[image++]);
        break;
      case Op::PushMatrix: target.PlayPushMatrix(); break;
      case Op::PopMatrix: target.PlayPopMatrix(); break;
      case Op::DrawImage:
        target.PlayDrawImage(FloatAt(at), FloatAt(at + 1), FloatAt(at + 2), FloatAt(at + 3));
        at += 4;
        break;
      case Op::DrawPrimitives: {
        const int type = static_cast<int>(words_[at]);
        const int count = static_cast<int>(words_[at + 1]);
        at += 2;
        target.PlayDrawPrimitives(type, vertices_.data() + vertex, count);
        vertex += static_cast<std::size_t>(count);
        break;
      }
      case Op::SetTextColor: target.PlaySetTextColor(words_[at++]); break;
      case Op::SetFont: target.PlaySetFont(static_cast<int>(words_[at++])); break;
      case Op::DrawText: {
        const float x = FloatAt(at), y = FloatAt(at + 1);
        const std::size_t length = words_[at + 2];
        at += 3;
        target.PlayDrawText(x, y, texts_.c_str() + text);
        text += length + 1;
        break;
      }
    }
  }
}

}  // namespace MapControl
