// Every word painted into a picture, in English, with what a translator needs to
// know about its place. The translations live in po/<language>.po; po/countup.pot
// is extracted from this file (tools/po/update-pot.sh), so the comments marked
// TRANSLATORS reach the volunteer who corrects a word without reading code.
//
// The room given is where the English word is drawn; the generator draws each
// word as large as its place allows, and stops the build when a word would have
// to be smaller than a child reads easily.
#pragma once

#include <array>

namespace artgen {

struct PictureWord {
    const char* context;  // the catalogue's context, so that a word here never merges with a message
    const char* english;
};

#define PICTURE_WORD(context, english) \
    PictureWord { context, english }

// TRANSLATORS: Main menu, in the rabbit's speech bubble: an invitation to start.
// One line of about 138 x 24 pixels (12 Latin letters). Warm and short.
inline constexpr PictureWord kLetsCount = PICTURE_WORD("menu", "Let's count!");
// TRANSLATORS: Main menu, the label above the green tick button that starts the
// exercise. About 68 pixels wide (6 letters). A verb a child knows.
inline constexpr PictureWord kPlay = PICTURE_WORD("menu", "Play");
// TRANSLATORS: Main menu, the label above the red cross button that ends the
// program. About 68 pixels wide (6 letters). The word a child uses for stopping a
// game, not the software menu's (as "Stop" or "The end").
inline constexpr PictureWord kExit = PICTURE_WORD("menu", "Exit");
// TRANSLATORS: Main menu, the caption of the addition mode, white on a blue plate
// beside a plus sign. About 110 x 30 pixels (9 letters): the word a teacher of
// four- to seven-year-olds uses for adding. One of a pair with "Take away": name
// both the same way (two verbs, or "Plus" and "Minus"), and adding as the desktop
// entry and the software centre's description name it.
inline constexpr PictureWord kAdding = PICTURE_WORD("menu", "Adding");
// TRANSLATORS: Main menu, the caption of the subtraction mode, white on a purple
// plate beside a minus sign. About 110 x 30 pixels (9 letters): the teacher's word
// for subtracting, the pair of "Adding" in the same form. Not the word for deleting.
inline constexpr PictureWord kTakeAway = PICTURE_WORD("menu", "Take away");
// TRANSLATORS: Exercise screen, bottom left, between the two arrows that change
// the difficulty and the badge showing it (I, II, III). About 143 x 28 pixels.
// The same word as "levels" in the software centre's description ("Three levels
// set how large the numbers get").
inline constexpr PictureWord kLevel = PICTURE_WORD("exercise", "Level");

// The praise on each of the twenty rewards, in the order they are shown. One line
// in big letters; a long word is drawn smaller, so short words look best. Each
// comment repeats what holds for all twenty, as a translator sees one at a time.
inline constexpr std::array<PictureWord, 20> kRewardWords{
    // TRANSLATORS: Reward 1 (a trophy on a sunburst), a narrow picture: about 149 pixels wide.
    // A cheer when the sum is solved, or "Right!"; not the plain answer to a question.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Yes!"),
    // TRANSLATORS: Reward 2 (a unicorn under a rainbow): about 252 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Great!"),
    // TRANSLATORS: Reward 3 (a rocket in the night sky): about 252 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Super!"),
    // TRANSLATORS: Reward 4 (a party face with confetti): about 252 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Hooray!"),
    // TRANSLATORS: Reward 5 (a dolphin and a whale in the sea): about 378 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Well done!"),
    // TRANSLATORS: Reward 6 (a star-eyed face on a sunburst): about 252 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Wow!"),
    // TRANSLATORS: Reward 7 (a teddy bear with balloons): about 252 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Brilliant!"),
    // TRANSLATORS: Reward 8 (a gold medal and fireworks), a square picture: about 187 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Fantastic!"),
    // TRANSLATORS: Reward 9 (a lion on green hills): about 252 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Amazing!"),
    // TRANSLATORS: Reward 10 (a giraffe at the circus), a narrow picture: about 158 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Cool!"),
    // TRANSLATORS: Reward 11 (a panda in a meadow), a low picture with the word beside it: about 210 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Good job!"),
    // TRANSLATORS: Reward 12 (a frog on polka dots): about 252 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Excellent!"),
    // TRANSLATORS: Reward 13 (a penguin and a snowman): about 378 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Perfect!"),
    // TRANSLATORS: Reward 14 (a butterfly and a bee): about 378 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Wonderful!"),
    // TRANSLATORS: Reward 15 (a birthday cake), a low picture with the word beside it: about 210 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Yippee!"),
    // TRANSLATORS: Reward 16 (an octopus and a fish under water): about 378 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Terrific!"),
    // TRANSLATORS: Reward 17 (a dinosaur on hills): about 252 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Awesome!"),
    // TRANSLATORS: Reward 18 (an ice cream on polka dots): about 252 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Bravo!"),
    // TRANSLATORS: Reward 19 (a dog and a cat): about 378 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Clever!"),
    // TRANSLATORS: Reward 20 (a rabbit with balloons), a narrow picture: about 193 pixels wide.
    // Praise that fits a girl or a boy alike and differs from the other nineteen; no
    // loanword that means something else in your language ("Super!" can read "supermarket").
    PICTURE_WORD("reward", "Yay!"),
};

#undef PICTURE_WORD

}  // namespace artgen
