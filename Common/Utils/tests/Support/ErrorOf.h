#pragma once
// The text of the exception a call throws, for tests that check an error's message.

#include <functional>
#include <string>

namespace TestSupport {

// what() of the Exception the call threw; "no error" when it threw nothing. Anything else thrown
// passes through and fails the test.
template <class Exception>
std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Exception& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace TestSupport
