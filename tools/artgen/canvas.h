// A cairo drawing: an ARGB32 image surface with its own fresh context.
//
// Every picture gets a new Canvas, so a drawing that fails cannot leave a context
// in its error state for the next picture; Check() turns that state into an
// exception naming the picture, instead of letting later drawing fail silently.
#pragma once

#include <cairo.h>

#include <string>

#include "raster.h"

namespace artgen {

class Canvas {
public:
    Canvas(int width, int height, std::string what);
    // A canvas that starts as a copy of the raster, to draw over it.
    Canvas(const Raster& start, std::string what);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* Surface() const { return surface_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Throws if the context or the surface is in an error state.
    void Check() const;
    // The pixels, each composited over `ground` where it is not fully opaque.
    Raster ToRaster(Rgb ground = {255, 255, 255});
    void WritePng(const std::string& path);

private:
    int width_;
    int height_;
    std::string what_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Cairo's colours are 0..1 doubles; the pictures are specified in 0..255 levels.
void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);

}  // namespace artgen
