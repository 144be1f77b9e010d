#pragma once
// Reads one ".plain" style file (XML, US-ASCII) into a new style: the root element's "id" and
// "basedOn", then group and property elements as the schema names them. Null for a file that is
// not well formed or names what the schema lacks; std::runtime_error "Can't open file" (also for
// a folder), "Invalid file size" or "Can't map file" (also for an empty file).

#include <functional>
#include <memory>
#include <string>

#include "Pool/StylePlainWrapper.h"

namespace Styles {

// Where the reader's and loader's diagnostic lines go; by default the debugger output
// (Util::OutputDebugText), each line followed by a line end, never the program log.
using DebugOutput = std::function<void(const std::string& line)>;
void SetDebugOutput(DebugOutput output);
void WriteDebugOutput(const std::string& line);

class PlainStyleLoader {
 public:
  std::unique_ptr<StylesGen::StylePlainWrapper> Load(const std::wstring& path);
};

}  // namespace Styles
