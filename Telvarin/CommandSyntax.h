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

// The longest command text taken. The matcher recurses per character of a parameter, so a much
// longer text would end in the matcher's own stack error instead of a stated refusal.
constexpr std::size_t kMaxCommandTextBytes = 16 * 1024;

// The refusal of a command text that no syntax may see: "Invalid parameters" for a NUL byte (the
// handlers read parameters as C strings and would act on the part before it), "Command text too
// long" beyond kMaxCommandTextBytes; null when the text may be parsed.
const char* RefuseCommandText(const std::string& text);

// Null when no syntax matches; tries the function call, the property read, the method call.
std::unique_ptr<RemoteCommandRequest> ParseCommand(const std::string& text);
std::unique_ptr<RemoteCommandRequest> ParseFunctionCall(const std::string& text);
std::unique_ptr<RemoteCommandRequest> ParsePropertyRead(const std::string& text);
std::unique_ptr<RemoteCommandRequest> ParseMethodCall(const std::string& text);
std::shared_ptr<PropertyReadMatch> MatchPropertyRead(const std::string& text);

std::string MakeTokenPattern(const std::string& name);
std::string UnescapeQuotes(const std::string& text);
void ReplaceAll(std::string& text, const std::string& what, const std::string& by);

}  // namespace Telvarin
