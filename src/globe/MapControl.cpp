/*
 * Defines the shared map control pointer, null until it is assigned.
 */
#include "globe/MapControl.h"

TGlobe4* MapControl = nullptr;
