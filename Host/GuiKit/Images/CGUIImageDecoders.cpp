// The kit's PNG and JPEG decoders over the shared codec.

#include "GuiKit/Images/CGUIImageDecoderJPG.h"
#include "GuiKit/Images/CGUIImageDecoderPNG.h"
#include "GuiKit/Images/ImageCodec.h"

namespace {

using DecodeFunction = bool (*)(const uint8_t*, std::size_t, ImageCodec::RgbaPixels&);

// Decodes into a local buffer first, so a failed decode leaves the record untouched for the next
// decoder. The whole stream is used, whatever its read position.
bool DecodeInto(DecodeFunction decode, CGUIImageData& image, CGUIMemoryStream& stream) {
  ImageCodec::RgbaPixels pixels;
  if (!decode(stream.GetData(), stream.GetSize(), pixels)) return false;
  image.width = static_cast<int>(pixels.width);
  image.height = static_cast<int>(pixels.height);
  // Moves the pixel buffer instead of copying it; the codec's row order and byte order already
  // match the record's.
  image.pixels = std::move(pixels.rgba);
  return true;
}

}  // namespace

bool CGUIImageDecoderPNG::LoadImg(CGUIImageData& image, CGUIMemoryStream& stream) {
  return DecodeInto(&ImageCodec::DecodePng, image, stream);
}

bool CGUIImageDecoderJPG::LoadImg(CGUIImageData& image, CGUIMemoryStream& stream) {
  return DecodeInto(&ImageCodec::DecodeJpeg, image, stream);
}
