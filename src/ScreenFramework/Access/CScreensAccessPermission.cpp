/*
 * Keeps a table of rules, each pairing a set of blocked screen ids with a reason text and an
 * active flag. The survey events and SetState both end in Apply, which changes a flag under the
 * table's lock, and IsAccessible reads the flags under that same lock. The program-wide object is
 * reached through an atomic pointer that does not own it.
 */
#include "ScreenFramework/Access/CScreensAccessPermission.h"

#include <atomic>

#include "Localization/Translate.h"
#include "Survey/SurveyManager.h"

namespace ScreensAccess {

CScreensAccessPermission::CScreensAccessPermission() : table_(std::make_shared<Table>()) {
  Rule survey;
  survey.blockedScreens = {4, 97, 249};
  // Translated once, here, and kept as a plain string, so IsAccessible reports the wording in
  // force when the object was built.
  survey.reason = Localization::TranslateToWString(L"survey is started", L"MyModel");
  table_->rules.emplace(SurveyIsStarted, std::move(survey));

  SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
  // Leaves both event pointers null, which the destructor tests before unsubscribing.
  if (manager == nullptr) return;
  started_ = &manager->GetEvent(SURVEY::kStartedEvent);
  stopped_ = &manager->GetEvent(SURVEY::kStoppedEvent);
  const std::shared_ptr<Table> table = table_;
  // The key comes from the object's address, so the destructor can compute it again and remove
  // both handlers.
  const EventHandling::EventKey key = EventHandling::KeyOf(this);
  started_->Subscribe([table] { Apply(*table, SurveyIsStarted, true); }, key);
  stopped_->Subscribe([table] { Apply(*table, SurveyIsStarted, false); }, key);
}

CScreensAccessPermission::~CScreensAccessPermission() {
  {
    // The inner scope gives the lock back before the unsubscribing, so a handler waiting in Apply
    // can go on, see the closed mark and return.
    std::lock_guard<std::mutex> lock(table_->lock);
    table_->closed = true;
  }
  // The survey manager outlives the rules (it closes after the registry's modules).
  const EventHandling::EventKey key = EventHandling::KeyOf(this);
  if (started_ != nullptr) started_->Unsubscribe(key);
  if (stopped_ != nullptr) stopped_->Unsubscribe(key);
}

void CScreensAccessPermission::Apply(Table& table, EState id, bool active) {
  std::lock_guard<std::mutex> lock(table.lock);
  if (table.closed) return;
  const auto rule = table.rules.find(id);
  if (rule != table.rules.end()) rule->second.active = active;
}

void CScreensAccessPermission::SetState(EState id, bool active) { Apply(*table_, id, active); }

bool CScreensAccessPermission::IsAccessible(int screenId, std::vector<std::wstring>& reasons) const {
  std::lock_guard<std::mutex> lock(table_->lock);
  reasons.clear();
  bool accessible = true;
  // No early exit, so several blocking rules each add their reason, in order of rule id. During a
  // survey, screen 97 gives false and one reason, while screen 5 gives true and none.
  for (const auto& [id, rule] : table_->rules) {
    if (!rule.active || rule.blockedScreens.count(screenId) == 0) continue;
    accessible = false;
    reasons.push_back(rule.reason);
  }
  return accessible;
}

namespace {
std::atomic<CScreensAccessPermission*> g_permission{nullptr};
}  // namespace

CScreensAccessPermission* GetScreensAccessPermission() { return g_permission.load(); }
void SetScreensAccessPermission(CScreensAccessPermission* permission) { g_permission.store(permission); }

}  // namespace ScreensAccess
