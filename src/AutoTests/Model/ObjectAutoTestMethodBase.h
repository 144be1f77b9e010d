#pragma once
// A method that the automation service calls on one screen or control by name. Parameters count
// the object's id and the method name as the first two.

#include <memory>
#include <string>
#include <vector>

namespace Telvarin {
class IRemoteCommandRequest;
}

namespace AutoTests {

class IAutoTestIdentifiable;

class ObjectAutoTestMethodBase {
 public:
  ObjectAutoTestMethodBase(std::string name, std::string usage) : name_(std::move(name)), usage_(std::move(usage)) {}
  virtual ~ObjectAutoTestMethodBase() = default;

  // Does the work and answers the request.
  virtual void Execute(IAutoTestIdentifiable* target, Telvarin::IRemoteCommandRequest* request) = 0;
  virtual bool CheckParameters(IAutoTestIdentifiable* target, Telvarin::IRemoteCommandRequest* request) = 0;

  const std::string& GetName() const { return name_; }
  const std::string& GetUsage() const { return usage_; }

 private:
  std::string name_;
  std::string usage_;
};

using MethodList = std::vector<std::shared_ptr<ObjectAutoTestMethodBase>>;

// A method whose only check is the request's parameter count.
class CountedAutoTestMethod : public ObjectAutoTestMethodBase {
 public:
  CountedAutoTestMethod(std::string name, std::string usage, std::size_t count)
      : ObjectAutoTestMethodBase(std::move(name), std::move(usage)), count_(count) {}
  bool CheckParameters(IAutoTestIdentifiable* target, Telvarin::IRemoteCommandRequest* request) override;

 private:
  std::size_t count_;
};

// "Invalid parameters" without running when the method refuses the request.
void InvokeAutoTestMethod(ObjectAutoTestMethodBase& method, IAutoTestIdentifiable* target,
                          Telvarin::IRemoteCommandRequest* request);

// The request's parameter texts.
std::vector<std::string> ParametersOf(const Telvarin::IRemoteCommandRequest* request);

}  // namespace AutoTests
