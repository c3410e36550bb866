#include "content/content.h"

#include "content/screens/kit/basics.h"
#include "content/sounds/sounds.h"

#include "data/catalogues/catalogues.h"

void RegisterContent() {
    // Only names are registered here; each thing is made when it is first used.
    RegisterCatalogues();
    Sounds::Register();
    Kit::RegisterIcons();
}
