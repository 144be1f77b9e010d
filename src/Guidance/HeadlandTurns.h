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
// The width is taken by magnitude: its sign only says from which side rows are numbered. (With
// the signed width a bulb's outer centres would lie on the side of `to` while its arcs keep the
// senses of centres away from it: the first arc would leave the row backwards, and below -6
// radii the middle arc's offset is the root of a negative number.)
// GuidanceField::AddTurns joins the planner's rows with these turns.
void AddHeadlandTurn(traj::CompoundTraj& chain, const traj::Vector2& direction, const traj::Vector2& from,
                     const traj::Vector2& to, double width, double radius);
void AddSemicircleTurn(traj::CompoundTraj& chain, const traj::Vector2& direction, const traj::Vector2& from,
                       const traj::Vector2& to);
void AddBulbTurn(traj::CompoundTraj& chain, const traj::Vector2& direction, const traj::Vector2& from,
                 const traj::Vector2& to, double width, double radius);

}  // namespace Guidance
