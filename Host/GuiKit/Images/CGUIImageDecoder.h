#pragma once
// A decoder of one image file format. LoadImg reads the whole stream and fills the record's
// size and pixels in the record's format; false (record unchanged) for bytes of another format.

#include "GuiKit/Images/CGUIImageData.h"
#include "GuiKit/Images/CGUIMemoryStream.h"

class CGUIImageDecoder {
 public:
  virtual ~CGUIImageDecoder() = default;
  virtual bool LoadImg(CGUIImageData& image, CGUIMemoryStream& stream) = 0;
};
