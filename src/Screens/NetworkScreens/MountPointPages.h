#pragma once
// The streams of a caster's source table as the mount-point screen lists them: ten to a page,
// at most kMaxRows in all. The table comes from outside, so a record whose mount point the
// client would refuse is left out, and every text is kept as data.

#include <cstddef>
#include <string>
#include <vector>

#include "NetworkServices/Ntrip/SourceTable.h"

namespace NetworkScreens {

struct MountPointRow {
  std::string mountPoint;
  std::string identifier;
  std::string format;
  std::string navigation;
  std::string country;
};

class MountPointPages {
 public:
  static constexpr std::size_t kPerPage = 10;
  static constexpr std::size_t kMaxRows = 10000;

  MountPointPages() = default;
  explicit MountPointPages(const Ntrip::SourceTable& table);

  std::size_t RowCount() const { return rows_.size(); }
  // STR records left out: over the bound or with a mount point that cannot be asked for.
  std::size_t LeftOut() const { return leftOut_; }
  // At least 1, so an empty table still shows one (empty) page.
  std::size_t PageCount() const;
  std::size_t PageIndex() const { return page_; }
  bool Next();
  bool Previous();
  // The rows of the current page.
  std::vector<MountPointRow> PageRows() const;

 private:
  std::vector<MountPointRow> rows_;
  std::size_t leftOut_ = 0;
  std::size_t page_ = 0;
};

}  // namespace NetworkScreens
