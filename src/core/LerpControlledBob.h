#pragma once

namespace veldrift {

// The landing bob of the eye point. Nothing starts a bob cycle, so its
// offset stays 0; the head bob subtracts it from its vertical target.
class LerpControlledBob {
public:
    float BobDuration = 0.0f;
    float BobAmount = 0.0f;
    float m_Offset = 0.0f;
};

} // namespace veldrift
