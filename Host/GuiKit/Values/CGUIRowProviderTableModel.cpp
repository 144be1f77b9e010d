/*
 * Serves cells from a short list of pages ordered by last use. GetItem checks the indexes, then
 * FindOrRead moves a kept page to the front or reads it and drops the one at the back.
 */
#include "GuiKit/Values/CGUIRowProviderTableModel.h"

#include <algorithm>
#include <utility>

CGUIRowProviderTableModel::CGUIRowProviderTableModel(std::shared_ptr<IGUIRowProvider> provider, int pageSize,
                                                     int pagesKept)
    : provider_(std::move(provider)), pageSize_(std::max(1, pageSize)), pagesKept_(std::max(1, pagesKept)) {
  Refresh();
}

void CGUIRowProviderTableModel::Refresh() {
  pages_.clear();
  // Without a provider the count is 0, so GetItem returns before FindOrRead could use the null
  // pointer.
  rowCount_ = provider_ ? std::max(0, provider_->GetRowCount()) : 0;
}

const CGUIRowProviderTableModel::Page* CGUIRowProviderTableModel::FindOrRead(int row) const {
  // With 50 rows a page, row 120 lies in the page starting at 100; of 130 rows, that page asks for
  // only 30.
  const int first = row / pageSize_ * pageSize_;
  const auto kept = std::find_if(pages_.begin(), pages_.end(), [first](const Page& page) { return page.first == first; });
  if (kept != pages_.end()) {
    pages_.splice(pages_.begin(), pages_, kept);
    return &pages_.front();
  }
  Page page;
  page.first = first;
  // Failed reads count too, and as they are not kept, the next GetItem tries again.
  ++pageReads_;
  if (!provider_->ReadRows(first, std::min(pageSize_, rowCount_ - first), page.rows)) return nullptr;
  pages_.push_front(std::move(page));
  if (static_cast<int>(pages_.size()) > pagesKept_) pages_.pop_back();
  return &pages_.front();
}

CGUIModelItem* CGUIRowProviderTableModel::GetItem(int row, int column) const {
  if (row < 0 || row >= rowCount_ || column < 0 || column >= GetNumberOfColumns()) return nullptr;
  const Page* page = FindOrRead(row);
  if (page == nullptr) return nullptr;
  const std::size_t index = static_cast<std::size_t>(row - page->first);
  if (index >= page->rows.size() || static_cast<std::size_t>(column) >= page->rows[index].size()) return nullptr;
  return page->rows[index][static_cast<std::size_t>(column)].get();
}
