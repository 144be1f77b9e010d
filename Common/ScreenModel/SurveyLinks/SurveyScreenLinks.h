#pragma once
// The survey's questions to the screen models (SURVEY::SurveyScreenHooks) answered from the
// models of one storage: a fixed base made current gets its model (which hands the action its
// base), a start is refused while the action screen's two checks block or a fixed base lacks a
// valid reference, and the stake target's name and the offset title come from the action screen.
// The start-up installs them once; RemoveSurveyScreenLinks before the storage goes.

class ModelStorage;

namespace SCREEN_MODEL {

void InstallSurveyScreenLinks(ModelStorage& storage);
void RemoveSurveyScreenLinks();

}  // namespace SCREEN_MODEL
