#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// A* over the graph of `PathPointLite` nodes. Edge costs and estimates are straight-line distances.
namespace PathFinder {

using NodePositions = HeapDictionary<EntityHandle, FixedVector3>::ConstView;

/// Fills the path with the nodes after the one nearest `start`, up to the one nearest `goal`; with that one alone if
/// they are the same. It stays empty, with an error in the log, if there is no way.
void FindPath(const SimFrame& frame, EntityHandle start, EntityHandle goal, NodePositions nodes,
              ListView<EntityHandle> path);

}  // namespace PathFinder

}  // namespace zovu::simulation
