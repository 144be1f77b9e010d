#pragma once
// A controller for handlers that are served without one of their own: unconnected, it owns
// nothing and lives as long as the tests.

#include "RemoteController.h"

namespace TelvarinTest {

inline Telvarin::RemoteController& Owner() {
  static Telvarin::RemoteController* const owner = new Telvarin::RemoteController;
  return *owner;
}

}  // namespace TelvarinTest
