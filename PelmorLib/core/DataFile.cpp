#include "core/DataFile.h"

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {
namespace {

// Only '/' separates components here; a backslash is an ordinary character of a file name.
bool hasParentComponent(const std::string& name) {
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

bool resolveDataFile(const std::string& name, std::string& path) {
  path.clear();
  if (name.find('\0') != std::string::npos || hasParentComponent(name)) return false;
  path = PelmorBase::GetDataPathUtf8() + name;
  return true;
}

}  // namespace SpacialReferencing
