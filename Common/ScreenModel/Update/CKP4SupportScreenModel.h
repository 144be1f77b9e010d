#pragma once
// The support screen's model: the outcome of the last Internet connection check, as the Internet
// client reports it in its module events. The members are read and written under the model's lock
// (the screen takes it only by trying).

#include "ScreenModel/Modules/CSynchModuleScreenModel.h"

class ModuleEventEmitter;

class CKP4SupportScreenModel : public SCREEN_MODEL::CSynchModuleScreenModel {
 public:
  static constexpr int kNoEventYet = -1;

  // The Internet client of the application registry's module manager.
  CKP4SupportScreenModel();
  // The given client; null: no events.
  explicit CKP4SupportScreenModel(ModuleEventEmitter* client);
  // Leaves the client's listener set: after it no event reaches the model.
  ~CKP4SupportScreenModel() override;
  CKP4SupportScreenModel(const CKP4SupportScreenModel&) = delete;
  CKP4SupportScreenModel& operator=(const CKP4SupportScreenModel&) = delete;

  void doOnModuleEvent(const IModuleEvent& event) override;

  bool isConnected = false;
  // 0 connection available, 1 none; kNoEventYet before the first check.
  int lastEventCode = kNoEventYet;
  // Cleared on every connection event; the screen sets it once it has shown the state.
  bool isRead = false;

 private:
  ModuleEventEmitter* client_;
};
