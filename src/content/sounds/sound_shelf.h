#pragma once

#include <functional>
#include <string_view>

#include "content/sounds/synth.h"

namespace Sounds {

using Score = std::function<void(Synth&)>;

/// Registers a clip whose loudest sample is `peak`. The peaks set the sounds' balance against one another.
void Shelve(std::string_view path, float seconds, float peak, const Score& score,
            Synth::Ending ending = Synth::Ending::FadeOut);

void RegisterInterfaceSounds();
void RegisterRunnerSounds();
void RegisterCourseSounds();
void RegisterKeyboardSounds();
void RegisterGuessSounds();
void RegisterMusic();

}  // namespace Sounds
