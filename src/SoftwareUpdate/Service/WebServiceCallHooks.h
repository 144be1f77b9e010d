#pragma once
// Called around every update-service request: onRequest just before it is sent, onFailure when
// it failed. The program counts them in the system state (parameters 19 and 20).

#include <functional>

namespace SoftwareRepositoryClient {

struct WebServiceCallHooks {
  std::function<void()> onRequest;
  std::function<void()> onFailure;
};

}  // namespace SoftwareRepositoryClient
