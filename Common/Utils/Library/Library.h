#pragma once
// A shared library loaded at run time and its exports bound by name. The program's own libraries
// are files "lib<Name>.so" in the program folder.

#include <stdexcept>
#include <string>

namespace Util {

class Library {
 public:
  // Throws std::runtime_error "Can't load library <path>" when the file cannot be loaded.
  explicit Library(const wchar_t* path);
  explicit Library(const std::wstring& path) : Library(path.c_str()) {}
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // Throws std::runtime_error "Can't get function from dll" when the export is missing.
  template <class Function>
  Function GetFunction(const wchar_t* name) const {
    return reinterpret_cast<Function>(GetSymbol(name));
  }

  // "lib<name>.so", and that file in the program folder.
  static std::wstring FileNameOf(const std::wstring& name);
  static std::wstring InProgramFolder(const std::wstring& name);

 private:
  void* GetSymbol(const wchar_t* name) const;

  void* module_;
};

}  // namespace Util
