// A loaded module with thread-local storage of its own: each thread that touches it gets a block
// of the module's size from malloc (the C library's dynamic TLS), as Mesa's driver and the
// program's own loaded libraries do.

#include <cstdlib>

namespace {

// With the pointer, 24 bytes: the C library asks malloc for a block of the smallest sizes.
thread_local void* held = nullptr;
thread_local char touched[16];

}  // namespace

// A heap block that only this thread's storage in the module refers to.
extern "C" __attribute__((visibility("default"))) void* TlsProbeHold(std::size_t size) {
  held = std::malloc(size);
  touched[0] = 1;
  return held;
}
