#pragma once
// While it lives, every existing folder counts as a mounted medium, so that a test's storage card
// can be a plain folder of its temporary root; the system's own check comes back when it goes.

#include <string>

#include "Utils/Storage/StorageDiscovery.h"

namespace TestSupport {

class FoldersCountAsMounted {
 public:
  FoldersCountAsMounted() { Util::SetMountCheck([](const std::string&) { return true; }); }
  ~FoldersCountAsMounted() { Util::SetMountCheck(nullptr); }
  FoldersCountAsMounted(const FoldersCountAsMounted&) = delete;
  FoldersCountAsMounted& operator=(const FoldersCountAsMounted&) = delete;
};

}  // namespace TestSupport
