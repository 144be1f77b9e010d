// A tiny shared library for the run-time loading tests: one border object and one failing call.

#include "Utils/Library/DllObject.h"
#include "Utils/Library/DllResult.h"

#define PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

class Counter : public Dll::Object {
 public:
  explicit Counter(int* releases) : releases_(releases) {}

 protected:
  ~Counter() override { ++*releases_; }

 private:
  int* releases_;
};

}  // namespace

PLUGIN_EXPORT Dll::IObject* TestPlugin_CreateObject(int* releases) { return new Counter(releases); }

PLUGIN_EXPORT int TestPlugin_Add(int a, int b) { return a + b; }

// The plugin's exports are looked up by their unmangled names and called from C++ built by the
// same compiler, so a C++ result type behind C linkage is what the loader expects.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
PLUGIN_EXPORT Dll::StaticResult TestPlugin_Fail(const char* text, Dll::IAutoReleasePool* pool) {
  try {
    throw std::runtime_error(text);
  } catch (const std::exception& error) {
    return Dll::StaticResult(error, *pool);
  }
}
#ifdef __clang__
#pragma clang diagnostic pop
#endif
