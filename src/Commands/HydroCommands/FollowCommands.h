#pragma once
// Following and deleting: cancel, travel to a special point, the point and snake deletions with
// their questions, and the trim point choice. A row command reads the screen's selected index
// when it runs; a "Yes" command holds the index copied when its question was built.

#include "GuiKit/Commands/CGUICommand.h"

namespace HydroGuidanceCommands {

class CancelCurrentTrackingCommand : public CGUICommand {
 public:
  void Do() override;
};

class SelectPointToFollowCommand : public CGUICommand {
 public:
  explicit SelectPointToFollowCommand(const int* selected) : selected_(selected) {}
  void Do() override;

 private:
  const int* selected_;
};

class DeletePointCommand : public CGUICommand {
 public:
  explicit DeletePointCommand(const int* selected) : selected_(selected) {}
  void Do() override;

 private:
  const int* selected_;
};

class PerformDeletePointCommand : public CGUICommand {
 public:
  explicit PerformDeletePointCommand(int index) : index_(index) {}
  void Do() override;

 private:
  int index_;
};

class DeleteSnakeCommand : public CGUICommand {
 public:
  explicit DeleteSnakeCommand(const int* selected) : selected_(selected) {}
  void Do() override;

 private:
  const int* selected_;
};

class PerformDeleteSnakeCommand : public CGUICommand {
 public:
  explicit PerformDeleteSnakeCommand(int index) : index_(index) {}
  void Do() override;

 private:
  int index_;
};

class RunListPointsForTrimmingTrackStartCommand : public CGUICommand {
 public:
  void Do() override;
};

class RunListPointsForTrimmingTrackEndCommand : public CGUICommand {
 public:
  void Do() override;
};

}  // namespace HydroGuidanceCommands
