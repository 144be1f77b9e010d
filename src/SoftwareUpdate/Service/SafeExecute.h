#pragma once
// Runs one update-service operation so that no exception leaves it: false when it threw, with
// "Exception: " and the text (or "Unknown exception") in the log.

#include <functional>

namespace SoftwareRepositoryClient {

bool SafeExecute(const std::function<void()>& operation);

}  // namespace SoftwareRepositoryClient
