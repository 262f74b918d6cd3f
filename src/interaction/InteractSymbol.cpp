/*
 * Adds an authored count to the activatable fields and answers NecesitoCosas with a log line,
 * without reading the count.
 */
#include "interaction/InteractSymbol.h"

#include "platform/base/Log.h"

namespace veldrift {

void InteractSymbol::describe(dusk::TypeBuilder<InteractSymbol>& t) {
    describeActivatable(t);
    t.field("Cuantos", &InteractSymbol::Cuantos).operation("NecesitoCosas", &InteractSymbol::NecesitoCosas);
}

void InteractSymbol::NecesitoCosas() { dusk::Log::message("necesito cosas"); }

} // namespace veldrift
