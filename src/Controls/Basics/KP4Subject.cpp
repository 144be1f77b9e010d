#include "Controls/Basics/KP4Subject.h"

#include <vector>

KP4Observer::~KP4Observer() {
  // Detach would call back into ForgetSubject, which erases from the very set this loop is
  // walking.
  for (KP4Subject* subject : subjects_) subject->RemoveObserver(this);
}

KP4Subject::~KP4Subject() { DetachAll(); }

void KP4Subject::Attach(KP4Observer* observer) {
  observers_.insert(observer);
  observer->OnAttached(this);
}

void KP4Subject::Detach(KP4Observer* observer) {
  observer->ForgetSubject(this);
  observers_.erase(observer);
}

void KP4Subject::DetachAll() {
  // The set is emptied before the callbacks, so an observer reacting in ForgetSubject already
  // finds itself detached.
  const std::set<KP4Observer*> observers = std::move(observers_);
  observers_.clear();
  for (KP4Observer* observer : observers) observer->ForgetSubject(this);
}

void KP4Subject::Notify(CGUIObject* argument) {
  // Update may attach or detach observers, so the walk uses a copy and checks membership before
  // each call.
  const std::vector<KP4Observer*> observers(observers_.begin(), observers_.end());
  for (KP4Observer* observer : observers) {
    if (observers_.count(observer)) observer->Update(argument);
  }
}
