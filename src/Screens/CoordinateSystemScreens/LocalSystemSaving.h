#pragma once
// The local system a localization makes: the nine "Stng/Common/Localization/..." settings kept in
// step with the model's parameter block, the transformation script, and the save as the selected
// "LOCAL" favourite tied to the local layer of the current map. GUI thread.

#include <string>

#include "Coordinates/SystemKeyForms.h"
#include "ScreenModel/CoordSystems/LocalizationModel.h"

namespace Localizing {

// All work on the localization model of the program's model storage.

// The settings into model elements 0 to 8 (degrees to radians, scale factor to its difference
// from 1); a text that is no number reads as NaN.
void ReadLocalizationSettings();
// The model's elements 0 to 8 into the settings, only while the parameters are valid.
void WriteLocalizationSettings();

// ("CSL_LOCAL_" + a fresh GUID text, "$").
CS::KeyPair MakeNewLocalSystemKeys();

// The one-line TRANSFORM_LIST of the geodetic localization model; the name is written with &, <,
// > and " as entities, the keys as they are. Empty when a parameter is not a finite number.
std::wstring BuildLocalizationScript(const std::wstring& name, const CS::KeyPair& source, const CS::KeyPair& target,
                                     const SCREEN_MODEL::LocalizationRecord::Parameters& parameters);

// Writes the local system as the selected favourite and makes the local layer refer to it. False,
// with nothing written, when the parameters are not finite numbers.
bool SaveLocalSystem();

}  // namespace Localizing
