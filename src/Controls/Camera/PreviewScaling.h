#pragma once
// The live picture brought to the size it is drawn at, on the grabber's thread. The preview is
// drawn over its window with a texture's linear filter; on a software renderer that filtered
// draw of a large frame was most of the GUI thread's refresh. A picture scaled here exactly as
// the filter samples it (at the centres of the pixels the draw covers) is drawn texel for pixel,
// unfiltered, and shows the same.

#include "Controls/Camera/PreviewFrameGrabber.h"

namespace CameraViews {

// The pixel count a picture drawn over `windowSide` pixels covers: the kit's textured rectangle
// ends on its last pixel's far edge minus one, as the preview has always been drawn.
inline int DrawnSide(int windowSide) { return windowSide - 1; }

// `picture` made `width` x `height` when it is at least that large (so the filter only ever
// blends neighbouring pixels of the picture, never its padding); false, and the picture as it
// was, otherwise.
bool ScaleAsDrawn(PreviewPicture& picture, int width, int height);

}  // namespace CameraViews
