#pragma once
// Readings of the map screen's renderer and the move of its view, on the GUI thread through the
// map model's map control core. Without a core (no map screen built yet) the readings keep their
// constructed values and the move does nothing.

#include <utility>
#include <vector>

#include "AutoTests/Commands/ScreenCommands.h"
#include "Cartavel/ValueTypes.h"

namespace Cartavel {
class IMapControlCore;
}

namespace AutoTests {

// The map model's core; null without one.
Cartavel::IMapControlCore* GetMapControlCore();

class MoveToCoordinateCommand : public ::Commands::BasicCommand {
 public:
  explicit MoveToCoordinateCommand(const Cartavel::MarshalUnivCoord& coord) : coord_(coord) {}
  void Execute() override;

 private:
  Cartavel::MarshalUnivCoord coord_;
};

class GetIsPointSelectedCommand : public ReadUiStateCommand<int> {
 public:
  void Execute() override;
};

class GetIsLayerVisibleCommand : public ReadUiStateCommand<int> {
 public:
  explicit GetIsLayerVisibleCommand(int layer) : layer_(layer) {}
  void Execute() override;

 private:
  int layer_;
};

class GetMapCoordCommand : public ReadUiStateCommand<Cartavel::MarshalUnivCoord> {
 public:
  void Execute() override;
};

class GetRenderedPointCountCommand : public ReadUiStateCommand<unsigned> {
 public:
  void Execute() override;
};

// A copy of the drawn points taken inside Execute: the renderer's own array changes with the
// next frame.
class GetPreTransformedPointCoords : public ReadUiStateCommand<std::vector<OpenGL::Vertex2>> {
 public:
  void Execute() override;
};

int ReadIsPointSelected();
int ReadIsLayerVisible(int layer);
Cartavel::MarshalUnivCoord ReadMapCoord();
unsigned ReadRenderedPointCount();
std::vector<OpenGL::Vertex2> ReadPreTransformedPoints();
void MoveToCoordinate(const Cartavel::MarshalUnivCoord& coord);

// Exactly three points on one line, the two x steps equal, in the renderer's order.
bool IsEvenlySpacedRowOfThree(const std::vector<OpenGL::Vertex2>& points);

}  // namespace AutoTests
