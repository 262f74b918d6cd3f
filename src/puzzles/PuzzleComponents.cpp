/*
 * Adds each puzzle and side-quest component type to the registry it is given. A new type needs its
 * header included above and an add call of its own here.
 */
#include "puzzles/PuzzleComponents.h"

#include "puzzles/BunyQuest.h"
#include "puzzles/CogePassword.h"
#include "puzzles/CompletaSlider.h"
#include "puzzles/EasterEgg.h"
#include "puzzles/GestorAltar.h"
#include "puzzles/ItemPuzz.h"
#include "puzzles/QuitaPaja.h"
#include "puzzles/RenoMovement.h"

void registerPuzzleComponents(dusk::ComponentRegistry& registry) {
    registry.add<CogePassword>();
    registry.add<QuitaPaja>();
    registry.add<CompletaSlider>();
    registry.add<EasterEgg>();
    registry.add<GestorAltar>();
    registry.add<BunyQuest>();
    registry.add<RenoMovement>();
    registry.add<ItemPuzz>();
}
