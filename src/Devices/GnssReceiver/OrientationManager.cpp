/*
 * Passes orientation work to a replaceable reader and keeps two models apart: model_ for commands,
 * registeredWith_ for the current subscription. Start, Stop and the orientation and calibration
 * calls copy the pointers under lock_ and call out without it. Register, Unregister and SetReader
 * hold it while they call the reader, so reader and subscription change together.
 */
#include "Devices/GnssReceiver/OrientationManager.h"

#include <limits>
#include <string>

#include "ReceiverConnection/CommandLanguage.h"
#include "Utils/Logging/Log.h"

namespace WQRM {

void OrientationManager::SetReceiverModel(ReceiverModelPtr model) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  model_ = std::move(model);
}

void OrientationManager::SetReader(std::shared_ptr<OrientationReader> reader) {
  if (!reader) reader = OrientationReader::CreateDummy();
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // The subscription moves with the reader: the old one leaves the model before its pointer is
  // replaced, then the new one joins the same model.
  ReceiverModelPtr registered = registeredWith_;
  if (registered) reader_->Unregister(registered);
  reader_ = std::move(reader);
  if (registered) reader_->Register(registered);
}

std::shared_ptr<OrientationReader> OrientationManager::GetReader() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return reader_;
}

void OrientationManager::GetMessageRequest(MessageEntry& request) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  reader_->GetMessageRequest(request);
}

int OrientationManager::Register(ReceiverModelPtr model) {
  Util::Log("OrientationManager::Register", true, Util::LogGnssReceiver);
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // A second Register first ends the earlier subscription.
  if (registeredWith_) reader_->Unregister(registeredWith_);
  registeredWith_ = std::move(model);
  return reader_->Register(registeredWith_);
}

void OrientationManager::Unregister(ReceiverModelPtr model) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // A null model stands for the one registered with.
  reader_->Unregister(model ? model : registeredWith_);
  registeredWith_.reset();
}

bool OrientationManager::Start() {
  Util::Log("OrientationManager::Start", true, Util::LogGnssReceiver);
  ReceiverModelPtr model = GetModel();
  if (!model) return false;
  // A copy of the reader: SetReader may replace it meanwhile.
  std::shared_ptr<OrientationReader> reader = GetReader();
  // Reset comes before Start, so it cannot wipe what the started reader gathers.
  reader->Reset();
  return reader->Start(model);
}

void OrientationManager::Stop() {
  Util::Log("OrientationManager::Stop", true, Util::LogGnssReceiver);
  ReceiverModelPtr model = GetModel();
  if (model) GetReader()->Stop(model);
}

bool OrientationManager::GetOrientation(AttitudeTriple& out) { return GetReader()->GetOrientation(out); }

double OrientationManager::GetHeading() {
  AttitudeTriple angles;
  // NaN marks a missing orientation; it equals nothing, itself included, so callers must test with
  // std::isnan.
  if (!GetReader()->GetOrientation(angles)) return std::numeric_limits<double>::quiet_NaN();
  return angles.heading;
}

int OrientationManager::SetImuCalibration(bool on) {
  ReceiverModelPtr model = GetModel();
  if (!model) return ReplyCode::NoConnection;
  return model->SetParameter(kImuCalibrationPath, on ? "on" : "off", kImuCalibrationTimeoutMs, nullptr);
}

// False also covers no model, a failed request and any reply other than "on", so it does not prove
// that calibration is off.
bool OrientationManager::IsImuCalibrationOn() {
  ReceiverModelPtr model = GetModel();
  if (!model) return false;
  std::string reply;
  return model->GetParameter(kImuCalibrationPath, &reply, kImuCalibrationTimeoutMs) == ReplyCode::Done &&
         reply == "on";
}

ReceiverModelPtr OrientationManager::GetModel() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return model_;
}

}  // namespace WQRM
