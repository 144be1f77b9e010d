#include "Screens/NetworkScreens/MountPointPages.h"

#include <algorithm>

#include "Screens/NetworkScreens/EntryChecks.h"
#include "Utils/Text/TextConversion.h"

namespace NetworkScreens {

MountPointPages::MountPointPages(const Ntrip::SourceTable& table) {
  for (const Ntrip::SourceTableRecord& record : table.records) {
    if (record.type != "STR") continue;
    const std::string mount = record.Field(0);
    if (rows_.size() >= kMaxRows || !CheckEntry(EntryKind::MountPoint, Util::Utf8ToWide(mount)).empty()) {
      ++leftOut_;
      continue;
    }
    // STR: mount point, identifier, format, format details, carrier, navigation system, network, country.
    rows_.push_back({mount, record.Field(1), record.Field(2), record.Field(5), record.Field(7)});
  }
}

std::size_t MountPointPages::PageCount() const { return std::max<std::size_t>(1, (rows_.size() + kPerPage - 1) / kPerPage); }

bool MountPointPages::Next() {
  if (page_ + 1 >= PageCount()) return false;
  ++page_;
  return true;
}

bool MountPointPages::Previous() {
  if (page_ == 0) return false;
  --page_;
  return true;
}

std::vector<MountPointRow> MountPointPages::PageRows() const {
  const std::size_t first = std::min(rows_.size(), page_ * kPerPage);
  const std::size_t last = std::min(rows_.size(), first + kPerPage);
  return std::vector<MountPointRow>(rows_.begin() + std::ptrdiff_t(first), rows_.begin() + std::ptrdiff_t(last));
}

}  // namespace NetworkScreens
