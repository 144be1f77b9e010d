// Which catalogue settings hold secrets: every password, PIN and key setting and no other one. A
// switch "UsePin", a colour "Pink", a temporary index "TmpInd" or a heap switch "UpdateHeapInfo"
// only has such a word inside its name: an ordinary setting, saved and logged like any other.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "RecordingFactories.h"
#include "Settings/Persistence/SecretSettings.h"

namespace Quillet::Testing {
namespace {

TEST(CatalogueSecrets, ExactlyThePasswordsPinsAndKeysAreSecret) {
  // How this catalogue names a secret's last part.
  const std::regex secretName(".*Password|PIN|Key");
  std::set<std::string> catalogue;
  int secrets = 0;
  for (const RecordedKey& key : RecordedCatalogue()) {
    catalogue.insert(key.id);
    const bool secret = !key.isItem && std::regex_match(key.id.substr(key.id.rfind('/') + 1), secretName);
    secrets += secret ? 1 : 0;
    EXPECT_EQ(Settings::IsSecretSettingId(key.id), secret) << key.id;
    EXPECT_EQ(Settings::ValueForLog(key.id, L"3759"), secret ? L"***" : L"3759") << key.id;
  }
  EXPECT_EQ(secrets, 17);
  // A listed id the catalogue does not have would be a misspelling, the real setting left open.
  for (const std::string& id : Settings::SecretSettingIds()) EXPECT_EQ(catalogue.count(id), 1u) << id;
  for (const char* id : {"Stng/Communication/GSM_GPRS/SimCard1/UsePin", "Stng/Communication/GSM_GPRS/SimCard2/UsePin",
                         "Stng/Prototype/Color/Pink", "Stng/Temporary/EditLayer/Color/Pink",
                         "Stng/HydroGuidance/NewSpecialPoint/TmpInd", "Stng/Temporary/MainController/UpdateHeapInfo"}) {
    EXPECT_EQ(catalogue.count(id), 1u) << id;
    EXPECT_FALSE(Settings::IsSecretSettingId(id)) << id;
  }
}

}  // namespace
}  // namespace Quillet::Testing
