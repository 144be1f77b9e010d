#pragma once
// The commands of the keypads test: Start walks through every key, a key's icon button tests
// that key alone, and the two time-outs record a key that was not pressed within its prompt.

#include "Screens/Diagnostics/Commands/CKP4TestCommandBase.h"

namespace Diagnostics {

namespace Models {
class CKP4KeypadsTestCombinedModel;
class CKP4KeypadsTestPartialModel;
}  // namespace Models
namespace Screens {
class CKP4KeypadsTestScreen;
}

namespace Commands {
namespace KeypadsTest {

using Keys = Models::CKP4KeypadsTestCombinedModel;
using Key = Models::CKP4KeypadsTestPartialModel;

class CKP4KeyPadsTestCommandBase : public CKP4TestCommandBase {
 public:
  CKP4KeyPadsTestCommandBase(Screens::CKP4KeypadsTestScreen* screen, Keys* model);
  Screens::CKP4KeypadsTestScreen* GetKeypadsScreen() const;

 protected:
  Keys* model_;
};

class CKP4KeyPadsTestCommand : public CKP4KeyPadsTestCommandBase {
 public:
  using CKP4KeyPadsTestCommandBase::CKP4KeyPadsTestCommandBase;
  void Do() override;
};

class CKP4KeyPadsTestTimeoutCommand : public CKP4KeyPadsTestCommandBase {
 public:
  using CKP4KeyPadsTestCommandBase::CKP4KeyPadsTestCommandBase;
  void Do() override;
};

class CKP4SingleKeyPadTestCommand : public CKP4KeyPadsTestCommandBase {
 public:
  CKP4SingleKeyPadTestCommand(Screens::CKP4KeypadsTestScreen* screen, Keys* model, Key* key);
  void Do() override;

 private:
  Key* key_;
};

class CKP4SingleKeyPadTestTimeoutCommand : public CKP4KeyPadsTestCommandBase {
 public:
  CKP4SingleKeyPadTestTimeoutCommand(Screens::CKP4KeypadsTestScreen* screen, Keys* model, Key* key);
  void Do() override;

 private:
  Key* key_;
};

}  // namespace KeypadsTest
}  // namespace Commands
}  // namespace Diagnostics
