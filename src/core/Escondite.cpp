/*
 * Switches the player between hidden and visible, telling the enemy link first and then changing
 * VeliPlayer, its layer and the journal together. EscondePlayer() can be refused by the difficulty
 * or the enemy, and then nothing changes. LiberaPlayer() has no such test and runs even if no hide
 * came before.
 */
#include "core/Escondite.h"

#include "core/CamController.h"
#include "core/GameGestorLink.h"
#include "core/GestorIALink.h"
#include "core/VeliPlayer.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace veldrift {

void Escondite::describe(dusk::TypeBuilder<Escondite>& t) {
    t.operation("EscondePlayer", &Escondite::EscondePlayer)
        .operation("LiberaPlayer", &Escondite::LiberaPlayer)
        .operation("PuedeMirar", &Escondite::PuedeMirar);
}

void Escondite::EscondePlayer() {
    // On the lowest level hiding places give no cover.
    if (runtime().link<GameGestorLink>().Dificultad() <= 0) return;
    GestorIALink& enemy = runtime().link<GestorIALink>();
    if (!enemy.PuedeEsconderse()) return;
    enemy.PierdePlayer();
    setPlayerHidden(true);
}

void Escondite::LiberaPlayer() {
    runtime().link<GestorIALink>().ReanudaPlayer();
    setPlayerHidden(false);
}

void Escondite::PuedeMirar() {
    if (CamController* cam = CamController::Instance()) cam->canLook = true;
}

void Escondite::setPlayerHidden(bool hidden) {
    VeliPlayer* player = VeliPlayer::Instance();
    // Without a player no layer changes and no event is written, though the enemy link has already
    // been told.
    if (player == nullptr) return;
    player->HidePlayer(hidden);
    player->object().setLayer(hidden ? kHiddenLayer : kVisibleLayer);
    dusk::events::playerHidden(runtime().journal(), hidden);
}

} // namespace veldrift
