#pragma once
// Observer of kit subjects. It is reference counted (created with count 0) and detaches from
// every subject it observes when it is destroyed; a subject likewise detaches its observers.
// GUI thread only.

#include <vector>

#include "GuiKit/Core/SmartPtr.h"
#include "GuiKit/Values/CGUIValue.h"

class CGUIObject;
class CGUISubject;

class CGUIObserver : public SmartPtr::RefCounted {
 public:
  CGUIObserver() = default;
  CGUIObserver(const CGUIObserver&) = delete;
  CGUIObserver& operator=(const CGUIObserver&) = delete;
  ~CGUIObserver() override;

  // The notifications a subject sends; each does nothing unless overridden.
  virtual void OnNotification() {}
  virtual void OnNotification(const CGUIValue& value, CGUIObject* sender) {}
  virtual void OnNotification(const eC_String& message) {}
  virtual void OnNotification(CGUIObject* sender) {}
  virtual void OnNotification(const CGUIValue& value) {}

  std::size_t GetNumberOfSubjects() const { return subjects_.size(); }

 private:
  friend class CGUISubject;
  std::vector<CGUISubject*> subjects_;
};
