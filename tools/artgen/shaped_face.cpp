#include "shaped_face.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <stdexcept>

// In a sanitized build the leak checker looks at the generator too. Fontconfig,
// Pango, GLib and HarfBuzz keep caches for the life of the process that no call
// hands back; what they hold is theirs, not a fault of ours, so it is not reported.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:libpango\nleak:libglib\nleak:libgobject\nleak:libharfbuzz\n";
}

namespace artgen {

struct ShapingFonts::Impl {
    FcConfig* config = nullptr;
    PangoFontMap* map = nullptr;
    PangoContext* context = nullptr;
};

ShapingFonts::ShapingFonts(const std::vector<std::string>& files) : impl_(std::make_unique<Impl>()) {
    Impl& i = *impl_;
    // An empty configuration: no system fonts, no rules from /etc/fonts.
    i.config = FcConfigCreate();
    for (const std::string& file : files) {
        if (!FcConfigAppFontAddFile(i.config, reinterpret_cast<const FcChar8*>(file.c_str())))
            throw std::runtime_error("cannot read the font " + file);
    }
    i.map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!i.map) throw std::runtime_error("Pango has no FreeType font map");
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(i.map), i.config);
    i.context = pango_font_map_create_context(i.map);
    // Outlines as designed, placed at fractional positions: the words are scaled
    // paths in a picture, not text on a pixel grid, and must not depend on hinting.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(i.context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(i.context, FALSE);
}

ShapingFonts::~ShapingFonts() {
    if (impl_->context) g_object_unref(impl_->context);
    if (impl_->map) g_object_unref(impl_->map);
    if (impl_->config) FcConfigDestroy(impl_->config);
}

namespace {

// A one-line layout of `text` at `size` pixels per em.
PangoLayout* MakeLayout(PangoContext* context, const std::string& family, const std::string& language,
                        const std::string& text, double size) {
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, family.c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(language.c_str())));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    if (pango_layout_get_unknown_glyphs_count(layout) > 0) {
        g_object_unref(layout);
        throw std::runtime_error("no font of the build has every letter of \"" + text + "\"");
    }
    return layout;
}

}  // namespace

ShapedFace::ShapedFace(const ShapingFonts& fonts, std::string family, std::string language)
    : fonts_(fonts), family_(std::move(family)), language_(std::move(language)) {}

InkBox ShapedFace::Ink(const std::string& text, double size) const {
    PangoLayout* layout = MakeLayout(fonts_.impl().context, family_, language_, text, size);
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    const double baseline = pango_layout_get_baseline(layout);
    g_object_unref(layout);
    const double scale = PANGO_SCALE;
    return InkBox{ink.x / scale, (ink.y - baseline) / scale, (ink.x + ink.width) / scale,
                  (ink.y + ink.height - baseline) / scale};
}

void ShapedFace::AddPath(cairo_t* cr, const std::string& text, double size, double x, double baseline) const {
    PangoLayout* layout = MakeLayout(fonts_.impl().context, family_, language_, text, size);
    cairo_move_to(cr, x, baseline - pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE));
    pango_cairo_layout_path(cr, layout);
    g_object_unref(layout);
}

}  // namespace artgen
