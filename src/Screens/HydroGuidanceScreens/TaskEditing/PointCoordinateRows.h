#pragma once
// The three rows of a special point's coordinates that the new-point (130) and point editor (137)
// screens both show: each geographic field beside its UTM one, bound to the point fields.

class ScreenBuilder;

namespace HydroTaskEditing {

void AddPointCoordinateRows(ScreenBuilder& builder, const wchar_t* context);

}  // namespace HydroTaskEditing
