#include "core/DataFile.h"

#include "PelmorLib/PelmorBase.h"

namespace SpacialReferencing {
namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

bool isAbsolute(const std::string& name) {
  if (isSeparator(name[0])) return true;
  return name.size() >= 2 && name[1] == ':';
}

bool hasParentComponent(const std::string& name) {
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = start;
    while (end < name.size() && !isSeparator(name[end])) ++end;
    if (name.compare(start, end - start, "..") == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

bool resolveDataFile(const std::string& name, std::string& path) {
  path.clear();
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  if (isAbsolute(name) || hasParentComponent(name)) return false;
  // The folder carries its own trailing separator; the name follows it directly.
  path = PelmorBase::GetDataPathUtf8();
  for (char c : name) path.push_back(c == '\\' ? '/' : c);
  return true;
}

}  // namespace SpacialReferencing
