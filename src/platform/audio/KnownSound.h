#pragma once

#include <string>

namespace dusk {

class BuildContext;

// A field check for sound names: a scene naming a sound group the running
// AudioManager lacks is refused at load. An empty name (no sound) passes, and
// so does any name when no AudioManager runs.
//   t.field("dockingSound", &D::dockingSound, knownSound);
void knownSound(const std::string& name, BuildContext& ctx);

} // namespace dusk
