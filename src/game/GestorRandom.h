#pragma once

#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {
class SceneObject;
class Transform;
}

// Lays the house out differently each game: when the scene starts, each key
// item moves to one of the first three of its candidate spots, drawn from
// the game's random source, and follows that spot from then on (a spot in a
// drawer takes the item with it). The medallion is listed but stays put.
class GestorRandom : public dusk::Component {
    DUSK_COMPONENT(GestorRandom)
public:
    using Spots = std::vector<dusk::Ref<dusk::Transform>>;
    static constexpr int kCandidates = 3;

    static void describe(dusk::TypeBuilder<GestorRandom>& t);

    void start() override;

    Spots posBalas;
    dusk::Ref<dusk::SceneObject> bala;
    Spots posBala2;
    dusk::Ref<dusk::SceneObject> bala1;
    Spots posArma1;
    dusk::Ref<dusk::SceneObject> arma1;
    Spots posArma2;
    dusk::Ref<dusk::SceneObject> arma2;
    Spots posArma3;
    dusk::Ref<dusk::SceneObject> arma3;
    Spots posFoto;
    dusk::Ref<dusk::SceneObject> foto;
    Spots posMechon;
    dusk::Ref<dusk::SceneObject> mechon;
    Spots posGancho;
    dusk::Ref<dusk::SceneObject> ganchITO;
    Spots posMedalla;
    dusk::Ref<dusk::SceneObject> medallon;
    Spots posKey;
    dusk::Ref<dusk::SceneObject> llaveOxido;
    Spots posPalaka;
    dusk::Ref<dusk::SceneObject> palanca;
    Spots poscizalla;
    dusk::Ref<dusk::SceneObject> cizalla;
    Spots posOuija;
    dusk::Ref<dusk::SceneObject> partOuija;

private:
    void place(const char* field, const dusk::Ref<dusk::SceneObject>& item, const Spots& spots);
};
