#pragma once
// PNG files of any colour type and depth, as 32-bit RGBA.

#include "GuiKit/Images/CGUIImageDecoder.h"

class CGUIImageDecoderPNG : public CGUIImageDecoder {
 public:
  bool LoadImg(CGUIImageData& image, CGUIMemoryStream& stream) override;
};
