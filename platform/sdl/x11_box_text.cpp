#include "platform/sdl/x11_box_text.h"

#include <pango/pangocairo.h>

namespace platform::x11 {

namespace {

// A face every desktop maps to its readable sans-serif, with fontconfig's
// fallbacks behind it for the scripts it lacks.
constexpr const char* kFace = "Sans";

}  // namespace

PangoLayout* BoxLayout(PangoContext* fonts, const std::string& text, double pixel_size, int width) {
    PangoLayout* layout = pango_layout_new(fonts);
    PangoFontDescription* face = pango_font_description_from_string(kFace);
    pango_font_description_set_absolute_size(face, pixel_size * PANGO_SCALE);
    pango_layout_set_font_description(layout, face);
    pango_font_description_free(face);
    // A folder's path has no spaces to break at, and must still fit the box.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout, width * PANGO_SCALE);
    // Each paragraph takes the direction of its first strong letter, so an
    // Arabic message reads from the right even where it names a Latin folder.
    pango_layout_set_auto_dir(layout, TRUE);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    return layout;
}

bool FontsCover(const std::string& text) {
    if (!g_utf8_validate(text.c_str(), static_cast<gssize>(text.size()), nullptr)) return false;
    PangoContext* fonts = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = BoxLayout(fonts, text, 16, 480);
    const bool covered = pango_layout_get_unknown_glyphs_count(layout) == 0;
    g_object_unref(layout);
    g_object_unref(fonts);
    return covered;
}

}  // namespace platform::x11
