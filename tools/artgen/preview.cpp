/*
 * Composes preview PNGs for people from the decoded pictures: a contact sheet, both menu screens,
 * three exercise screens, two counter charts and a sheet of language samples. Each preview is
 * built first as a Raster by plain and keyed pastes of pictures looked up by catalogue name. Only
 * then is it wrapped in a Canvas, whose cairo context draws any lettering before WritePng. Every
 * view that shows a counter rebuilds it through ComposeCounter from the mask and colour sheets, so
 * all of them key it through magenta the same way.
 */
#include "preview.h"

#include <algorithm>
#include <string>
#include <vector>

#include "canvas.h"
#include "catalogue.h"
#include "counter_cell.h"
#include "counter_list.h"
#include "counters.h"
#include "font_files.h"
#include "layout.h"
#include "lettering.h"
#include "palette.h"

namespace artgen {
namespace {

// Neutral grey ground of the contact sheet and the language sheet.
constexpr Rgb kSheetGround{236, 236, 236};
constexpr Rgb kLabelInk{40, 40, 40};
// Colour that ComposeCounter writes where the mask is black, so that a keyed paste leaves those
// pixels out.
constexpr Rgb kKeyMagenta{255, 0, 255};
// The window font's size: 8 points at 96 dots per inch.
constexpr double kWindowFontSize = 8 * 96 / 72.0;
constexpr const char* kSampleCredit =
    "countup  -  pictures: Noto Color Emoji (Google, OFL 1.1)  -  lettering: Andika (SIL, OFL 1.1)";

// Starts a new path first, so that no path left on the context is filled along with the text. With
// size 12 and top 10 the baseline lies at 19.6.
void WriteText(Canvas& canvas, const OutlineFont& font, const std::string& text, double size, double x, double top,
               Rgb color) {
    cairo_t* cr = canvas.cr();
    cairo_new_path(cr);
    // The top of the text line sits at `top`; the baseline lies about 0.8 em lower.
    font.AddPath(cr, text, size, x, top + size * 0.8);
    SetColor(cr, color);
    cairo_fill(cr);
}

// Nearest-neighbour enlargement: each output pixel copies the source pixel at its coordinates
// divided by factor, so with factor 3, output columns 6 to 8 all copy source column 2. The factor
// must be at least 1.
Raster Enlarge(const Raster& r, int factor) {
    Raster out(r.Width() * factor, r.Height() * factor);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) out.Set(x, y, r.At(x / factor, y / factor));
    }
    return out;
}

// Text for the contact sheet labels; a value outside the five listed gives an empty string.
const char* StorageText(Storage s) {
    switch (s) {
        case Storage::kBmp1: return "BMP 1-bit";
        case Storage::kBmp4: return "BMP 4-bit";
        case Storage::kBmp24: return "BMP 24-bit";
        case Storage::kJpegBaseline: return "JPEG baseline";
        case Storage::kJpegProgressive: return "JPEG progressive";
    }
    return "";
}

// Lays the catalogue out in shelves: items go left to right and wrap when the next would pass 1760
// pixels, a shelf being as tall as its tallest item plus the 18-pixel label band. Each slot is at
// least 150 pixels wide, so a 40-pixel picture, enlarged to 120, still moves x on by 150 + 16. The
// sheet's height is known only after this loop, so positions are collected first and pasted
// second.
void WriteContactSheet(const ArtContext& ctx, const PictureSet& stored, const std::string& path) {
    constexpr int kWidth = 1760, kGap = 16, kLabel = 18;
    struct Item {
        int x, y;
        const CatalogueEntry* e;
        int factor;
    };
    std::vector<Item> items;
    int x = kGap, y = kGap, shelf = 0;
    for (const CatalogueEntry& e : kCatalogue) {
        // Tiny pictures are shown three times enlarged, so their pixels can be judged.
        const int factor = e.width < 60 ? 3 : 1;
        const int w = e.width * factor, h = e.height * factor + kLabel;
        if (x + w + kGap > kWidth) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        items.push_back({x, y, &e, factor});
        x += std::max(w, 150) + kGap;
        shelf = std::max(shelf, h);
    }
    Raster sheet(kWidth, y + shelf + kGap, kSheetGround);
    for (const Item& it : items) {
        sheet.Paste(Enlarge(stored.at(it.e->name), it.factor), it.x, it.y + kLabel);
    }
    // All pictures are pasted before the Canvas is made; the labels are then drawn through it, at
    // the top of each item's label band.
    Canvas canvas(sheet, "contact sheet");
    for (const Item& it : items) {
        const std::string label = std::string(it.e->name) + "  " + StorageText(it.e->storage) + " " +
                                  std::to_string(it.e->width) + "x" + std::to_string(it.e->height);
        WriteText(canvas, ctx.lettering, label, 12, it.x, it.y + 1, kLabelInk);
    }
    canvas.WritePng(path);
}

// CounterPicture as the counter step composes it: magenta where the mask is black.
Raster ComposeCounter(const PictureSet& stored, int cell) {
    // Cells are numbered row by row, so cell / kSheetColumns gives the row and cell %
    // kSheetColumns the column; the same square is cut from the mask sheet and the colour sheet.
    const int cx = (cell % kSheetColumns) * kCellSize, cy = (cell / kSheetColumns) * kCellSize;
    const Raster mask = stored.at("Img_mskbmp").Crop(cx, cy, kCellSize, kCellSize);
    const Raster color = stored.at("Img_mskjpg").Crop(cx, cy, kCellSize, kCellSize);
    Raster out(kCellSize, kCellSize);
    for (int y = 0; y < kCellSize; ++y) {
        for (int x = 0; x < kCellSize; ++x) out.Set(x, y, mask.At(x, y) == kBlack ? kKeyMagenta : color.At(x, y));
    }
    return out;
}

// Up to five counters stand in one row at y 70, 55 pixels apart. From six on, the first five move
// up to y 45 and the rest form a second row 55 lower, shifted 5 pixels right. For a count of 7,
// counters 6 and 7 land at baseX + 5 and baseX + 60, at y 100.
void DrawCounters(Raster& screen, const Raster& counter, int count, int baseX) {
    const int rowTop = count < 6 ? 70 : 45;
    for (int k = 1; k <= count; ++k) {
        const int dx = k <= 5 ? 55 * (k - 1) : 5 + 55 * (k - 6);
        const int dy = k <= 5 ? 0 : 55;
        screen.PasteKeyed(counter, baseX + dx, rowTop + dy);
    }
}

// Pastes each decimal digit of value, keyed, from a strip whose cells stand side by side in digit
// order. For 17, cells 1 and 7 are cut and placed one kFieldDigitAdvance apart from the field's
// first position. The value must not be negative.
void DrawNumber(Raster& screen, const Raster& strip, int field, int value) {
    const std::string text = std::to_string(value);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int d = text[i] - '0';
        const Raster glyph = strip.Crop(d * kDigitCellWidth, 0, kDigitCellWidth, kDigitCellHeight);
        screen.PasteKeyed(glyph, kFieldDigitX[field] + kFieldDigitAdvance * static_cast<int>(i), kFieldDigitY);
    }
}

// One exercise screen to render; feedback names a stored picture, or is null for none.
struct ExerciseSample {
    const char* file;
    int a, b;
    int typed;    // how many of the three numbers are already in their fields
    int counter;  // sheet cell
    const char* feedback;
    int reward;  // 1 to 20, or 0 for none
    int level;
    bool pressedUp;
};

// Layers the screen in a fixed order: background, counter panels, counters for a on the left and b
// on the right, typed numbers, level badge, pressed arrow, feedback, and the reward last, so it
// lies above everything else.
void WriteExercise(const PictureSet& stored, const ExerciseSample& s, const std::string& dir) {
    Raster screen = stored.at("Imagefonplus");
    screen.Paste(stored.at("Img_zapl"), kCounterPanels.x, kCounterPanels.y);
    const Raster counter = ComposeCounter(stored, s.counter);
    DrawCounters(screen, counter, s.a, 60);
    DrawCounters(screen, counter, s.b, 390);
    // The third field holds the sum; with typed 2, a and b show and the sum field stays empty.
    const int numbers[3] = {s.a, s.b, s.a + s.b};
    for (int f = 0; f < s.typed; ++f) DrawNumber(screen, stored.at("Img_cfr"), f, numbers[f]);
    // Level 1 pastes no badge and keeps what the background shows there.
    if (s.level > 1) screen.Paste(stored.at("Imglev" + std::to_string(s.level)), kLevelBadge.x, kLevelBadge.y);
    if (s.pressedUp) screen.Paste(stored.at("f2lev_upup"), kLevelUp.x, kLevelUp.y);
    if (s.feedback) screen.Paste(stored.at(s.feedback), kFeedbackArea.x, kFeedbackArea.y);
    if (s.reward > 0) {
        const Raster& r = stored.at("Image" + std::to_string(s.reward));
        // Centred in the reward box, halves rounded to even as the program does.
        auto centre = [](int room) { return room % 2 == 0 || (room / 2) % 2 == 0 ? room / 2 : room / 2 + 1; };
        screen.Paste(r, kRewardBox.x + centre(kRewardBox.w - r.Width()),
                     kRewardBox.y + centre(kRewardBox.h - r.Height()));
    }
    Canvas canvas(screen, s.file);
    canvas.WritePng(dir + "/" + s.file);
}

// The plus and minus marks change picture with the mode and are keyed onto the menu ground, while
// the caption plate is pasted whole, so the two menus differ only in these three places.
Raster ComposeMenu(const PictureSet& stored, bool addition) {
    Raster screen = stored.at("Imgmain");
    screen.PasteKeyed(stored.at(addition ? "Imageplup" : "Imagepldn"), kPlusMark.x, kPlusMark.y);
    screen.PasteKeyed(stored.at(addition ? "Imagemindn" : "Imageminup"), kMinusMark.x, kMinusMark.y);
    screen.Paste(stored.at(addition ? "Imageplus" : "Imageminus"), kCaption.x, kCaption.y);
    return screen;
}

// Half the size, each pixel the mean of four.
Raster Halve(const Raster& r) {
    Raster out(r.Width() / 2, r.Height() / 2);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            const Rgb a = r.At(2 * x, 2 * y), b = r.At(2 * x + 1, 2 * y), c = r.At(2 * x, 2 * y + 1),
                      d = r.At(2 * x + 1, 2 * y + 1);
            auto mean = [](int p, int q, int s, int t) { return static_cast<std::uint8_t>((p + q + s + t + 2) / 4); };
            out.Set(x, y, {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b)});
        }
    }
    return out;
}

void WriteMenu(const PictureSet& stored, bool addition, const OutlineFont& windowFont, const std::string& path) {
    Canvas canvas(ComposeMenu(stored, addition), path);
    // The credit line is drawn in the window font over the composed menu.
    WriteText(canvas, windowFont, kSampleCredit, kWindowFontSize, kCreditLine.x, kCreditLine.y, kBlack);
    canvas.WritePng(path);
}

// Each 168 by 128 cell holds the counter at its own size at (6, 30), the counter doubled at (62,
// 6), and its name at y 110.
void WriteCounterChart(const ArtContext& ctx, const PictureSet& stored, const std::string& path) {
    constexpr int kFactor = 2, kCellW = 168, kCellH = 128;
    const Rgb panel{255, 251, 232};
    Raster chart(kSheetColumns * kCellW, kSheetRows * kCellH, panel);
    for (int i = 0; i < kSheetColumns * kSheetRows; ++i) {
        const Raster counter = ComposeCounter(stored, i);
        const int x = (i % kSheetColumns) * kCellW, y = (i / kSheetColumns) * kCellH;
        chart.PasteKeyed(counter, x + 6, y + 30);
        // Enlarged, keyed the same way: magenta stays the key after enlarging.
        chart.PasteKeyed(Enlarge(counter, kFactor), x + 62, y + 6);
    }
    Canvas canvas(chart, "counters");
    for (int i = 0; i < kSheetColumns * kSheetRows; ++i) {
        const int column = i % kSheetColumns;
        const int row = i / kSheetColumns;
        WriteText(canvas, ctx.lettering, kCounterPictures[static_cast<std::size_t>(i)].name, 13, column * kCellW + 8,
                  row * kCellH + 110, kLabelInk);
    }
    canvas.WritePng(path);
}

// Every counter as the screen shows it, keyed onto both counter panels: the
// left panel's half of the picture on top, the right panel's below.
void WriteCountersOnPanels(const PictureSet& stored, const std::string& path) {
    // A 56-pixel square from the middle of each panel half serves as the ground tile, and each
    // counter is keyed centred on it; the tiles cover the whole chart, so the chart's default
    // ground never shows.
    constexpr int kTile = 56;
    const Raster& panels = stored.at("Img_zapl");
    const int grounds[2] = {kCounterPanels.w / 4, kCounterPanels.w * 3 / 4};  // the middle of each panel
    Raster chart(kSheetColumns * kTile, 2 * kSheetRows * kTile);
    for (int half = 0; half < 2; ++half) {
        const Raster tile = panels.Crop(grounds[half] - kTile / 2, (kCounterPanels.h - kTile) / 2, kTile, kTile);
        for (int i = 0; i < kSheetColumns * kSheetRows; ++i) {
            const int x = (i % kSheetColumns) * kTile, y = (half * kSheetRows + i / kSheetColumns) * kTile;
            chart.Paste(tile, x, y);
            chart.PasteKeyed(ComposeCounter(stored, i), x + (kTile - kCellSize) / 2, y + (kTile - kCellSize) / 2);
        }
    }
    Canvas canvas(chart, "counters on panels");
    canvas.WritePng(path);
}

}  // namespace

LanguageSample SampleLanguage(const std::string& code, const PictureSet& decoded) {
    // The fifth reward: a wide picture with one of the longer words.
    return {code, ComposeMenu(decoded, true), decoded.at("Image5")};
}

void WriteLanguageSheet(const std::vector<LanguageSample>& samples, const std::string& path) {
    constexpr int kColumns = 4, kGap = 8, kLabel = 22;
    constexpr int kMenuW = kScreenWidth / 2, kMenuH = kScreenHeight / 2;
    constexpr int kCellW = kMenuW + kGap + 210 + 2 * kGap, kCellH = kLabel + kMenuH + kGap;
    // Rows round up, four samples to a row, so nine samples need three rows; in each cell the
    // halved menu and the halved reward stand side by side below a 22-pixel label band.
    const int rows = (static_cast<int>(samples.size()) + kColumns - 1) / kColumns;
    Raster sheet(kColumns * kCellW, rows * kCellH, kSheetGround);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const int x = static_cast<int>(i % kColumns) * kCellW + kGap, y = static_cast<int>(i / kColumns) * kCellH;
        sheet.Paste(Halve(samples[i].menu), x, y + kLabel);
        sheet.Paste(Halve(samples[i].reward), x + kMenuW + kGap, y + kLabel);
    }
    Canvas canvas(sheet, path);
    // The labels use the window font, opened here for this sheet alone.
    const OutlineFont labels(kWindowFontPath);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        WriteText(canvas, labels, samples[i].code, 15, static_cast<int>(i % kColumns) * kCellW + kGap,
                  static_cast<int>(i / kColumns) * kCellH + 3, kLabelInk);
    }
    canvas.WritePng(path);
}

void WritePreviews(const ArtContext& ctx, const PictureSet& stored, const std::string& dir) {
    // Opens the window font once and uses it for both menus.
    const OutlineFont windowFont(kWindowFontPath);
    WriteContactSheet(ctx, stored, dir + "/contact-sheet.png");
    WriteMenu(stored, true, windowFont, dir + "/menu-addition.png");
    WriteMenu(stored, false, windowFont, dir + "/menu-subtraction.png");
    // The samples cover a solved sum with its feedback and the first reward, a wrong answer with
    // the sum still empty at level 3 with the up arrow pressed, and a reward shown without
    // feedback.
    const ExerciseSample samples[] = {
        {"exercise-solved.png", 2, 3, 3, 0, "Img_prav", 1, 1, false},
        {"exercise-wrong.png", 10, 7, 2, 29, "Img_neprav", 0, 3, true},
        {"exercise-reward.png", 6, 4, 3, 53, nullptr, 2, 2, false},
    };
    for (const ExerciseSample& s : samples) WriteExercise(stored, s, dir);
    WriteCounterChart(ctx, stored, dir + "/counters.png");
    WriteCountersOnPanels(stored, dir + "/counters-on-panels.png");
}

}  // namespace artgen
