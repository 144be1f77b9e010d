#include "Diagnostics/Helpers/CKP4DataFileHelper.h"

#include <filesystem>

#include "Utils/Paths/ProgramPaths.h"

namespace Diagnostics {
namespace Helpers {

std::wstring CKP4DataFileHelper::GetDataFilePath() {
  const std::filesystem::path folder = std::filesystem::path(Util::GetDataDirectory()) / L"Test Results";
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder, ignored)) std::filesystem::create_directory(folder, ignored);
  return (folder / L"TestResults.txt").wstring();
}

}  // namespace Helpers
}  // namespace Diagnostics
