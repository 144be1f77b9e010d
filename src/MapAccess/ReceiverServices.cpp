/*
 * Keeps one process-wide receiver pointer in an atomic, so threads can swap and read it without a
 * lock.
 */
#include "MapAccess/ReceiverServices.h"

#include <atomic>

namespace MapAccess {

namespace {
std::atomic<IReceiverServices*> installed{nullptr};
}

void SetReceiverServices(IReceiverServices* services) { installed.store(services); }
IReceiverServices* GetReceiverServices() { return installed.load(); }

}  // namespace MapAccess
