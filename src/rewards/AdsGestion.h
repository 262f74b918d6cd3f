#pragma once

#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

class ItemPuzz;

namespace dusk {
class SceneObject;
}

namespace veldrift {

class VelInteraccionActivar;

// The item hints: a row of the hint window asks for item `cual`, the
// dispatcher grants it and the item goes straight into the player's hand,
// wherever it lies. On the two hard levels it also opens two shortcuts in
// the house when the scene starts.
class AdsGestion : public dusk::Component {
    DUSK_COMPONENT(AdsGestion)
public:
    static void describe(dusk::TypeBuilder<AdsGestion>& t);

    void start() override;

    void DameItemQuest(int cual);
    void CompletadoHint();
    void Quitame(ItemPuzz* thisItem);
    void MuestraControl();
    void QuitoControl();
    void ShowAdsBalas();

    using Item = dusk::Ref<dusk::SceneObject>;
    Item piedra, arma1, arma2, arma3, foto, pelo, palo, ropa, gancho, medalla, llave1, partouija, partouijaHard,
        palanca, patas, cizalla;
    dusk::Ref<VelInteraccionActivar> mdoorGranero;
    Item tapaVentana, maderoVentanaBueno;
    std::vector<dusk::Ref<ItemPuzz>> thisItem;

private:
    void handOver(const Item& item);
    void hold(dusk::SceneObject& item);
    void takeShotgunPart(const Item& part);

    int facil = 0;
    int qItem = 0;
};

} // namespace veldrift
