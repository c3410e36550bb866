#include "content/content.h"

#include "content/scenes/services.h"
#include "content/screens/kit/basics.h"
#include "content/sounds/sounds.h"
#include "data/catalogues/catalogues.h"
#include "engine/scene/scene.h"
#include "ui/settings/sound_btn.h"

void RegisterContent() {
    // Only names are registered here; each thing is made when it is first used.
    RegisterCatalogues();
    Sounds::Register();
    Kit::RegisterIcons();
    SoundBtn::HearEveryButton();
    // TODO(art): the real start-up scene.
    Scenes::Register("Startup", [](Scene& scene) { AddServices(scene.Root()); });
}
