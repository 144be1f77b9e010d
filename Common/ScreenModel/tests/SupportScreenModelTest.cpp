/*
 * Drives the support screen's model through a module event emitter and checks its connection
 * state. Code 0 means connected and code 1 not connected; the unknown code 7 leaves both the state
 * and the last code alone but still clears isRead. An event of another module type changes
 * nothing, and destroying the model ends its subscription.
 */
#include "ScreenModel/Update/CKP4SupportScreenModel.h"

#include "SoftwareUpdate/Service/InternetServiceClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class OtherModuleEvent : public CModuleTypeEvent<kHelpDeskModuleType> {};

struct ConnectionCase {
  const char* name;
  std::vector<int> codes;
  bool connected;
  int lastCode;
};

TEST(SupportScreenModelTest, TheLastConnectionEventDecidesAndEveryOneClearsRead) {
  const std::vector<ConnectionCase> cases = {
      {"none yet", {}, false, CKP4SupportScreenModel::kNoEventYet},
      {"available then not", {0, 1}, false, 1},
      {"not then available", {1, 0}, true, 0},
      {"an unknown code changes nothing more", {0, 7}, true, 0},
  };
  for (const ConnectionCase& c : cases) {
    ModuleEventEmitter client;
    CKP4SupportScreenModel model(&client);
    for (int code : c.codes) {
      // Marked read before each event, so every single one has to clear the flag, the unknown code
      // 7 included.
      model.isRead = true;
      client.Emit(InternetServiceClient::ModuleEvent(code));
      EXPECT_FALSE(model.isRead) << c.name;
    }
    EXPECT_EQ(model.isConnected, c.connected) << c.name;
    EXPECT_EQ(model.lastEventCode, c.lastCode) << c.name;
  }
}

TEST(SupportScreenModelTest, OtherModulesEventsAreIgnoredAndTheModelLeavesTheClient) {
  ModuleEventEmitter client;
  auto model = std::make_unique<CKP4SupportScreenModel>(&client);
  model->isRead = true;
  client.Emit(OtherModuleEvent());
  EXPECT_TRUE(model->isRead);
  EXPECT_EQ(model->lastEventCode, CKP4SupportScreenModel::kNoEventYet);
  // Taken while the model lives; after the reset it only serves to ask the client.
  IModuleEventListener* listener = model.get();
  EXPECT_TRUE(client.IsSubscribed(listener));
  model.reset();
  EXPECT_FALSE(client.IsSubscribed(listener));
  client.Emit(InternetServiceClient::ModuleEvent(0));  // ASan: nothing reaches the freed model
}

}  // namespace
