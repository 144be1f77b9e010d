#pragma once
// How the shapes of a layer are drawn; the layer's StyleID names it.

#include "MapAccess/Object.h"

namespace _MapAnticorruptionLayer_ {

class MapStyleObject : public Object {
 public:
  DBRecord<unsigned int> Color;
  DBRecord<std::wstring> Font;
  // Stored together as Line ";" LineWidth.
  DBRecord<std::wstring> Line;
  DBRecord<int> LineWidth;
  DBRecord<bool> FlagsBit0;
  DBRecord<bool> FlagsBit1;
};

}  // namespace _MapAnticorruptionLayer_
