/*
 * Holds the designer's shared map pointer, null until something assigns it.
 */
#include "designer/MapControl.h"

TGlobe4* MapControl = nullptr;
