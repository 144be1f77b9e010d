#pragma once
// How the factory export makes a core: only a failed allocation answers null; an exception from
// building the core's parts passes to the host with its own text, after the parts built so far
// are destroyed by the core's constructor.

#include <new>

namespace Cartavel {

template <class Core>
Core* NewCore() {
  return new (std::nothrow) Core();
}

}  // namespace Cartavel
