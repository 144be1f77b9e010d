#pragma once
// Opening and saving model files. The open commands carry the file's path; the save commands
// read the model name from "Stng/Surface/TmpSurfaceName" when they run.
#include <string>
#include <utility>

#include "Screens/SurfaceScreens/KitCommands/ModelCommands.h"

namespace SurfaceCommands {

template <void (*Body)(SurfaceEngine&, ISurfaceScreens&, const std::wstring&)>
class PathCommand : public SurfaceCommand {
 public:
  explicit PathCommand(std::wstring path, SurfaceEngine& engine = GetSurfaceEngine())
      : SurfaceCommand(engine), path_(std::move(path)) {}
  void Do() override { Body(Engine(), *Screens(), path_); }
  const std::wstring& GetPath() const { return path_; }

 private:
  std::wstring path_;
};

using OpenModelCommand = PathCommand<&OpenModel>;
// Asks first when the current model is marked modified.
using OpenModelWithConfirmationCommand = PathCommand<&OpenModelWithConfirmation>;
// Asks first when a model of that name exists.
using SaveAsCommand = ScreensCommand<&SaveAs>;
using SaveCommand = ScreensCommand<&Save>;

}  // namespace SurfaceCommands
