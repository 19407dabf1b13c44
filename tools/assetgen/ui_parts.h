// Pieces of the user interface that several screens share: wooden-teal panels,
// item rows, headings and the pressed or lit variants cut from one drawing so
// that they match the panel pixel for pixel.
#pragma once

#include <string>

#include "canvas.h"
#include "draw.h"

namespace assetgen {

// A panel face with a rim, lit from the upper left.
void Panel(cairo_t* cr, double x, double y, double w, double h, double radius);
// A menu item: a label in a rounded row, lit (highlighted) or not.
void ItemRow(cairo_t* cr, double x, double y, double w, double h, const std::string& label, double labelX, bool lit);
// Copies a rectangle of a drawing into a picture of its own.
assetio::TwImage CropOpaque(const Canvas& canvas, int x, int y, int w, int h);
// Adds a little grain so that flat areas do not look plastic (same grain every run).
void Grain(Canvas& canvas, int x, int y, int w, int h, double amount, int seed);

}  // namespace assetgen
