#pragma once

#include "IRemoteCommandRequest.h"

#include <deque>
#include <string>
#include <vector>

namespace Telvarin {

class RemoteCommandRequest : public IRemoteCommandRequest {
 public:
  explicit RemoteCommandRequest(std::string methodName) : methodName_(std::move(methodName)) {}

  const char* GetMethodName() const override { return methodName_.c_str(); }
  Util::Range<const char* const*> GetParameters() const override;
  void SetResult(const char* text) override { result_ = text ? text : ""; }
  void SetErrorCode(int code) override { errorCode_ = code; }
  void SetResultBytes(const char* data, int length) override;

  void AddParameter(const std::string& text);
  const std::string& GetResult() const { return result_; }
  int GetErrorCode() const { return errorCode_; }

 private:
  std::vector<const char*> parameters_;
  std::deque<std::string> storage_;  // a deque never moves the texts the list points to
  std::string methodName_;
  std::string result_;
  int errorCode_ = 1;  // a request that nobody answers has failed
};

}  // namespace Telvarin
