#pragma once
// The audio module: clips, the audio system (volumes, named one-shots, the music channel, the
// time-scale pause), sources on objects, and the backends (silent, SDL_mixer).

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
