#pragma once
// A geometry object (point, polyline, parcel, trajectory) with its coordinates, its members and its
// attributes. The coordinate list of a new record starts as set (an empty list, Assigned): a new
// shape carries its coordinates as given. The member and attribute lists start Empty.

#include <string>
#include <vector>

#include "MapAccess/CoordObject.h"
#include "MapAccess/PolyShapeComponentObject.h"

namespace _MapAnticorruptionLayer_ {

class ShapeObject : public Object {
 public:
  ShapeObject() {
    // Carried, not written: the character reaches the map only when the caller sets it.
    Sign.Value = L'1';
    Coords.State = Assigned;
  }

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
  DBRecord<std::vector<std::wstring>> InfoNames;
  DBRecord<std::vector<std::wstring>> InfoValues;
  DBRecord<std::vector<CoordObject>> Coords;
  DBRecord<std::vector<PolyShapeComponentObject>> Components;
  DBRecord<bool> HasMedia;
  DBRecord<bool> HasPictures;
  DBRecord<bool> HasRaw;
};

}  // namespace _MapAnticorruptionLayer_
