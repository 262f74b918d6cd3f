#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace dusk {
class BoxCollider;
}

namespace veldrift {

class BaseInteraccion;

// A drawer: each use slides it out by (destinoX, destinoY, destinoZ) in
// its parent's space, or back, in 0.6 s; uses during a slide are ignored.
// An automatic drawer slides back by itself seconWait seconds after opening.
class TomaCajon : public dusk::Component {
    DUSK_COMPONENT(TomaCajon)
public:
    static constexpr float kSlideSeconds = 0.6f;

    static void describe(dusk::TypeBuilder<TomaCajon>& t);

    void awake() override;
    void start() override;

    void AbreCajon();

    // Played through the audio manager, unpositioned: abreCajon as the
    // drawer starts closing, cierraCajon as it starts opening.
    std::string abreCajon;
    std::string cierraCajon;
    glm::vec3 currentPos{0.0f};
    glm::vec3 Gotoposition{0.0f};
    glm::vec3 backPosition{0.0f};
    float destinoX = 0.3f;
    float destinoZ = 0.3f;
    float destinoY = 0.3f;
    bool abierto = false;
    bool ocupado = false;
    bool automatico = false;
    float seconWait = 2.0f;
    std::string abrir;
    std::string cerrar;
    dusk::Ref<dusk::BoxCollider> miBox;
    dusk::Ref<BaseInteraccion> miInterac;

private:
    dusk::Routine Abrete(glm::vec3 newDestino);
};

} // namespace veldrift
