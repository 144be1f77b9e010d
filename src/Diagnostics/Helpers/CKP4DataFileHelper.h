#pragma once
// Where the results store keeps its file: "<data folder>/Test Results/TestResults.txt". The
// folder is made when missing; a failure to make it is not reported (the file operations fail).

#include <string>

namespace Diagnostics {
namespace Helpers {

class CKP4DataFileHelper {
 public:
  static std::wstring GetDataFilePath();
};

}  // namespace Helpers
}  // namespace Diagnostics
