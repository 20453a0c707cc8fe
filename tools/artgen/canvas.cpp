/*
 * Owns a cairo ARGB32 image surface and its context, created together and destroyed in reverse
 * order, and moves pixels between them and a Raster in both directions. The constructor checks
 * both for errors, and ToRaster and WritePng check again before reading, so a failed drawing
 * becomes an exception carrying the picture's name. Direct pixel access flushes the surface first,
 * and writing marks it dirty afterwards, as cairo requires around its image data.
 */
#include "canvas.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace artgen {

// cairo reports a bad size or a lack of memory through an error status on the objects it returns,
// so the Check in the body is where such a failure is caught.
Canvas::Canvas(int width, int height, std::string what)
    : width_(width),
      height_(height),
      what_(std::move(what)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    Check();
}

// Delegates for the sizing, then overwrites every pixel with the raster's colour at full alpha,
// where premultiplied and straight colour are the same.
Canvas::Canvas(const Raster& start, std::string what) : Canvas(start.Width(), start.Height(), std::move(what)) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        // Rows are stride bytes apart, which can be more than width * 4, so each row's start is
        // found from the byte offset.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const Rgb c = start.At(x, y);
            // As a native 32-bit word, ARGB32 keeps alpha in the top byte, then red, green and
            // blue.
            row[x] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
        }
    }
    cairo_surface_mark_dirty(surface_);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::Check() const {
    const cairo_status_t s = cairo_status(cr_);
    const cairo_status_t t = cairo_surface_status(surface_);
    if (s != CAIRO_STATUS_SUCCESS || t != CAIRO_STATUS_SUCCESS) {
        // Names the context's status when it has failed, otherwise the surface's.
        throw std::runtime_error(what_ + ": cairo: " + cairo_status_to_string(s != CAIRO_STATUS_SUCCESS ? s : t));
    }
}

Raster Canvas::ToRaster(Rgb ground) {
    Check();
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    Raster out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            // Premultiplied: the colour over a ground is c + ground * (1 - a).
            auto over = [a](unsigned c, unsigned g) {
                // The colour is already premultiplied, so only the ground is scaled, and the +127
                // rounds the division by 255: a = 128, c = 64 over g = 255 gives 64 + 32512 / 255
                // = 64 + 127 = 191.
                return static_cast<std::uint8_t>(c + (g * (255 - a) + 127) / 255);
            };
            out.Set(x, y,
                    Rgb{over((p >> 16) & 0xFF, ground.r), over((p >> 8) & 0xFF, ground.g), over(p & 0xFF, ground.b)});
        }
    }
    return out;
}

void Canvas::WritePng(const std::string& path) {
    Check();
    // The write returns a status rather than throwing; a failure is reported with the file's path.
    const cairo_status_t s = cairo_surface_write_to_png(surface_, path.c_str());
    if (s != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(path + ": " + cairo_status_to_string(s));
    }
}

void SetColor(cairo_t* cr, Rgb c, double alpha) {
    // Each 0..255 level is divided by 255, so 255 becomes 1.0.
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

}  // namespace artgen
