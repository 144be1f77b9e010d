#pragma once
// "Code.db3" and "CodeAttr.db3" of a test in a folder of its own, for the lifetime of the object.

#include <filesystem>
#include <string>

#include "MapTableMapping/Code/CodeStorage.h"
#include "Orm/CodeAttr/CodeAttrStorage.h"
#include "Utils/Text/TextConversion.h"

namespace ScreenModelsTest {

class CodeFolder {
 public:
  explicit CodeFolder(const std::string& folder) {
    std::filesystem::create_directories(folder);
    CodeDB::SetDataDirectory(Util::Utf8ToWide(folder));
    _CodeAttrNS_::SetDataDirectory(Util::Utf8ToWide(folder));
  }
  ~CodeFolder() {
    CodeDB::SetDataDirectory(L"");
    _CodeAttrNS_::SetDataDirectory(L"");
  }
  CodeFolder(const CodeFolder&) = delete;
  CodeFolder& operator=(const CodeFolder&) = delete;
};

}  // namespace ScreenModelsTest
