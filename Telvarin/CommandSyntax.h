#pragma once
// The three syntaxes of a command text: a function call "Name(p1, p2)", a property read
// "Control.Property" and a method call "Control.Method(p1, p2)".

#include "RemoteCommandRequest.h"

#include <memory>
#include <string>

namespace Telvarin {

extern const char* const kExecuteControlMethodName;      // "ExecuteControlMethod"
extern const char* const kGetControlPropertyValueName;   // "GetControlPropertyValue"

struct PropertyReadMatch {
  std::string objectName;
  std::string propertyName;
};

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
