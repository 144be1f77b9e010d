/*
 * Keeps one shared, ordered list of decoders and offers an image's bytes to them in turn. The path
 * overload reads the file into memory and passes a view of it to the stream overload, where the
 * first success ends the search.
 */
#include "GuiKit/Images/CGUIImageLoader.h"

#include <fstream>
#include <iterator>

#include "GuiKit/Core/CGUITrace.h"
#include "GuiKit/Images/CGUIImageDecoderJPG.h"
#include "GuiKit/Images/CGUIImageDecoderPNG.h"

CGUIImageLoader& CGUIImageLoader::Instance() {
  static CGUIImageLoader loader;
  return loader;
}

void CGUIImageLoader::AddDecoder(CGUIImageDecoder* decoder) {
  if (decoder) decoders_.emplace_back(decoder);
}

void CGUIImageLoader::AddDefaultDecoders() {
  AddDecoder(new CGUIImageDecoderPNG());
  AddDecoder(new CGUIImageDecoderJPG());
}

void CGUIImageLoader::RemoveAllDecoders() { decoders_.clear(); }

bool CGUIImageLoader::LoadImg(const std::string& path, CGUIImageData& image) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    CGUITrace::Instance().Log(kOpenError);
    return false;
  }
  // Must stay alive until decoding ends, because the stream only points into it.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  CGUIMemoryStream stream(bytes.data(), bytes.size());
  return LoadImg(stream, image);
}

bool CGUIImageLoader::LoadImg(CGUIMemoryStream& stream, CGUIImageData& image) {
  for (auto& decoder : decoders_) {
    // An earlier decoder may have moved the read position. An empty list falls through to the
    // logged failure.
    stream.Rewind();
    if (decoder->LoadImg(image, stream)) return true;
  }
  CGUITrace::Instance().Log(kDecodeError);
  return false;
}
