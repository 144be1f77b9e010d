#pragma once
// Screen 333 "Voice Settings". The voice-note choices: how long a note runs and where it is stored.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4VoiceSettings : public CKP4BaseScreen {
 public:
  explicit CKP4VoiceSettings(const ScreenCreateArgs& args);
};
