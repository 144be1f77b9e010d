/*
 * Holds the one spacing threshold that every ring's Push reads.
 */
#include "Utils/OpenGL/TrackPointRing.h"

float MinTrackPointDistance = 1.0f;
