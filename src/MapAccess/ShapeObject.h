#pragma once
// A geometry object (point, polyline, parcel, trajectory) with its coordinates, its members and its
// attributes. Every list starts Empty: a record that the caller changed only in its name must not
// replace the stored coordinates, members or attributes with empty lists.

#include <string>
#include <vector>

#include "MapAccess/CoordObject.h"
#include "MapAccess/PolyShapeComponentObject.h"

namespace _MapAnticorruptionLayer_ {

class ShapeObject : public Object {
 public:
  ShapeObject() { Sign.SetDefault(L'1'); }

  ObjectID Layer;
  DBRecord<double> Length;
  DBRecord<double> Area;
  DBRecord<std::wstring> CodeComment;
  DBRecord<std::wstring> CodeName;
  DBRecord<int> CodeID;
  DBRecord<std::wstring> CodeDescription;
  DBRecord<std::wstring> CodeCategory;
  // The first character of the code's sign text; '1' when that text is empty.
  DBRecord<wchar_t> Sign;
  // Paired by index.
  DBRecord<std::vector<std::wstring>> AttrNames;
  DBRecord<std::vector<std::wstring>> AttrValues;
  DBRecord<std::vector<CoordObject>> Coords;
  DBRecord<std::vector<PolyShapeComponentObject>> Components;
  DBRecord<bool> HasMedia;
  DBRecord<bool> HasPictures;
  DBRecord<bool> HasRaw;
};

}  // namespace _MapAnticorruptionLayer_
