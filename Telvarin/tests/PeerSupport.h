#pragma once
// The service's side of a connection for the library's tests: the frames and the loopback
// listener of the end-to-end service library, under the names these tests use.

#include "E2eService/ServiceFrames.h"

namespace TelvarinTest {
using namespace E2e;
}  // namespace TelvarinTest
