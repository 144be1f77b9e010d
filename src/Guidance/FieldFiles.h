#pragma once
// The shapefiles of a field folder: "refpoint" (the local frame's origin), "boundary" (+ ".prj")
// and "swaths" (the AB line with its attribute table). Files hold WGS-84 degrees; the field works
// in the local frame, so a field reopens around another origin too. A base path ends with the
// folder separator; names are appended to it as they stand.

#include <string>

#include "Guidance/GuidanceField.h"
#include "Guidance/LocalFrame.h"

namespace Guidance {

bool WriteRefPoint(const std::wstring& base, const LocalFrame& frame = LocalFrame::Instance());
// Sets the frame's origin from the file (whether or not one was set before).
bool ReadRefPoint(const std::wstring& base, LocalFrame& frame = LocalFrame::Instance());
bool WriteBoundaries(const FieldBoundary& boundary, const std::wstring& name,
                     const LocalFrame& frame = LocalFrame::Instance());
// Refuses a file of another shape type and leaves the boundary as it was then.
bool ReadBoundaries(FieldBoundary& boundary, const std::wstring& name, LocalFrame& frame = LocalFrame::Instance());
bool WriteSwaths(const GuidanceField& field, const std::wstring& name,
                 const LocalFrame& frame = LocalFrame::Instance());
bool ReadSwaths(GuidanceField& field, const std::wstring& name, const LocalFrame& frame = LocalFrame::Instance());
// Boundaries, then swaths.
bool SaveField(const GuidanceField& field, const std::wstring& base, const LocalFrame& frame = LocalFrame::Instance());
// Boundaries, then swaths, then the plan when the AB line and its values allow one.
bool LoadField(GuidanceField& field, const std::wstring& base, LocalFrame& frame = LocalFrame::Instance());

}  // namespace Guidance
