#include "CatalogueCodeWriter.h"

#include <cstdio>
#include <sstream>

namespace AssetGen {

namespace {
constexpr const char* kGeneratedNote = "// Generated from assets/images/catalogue.tsv by AssetGenerator; do not edit.\n";
}

std::string CppLiteral(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7f) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\%03o", c);
      out += buffer;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string CatalogueDataHeader(const std::vector<CatalogueEntry>& entries) {
  std::ostringstream out;
  out << "#pragma once\n" << kGeneratedNote << "\nnamespace ImageCatalogueData {\n\n"
      << "constexpr int kImageCount = " << entries.size() << ";\n"
      << "// Indexed by image id, 1 to kImageCount; index 0 is no picture.\n"
      << "extern const char* const kRelativePaths[kImageCount + 1];\n"
      << "// nullptr for a picture without a style name.\n"
      << "extern const char* const kStyleNames[kImageCount + 1];\n\n}  // namespace ImageCatalogueData\n";
  return out.str();
}

std::string CatalogueDataSource(const std::vector<CatalogueEntry>& entries) {
  std::ostringstream out;
  out << kGeneratedNote << "#include \"ImageCatalogueData.h\"\n\nnamespace ImageCatalogueData {\n\n"
      << "const char* const kRelativePaths[kImageCount + 1] = {\n    nullptr,\n";
  for (const auto& e : entries) out << "    " << CppLiteral(e.RelativePath()) << ",\n";
  out << "};\n\nconst char* const kStyleNames[kImageCount + 1] = {\n    nullptr,\n";
  for (const auto& e : entries) {
    out << "    " << (e.name == kNoStyleName ? std::string("nullptr") : CppLiteral(e.name)) << ",\n";
  }
  out << "};\n\n}  // namespace ImageCatalogueData\n";
  return out.str();
}

std::string ImageResourceValues(const std::vector<CatalogueEntry>& entries) {
  std::ostringstream out;
  out << kGeneratedNote;
  for (const auto& e : entries) {
    if (e.name != kNoStyleName) out << "YQ_IMAGE_RESOURCE(" << e.name << ", " << e.id << ")\n";
  }
  return out.str();
}

}  // namespace AssetGen
