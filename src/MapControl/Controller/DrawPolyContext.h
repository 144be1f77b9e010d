#pragma once
// The record of the shape being drawn, owned by the map controller and shared by its states.

#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "Survey/ISurveyAction.h"

namespace MapControl {

// The survey engine hands out its actions as std::shared_ptr and the polygon screen's model keeps
// a std::weak_ptr to the drawing's: the record's reference owns the engine's one, so that the
// model's link lives exactly as long as the record holds the action.
struct HeldSurveyAction {
  std::shared_ptr<SURVEY::ISurveyAction> held;
  void operator()(SURVEY::ISurveyAction*) const {}
};
inline boost::shared_ptr<SURVEY::ISurveyAction> HoldSurveyAction(std::shared_ptr<SURVEY::ISurveyAction> action) {
  SURVEY::ISurveyAction* raw = action.get();
  return raw ? boost::shared_ptr<SURVEY::ISurveyAction>(raw, HeldSurveyAction{std::move(action)})
             : boost::shared_ptr<SURVEY::ISurveyAction>();
}
// The engine's own reference of a held action; empty for an empty one.
inline std::shared_ptr<SURVEY::ISurveyAction> EngineSurveyAction(const boost::shared_ptr<SURVEY::ISurveyAction>& action) {
  const HeldSurveyAction* holder = boost::get_deleter<HeldSurveyAction>(action);
  return holder ? holder->held : std::shared_ptr<SURVEY::ISurveyAction>();
}

struct DrawPolyContext {
  // Stores the shape being drawn; empty until the first drawing, replaced by the next one and
  // never emptied in between (the polygon screen's model and the setting readers may still
  // hold it).
  boost::shared_ptr<SURVEY::ISurveyAction> action;
  // The base the names of new points are proposed from.
  std::wstring pointBaseName = L"Object";
};

}  // namespace MapControl
