#include "assets/sound_cue.h"

#include "platform/application.h"

namespace {

bool cues_heard = true;

}  // namespace

void SetCuesHeard(bool heard) { cues_heard = heard; }

bool CuesHeard() { return cues_heard; }

std::string ProgramFolder(const std::string& program_path) {
    const std::size_t slash = program_path.find_last_of('/');
    return slash == std::string::npos ? std::string() : program_path.substr(0, slash + 1);
}

void PlayCue(platform::Application& app, platform::MediaPlayer& player, const std::string& relative_name) {
    if (!cues_heard) {
        // Silent, the cue still holds the screen its second, so that the
        // exercise behaves the same with sound and without.
        app.PresentAll();
        app.Wait(kCueMs);
        return;
    }
    // From the program's own folder, so the current folder never matters.
    player.FileName = ProgramFolder(app.ExeName()) + relative_name;
    // The picture that goes with the cue shows before the sound device, which may
    // have to be opened again after a quiet spell, can hold it back.
    app.PresentAll();
    player.Open();
    player.Play();
    app.Wait(kCueMs);
    player.Close();
}
