#pragma once

#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace dusk {
class WorldText;
}

// The code lock: a plate in the house shows a four-digit code drawn when
// the game scene starts; typing it on the on-screen keyboard opens the lock
// (the trigger "Abre" on its animator). A wrong entry only ends the entry.
class CogePassword : public dusk::Component {
    DUSK_COMPONENT(CogePassword)
public:
    static void describe(dusk::TypeBuilder<CogePassword>& t);

    void start() override;

    void SacaTeclado();
    void OnEnterChannelName(const std::string& cual);
    void CompletadoPassword();
    void WrongPass();

    const std::string& code() const { return fraseBuena; }

private:
    dusk::Ref<dusk::WorldText> placa;
    std::string fraseBuena;
};
