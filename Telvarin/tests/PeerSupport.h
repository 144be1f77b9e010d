#pragma once
// The service's side of a connection for the library's tests and the host's: the frames and the
// loopback listener of the end-to-end service library, under the names these tests use. The
// path is relative so that a test needs only the schemas' include path, not the library.

#include "../../tests/e2e/E2eService/ServiceFrames.h"

namespace TelvarinTest {
using namespace E2e;
}  // namespace TelvarinTest
