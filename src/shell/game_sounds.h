#pragma once
// GameSounds: the one place where the game's moments meet the sound bank's names. Each moment
// calls PlayGameSound where it happens; the names, the footsteps' pace and which music plays
// where are decided here.

#include "shell/game.h"

namespace lifetrail {

enum class GameSound {
    PickUp, Stack, HandOver, GateOpen, StageWon, StageLost, LifeLost, Revived, Wipe, AdTick,
    Button, ReportBox, ScoreTick, Heaven, Hell, MapNode,
};
enum class GameMusic { Levels, MapAndReport };

void PlayGameSound(GameSound sound);
/// Cross-fades to the music (the piece already playing goes on).
void PlayGameMusic(GameMusic music);
/// The stored volumes, and a click for every button; call once a scene (again is harmless).
void StartGameSounds();

/// Footsteps of a walking character: one step per stride travelled, louder and higher the faster
/// it goes.
class Footsteps {
public:
    static constexpr float kStride = 0.9f;  // world units between steps

    void Advance(float speed, float deltaTime);

private:
    float _travelled = 0;
};

}  // namespace lifetrail
