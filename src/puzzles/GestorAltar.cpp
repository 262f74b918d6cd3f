/*
 * Sets the altar up for the difficulty level and counts what is delivered to it. awake reads the
 * level and hides or locks objects to suit; start then moves the old parts on the hard levels,
 * relying on the level awake stored. During play, PiezaOuija gathers board pieces and passes a
 * complete set on to item, the one place where parts are counted and the end of the game is
 * triggered.
 */
#include "puzzles/GestorAltar.h"

#include <vector>

#include "game/GameGestor.h"
#include "game/SoundManager.h"
#include "interaction/InteractablePickupScript.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

void GestorAltar::describe(dusk::TypeBuilder<GestorAltar>& t) {
    t.field("pist1", &GestorAltar::pist1)
        .field("pist2", &GestorAltar::pist2)
        .field("brilla1", &GestorAltar::brilla1)
        .field("brilla2", &GestorAltar::brilla2)
        .field("posPArt1", &GestorAltar::posPArt1)
        .field("posPArt2", &GestorAltar::posPArt2)
        .field("posPArt3", &GestorAltar::posPArt3)
        .field("TablaCompleta", &GestorAltar::TablaCompleta)
        .field("oldPart1", &GestorAltar::oldPart1)
        .field("oldPart2", &GestorAltar::oldPart2)
        .field("oldPart3", &GestorAltar::oldPart3)
        .field("oldPart3easy", &GestorAltar::oldPart3easy)
        .operation("item", &GestorAltar::item)
        .operation("PiezaOuija", &GestorAltar::PiezaOuija);
}

namespace {
void setActive(const dusk::Ref<dusk::SceneObject>& o, bool active) {
    if (dusk::SceneObject* object = o.get()) object->setActive(active);
}
void stopAndClear(const dusk::Ref<dusk::ParticleSystem>& p) {
    if (dusk::ParticleSystem* particles = p.get()) {
        particles->Stop();
        particles->Clear();
    }
}
void moveTo(const dusk::Ref<dusk::SceneObject>& part, const dusk::Ref<dusk::Transform>& place) {
    // An empty part or an empty place leaves the object where the scene put it.
    if (part && place) part->transform().setPositionAndRotation(place->position(), place->rotation());
}
} // namespace

void GestorAltar::awake() {
    // Without a settings store facil keeps its initial 0, so the altar is set up as on an easy
    // level.
    if (const dusk::SettingsStore* settings = runtime().settings()) facil = settings->getInt("Dificil");
    // Levels 2 and up hide the complete board and the easy variant of the third part, and leave
    // the old parts free to be picked up. The lower levels go on below, hiding the third part and
    // locking the first two.
    if (facil >= 2) {
        dusk::Log::message("Altar con facil " + std::to_string(facil));
        setActive(TablaCompleta, false);
        setActive(oldPart3easy, false);
        return;
    }
    stopAndClear(brilla1);
    stopAndClear(brilla2);
    setActive(pist1, false);
    setActive(pist2, false);
    setActive(oldPart3, false);
    keepOnAltar(oldPart1.get());
    keepOnAltar(oldPart2.get());
}

void GestorAltar::start() {
    // Only the hard levels move the parts; on the others awake has already locked or hidden them.
    if (facil < 2) return;
    moveTo(oldPart1, posPArt1);
    moveTo(oldPart2, posPArt2);
    moveTo(oldPart3, posPArt3);
}

// An old part that stays on the altar: it can no longer be picked up or hit.
void GestorAltar::keepOnAltar(dusk::SceneObject* part) {
    if (part == nullptr) return;
    if (auto* pickup = part->getComponent<veldrift::InteractablePickupScript>()) pickup->setEnabled(false);
    // The colliders are gathered from the part's children too, since one left enabled anywhere in
    // it could still be hit.
    std::vector<dusk::Collider*> colliders;
    part->getComponentsInChildren(colliders);
    for (dusk::Collider* c : colliders) c->setEnabled(false);
}

void GestorAltar::PiezaOuija() {
    entregado += 1;
    dusk::Log::message("piueza entregada" + std::to_string(entregado));
    // Three pieces make one part: the first and second only raise the count, and the third calls
    // item.
    if (entregado >= kBoardPieces) item();
}

void GestorAltar::item() {
    parts += 1;
    dusk::Log::message("entregados " + std::to_string(parts));
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundSonido("PuzzOk");
    // The journal gets the count after the increment, so the first delivery is reported as 1.
    dusk::events::altar(runtime().journal(), parts);
    // The sixth delivery, which takes the count from 5 to 6, ends the game.
    if (parts >= kPartsToWin) {
        if (GameGestor* game = GameGestor::Instance()) game->FinJuego();
    }
}
