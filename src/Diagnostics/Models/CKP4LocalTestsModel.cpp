/*
 * Builds the set of test models and moves their results between memory, the shared results
 * document and the data file. A save goes from the models to the document and then to the file, a
 * load the other way round, with the results lock held over the whole walk. The map owns the
 * models. Stores share the one document, so a second store saves over the same keys.
 */
#include "Diagnostics/Models/CKP4LocalTestsModel.h"

#include "Core/Ports/ReceiverPortHost.h"
#include "Diagnostics/Helpers/CKP4DataFileHelper.h"
#include "Diagnostics/Models/CKP4CompassTestResultCombinedModel.h"
#include "Diagnostics/Models/CKP4EthernetTestResultModel.h"
#include "Diagnostics/Models/CKP4GSMTestCombinedModel.h"
#include "Diagnostics/Models/CKP4KeypadsTestCombinedModel.h"
#include "Diagnostics/Models/CKP4LevelsTestCombinedModel.h"
#include "Diagnostics/Models/TestResultsIni.h"

namespace Diagnostics {
namespace {

std::unique_ptr<CKP4LocalTestModelBase> Plain(const wchar_t* name) {
  return std::make_unique<CKP4LocalTestModelBase>(name);
}

}  // namespace

CKP4LocalTestsModel& CKP4LocalTestsModel::GetInstance() {
  static auto* store = new CKP4LocalTestsModel(Core::GetControllingMode());
  return *store;
}

CKP4LocalTestsModel::CKP4LocalTestsModel(int controllingMode) {
  const auto AddModel = [this](int id, std::unique_ptr<CKP4LocalTestModelBase> model) {
    // Once AddModel returns true the map owns the model, so the pointer is released here; on false
    // it is kept and deleted with the argument.
    if (this->AddModel(id, model.get())) model.release();
  };
  AddModel(68, Plain(L"Bottom Camera Test"));
  AddModel(69, Plain(L"Charger Test"));
  AddModel(70, std::make_unique<Models::CKP4CompassTestResultCombinedModel>(L"Compass Test"));
  AddModel(72, std::make_unique<Models::CKP4GSMTestCombinedModel>(L"GSM Test"));
  AddModel(73, Plain(L"Headset Mic. Test"));
  AddModel(74, Plain(L"Headset SP Test"));
  AddModel(75, std::make_unique<Models::CKP4KeypadsTestCombinedModel>(L"Keypads Test", controllingMode));
  AddModel(76, Plain(L"LED Test"));
  AddModel(77, std::make_unique<Models::CKP4LevelsTestCombinedModel>(L"Levels Test"));
  AddModel(79, Plain(L"Microphone Test"));
  AddModel(80, Plain(L"Speaker Test"));
  AddModel(83, Plain(L"Top Camera Test"));
  AddModel(84, Plain(L"Video Test"));
  // Registered last, yet saved between 70 and 72, since the map sorts by id.
  AddModel(71, std::make_unique<Models::CKP4EthernetTestResultModel>(L"Ethernet Test"));
}

CKP4LocalTestsModel::~CKP4LocalTestsModel() { Save(true); }

void CKP4LocalTestsModel::Save(bool toFile) {
  ResultsGuard guard(TestResultsLock());
  for (const auto& entry : models_) entry.second->Save(false);
  if (toFile) SaveToFile();
}

int CKP4LocalTestsModel::Load(bool fromFile) {
  ResultsGuard guard(TestResultsLock());
  if (fromFile) LoadFromFile();
  // Has to follow the file read: the models take their values from the document, not from the
  // file.
  for (const auto& entry : models_) entry.second->Load(false);
  return 0;
}

bool CKP4LocalTestsModel::SaveToFile() {
  ResultsGuard guard(TestResultsLock());
  return TestResultsIni().Save(Helpers::CKP4DataFileHelper::GetDataFilePath());
}

bool CKP4LocalTestsModel::LoadFromFile() {
  ResultsGuard guard(TestResultsLock());
  return TestResultsIni().Load(Helpers::CKP4DataFileHelper::GetDataFilePath());
}

bool CKP4LocalTestsModel::AddModel(int id, CKP4LocalTestModelBase* model) {
  // Checked before the pointer is wrapped: a refused model in a unique_ptr would be deleted while
  // the caller still owns it.
  if (!model || models_.count(id)) return false;
  models_.emplace(id, std::unique_ptr<CKP4LocalTestModelBase>(model));
  return true;
}

CKP4LocalTestModelBase* CKP4LocalTestsModel::GetModel(int id) const {
  const auto found = models_.find(id);
  return found == models_.end() ? nullptr : found->second.get();
}

}  // namespace Diagnostics
