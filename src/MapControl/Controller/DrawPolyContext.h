#pragma once
// The record of the shape being drawn, owned by the map controller and shared by its states.

#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "Survey/ISurveyAction.h"

namespace MapControl {

struct DrawPolyContext {
  // Stores the shape being drawn; empty until the first drawing, replaced by the next one and
  // never emptied in between (the polygon screen's model and the setting readers may still
  // hold it).
  boost::shared_ptr<SURVEY::ISurveyAction> action;
  // The base the names of new points are proposed from.
  std::wstring pointBaseName = L"Object";
};

}  // namespace MapControl
