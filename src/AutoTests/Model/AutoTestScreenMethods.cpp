/*
 * Answers the screen-wide requests: the view methods gather a screen's objects into a map and join
 * their descriptions into one reply, while the tap at a point parses two coordinates and posts a
 * click. The tap relies on the count check that InvokeAutoTestMethod makes before Execute.
 */
#include "AutoTests/Model/AutoTestScreenMethods.h"

#include <boost/lexical_cast.hpp>

#include "AutoTests/Model/FormatPropertyValues.h"
#include "AutoTests/Model/InputInjection.h"
#include "AutoTests/Model/Reply.h"

namespace AutoTests {

// lexical_cast needs the whole text to be a number that fits an int, so " 1", "12a" and an
// overflowing value give -1, just as a valid "-1" does.
int ParseIntOrMinusOne(const std::string& text) {
  try {
    return boost::lexical_cast<int>(text);
  } catch (const boost::bad_lexical_cast&) {
    return -1;
  }
}

namespace RpcCommandHandlers {

std::string ViewAutoTestMethodBase::DescribeObject(const std::string& id, const IAutoTestIdentifiable& object) const {
  PropertyMap accepted;
  for (const auto& entry : object.GetAllPropertyValues())
    if (AcceptsProperty(entry.first)) accepted.insert(entry);
  return id + "\r\n" + FormatPropertyValues(accepted, "\t");
}

void ViewAutoTestMethodBase::Execute(IAutoTestIdentifiable* target, Telvarin::IRemoteCommandRequest* request) {
  // A target that is no object source leaves the map empty, and the reply is then a success with
  // empty text.
  auto* source = dynamic_cast<IAutoTestObjectSource*>(target);
  AutoTestObjectMap objects;
  if (source) source->CollectAutoTestObjects(objects);
  std::string text;
  bool first = true;
  for (const auto& entry : objects) {
    if (!entry.second) continue;
    if (!first) text += "\r\n";
    first = false;
    text += DescribeObject(entry.first, *entry.second);
  }
  ReplyOk(request, text);
}

void ClickOnAutoTestMethod::Execute(IAutoTestIdentifiable*, Telvarin::IRemoteCommandRequest* request) {
  const auto parameters = ParametersOf(request);
  // Parameters 0 and 1 are the id and the method name, so the coordinates start at index 2.
  InjectMouseClick(static_cast<unsigned>(ParseIntOrMinusOne(parameters.at(2))),
                   static_cast<unsigned>(ParseIntOrMinusOne(parameters.at(3))));
  ReplyOk(request, "Ok");
}

}  // namespace RpcCommandHandlers

MethodList ScreenAutoTestMethods(MethodList base) {
  base.push_back(std::make_shared<RpcCommandHandlers::ViewAllAutoTestMethod>());
  base.push_back(std::make_shared<RpcCommandHandlers::ViewUserIntefaceAutoTestMethod>());
  base.push_back(std::make_shared<RpcCommandHandlers::ClickOnAutoTestMethod>());
  return base;
}

}  // namespace AutoTests
