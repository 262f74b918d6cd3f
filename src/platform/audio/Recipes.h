#pragma once

namespace dusk {

class RecipeCatalog;

// Each family of sounds adds its synth kinds to the catalog.
void addFoleyRecipes(RecipeCatalog& catalog);
void addInterfaceRecipes(RecipeCatalog& catalog);
void addWeaponRecipes(RecipeCatalog& catalog);
void addCreatureRecipes(RecipeCatalog& catalog);
void addMusicRecipes(RecipeCatalog& catalog);

} // namespace dusk
