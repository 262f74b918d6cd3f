#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {
class ParticleSystem;
class SceneObject;
class Transform;
}

// The altar at the end of the house's quest: it counts the parts delivered
// to it and the spirit-board pieces; the sixth part ends the game. On the
// two hard levels the board must be assembled from its pieces and the three
// old parts are moved into the house; on the easy ones they stay in place.
class GestorAltar : public dusk::Component {
    DUSK_COMPONENT(GestorAltar)
public:
    static constexpr int kPartsToWin = 6;
    static constexpr int kBoardPieces = 3;

    static void describe(dusk::TypeBuilder<GestorAltar>& t);

    void awake() override;
    void start() override;

    void item();
    void PiezaOuija();

    int delivered() const { return parts; }
    int boardPieces() const { return entregado; }

private:
    void keepOnAltar(dusk::SceneObject* part);

    int parts = 0;
    dusk::Ref<dusk::SceneObject> pist1, pist2;
    dusk::Ref<dusk::ParticleSystem> brilla1, brilla2;
    dusk::Ref<dusk::Transform> posPArt1, posPArt2, posPArt3;
    int facil = 0;
    dusk::Ref<dusk::SceneObject> TablaCompleta;
    dusk::Ref<dusk::SceneObject> oldPart1, oldPart2, oldPart3;
    dusk::Ref<dusk::SceneObject> oldPart3easy;
    int entregado = 0;
};
