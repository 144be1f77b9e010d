#pragma once
// Where the diagnostic files of the library lie by default: the quick log in the program folder,
// the dump and the program log in the data folder. Each file can also be named explicitly
// (tests, the run script), see ThreadStatistics::SetDumpFileName and the program log.

#include <string>

namespace Util {

// UTF-8 host paths of a file in the program folder and in the data folder.
std::string ProgramFolderFile(const char* fileName);
std::string DataFolderFile(const char* fileName);

}  // namespace Util
