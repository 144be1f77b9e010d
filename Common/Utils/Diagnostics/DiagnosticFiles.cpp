/*
 * Builds the full path of a diagnostic file by joining its name to the program or data folder.
 */
#include "Utils/Diagnostics/DiagnosticFiles.h"

#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace Util {

std::string ProgramFolderFile(const char* fileName) {
  return WideToUtf8(GetProgramDirectory()) + "/" + fileName;
}

std::string DataFolderFile(const char* fileName) { return WideToUtf8(GetDataDirectory()) + "/" + fileName; }

}  // namespace Util
