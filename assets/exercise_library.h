// The pictures the menu does not draw: the exercise screen's and the rewards.
// A program on a disk has them from the start; a page fetches them after the
// menu's first frame, so they are loaded only when Play first needs them.
#pragma once

#include <functional>
#include <span>

#include "platform/embedded.h"

// Where those pictures come from: the files built into the program unless set.
// The source may wait for them and may throw platform::Error when they cannot
// be had; it is asked again at the next load.
using PictureSource = std::function<std::span<const platform::EmbeddedFile>()>;
void SetExercisePictureSource(PictureSource source);

// Loads the exercise's pictures into FormImage and the rewards into FormPicture,
// the first time; later calls do nothing. Throws platform::Error when a picture
// cannot be had.
void LoadExerciseLibraries();
