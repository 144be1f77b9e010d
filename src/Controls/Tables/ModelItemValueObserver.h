#pragma once
// Binds the selected row of a list to a variable: when a row is selected, the payload of its item
// in the column is copied into the target and the handler, when set, runs. Payloads of another
// type leave the target alone, so one list may mix rows.

#include <functional>
#include <utility>

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"

template <class T>
class ModelItemValueUpdater : public ModelItemUpdater {
 public:
  ModelItemValueUpdater(T* target, std::function<void()> handler) : target_(target), handler_(std::move(handler)) {}
  void Update(CGUIModelItem* item) override {
    const auto* modelItem = dynamic_cast<const CKP4ModelItem*>(item);
    const auto* value = modelItem ? dynamic_cast<const CKP4ModelItemDataValue<T>*>(modelItem->GetData().get()) : nullptr;
    if (!value || !target_) return;
    *target_ = value->GetValue();
    if (handler_) handler_();
  }

 private:
  T* target_;
  std::function<void()> handler_;
};

namespace ModelItemValueObserverDetail {
struct PanelAttach {
  static void Attach(CKP4PanelControl& panel, int column, ModelItemUpdater* updater) {
    panel.Attach(RowSelectionObserverPtr(new ModelItemObserver(column, SmartPtr::SharedPtr<ModelItemUpdater>(updater))));
  }
};
}  // namespace ModelItemValueObserverDetail

// The observer lives as long as the panel; the target must too.
template <class T>
void AddModelItemValueObserver(CKP4PanelControl& panel, T* target, std::function<void()> handler = {},
                               int column = 0) {
  ModelItemValueObserverDetail::PanelAttach::Attach(panel, column,
                                                    new ModelItemValueUpdater<T>(target, std::move(handler)));
}
