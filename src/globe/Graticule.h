#pragma once
// The map control's graticule: meridians from pole to pole and parallels between them.
class TGlobeCanvas;
class TGlobeProjection;

// Draws the meridians and parallels every spacing degrees (a divisor of 90) with the canvas's
// present pen, each as a line through its points at every whole degree. A canvas that names its
// drawing area gets only the stretches of the lines that can reach it, and the same picture.
void RenderGraticuleLines(TGlobeCanvas& canvas, const TGlobeProjection& projection, int spacing);
