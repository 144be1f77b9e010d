// The page buttons' command on its own: each mode against a panel at its ends and an empty one.

#include <gtest/gtest.h>

#include <vector>

#include "Controls/Navigator/NavigatorCommand.h"

namespace {

class FakePanel : public INavigablePanel {
 public:
  FakePanel(int count, int current) : count_(count), current_(current) {}
  void SetNavigator(IPanelNavigator*) override {}
  void SetCurrentIndex(int index) override { set.push_back(index); }
  void OnNavigateBeyond(int direction) override { beyond.push_back(direction); }
  int GetCurrentIndex() const override { return current_; }
  eC_String GetPageCaption(int) const override { return eC_String(); }
  int GetPageCount() const override { return count_; }
  std::vector<int> set, beyond;

 private:
  int count_, current_;
};

class FakeNavigator : public IPanelNavigator {
 public:
  void SetPanel(INavigablePanel* panel) override { panel_ = panel; }
  INavigablePanel* GetPanel() const override { return panel_; }
  void Update() override {}
  void OnNavigateBeyond(int) override {}
  void Rebuild() override {}

 private:
  INavigablePanel* panel_ = nullptr;
};

TEST(NavigatorCommandModes, EachModeAtTheEndsAndOnAnEmptyPanel) {
  const struct {
    int mode, count, current;
    std::vector<int> set, beyond;
  } cases[] = {
      {0, 5, 3, {0}, {}},  {0, 0, 0, {0}, {}},  // "first" sets 0 even on an empty panel
      {1, 5, 3, {2}, {}},  {1, 5, 0, {}, {0}},  // "previous" at the first passes the move on
      {2, 5, 3, {7}, {}},                       // "go to" is not bounded by the count
      {4, 5, 3, {4}, {}},  {4, 5, 4, {}, {1}},  {4, 0, 0, {}, {1}},
      {5, 5, 1, {4}, {}},  {5, 0, 0, {}, {}},
      {3, 5, 1, {}, {}},   {9, 5, 1, {}, {}},   // other modes do nothing
  };
  for (const auto& c : cases) {
    FakePanel panel(c.count, c.current);
    FakeNavigator navigator;
    navigator.SetPanel(&panel);
    NavigatorCommand command(&navigator);
    command.SetMode(c.mode);
    command.SetIndex(7);
    command.Do();
    EXPECT_EQ(panel.set, c.set) << "mode " << c.mode << " count " << c.count << " at " << c.current;
    EXPECT_EQ(panel.beyond, c.beyond) << "mode " << c.mode << " count " << c.count << " at " << c.current;
  }
  FakeNavigator empty;
  NavigatorCommand command(&empty);
  command.SetMode(0);
  command.Do();  // no panel: nothing, and no crash
}

}  // namespace
