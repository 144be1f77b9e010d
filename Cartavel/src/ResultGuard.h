#pragma once
// Runs an operation of the border and turns whatever it throws into a Dll::Result, so nothing
// crosses into the host: std::exception code 1 with its text, anything else code 2.

#include "Utils/Library/DllResult.h"

#include <exception>

namespace Cartavel {

template <class Operation>
Dll::Result GuardResult(Operation&& operation) noexcept {
  try {
    operation();
    return Dll::Result::Success();
  } catch (const std::exception& error) {
    return Dll::Result(Dll::ResultCode::Failure, error.what());
  } catch (...) {
    return Dll::Result::UnknownError();
  }
}

}  // namespace Cartavel
