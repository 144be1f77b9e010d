#pragma once
// JPEG files, as 32-bit RGBA with opaque alpha.

#include "GuiKit/Images/CGUIImageDecoder.h"

class CGUIImageDecoderJPG : public CGUIImageDecoder {
 public:
  bool LoadImg(CGUIImageData& image, CGUIMemoryStream& stream) override;
};
