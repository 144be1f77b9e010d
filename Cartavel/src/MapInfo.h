#pragma once
// The description of one tile database (zoom range, tile size, each layer's zoom and index
// ranges and preferred view) and its cache file beside the database, "<database>.xml".

#include "Cartavel/ValueTypes.h"

#include <map>
#include <string>

class TiXmlElement;

namespace Cartavel {

struct LayerInfo {
  explicit LayerInfo(int layerId = 0) : id(layerId) {}
  int id;
  int mipLevelMin = 0;
  int mipLevelMax = 0;
  int xIndexMin = 0;
  int xIndexMax = 0;
  int yIndexMin = 0;
  int yIndexMax = 0;
  // xRelMin, yRelMin, xRelMax, yRelMax in relative pyramid coordinates; all NaN when not given.
  TMarshalRect<double> defaultViewRect = TMarshalRect<double>::Empty();
};

struct MapInfo {
  std::map<int, LayerInfo> layers;  // the first entry inserted under an id is kept
  int mipLevelMin = 0;
  int mipLevelMax = 0;
  int imageTileSize = 0;
};

// The deepest level whose tile indexes (up to 2^level - 1) an int holds: a frame's walk splits no
// tile of this level, whatever level a map info gives.
constexpr int kMaxPyramidLevel = 31;

extern const char* const kMapInfoVersion;

// False (map info untouched) when the file has no version or another one; throws
// std::runtime_error for an unreadable file or malformed values.
bool ReadMapInfo(MapInfo& info, const std::wstring& fileName);
// Replaces the file; throws std::runtime_error "Can't open file for writing".
void WriteMapInfo(const MapInfo& info, const std::wstring& fileName);
LayerInfo ReadLayerInfo(const TiXmlElement& layer);
void WriteLayerInfo(const LayerInfo& layer, TiXmlElement& parent);

}  // namespace Cartavel
