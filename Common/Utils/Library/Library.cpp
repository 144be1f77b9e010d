#include "Utils/Library/Library.h"

#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

#include <dlfcn.h>

namespace Util {

Library::Library(const wchar_t* path) : module_(nullptr) {
  const std::string file = WideToUtf8(path ? std::wstring(path) : std::wstring());
  // The last close unmaps the code: a library's own threads are joined, and a host thread that
  // calls into it (the automation host's dial) is waited for, before its owner releases it.
  if (!file.empty()) module_ = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module_) throw std::runtime_error("Can't load library " + file);
}

Library::~Library() { ::dlclose(module_); }

void* Library::GetSymbol(const wchar_t* name) const {
  const std::string symbol = WideToUtf8(name ? std::wstring(name) : std::wstring());
  void* address = symbol.empty() ? nullptr : ::dlsym(module_, symbol.c_str());
  if (!address) throw std::runtime_error("Can't get function from dll");
  return address;
}

std::wstring Library::FileNameOf(const std::wstring& name) { return L"lib" + name + L".so"; }

std::wstring Library::InProgramFolder(const std::wstring& name) {
  return GetProgramDirectory() + L"/" + FileNameOf(name);
}

}  // namespace Util
