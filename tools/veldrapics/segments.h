// Seven-segment digit strips, the WPT wheel strip and the segmented N/S and E/W letters.
#pragma once

#include "bitmap8.h"

// Segments a to g as bits 0 to 6: top, upper right, lower right, bottom, lower left, upper left,
// middle.
int SegmentsOfFrame(int frame);

// The display strip, frames 0 to 9, blank, L and R: lit segments green over the dark-blue unlit
// ones.
Bitmap8 DrawDigitStrip();

// The WPT thumbwheel strip: printed digits 0 to 9.
Bitmap8 DrawWheelStrip();

// A moving image mask: one window the size of a frame, all near-black so it shows the strip.
Bitmap8 DrawStripMask(int width, int height);

// Two segmented letters, `upper` over `lower` ('N' over 'S' or 'E' over 'W'), each lit or not.
Bitmap8 DrawLetterPair(char upper, bool upperLit, char lower, bool lowerLit);
