#pragma once
// The simulated board of a gallery run: the gallery's fixed scenario (gallery/gallery-board.txt)
// served in this process on the program's three board channels ("sharedmem:GTA1..3" of the
// device root), so the screens that show the receiver draw its values instead of placeholders;
// beside it the communication board on the program's board port "COM2", which the program would
// otherwise seek through its whole rate detection on each of its first connects (the update
// check's board firmware among them). Start it after the device root is in place and before the
// program; both stop with the object.

#include <memory>
#include <string>

namespace GnssSim {
class Simulator;
}
namespace ComBoardSim {
class ComBoardSimulator;
}

namespace YqTool {

struct GalleryPosition {
  double latitudeDeg = 0, longitudeDeg = 0, heightM = 0;
};

class GalleryBoard {
 public:
  GalleryBoard();
  ~GalleryBoard();
  GalleryBoard(const GalleryBoard&) = delete;
  GalleryBoard& operator=(const GalleryBoard&) = delete;

  // False with the reason when the scenario cannot be read or a channel cannot be opened.
  bool Start(const std::string& scenarioFile, std::string& error);
  // Where the scenario's rover stands (the first track point).
  const GalleryPosition& Position() const { return position_; }

 private:
  std::unique_ptr<GnssSim::Simulator> board_;
  std::unique_ptr<ComBoardSim::ComBoardSimulator> commBoard_;
  GalleryPosition position_;
};

}  // namespace YqTool
