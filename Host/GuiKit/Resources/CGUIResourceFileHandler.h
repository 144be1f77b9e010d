#pragma once
// Where resource files are: relative paths ("KP4Resources/Images/a.png", with "\" or "/")
// are taken from below the resource path prefix (the program folder); absolute paths and
// names without a folder part that do not exist stay as they are given. Font files the
// device has but Linux lacks are replaced by free faces (FontSubstitutes).

#include <mutex>
#include <set>
#include <string>

#include "GuiKit/Resources/FontSubstitutes.h"

class CGUIResourceFileHandler {
 public:
  static void SetResourcePathPrefix(const std::string& prefix);
  static std::string GetResourcePathPrefix();
  // The data file of packed resources; kept for callers, resources are read as files here.
  static void SetResourceDataFile(const std::string& name);
  static std::string GetResourceDataFile();

  // The file to open for a registered path (UTF-8): "\" becomes "/", a relative path is put
  // below the prefix; a font file that does not exist there but has a substitute gives the
  // substitute (logged once per name).
  static std::string Resolve(const std::string& path);
  // The same for a font, with the face to open in the file (substitutes may be collections).
  static FontSubstitutes::Face ResolveFont(const std::string& path);
};
