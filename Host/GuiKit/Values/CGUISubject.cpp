/*
 * Keeps both ends of the link between subject and observer in step. Adding writes to both lists
 * and removing erases from both; the two destructors go through RemoveObserver, so neither side
 * keeps a pointer to a destroyed partner.
 */
#include "GuiKit/Values/CGUISubject.h"

#include <algorithm>

CGUIObserver::~CGUIObserver() {
  // Loops over a copy, because RemoveObserver erases from subjects_ while the loop runs.
  for (CGUISubject* subject : std::vector<CGUISubject*>(subjects_)) subject->RemoveObserver(this);
}

CGUISubject::~CGUISubject() {
  for (CGUIObserver* observer : std::vector<CGUIObserver*>(observers_)) RemoveObserver(observer);
}

void CGUISubject::AddObserver(CGUIObserver* observer) {
  if (!observer || HasObserver(observer)) return;
  observers_.push_back(observer);
  observer->subjects_.push_back(this);
}

void CGUISubject::RemoveObserver(CGUIObserver* observer) {
  auto it = std::find(observers_.begin(), observers_.end(), observer);
  if (it == observers_.end()) return;
  observers_.erase(it);
  auto& subjects = observer->subjects_;
  subjects.erase(std::find(subjects.begin(), subjects.end(), this));
}

bool CGUISubject::HasObserver(const CGUIObserver* observer) const {
  return std::find(observers_.begin(), observers_.end(), observer) != observers_.end();
}

template <class Notify>
void CGUISubject::ForEachObserver(Notify notify) {
  // A snapshot, checked again before each call: an observer may remove (or destroy) another.
  for (CGUIObserver* observer : std::vector<CGUIObserver*>(observers_)) {
    // The check compares addresses only, so it does not touch an observer that was destroyed
    // earlier in the pass. One first added during the pass is not in the snapshot and waits for
    // the next notification.
    if (HasObserver(observer)) notify(*observer);
  }
}

void CGUISubject::NotifyObservers() {
  ForEachObserver([](CGUIObserver& o) { o.OnNotification(); });
}

void CGUISubject::NotifyObservers(const CGUIValue& value, CGUIObject* sender) {
  ForEachObserver([&](CGUIObserver& o) { o.OnNotification(value, sender); });
}

void CGUISubject::NotifyObservers(const eC_String& message) {
  ForEachObserver([&](CGUIObserver& o) { o.OnNotification(message); });
}
