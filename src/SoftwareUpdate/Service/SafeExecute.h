#pragma once
// Runs one update-service operation so that no exception leaves it: false when it threw (or when
// there is nothing to run); an exception is reported in the thread statistics' dump file as
// "Exception: " and its text, or "Exception: Unknown exception".

#include <functional>

namespace SoftwareRepositoryClient {

bool SafeExecute(const std::function<void()>& operation);

}  // namespace SoftwareRepositoryClient
