#pragma once
// The style a layer receives when it has none.

#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

#include "MapAccess/MapStyleObject.h"

namespace MapControl {

// Replaces what the pointer owned with a new style: red, font "FNT_16", no name, line width 1,
// each field marked for writing. The identifier is the caller's to give; the two drawing flags
// keep their built state (false, the "Contour" preset), so a default layer draws plain lines.
void CreateDefaultMapStyle(boost::shared_ptr<_MapAnticorruptionLayer_::MapStyleObject>& style);

// The current map's style of that identifier; the default style (not written anywhere) when the
// identifier is nil or the style cannot be read, so a layer is always drawn with some style.
boost::shared_ptr<_MapAnticorruptionLayer_::MapStyleObject> ReadMapStyleOrDefault(const boost::uuids::uuid& styleId);

}  // namespace MapControl
