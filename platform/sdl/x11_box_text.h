// The message box's text, laid out with the fonts the system has installed:
// fontconfig finds a face for every script, and Pango shapes it, joins letters
// and runs each paragraph in its own direction. Only the box program links it.
#pragma once

#include <pango/pango.h>

#include <string>

namespace platform::x11 {

// Whether the installed fonts draw every character of `text` (UTF-8): none
// comes out as a missing-glyph box. False for text that is not UTF-8.
bool FontsCover(const std::string& text);

// A layout of `text` in the box's face at `pixel_size`, with lines no wider than
// `width` pixels, on a context of `fonts`. The caller unrefs it.
PangoLayout* BoxLayout(PangoContext* fonts, const std::string& text, double pixel_size, int width);

}  // namespace platform::x11
