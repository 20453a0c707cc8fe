/*
 * Builds each word's place from its room, clipped to the picture by Reach: four on the menu, one
 * on each caption picture and the level screen, then the twenty rewards.
 */
#include "word_places.h"

#include "catalogue.h"

namespace artgen {

std::vector<WordPlace> WordPlaces() {
    auto at = [](const WordRoom& room, const Box& in) { return room.Reach(in.w, in.h); };
    const Box screen{0, 0, kScreenWidth, kScreenHeight};
    WordRoom captionOnMenu = kCaptionRoom;
    // kCaptionRoom is measured in the caption's own picture; on the menu it is moved by kCaption's
    // corner.
    captionOnMenu.cx += kCaption.x;
    captionOnMenu.cy += kCaption.y;
    std::vector<WordPlace> places{
        {"Imgmain", at(kBubbleRoom, screen)},      {"Imgmain", at(kPlayRoom, screen)},
        {"Imgmain", at(kExitRoom, screen)},        {"Imgmain", at(captionOnMenu, screen)},
        {"Imageplus", at(kCaptionRoom, kCaption)}, {"Imageminus", at(kCaptionRoom, kCaption)},
        {"Imagefonplus", at(kLevelRoom, screen)},
    };
    for (int i = 0; i < 20; ++i) {
        const CatalogueEntry& e = kCatalogue[24 + static_cast<std::size_t>(i)];
        places.push_back({e.name, RewardRoom(i, e.width, e.height).Reach(e.width, e.height)});
    }
    return places;
}

}  // namespace artgen
