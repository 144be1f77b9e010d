#pragma once
// The latest value of each polled receiver parameter, so that readers on the GUI and timer
// threads take it without a command round trip; and the listener that fills it from the
// receiver model's parameter reader.

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "ReceiverConnection/RcvParamReader.h"

namespace WQRM {

// A source of parameter values: live (the receiver manager) or cached.
class IParameterHolder {
 public:
  virtual bool IsParameterOk(const std::string& path, std::string& value) { return GetParameter(path, value) == 1; }
  // 1 a good value, 0 a failure ("ER") with its text, other reply codes otherwise.
  virtual int GetParameter(const std::string& path, std::string& value) = 0;

 protected:
  virtual ~IParameterHolder() = default;
};

class IParameterCache {
 public:
  virtual int PutParameter(const std::string& path, const std::string& value, int ok) = 0;

 protected:
  virtual ~IParameterCache() = default;
};

class ParameterCache : public IParameterHolder, public IParameterCache {
 public:
  // Code 4 ("wrong command") with an empty value for a path never stored.
  int GetParameter(const std::string& path, std::string& value) override;
  int PutParameter(const std::string& path, const std::string& value, int ok) override;
  void Remove(const std::string& path);
  void Clear();

 private:
  mutable std::mutex lock_;
  std::map<std::string, std::pair<int, std::string>> entries_;
};

class ParameterListener : public IParameterListener {
 public:
  void SetCache(IParameterCache* cache) { cache_ = cache; }
  void OnParameter(const char* name, const char* value, const char* reply, bool ok) override;

 private:
  IParameterCache* cache_ = nullptr;
};

}  // namespace WQRM
