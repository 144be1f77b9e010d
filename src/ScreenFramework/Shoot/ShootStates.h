#pragma once
// The screen states that the screen gallery (`yq-tool screens shoot`) draws besides each screen's
// first look. A screen module registers them while its static objects are built:
//
//   const bool shootStates = ShootStates::Register(208, "question", [](CKP4BaseScreen& screen) { ... });
//
// `prepare` runs on the GUI thread once the screen is shown and brings it into the state (a
// value entered, a row selected); the gallery draws the next frame. Every screen is also drawn
// as it first shows, under the state "initial". Registration runs single-threaded before main;
// reading afterwards. No lock.

#include <functional>
#include <string>
#include <vector>

class CKP4BaseScreen;

namespace ShootStates {

using Prepare = std::function<void(CKP4BaseScreen& screen)>;
// Runs before the gallery opens the screen, for a screen that is only ever opened on an object
// another screen chose (the layer to edit): it puts such an object where the screen looks.
using Arrange = std::function<void()>;
// Opens a screen as its real opener does, in place of the gallery's plain switch: an editor
// through the binding command of its setting, so every state of it (the first look included)
// shows that setting instead of an empty body. Runs on the GUI thread.
using Open = std::function<void()>;

// Whether a screen that waits for an answer of its own (a list a worker fetches) has it, for a
// screen that shows its waiting otherwise than through the base screen's wait operation; the
// gallery draws it once this is true (bounded). Runs on the GUI thread.
using Ready = std::function<bool(CKP4BaseScreen& screen)>;

// Undoes, after the screen's last picture, what its opener left for the screens after it (a
// drawing begun on the map). Runs on the GUI thread.
using Leave = std::function<void()>;

struct State {
  int screenId = 0;
  std::string name;
  Prepare prepare;
};

// The state drawn for every screen without preparation.
inline constexpr char kInitialState[] = "initial";

// False (the earlier entry kept) for a name the screen has already, for "initial", and for a
// name that is not usable in a file name ([A-Za-z0-9_-], not empty).
bool Register(int screenId, const std::string& name, Prepare prepare);
// One arrangement a screen; false for a second one or an empty function.
bool RegisterArrange(int screenId, Arrange arrange);
// The screen's arrangement, empty when it has none.
Arrange ArrangeFor(int screenId);
// One opener a screen; false for a second one or an empty function.
bool RegisterOpen(int screenId, Open open);
// The screen's opener, empty when the plain switch opens it.
Open OpenFor(int screenId);
// One readiness test a screen; false for a second one or an empty function.
bool RegisterReady(int screenId, Ready ready);
// The screen's readiness test, empty when the base screen's wait operation tells.
Ready ReadyFor(int screenId);
// One leave hook a screen; false for a second one or an empty function.
bool RegisterLeave(int screenId, Leave leave);
// The screen's leave hook, empty when it has none.
Leave LeaveFor(int screenId);
// The registered states of one screen, in registration order ("initial" not included).
std::vector<State> ForScreen(int screenId);
// Whether a name may be a state's name.
bool IsValidName(const std::string& name);

}  // namespace ShootStates
