#pragma once
// Taking what a registered creator made as the class a factory hands out.

#include <memory>
#include <typeinfo>

namespace Settings {

// The std::bad_cast of a creator that made something of another class (or nothing).
class BadCast : public std::bad_cast {
 public:
  const char* what() const noexcept override { return "bad cast"; }
};

// The made object as a Wanted, owned by the caller from here on. Anything else (null included) is
// deleted and BadCast thrown.
template <class Wanted, class Made>
Wanted* TakeCreatedAs(std::unique_ptr<Made> made) {
  auto* wanted = dynamic_cast<Wanted*>(made.get());
  if (!wanted) throw BadCast();
  made.release();
  return wanted;
}

}  // namespace Settings
