/*
 * Stands between callers of the system-state records and the program's own object: Install
 * remembers that object, writes the fixed figures into it and then takes its place. From then on
 * the setters forward to it, with the memory, flash and memory-loss values replaced, the card's
 * size replaced while a card is in, and the rest passed on as it came. The setters use the
 * remembered pointer unchecked, so they may be called only after Install has succeeded.
 */
#include "GalleryStorage.h"

namespace YqTool {

namespace {

// The shift drops what is below a whole MiB: 31914983424 bytes are 30436.5 MiB and read "30436M".
std::string Mebibytes(std::int64_t bytes) { return std::to_string(bytes >> 20) + "M"; }

Core::DiskSpaceRecord Space(std::int64_t total, std::int64_t free) {
  Core::DiskSpaceRecord record;
  record.totalBytes = total;
  record.freeBytes = free;
  record.totalText = Mebibytes(total);
  record.freeText = Mebibytes(free);
  return record;
}

}  // namespace

Core::DiskSpaceRecord GalleryStorage::CardSpace() { return Space(31'914'983'424, 29'527'900'160); }

Core::DiskSpaceRecord GalleryStorage::FlashSpace() { return Space(7'818'182'656, 6'442'450'944); }

// The texts are written out by hand and must change with the numbers: 512 - 320 = 192 MiB in use
// is 37.5 %, cut to "37%".
Core::MemoryInfo GalleryStorage::Memory() {
  Core::MemoryInfo info;
  info.totalPhysical = info.totalVirtual = 512ull << 20;
  info.availablePhysical = info.availableVirtual = 320ull << 20;
  info.loadText = "37%";
  info.availableText = "320M";
  return info;
}

GalleryStorage::~GalleryStorage() {
  // The program takes its records away as it ends; should it not have, nothing points here.
  if (Core::GetSystemStateRecords() == this) Core::SetSystemStateRecords(program_);
}

bool GalleryStorage::Install() {
  Core::ISystemStateRecords* installed = Core::GetSystemStateRecords();
  // A second call must not store this object as its own target, or each setter would call itself
  // without end.
  if (installed == this) return true;
  if (installed == nullptr) return false;
  program_ = installed;
  program_->SetStorageCardSpace(CardSpace());
  program_->SetInternalSpace(FlashSpace());
  program_->SetMemoryInfo(Memory());
  Core::SetSystemStateRecords(this);
  return true;
}

void GalleryStorage::SetMemoryInfo(const Core::MemoryInfo&) { program_->SetMemoryInfo(Memory()); }

void GalleryStorage::SetMemoryDivision(const std::string& storage, const std::string& program) {
  program_->SetMemoryDivision(storage, program);
}

void GalleryStorage::SetStorageCardPresent(bool present) { program_->SetStorageCardPresent(present); }

void GalleryStorage::SetStorageCardSpace(const Core::DiskSpaceRecord& space) {
  // A card taken out reads as none, as the program's own reading gives it.
  program_->SetStorageCardSpace(space.totalBytes < 0 ? space : CardSpace());
}

void GalleryStorage::SetInternalSpace(const Core::DiskSpaceRecord&) { program_->SetInternalSpace(FlashSpace()); }

void GalleryStorage::SetLedStates(const std::array<std::uint8_t, 18>& leds) { program_->SetLedStates(leds); }

void GalleryStorage::SetMemoryLossTrackers(const std::array<Core::MemoryLossTracker, 3>&) {
  program_->SetMemoryLossTrackers({});
}

}  // namespace YqTool
