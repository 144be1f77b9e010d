#pragma once
// The local system a localization makes: the nine "Stng/Common/Localization/..." settings kept in
// step with the model's parameter block, the transformation script, and the save as the selected
// "LOCAL" favourite tied to the local layer of the current map. GUI thread.

#include <string>

#include "Coordinates/SystemKeys.h"
#include "ScreenModel/CoordSystems/LocalizationModel.h"

class CoordinateSystemsManager;

namespace Localizing {

// The settings into model elements 0 to 8 (degrees to radians, scale factor to its difference
// from 1); a text that is no number reads as NaN.
void ReadLocalizationSettings(SCREEN_MODEL::LocalizationModel& model);
// The model's elements 0 to 8 into the settings, only while the parameters are valid.
void WriteLocalizationSettings(const SCREEN_MODEL::LocalizationModel& model);

// ("CSL_LOCAL_" + a fresh GUID text, "$").
CS::KeyPair MakeNewLocalSystemKeys();

// The one-line TRANSFORM_LIST of the geodetic localization model; every attribute value is
// escaped. Empty when a parameter is not a finite number.
std::wstring BuildLocalizationScript(const std::wstring& name, const CS::KeyPair& source, const CS::KeyPair& target,
                                     const SCREEN_MODEL::LocalizationData::Parameters& parameters);

// Writes the local system as the selected favourite and makes the local layer refer to it.
// False, with the reason in error and nothing written, when the parameters are not finite.
bool SaveLocalSystem(SCREEN_MODEL::LocalizationModel& model, CoordinateSystemsManager& manager, std::wstring& error);

}  // namespace Localizing
