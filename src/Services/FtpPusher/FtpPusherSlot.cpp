/*
 * Holds one slot for the whole process; both functions only pass through to it.
 */
#include "Services/FtpPusher/FtpPusherSlot.h"

#include "Utils/Generic/SourceSlot.h"

namespace YQService {
namespace {
Util::SourceSlot<FtpPusher> slot;
}  // namespace

void InstallFtpPusher(FtpPusherSource source) { slot.Install(source); }

FtpPusher* GetFtpPusher() { return slot.Get(); }

}  // namespace YQService
