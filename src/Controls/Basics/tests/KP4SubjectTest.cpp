/*
 * Checks the bookkeeping between subjects and observers when either side is destroyed and when an
 * observer is detached in the middle of a notification. A recording observer writes its name for
 * each update and its name plus "forgets" for each detachment, so the shared log shows which calls
 * were made and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Controls/Basics/KP4Subject.h"

namespace {

class RecordingObserver : public KP4Observer {
 public:
  explicit RecordingObserver(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void Update(CGUIObject*) override {
    log_->push_back(name_);
    if (onUpdate) onUpdate();
  }
  void ForgetSubject(KP4Subject* subject) override {
    log_->push_back(name_ + " forgets");
    // The base call is still needed, since it removes the subject from this observer's set.
    KP4Observer::ForgetSubject(subject);
  }
  std::function<void()> onUpdate;

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

}  // namespace

TEST(KP4SubjectTest, WhicheverSideDiesFirstTheOtherIsLeftClean) {
  std::vector<std::string> log;
  auto subject = std::make_unique<KP4Subject>();
  auto observer = std::make_unique<RecordingObserver>(&log, "a");
  subject->Attach(observer.get());
  subject->Attach(observer.get());
  EXPECT_EQ(observer->GetSubjects().size(), 1u);
  subject->Notify(nullptr);
  EXPECT_EQ(log, std::vector<std::string>{"a"});

  observer.reset();  // leaves the subject without a call back
  EXPECT_FALSE(subject->HasObserver(nullptr));
  subject->Notify(nullptr);
  // Still one entry: the dead observer was neither updated nor told to forget.
  EXPECT_EQ(log.size(), 1u);

  auto second = std::make_unique<RecordingObserver>(&log, "b");
  subject->Attach(second.get());
  // The subject's destructor detaches everyone, so the surviving observer hears ForgetSubject and
  // drops its pointer.
  subject.reset();
  EXPECT_EQ(log.back(), "b forgets");
  EXPECT_TRUE(second->GetSubjects().empty());
}

TEST(KP4SubjectTest, AnObserverDetachedDuringNotifyIsNotCalled) {
  std::vector<std::string> log;
  KP4Subject subject;
  auto first = std::make_unique<RecordingObserver>(&log, "first");
  auto second = std::make_unique<RecordingObserver>(&log, "second");
  subject.Attach(first.get());
  subject.Attach(second.get());
  // Whichever runs first detaches the other.
  first->onUpdate = [&] { subject.Detach(second.get()); };
  // Observers are kept in a set ordered by address, so which one is called first is not fixed and
  // both need the callback.
  second->onUpdate = [&] { subject.Detach(first.get()); };
  subject.Notify(nullptr);
  ASSERT_EQ(log.size(), 2u);  // one update and one forget
  EXPECT_EQ(log[1], log[0] == "first" ? "second forgets" : "first forgets");
}
