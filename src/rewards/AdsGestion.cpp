/*
 * Asks for rewards and hands over what the player chose. DameItemQuest stores the item number in
 * qItem and requests a hint reward; CompletadoHint later reads qItem, gives out the matching item
 * and hides the hint panel through GameGestor. qItem is the only link between the two, so the
 * number has to be set before the reward is completed. Most items go through handOver, while the
 * key, hair, clothes and hard-level board piece have steps of their own and the shotgun parts are
 * not held at all.
 */
#include "rewards/AdsGestion.h"

#include "core/GameGestorLink.h"
#include "core/ShotgunRewardLink.h"
#include "game/GameGestor.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/VelInteraccionActivar.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "puzzles/ItemPuzz.h"
#include "rewards/InstanceADS.h"

namespace veldrift {

namespace {

// Returns null when the child doesn't exist: index 0 needs at least one child and index 1 at least
// two.
dusk::SceneObject* child(dusk::SceneObject& o, int index) {
    return o.transform().childCount() > index ? &o.transform().child(index)->object() : nullptr;
}

// The particle effect that marks a hint item in the house: its first child's.
dusk::ParticleSystem* marker(dusk::SceneObject& item) {
    dusk::SceneObject* first = child(item, 0);
    return first != nullptr ? first->getComponent<dusk::ParticleSystem>() : nullptr;
}

void stopAndClear(dusk::ParticleSystem& effect) {
    effect.Stop();
    effect.Clear();
}

} // namespace

void AdsGestion::describe(dusk::TypeBuilder<AdsGestion>& t) {
    t.field("piedra", &AdsGestion::piedra)
        .field("arma1", &AdsGestion::arma1)
        .field("arma2", &AdsGestion::arma2)
        .field("arma3", &AdsGestion::arma3)
        .field("foto", &AdsGestion::foto)
        .field("pelo", &AdsGestion::pelo)
        .field("palo", &AdsGestion::palo)
        .field("ropa", &AdsGestion::ropa)
        .field("gancho", &AdsGestion::gancho)
        .field("medalla", &AdsGestion::medalla)
        .field("llave1", &AdsGestion::llave1)
        .field("partouija", &AdsGestion::partouija)
        .field("partouijaHard", &AdsGestion::partouijaHard)
        .field("palanca", &AdsGestion::palanca)
        .field("patas", &AdsGestion::patas)
        .field("cizalla", &AdsGestion::cizalla)
        .field("mdoorGranero", &AdsGestion::mdoorGranero)
        .field("tapaVentana", &AdsGestion::tapaVentana)
        .field("maderoVentanaBueno", &AdsGestion::maderoVentanaBueno)
        .field("thisItem", &AdsGestion::thisItem)
        .operation("DameItemQuest", &AdsGestion::DameItemQuest)
        .operation("CompletadoHint", &AdsGestion::CompletadoHint)
        .operation("MuestraControl", &AdsGestion::MuestraControl)
        .operation("QuitoControl", &AdsGestion::QuitoControl)
        .operation("ShowAdsBalas", &AdsGestion::ShowAdsBalas);
}

void AdsGestion::start() {
    if (const dusk::SettingsStore* settings = runtime().settings()) facil = settings->getInt("Dificil");
    // Levels 0 and 1 keep the scene as it was authored. From 2 up the barn door no longer asks for
    // an inventory object, and the window's cover gives way to the plank.
    if (facil <= 1) return;
    if (VelInteraccionActivar* barn = mdoorGranero.get()) barn->requiereObjetoInventario = false;
    if (dusk::SceneObject* board = tapaVentana.get()) board->setActive(false);
    if (dusk::SceneObject* plank = maderoVentanaBueno.get()) plank->setActive(true);
}

void AdsGestion::DameItemQuest(int cual) {
    // Stored before the request, so the number is in place even if the reward were completed
    // within the call.
    qItem = cual;
    if (InstanceADS* rewards = InstanceADS::Instance()) rewards->PideVideoRew(InstanceADS::kHint);
}

void AdsGestion::Quitame(ItemPuzz* row) {
    // Only the flag changes here; the row's button, tick and caption follow when SetEstado next
    // runs, for instance when the row is enabled.
    if (row != nullptr) row->gastado = true;
}

void AdsGestion::MuestraControl() {
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) interaction->openMenu();
}

void AdsGestion::QuitoControl() {
    // The menu is closed before the game resumes.
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) interaction->closeMenu();
    if (GameGestor* game = GameGestor::Instance()) game->ResumeGame();
}

void AdsGestion::ShowAdsBalas() {
    // The menu opens whether or not there is a reward service to ask.
    MuestraControl();
    if (InstanceADS* rewards = InstanceADS::Instance()) rewards->PideVideoRew(InstanceADS::kContinue);
}

void AdsGestion::hold(dusk::SceneObject& item) {
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance()) {
        interaction->holdObjectFromGameLoad(&item);
    }
}

// The standard hand-over: into the hand, its marker stopped.
void AdsGestion::handOver(const Item& item) {
    dusk::SceneObject* o = item.get();
    if (o == nullptr) return;
    hold(*o);
    // The marker is optional: an item without a first child, or whose first child has no particle
    // effect, is still put in the hand.
    if (dusk::ParticleSystem* effect = marker(*o)) stopAndClear(*effect);
}

void AdsGestion::takeShotgunPart(const Item& part) {
    // The part is credited even when its scene object is unassigned; the object is only hidden, so
    // that it can't be found a second time in the house.
    runtime().link<ShotgunRewardLink>().GetTrozo();
    if (dusk::SceneObject* o = part.get()) o->setActive(false);
}

void AdsGestion::CompletadoHint() {
    InteractionManagerScript* interaction = InteractionManagerScript::Instance();
    // Empties the hand first, whatever the item, so the new object doesn't meet one already held.
    if (interaction != nullptr) interaction->DropHeldObject();
    // Numbers 0 to 14 have an item. Any other gives nothing, yet still reaches the end of the
    // method, where the hint panel is hidden.
    switch (qItem) {
    case 0: handOver(palanca); break;
    case 1: handOver(piedra); break;
    case 2: handOver(cizalla); break;
    case 3:
        if (dusk::SceneObject* key = llave1.get()) {
            hold(*key);
            // The "paso6" text and the used mark on the row both depend on the marker being found;
            // a key without one is only held.
            if (dusk::ParticleSystem* effect = marker(*key)) {
                stopAndClear(*effect);
                runtime().link<GameGestorLink>().SacaTexto("paso6");
                // The key is item 3 and its row has the same index, so the list needs at least
                // four entries.
                if (thisItem.size() > 3) {
                    if (ItemPuzz* row = thisItem[3].get()) {
                        row->gastado = true;
                        // Setting the flag doesn't redraw the row, so it is refreshed explicitly.
                        row->SetEstado();
                    }
                }
            }
        }
        break;
    case 4: handOver(gancho); break;
    case 5:
        if (dusk::SceneObject* hair = pelo.get()) {
            hold(*hair);
            if (dusk::ParticleSystem* effect = marker(*hair)) {
                // The hair has a second child to switch off besides the marker; child returns null
                // if it is absent.
                if (dusk::SceneObject* second = child(*hair, 1)) second->setActive(false);
                stopAndClear(*effect);
            }
        }
        break;
    case 6: handOver(palo); break;
    case 7:
        if (dusk::SceneObject* clothes = ropa.get()) {
            // The collider is enabled even when the clothes have no marker, unlike the steps
            // further down.
            if (auto* box = clothes->getComponent<dusk::BoxCollider>()) box->setEnabled(true);
            hold(*clothes);
            if (dusk::ParticleSystem* effect = marker(*clothes)) {
                // No null test is needed: the effect was found on child 0, so that child exists.
                child(*clothes, 0)->setActive(false);
                stopAndClear(*effect);
            }
        }
        break;
    case 8: handOver(medalla); break;
    case 9: handOver(foto); break;
    case 10:
        // Activated ahead of the hand-over, so that the object put in the hand is a visible one.
        if (dusk::SceneObject* legs = patas.get()) legs->setActive(true);
        handOver(patas);
        break;
    case 11:
        // The easy levels give their own board part by the standard hand-over. From level 2 up a
        // different piece is given, and the interaction manager is also told about it once it is
        // held.
        if (facil < 2) {
            dusk::Log::message("dale mala medaila");
            handOver(partouija);
        } else if (dusk::SceneObject* piece = partouijaHard.get()) {
            dusk::Log::message("dale esta medaila");
            hold(*piece);
            if (interaction != nullptr) interaction->DaleInfoFromHint(piece);
            if (dusk::ParticleSystem* effect = marker(*piece)) stopAndClear(*effect);
        }
        break;
    case 12: takeShotgunPart(arma1); break;
    case 13: takeShotgunPart(arma2); break;
    case 14: takeShotgunPart(arma3); break;
    default: break;
    }
    // Runs after each case, including those where the item was unassigned, so the panel doesn't
    // stay open.
    if (GameGestor* game = GameGestor::Instance()) game->HideHintVideo();
}

} // namespace veldrift
