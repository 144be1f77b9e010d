#pragma once
// Makes a map polygon the field's boundary and goes back to the guidance screen. The polygon and
// its corner points are read from the current map when the command runs, so it loads the shape as
// it stands then. One whose stored perimeter is more than 10000 m is refused with a message; one
// with a corner that cannot be read or placed, or with fewer than three corners, silently; either
// way the field and its frame stay as they were and the list stays open.

#include <boost/uuid/uuid.hpp>

#include "GuiKit/Commands/CGUICommand.h"

namespace GuidanceCommands {

class LoadBoundaryCommand : public CGUICommand {
 public:
  // The map shape to load; the nil identifier (nothing chosen) loads nothing.
  void SetShape(const boost::uuids::uuid& id) { id_ = id; }
  const boost::uuids::uuid& Shape() const { return id_; }
  void Do() override;
  // Whether the last run made the polygon the boundary.
  bool Loaded() const { return loaded_; }

 private:
  boost::uuids::uuid id_{};
  bool loaded_ = false;
};

}  // namespace GuidanceCommands
