#pragma once
// The base of the screen models that follow a long-running module (the help-desk client, the
// software-update manager): a screen model that is also a module-event listener whose event
// handling is serialised by its own lock. Derived models override only the handler
// (doOnModuleEvent); the synchronised entry stays, so one model's handler never runs twice at
// once, and the lock is released also when the handler throws. Derived models register with
// their module themselves.
//
// Lock order: a model's lock before the lock of any listener of its own, never the other way.

#include "Core/Modules/ModuleEvents.h"
#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class CSynchModuleScreenModel : public BaseScreenModel, public CSynchModuleEventListener {};

// Adds one to the counter for each record of the type: applied to every record of a list in
// order, it counts the list's records of that type.
template <class Record, class Type>
class AttachmentTypeCounter {
 public:
  AttachmentTypeCounter(int* counter, Type type) : counter_(counter), type_(type) {}
  void operator()(const Record& record) const {
    if (record.getType() == type_) ++*counter_;
  }

 private:
  int* counter_;
  Type type_;
};

// How many records of the list have the type.
template <class List, class Type>
int CountAttachments(const List& records, Type type) {
  int count = 0;
  const AttachmentTypeCounter<typename List::value_type, Type> counter(&count, type);
  for (const auto& record : records) counter(record);
  return count;
}

}  // namespace SCREEN_MODEL
