#include "content/content.h"

#include "data/catalogues/catalogues.h"

void RegisterContent() {
    // Only names are registered here; each thing is made when it is first used.
    RegisterCatalogues();
}
