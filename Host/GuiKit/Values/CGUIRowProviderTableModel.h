#pragma once
// A table model whose rows come from a provider a page at a time, when a control reads them: a
// list of many rows costs the pages it shows, not the whole list. The row count is the
// provider's, taken when the model is made (Refresh takes it again and forgets the pages). The
// last few pages read are kept; an item stays valid until its page is dropped, which happens only
// when more pages than that are read, so a reader must not keep items across reads of other rows.
// Columns are the model's own (AddColumn); rows cannot be added or set.

#include <list>
#include <memory>

#include "GuiKit/Values/CGUITableModel.h"
#include "GuiKit/Values/IGUIRowProvider.h"

class CGUIRowProviderTableModel : public CGUITableModel {
 public:
  static constexpr int kDefaultPagesKept = 4;

  CGUIRowProviderTableModel(std::shared_ptr<IGUIRowProvider> provider, int pageSize,
                            int pagesKept = kDefaultPagesKept);

  int GetNumberOfRows() const override { return rowCount_; }
  // Reads the row's page when it is not kept; null out of range or when the read failed.
  CGUIModelItem* GetItem(int row, int column) const override;

  void Refresh();
  int GetPageSize() const { return pageSize_; }
  // How many pages were asked of the provider so far.
  int GetPageReads() const { return pageReads_; }

 private:
  struct Page {
    int first = 0;
    std::vector<IGUIRowProvider::Row> rows;
  };
  const Page* FindOrRead(int row) const;

  std::shared_ptr<IGUIRowProvider> provider_;
  const int pageSize_;
  const int pagesKept_;
  int rowCount_ = 0;
  // The most recently used page first.
  mutable std::list<Page> pages_;
  mutable int pageReads_ = 0;
};
