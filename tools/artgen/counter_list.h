// The 80 counter pictures, in sheet order (row by row, ten to a row): things a
// young child can name at a glance. Pictures with thin see-through parts (spokes,
// ladders, rigging, cherry stalks) are left out, since they leave holes in the mask,
// and so are pictures that show only a part of a thing (the rainbow's quarter arc).
#pragma once

#include <array>

namespace artgen {

struct CounterPicture {
    char32_t codepoint;
    const char* name;
};

inline constexpr std::array<CounterPicture, 80> kCounterPictures{{
    // Animals.
    {0x1F436, "dog"},
    {0x1F431, "cat"},
    {0x1F42D, "mouse"},
    {0x1F430, "rabbit"},
    {0x1F98A, "fox"},
    {0x1F43B, "bear"},
    {0x1F43C, "panda"},
    {0x1F428, "koala"},
    {0x1F42F, "tiger"},
    {0x1F981, "lion"},
    {0x1F42E, "cow"},
    {0x1F437, "pig"},
    {0x1F438, "frog"},
    {0x1F435, "monkey"},
    {0x1F414, "chicken"},
    {0x1F427, "penguin"},
    {0x1F425, "chick"},
    {0x1F986, "duck"},
    {0x1F989, "owl"},
    {0x1F984, "unicorn"},
    {0x1F41D, "bee"},
    {0x1F41E, "ladybird"},
    {0x1F40C, "snail"},
    {0x1F422, "turtle"},
    {0x1F419, "octopus"},
    {0x1F420, "fish"},
    {0x1F42C, "dolphin"},
    {0x1F418, "elephant"},
    {0x1F993, "zebra"},
    {0x1F411, "sheep"},
    // Fruit.
    {0x1F34E, "apple"},
    {0x1F350, "pear"},
    {0x1F34A, "orange"},
    {0x1F34B, "lemon"},
    {0x1F34C, "banana"},
    {0x1F349, "watermelon"},
    {0x1F347, "grapes"},
    {0x1F353, "strawberry"},
    {0x1F34D, "pineapple"},
    {0x1F95D, "kiwi"},
    {0x1F351, "peach"},
    {0x1FAD0, "blueberries"},
    // Vegetables.
    {0x1F955, "carrot"},
    {0x1F33D, "corn"},
    {0x1F345, "tomato"},
    {0x1F966, "broccoli"},
    {0x1F954, "potato"},
    {0x1F952, "cucumber"},
    {0x1F344, "mushroom"},
    {0x1FAD1, "pepper"},
    // Toys.
    {0x26BD, "football"},
    {0x1F3C0, "basketball"},
    {0x1F388, "balloon"},
    {0x1F9F8, "teddy bear"},
    {0x1F381, "present"},
    {0x1F941, "drum"},
    {0x1F3B2, "dice"},
    {0x1F9E9, "puzzle piece"},
    {0x1F58D, "crayon"},
    {0x1F3B8, "guitar"},
    // Vehicles.
    {0x1F697, "car"},
    {0x1F68C, "bus"},
    {0x1F693, "police car"},
    {0x1F691, "ambulance"},
    {0x1F69C, "tractor"},
    {0x2708, "aeroplane"},
    {0x1F680, "rocket"},
    {0x1F69A, "lorry"},
    {0x1F6A2, "ship"},
    {0x1F695, "taxi"},
    // Nature.
    {0x1F31E, "sun"},
    {0x1F319, "moon"},
    {0x2B50, "star"},
    {0x1F335, "cactus"},
    {0x1F333, "tree"},
    {0x26C4, "snowman"},
    {0x1F33B, "sunflower"},
    {0x1F337, "tulip"},
    {0x1F340, "clover"},
    {0x1F341, "leaf"},
}};

}  // namespace artgen
