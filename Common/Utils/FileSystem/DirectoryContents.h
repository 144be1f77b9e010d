#pragma once
// What a folder listing found, in the order the host reported it.

#include "Utils/FileSystem/Directory.h"
#include "Utils/FileSystem/File.h"

#include <vector>

namespace Util {
namespace FileSystem {

struct DirectoryContents {
  std::vector<Directory> directories;
  std::vector<File> files;
};

}  // namespace FileSystem
}  // namespace Util
