#pragma once
// The one buffer through which every part draws a frame: a part selects a batch by graphic state
// and key, adds to it, and the flush draws the batches in key order, one state application per
// run of equal states.

#include "CartavelObjectBase.h"
#include "GraphicState.h"
#include "PrimitiveBatch.h"

#include <map>
#include <string>
#include <unordered_map>

namespace Cartavel {

class BufferedRender : public CartavelObjectBase {
 public:
  explicit BufferedRender(MapControlCore& core);

  void GetBatch(const BatchKey& batchKey);
  void Clear();
  // A type outside 0..6 throws std::out_of_range and changes nothing.
  void AddPrimitives(int type, const OpenGL::Vertex2* vertices, int count);
  // Also recorded in the core's render counters.
  void AddPoint(const OpenGL::Vertex2& point);
  void AddText(const OpenGL::Vertex2& position, const wchar_t* text);
  // One text item per non-empty line, each placed one measured line height below the last.
  void AddMultilineText(const OpenGL::Vertex2& position, const std::wstring& text);
  void AddImage(const ImageRect& rect);
  void AddImageCentered(const OpenGL::Vertex2& centre);
  void AddRectOutline(float left, float top, float right, float bottom);
  void AddFilledRect(float left, float top, float right, float bottom);
  // Draws everything through the back end and keeps the content. A drawing failure ends the
  // flush with the kit's state restored and reaches the caller.
  void Flush();

  std::size_t BatchCount() const;

 private:
  using StateMap = std::unordered_map<GraphicState, PrimitiveBatch, GraphicStateHash>;
  using Entry = StateMap::value_type;

  Entry& Current();
  Entry* FindRecent(const BatchKey& batchKey) const;
  void RememberRecent(const BatchKey& batchKey, Entry* entry);

  std::map<PrimitiveKey, StateMap> batches_;
  Entry* current_ = nullptr;
  // The batches selected last: a frame alternates between a few (a layer's markers, its names
  // and symbols), and each selection through the maps cost a tree search and a hash. Only states
  // without a picture are kept here, since a picture's emptiness, which their equality reads,
  // can change while the state sits in the map.
  struct Recent {
    PrimitiveKey key;
    GraphicState state;
    Entry* entry;
  };
  static constexpr std::size_t kRecent = 4;
  Recent recent_[kRecent] = {};
  std::size_t recentCount_ = 0;
  std::size_t recentNext_ = 0;
};

// Lines of a text split at "\n"; empty lines are dropped.
std::vector<std::wstring> SplitLines(const std::wstring& text);
void MeasureMultilineText(IRender& render, const std::wstring& text, int font, float& width, float& height);

// The measured size of one label text, measured again only when the text or the font changes.
class TextExtentCache {
 public:
  struct Extent {
    float width;
    float height;
  };
  Extent GetExtent(IRender& render, const std::wstring& text, int font);

 private:
  std::wstring text_;
  int font_ = 0;
  Extent extent_{0.0f, 0.0f};
};

}  // namespace Cartavel
