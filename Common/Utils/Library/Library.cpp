#include "Utils/Library/Library.h"

#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

#include <dlfcn.h>

namespace Util {

Library::Library(const wchar_t* path) : module_(nullptr) {
  const std::string file = WideToUtf8(path ? std::wstring(path) : std::wstring());
  // The code stays mapped after the last close. The libraries join their own threads before
  // their owners release them, yet the program still ended on a signal at shutdown when the
  // last close unmapped them (something of a library's outlives its close at exit).
  if (!file.empty()) module_ = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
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
