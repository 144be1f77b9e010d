/*
 * Turns a request's raw parameters into strings and runs a method only when its parameter check
 * passes. A refused request is answered here; otherwise the answer is left to Execute.
 */
#include "AutoTests/Model/ObjectAutoTestMethodBase.h"

#include "AutoTests/Model/Reply.h"
#include "Telvarin/IRemoteCommandRequest.h"

namespace AutoTests {

std::vector<std::string> ParametersOf(const Telvarin::IRemoteCommandRequest* request) {
  std::vector<std::string> texts;
  const auto range = request->GetParameters();
  // A null entry becomes an empty string, so it still counts and later parameters keep their
  // index.
  for (const char* const* it = range.begin(); it != range.end(); ++it) texts.emplace_back(*it ? *it : "");
  return texts;
}

bool CountedAutoTestMethod::CheckParameters(IAutoTestIdentifiable*, Telvarin::IRemoteCommandRequest* request) {
  return ParametersOf(request).size() == count_;
}

void InvokeAutoTestMethod(ObjectAutoTestMethodBase& method, IAutoTestIdentifiable* target,
                          Telvarin::IRemoteCommandRequest* request) {
  if (!method.CheckParameters(target, request)) {
    ReplyError(request, "Invalid parameters");
    return;
  }
  method.Execute(target, request);
}

}  // namespace AutoTests
