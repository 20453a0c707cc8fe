// Words of any script drawn through Pango over HarfBuzz: Arabic letters joined
// and run right to left, Devanagari conjuncts formed, Chinese, Japanese and
// Korean drawn from their own forms. The font files are named by path and put
// into a private font set, so no installed font or font configuration of the
// machine can change a picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "text_face.h"

namespace artgen {

// The private font set: every file the words are drawn from. Pango picks within
// it by family name, and falls back only within it.
class ShapingFonts {
public:
    explicit ShapingFonts(const std::vector<std::string>& files);
    ~ShapingFonts();
    ShapingFonts(const ShapingFonts&) = delete;
    ShapingFonts& operator=(const ShapingFonts&) = delete;
    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

class ShapedFace : public TextFace {
public:
    // `family` as its font file names it ("Noto Sans Arabic"), `language` a BCP 47
    // tag that picks the language's own forms where a font has several ("ja", "zh-Hans").
    ShapedFace(const ShapingFonts& fonts, std::string family, std::string language);
    void AddPath(cairo_t* cr, const std::string& text, double size, double x, double baseline) const override;
    InkBox Ink(const std::string& text, double size) const override;

private:
    const ShapingFonts& fonts_;
    std::string family_;
    std::string language_;
};

}  // namespace artgen
