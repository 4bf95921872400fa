/*
 * Turns game moments into sound bank names and plays them through the current audio system.
 * StartGameSounds applies the stored volumes and hooks one click handler to the buttons' shared
 * event, while Footsteps turns distance walked into step sounds.
 */
#include "shell/game_sounds.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/ui/button.h"
#include "shell/game_settings.h"

namespace lifetrail {
namespace {

const char* NameOf(GameSound sound) {
    // There is no default case, so a compiler that checks switches can point out an enumerator
    // added without a name.
    switch (sound) {
        case GameSound::PickUp: return "pickup";
        case GameSound::Stack: return "stack";
        case GameSound::HandOver: return "handover";
        case GameSound::GateOpen: return "gate_open";
        case GameSound::StageWon: return "stage_won";
        case GameSound::StageLost: return "stage_lost";
        case GameSound::LifeLost: return "life_lost";
        case GameSound::Revived: return "revived";
        case GameSound::Wipe: return "wipe";
        case GameSound::AdTick: return "ad_tick";
        case GameSound::Button: return "button";
        case GameSound::ReportBox: return "report_box";
        case GameSound::ScoreTick: return "score_tick";
        case GameSound::Heaven: return "heaven";
        case GameSound::Hell: return "hell";
        case GameSound::MapNode: return "map_node";
    }
    return "";
}

void ButtonClicked() { PlayGameSound(GameSound::Button); }

}  // namespace

void PlayGameSound(GameSound sound) { AudioSystem::Current().PlaySound(NameOf(sound)); }

void PlayGameMusic(GameMusic music) {
    AudioSystem::Current().PlayMusic(music == GameMusic::Levels ? "music_levels" : "music_map", 1.5f);
}

void StartGameSounds() {
    GameSettings::ApplyToAudio();
    // Removing first keeps a single subscription when this runs again in the next scene; otherwise
    // one click would sound several times.
    Button::anyClicked().Remove(&ButtonClicked);
    Button::anyClicked().Add(&ButtonClicked);
}

void Footsteps::Advance(float speed, float deltaTime) {
    if (speed < 0.2f) {  // standing: the next step comes with the first stride
        _travelled = 0;
        return;
    }
    _travelled += speed * deltaTime;
    if (_travelled < kStride) return;
    // Subtracting keeps the overshoot, so steps stay evenly spaced: 0.95 travelled leaves 0.05
    // towards the next. One call plays at most one step.
    _travelled -= kStride;
    // Speeds of the game's characters run from about 1 to 6 units a second.
    const float pace = std::clamp(speed / 6.0f, 0.0f, 1.0f);
    // At speed 3 the pace is 0.5, giving volume 0.6 and pitch 1.05.
    AudioSystem::Current().PlaySound("step", 0.35f + 0.5f * pace, 0.85f + 0.4f * pace);
}

}  // namespace lifetrail
