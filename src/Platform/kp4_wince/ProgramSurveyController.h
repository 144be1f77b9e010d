#pragma once
// The program's survey event controller as the application registry holds it. The survey
// environment takes ProgramSurveyEvents() as its event sink before the survey manager exists;
// that sink emits every event as the survey's typed event on the core registry's event hub, and
// while the controller module lives its handlers there hand each event to the controller, which
// posts the survey commands to the kit's queue, plays the tones through the device manager's audio,
// feeds the error collector, sets the action screen's timer and takes the photos (the device
// manager's camera) and voice notes (its sound input), registered in the current map.
//
// The survey commands get the survey engine as their survey port while the module lives, unless
// another port was installed before; their stop shows what the collector gathered.
//
// The start commands only arm the survey manager's start delay; the status bar's periodic update
// starts the survey once that delay has run out.

#include "Platform/AppRegistry/KP4AppRegistry.h"

class ModelStorage;

namespace SURVEY {
class ISurveyEventSink;
}

namespace AppStartup {

// Lives for the whole process, so the environment may keep it after the module is gone.
SURVEY::ISurveyEventSink& ProgramSurveyEvents();

// The action-screen model is taken from the application registry's model storage.
KP4AppRegistry::ModulePtr CreateProgramSurveyController();
// The same over a given model storage (null: no timer binding).
KP4AppRegistry::ModulePtr CreateProgramSurveyControllerOver(ModelStorage* models);

}  // namespace AppStartup
