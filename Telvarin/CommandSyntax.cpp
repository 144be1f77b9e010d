// The patterns rely on boost.regex behaviour that std::regex lacks: named groups of which two may
// share a name (the leftmost one that took part answers), a conditional on a look-behind, and the
// capture history of a repeated group (match_extra). The build defines BOOST_REGEX_MATCH_EXTRA
// for this library.
#include "CommandSyntax.h"

#include <boost/regex.hpp>

namespace Telvarin {

const char* const kExecuteControlMethodName = "ExecuteControlMethod";
const char* const kGetControlPropertyValueName = "GetControlPropertyValue";

namespace {

const char* const kOpenGroup = "(?<";
const char* const kQuotedContent = R"(>([^"]|\\")*))";
const char* const kBareContent = R"(>([^"\s.,()]|\\")+))";
const char* const kFunctionName = R"(>(^\w+|\?)))";
const char* const kParameterListStart = R"((\(()";
const char* const kCommaAfterPrevious = R"((((?(?<!\(),))\s*)";
const char* const kFunctionListEnd = R"()*)?\))?$)";
const char* const kDot = R"(\s*\.\s*)";
const char* const kMethodListStart = R"((\((\s*)";
const char* const kMethodSeparator = R"(\s*(\s*,\s*)";
const char* const kMethodListEnd = R"()*)?\))?\s*$)";
const char* const kTrailingSpace = R"(\s*$)";

// The captures of the group that the name gives: the leftmost group of that name that took part.
const boost::sub_match<std::string::const_iterator>* NamedGroup(const boost::smatch& match, const char* name) {
  const auto& group = match[name];
  return group.matched ? &group : nullptr;
}

void AddCaptures(RemoteCommandRequest& request, const boost::smatch& match, const char* name) {
  const auto* group = NamedGroup(match, name);
  if (!group) return;
  for (const auto& capture : group->captures()) request.AddParameter(UnescapeQuotes(capture.str()));
}

}  // namespace

const char* RefuseCommandText(const std::string& text) {
  if (text.find('\0') != std::string::npos) return "Invalid parameters";
  return nullptr;
}

std::string MakeTokenPattern(const std::string& name) {
  return std::string("(") + "\"" + kOpenGroup + name + kQuotedContent + "\"" + "|" + kOpenGroup + name +
         kBareContent + ")";
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& by) {
  if (what.empty()) return;
  // The search resumes where the replacement went in, so a searched text that the replacement
  // completes with what follows it is replaced too. A replacement that itself holds the searched
  // text would be found again for ever: the search then resumes after it.
  const std::size_t skip = by.find(what) == std::string::npos ? 0 : by.size();
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + skip))
    text.replace(at, what.size(), by);
}

std::string UnescapeQuotes(const std::string& text) {
  std::string result = text;
  ReplaceAll(result, "\\\"", "\"");
  return result;
}

std::unique_ptr<RemoteCommandRequest> ParseFunctionCall(const std::string& text) {
  const boost::regex pattern(std::string(kOpenGroup) + "FunctionName" + kFunctionName + kParameterListStart +
                             kCommaAfterPrevious + MakeTokenPattern("Parameters") + kFunctionListEnd);
  boost::smatch match;
  if (!boost::regex_match(text, match, pattern, boost::match_extra)) return nullptr;
  auto request = std::make_unique<RemoteCommandRequest>(match["FunctionName"].str());
  AddCaptures(*request, match, "Parameters");
  return request;
}

std::shared_ptr<PropertyReadMatch> MatchPropertyRead(const std::string& text) {
  const boost::regex pattern(MakeTokenPattern("ObjectName") + kDot + MakeTokenPattern("PropertyName") +
                             kTrailingSpace);
  boost::smatch match;
  if (!boost::regex_match(text, match, pattern)) return nullptr;
  auto result = std::make_shared<PropertyReadMatch>();
  result->objectName = UnescapeQuotes(match["ObjectName"].str());
  result->propertyName = UnescapeQuotes(match["PropertyName"].str());
  return result;
}

std::unique_ptr<RemoteCommandRequest> ParsePropertyRead(const std::string& text) {
  const auto found = MatchPropertyRead(text);
  if (!found) return nullptr;
  auto request = std::make_unique<RemoteCommandRequest>(kGetControlPropertyValueName);
  request->AddParameter(found->objectName);
  request->AddParameter(found->propertyName);
  return request;
}

std::unique_ptr<RemoteCommandRequest> ParseMethodCall(const std::string& text) {
  const boost::regex pattern(MakeTokenPattern("ObjectName") + kDot + MakeTokenPattern("MethodName") +
                             kMethodListStart + MakeTokenPattern("firstParameterName") + kMethodSeparator +
                             MakeTokenPattern("secondParameterName") + kMethodListEnd);
  boost::smatch match;
  if (!boost::regex_match(text, match, pattern, boost::match_extra)) return nullptr;
  auto request = std::make_unique<RemoteCommandRequest>(kExecuteControlMethodName);
  request->AddParameter(match["ObjectName"].str());
  request->AddParameter(match["MethodName"].str());
  if (const auto* first = NamedGroup(match, "firstParameterName")) {
    request->AddParameter(UnescapeQuotes(first->str()));
    AddCaptures(*request, match, "secondParameterName");
  }
  return request;
}

std::unique_ptr<RemoteCommandRequest> ParseCommand(const std::string& text) {
  if (auto request = ParseFunctionCall(text)) return request;
  if (auto request = ParsePropertyRead(text)) return request;
  return ParseMethodCall(text);
}

}  // namespace Telvarin
