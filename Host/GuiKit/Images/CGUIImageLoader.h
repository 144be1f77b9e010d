#pragma once
// The kit's image loader: reads an image file and hands its bytes to an ordered list of
// decoders, the first that reads them wins. The program adds its decoders at start-up;
// AddDefaultDecoders adds PNG and JPEG. GUI thread only.

#include <memory>
#include <string>
#include <vector>

#include "GuiKit/Images/CGUIImageDecoder.h"

class CGUIImageLoader {
 public:
  static constexpr const char* kOpenError = "CGUIImageLoader::LoadImg: Could not open image file!\n";
  static constexpr const char* kDecodeError = "CGUIImageLoader::LoadImg: No decoder could read the image.\n";

  static CGUIImageLoader& Instance();

  // The loader owns the decoder from then on.
  void AddDecoder(CGUIImageDecoder* decoder);
  void AddDefaultDecoders();
  void RemoveAllDecoders();
  std::size_t GetNumberOfDecoders() const { return decoders_.size(); }

  // Reads the file (a UTF-8 path as it is opened) into the record; failures are logged.
  bool LoadImg(const std::string& path, CGUIImageData& image);
  // Decodes bytes already in memory.
  bool LoadImg(CGUIMemoryStream& stream, CGUIImageData& image);

 private:
  CGUIImageLoader() = default;

  std::vector<std::unique_ptr<CGUIImageDecoder>> decoders_;
};
