#pragma once

/// Makes the game's scenes, models, pictures and sounds known to the running engine. Each is built on first use.
void RegisterContent();
