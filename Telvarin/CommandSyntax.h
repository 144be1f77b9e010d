#pragma once
// The three syntaxes of a command text: a function call "Name(p1, p2)", a property read
// "Control.Property" and a method call "Control.Method(p1, p2)".

#include "RemoteCommandRequest.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Telvarin {

extern const char* const kExecuteControlMethodName;      // "ExecuteControlMethod"
extern const char* const kGetControlPropertyValueName;   // "GetControlPropertyValue"

struct PropertyReadMatch {
  std::string objectName;
  std::string propertyName;
};

// The refusal of a command text that no syntax may see: "Invalid parameters" for a NUL byte (the
// handlers read parameters as C strings and would act on the part before it); null when the text
// may be parsed.
const char* RefuseCommandText(const std::string& text);

// Null when no syntax matches; tries the function call, the property read, the method call. A
// text too long for the matcher's own memory throws its std::runtime_error ("Ran out of stack
// space ..."), which the served call answers as the error text.
std::unique_ptr<RemoteCommandRequest> ParseCommand(const std::string& text);
std::unique_ptr<RemoteCommandRequest> ParseFunctionCall(const std::string& text);
std::unique_ptr<RemoteCommandRequest> ParsePropertyRead(const std::string& text);
std::unique_ptr<RemoteCommandRequest> ParseMethodCall(const std::string& text);
std::shared_ptr<PropertyReadMatch> MatchPropertyRead(const std::string& text);

std::string MakeTokenPattern(const std::string& name);
std::string UnescapeQuotes(const std::string& text);
void ReplaceAll(std::string& text, const std::string& what, const std::string& by);

}  // namespace Telvarin
