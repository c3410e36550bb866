#include "content/content.h"

#include "content/models/registration.h"
#include "content/scenes/map_scene.h"
#include "content/scenes/menu_scenes.h"
#include "content/screens/kit/basics.h"
#include "content/sounds/sounds.h"
#include "content/wardrobe/wardrobe_catalogue.h"
#include "data/catalogues/catalogues.h"
#include "ui/settings/sound_btn.h"

void RegisterContent() {
    // Only names are registered here; each thing is made when it is first used.
    RegisterCatalogues();
    Sounds::Register();
    Kit::RegisterIcons();
    Models::RegisterAll();
    Wardrobe::Register();
    SoundBtn::HearEveryButton();
    RegisterMenuScenes();
    RegisterMapScenes();
}
