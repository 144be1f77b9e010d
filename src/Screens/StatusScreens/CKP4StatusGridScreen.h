#pragma once
// The base of the hardware and system status grids: items in groups of six (a row of captions
// above a row of values), each value coloured good or bad against its ranges, an overall
// verdict written back to the store on every tick (values not known yet left out), a tick every
// second, and the store's monitoring switched on while the screen is active.

#include <memory>
#include <string>
#include <vector>

#include "DeviceManager/StatusDescriptors.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/StatusScreens/StatusGridItems.h"

class CKP4ButtonControl;
class CKP4LabelControl;

class CKP4StatusGridScreen : public CKP4BaseScreen {
 public:
  static constexpr unsigned kTickMs = 1000;

  struct Row {
    StatusGrid::Item item;
    // The store's descriptor of the row's number, fetched on first use and kept.
    std::shared_ptr<const StatusDescriptor> hardware;
    std::shared_ptr<const CounterDescriptor> counter;
    CKP4LabelControl* caption = nullptr;
    int captionFont = 0;  // the label template's
    CKP4ButtonControl* value = nullptr;
    bool hasShown = false;
    double shown = 0.0;
    bool good = true;
    int redraws = 0;
  };

  CKP4StatusGridScreen(const ScreenCreateArgs& args, const wchar_t* context, int overallNumber);
  ~CKP4StatusGridScreen() override;

  void DoAnimate(const eC_Value& tickFactor) override;
  void OnActivate() override { SetMonitoring(true); }
  void OnDeactivate() override { SetMonitoring(false); }

  void OnTick();
  const std::vector<Row>& GetRows() const { return rows_; }
  const Row* FindRow(const std::wstring& caption) const;

 protected:
  void AddGroup(const std::vector<StatusGrid::Item>& items);
  // The items in groups of six, in order.
  void AddGroups(const std::vector<StatusGrid::Item>& items);
  // Gives the rows from `first` on new items (captions, numbers, ranges); their fields empty.
  void ReplaceItems(std::size_t first, const std::vector<StatusGrid::Item>& items);
  // Starts the ticks (and runs the first) once the grid is built.
  void StartTicks();

  virtual bool Read(int number, double* value) = 0;
  virtual void Write(int number, double value) = 0;
  // Judged by the row's descriptor, fetched from the store on first use.
  virtual bool IsGood(Row& row, double value) = 0;
  virtual std::wstring Format(const Row& row, double value) const = 0;
  virtual void SetMonitoring(bool on) = 0;
  // Called for every row the tick walks, before it is judged.
  virtual void OnWalk(int position, const Row& row, bool bad) {}

 private:
  void Show(Row& row, double value);

  const wchar_t* context_;
  const int overallNumber_;
  std::vector<Row> rows_;
};
