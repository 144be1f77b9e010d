#pragma once
// The screen framework's own small observer pair: controls (and some screens) are subjects and
// tell their observers of a change by passing themselves; the binder and a few screens observe.
// Each side keeps the other's set so that whichever dies first leaves nothing dangling. GUI
// thread only.

#include <set>

class CGUIObject;
class KP4Subject;

class KP4Observer {
 public:
  KP4Observer() = default;
  KP4Observer(const KP4Observer&) = delete;
  KP4Observer& operator=(const KP4Observer&) = delete;
  // Leaves every subject without calling back.
  virtual ~KP4Observer();

  // A subject this observer is attached to reports a change (as a rule the control itself).
  virtual void Update(CGUIObject* argument) = 0;
  // The subject detached this observer or is being destroyed.
  virtual void ForgetSubject(KP4Subject* subject) { subjects_.erase(subject); }
  virtual void OnAttached(KP4Subject* subject) { subjects_.insert(subject); }

  const std::set<KP4Subject*>& GetSubjects() const { return subjects_; }

 private:
  std::set<KP4Subject*> subjects_;
};

class KP4Subject {
 public:
  KP4Subject() = default;
  KP4Subject(const KP4Subject&) = delete;
  KP4Subject& operator=(const KP4Subject&) = delete;
  // Detaches every observer (each hears ForgetSubject).
  virtual ~KP4Subject();

  // Attaching twice keeps one entry; the observer hears OnAttached both times.
  void Attach(KP4Observer* observer);
  void Detach(KP4Observer* observer);
  void DetachAll();
  // Drops the observer without telling it (a dying observer).
  void RemoveObserver(KP4Observer* observer) { observers_.erase(observer); }
  // Update on every attached observer. An observer detached by an earlier one during the walk
  // is not called.
  void Notify(CGUIObject* argument);

  bool HasObserver(KP4Observer* observer) const { return observers_.count(observer) != 0; }

 private:
  std::set<KP4Observer*> observers_;
};
