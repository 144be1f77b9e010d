#pragma once
// Headland turns that join the end of one swath row to the start of the next.

#include <vector>

#include "Guidance/traj/CompoundTraj.h"

struct PathEntry {
  traj::CompoundTraj trajectory;
  unsigned int order = 0;
};

namespace Guidance {

// Half circle when the rows are at least two turning radii apart, else a three-arc bulb turn.
// The width is taken by magnitude: its sign only says from which side rows are numbered.
void AddHeadlandTurn(traj::CompoundTraj& chain, const traj::Vector2& direction, const traj::Vector2& from,
                     const traj::Vector2& to, double width, double radius);
void AddSemicircleTurn(traj::CompoundTraj& chain, const traj::Vector2& direction, const traj::Vector2& from,
                       const traj::Vector2& to);
void AddBulbTurn(traj::CompoundTraj& chain, const traj::Vector2& direction, const traj::Vector2& from,
                 const traj::Vector2& to, double width, double radius);

// Joins successive rows whose orders differ by 2 with a turn of the order between them; entries
// stay sorted by order.
void AddTurns(std::vector<PathEntry>& entries, double width, double radius);

}  // namespace Guidance
