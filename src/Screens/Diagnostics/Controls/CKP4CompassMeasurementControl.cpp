#include "Screens/Diagnostics/Controls/CKP4CompassMeasurementControl.h"

#include "Diagnostics/Helpers/CKP4ReceiverAccess.h"
#include "Diagnostics/Models/CKP4CompassTestResultCombinedModel.h"
#include "Screens/Diagnostics/Screens/CKP4CompassTestScreen.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace Diagnostics {
namespace Controls {

CKP4CompassMeasurementControl::CKP4CompassMeasurementControl(CKP4BaseScreen* screen,
                                                             Models::CKP4CompassTestResultCombinedModel* model,
                                                             float width, float height,
                                                             const StylesGen::StyleGroup* background, ObjectHandle_t id)
    : CKP4ApplicationLockControl(screen, width, height, background, id), parentScreen_(screen), model_(model) {
  measureButton_ =
      AddButton(eC_String("Measure"), CGUICommandPtr(new CKP4TestCommandWithHandler(screen, [this] { OnMeasure(); })));
}

void CKP4CompassMeasurementControl::StartMeasurements() {
  for (auto& partial : model_->GetPartials())
    if (auto* measurement = dynamic_cast<Models::CKP4CompassTestResultPartialModel*>(partial.get()))
      measurement->SetAzimuth(0.0);
  LockWithCompletion(eC_String(kPlacePrompt), 0, CGUICommandPtr());
}

void CKP4CompassMeasurementControl::OnMeasure() {
  const double azimuth = Helpers::GetReceiverAccess().GetHeading();
  Util::Log(L"(CKP4CompassMeasurementControl) OnMeasure: Azimuth = " + Util::ToWString(azimuth), true, 0);
  auto* measurement = dynamic_cast<Models::CKP4CompassTestResultPartialModel*>(model_->GetCurrentPartial());
  // A fifth press (a double tap) finds no measurement left to store into.
  if (!measurement) return;
  measurement->SetAzimuth(azimuth);
  SetMessage(eC_String(kRotatePrompt));
  InvalidateArea();
  auto& position = model_->GetCurrentPosition();
  ++position;
  if (position != model_->GetPartials().end()) return;
  Unlock();
  if (auto* screen = dynamic_cast<Screens::CKP4CompassTestScreen*>(parentScreen_)) screen->UpdateResults();
}

}  // namespace Controls
}  // namespace Diagnostics
