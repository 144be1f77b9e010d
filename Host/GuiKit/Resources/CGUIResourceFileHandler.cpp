/*
 * Turns the path of a resource into the name of the file to open and falls back to a substitute
 * face when the file is not there. The path prefix, the data file name and the list of
 * substitutions already logged live in one process-wide state behind a mutex. Resolving copies the
 * prefix under the lock and touches the disk without it, so the prefix should be set before the
 * first path is resolved.
 */
#include "GuiKit/Resources/CGUIResourceFileHandler.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "GuiKit/Core/CGUITrace.h"
#include "GuiKit/Resources/FontSubstitutes.h"

namespace {

struct State {
  std::mutex mutex;
  std::string prefix;
  std::string dataFile = "GUIResources.dat";
  std::set<std::string> substitutionsLogged;
};

State& GetState() {
  static State state;
  return state;
}

bool Exists(const std::string& path) {
  // With the error code an unreadable path counts as missing instead of throwing; a folder does
  // not count as a file either.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

void CGUIResourceFileHandler::SetResourcePathPrefix(const std::string& prefix) {
  std::lock_guard<std::mutex> lock(GetState().mutex);
  GetState().prefix = prefix;
}

std::string CGUIResourceFileHandler::GetResourcePathPrefix() {
  std::lock_guard<std::mutex> lock(GetState().mutex);
  return GetState().prefix;
}

void CGUIResourceFileHandler::SetResourceDataFile(const std::string& name) {
  std::lock_guard<std::mutex> lock(GetState().mutex);
  GetState().dataFile = name;
}

std::string CGUIResourceFileHandler::GetResourceDataFile() {
  std::lock_guard<std::mutex> lock(GetState().mutex);
  return GetState().dataFile;
}

std::string CGUIResourceFileHandler::Resolve(const std::string& path) { return ResolveFont(path).file; }

FontSubstitutes::Face CGUIResourceFileHandler::ResolveFont(const std::string& path) {
  std::string file = path;
  std::replace(file.begin(), file.end(), '\\', '/');
  // The getter releases the mutex before returning. Calling it with the lock held would lock a
  // non-recursive mutex twice.
  const std::string prefix = GetResourcePathPrefix();
  // With the prefix "/opt/app", "Fonts\a.ttf" becomes "/opt/app/Fonts/a.ttf"; a path that starts
  // with "/" is left alone.
  if (!file.empty() && file.front() != '/' && !prefix.empty()) {
    file = prefix + (prefix.back() == '/' ? "" : "/") + file;
  }
  if (Exists(file)) return {file, 0};
  FontSubstitutes::Face substitute = FontSubstitutes::FindFace(file);
  // Without a substitute the missing path itself is returned, so the failure shows up when the
  // caller opens it.
  if (substitute.file.empty()) return {file, 0};
  bool first;
  {
    std::lock_guard<std::mutex> lock(GetState().mutex);
    // insert reports true only for a name not yet in the set, which limits the message to once per
    // full path. The lock ends before the trace is called.
    first = GetState().substitutionsLogged.insert(file).second;
  }
  if (first) {
    CGUITrace::Instance().Log(eC_String(
        "CGUIResourceFileHandler: font '" + file + "' replaced by '" + substitute.file + "'\n", eC_String::Utf8));
  }
  return substitute;
}
