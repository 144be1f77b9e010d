#pragma once
// A subject notifies its observers in the order they were added; an observer added twice is
// kept once. Observers may add or remove observers while being notified. GUI thread only.

#include <vector>

#include "GuiKit/Values/CGUIObserver.h"

class CGUISubject {
 public:
  CGUISubject() = default;
  CGUISubject(const CGUISubject&) = delete;
  CGUISubject& operator=(const CGUISubject&) = delete;
  virtual ~CGUISubject();

  void AddObserver(CGUIObserver* observer);
  void RemoveObserver(CGUIObserver* observer);
  bool HasObserver(const CGUIObserver* observer) const;
  std::size_t GetNumberOfObservers() const { return observers_.size(); }

  void NotifyObservers();
  void NotifyObservers(const CGUIValue& value, CGUIObject* sender);
  void NotifyObservers(const eC_String& message);

 private:
  friend class CGUIObserver;
  template <class Notify>
  void ForEachObserver(Notify notify);

  std::vector<CGUIObserver*> observers_;
};
