/*
 * Checks that a number, or each part of a vector, lies in (0, max], and reports a failure through
 * the build context.
 */
#include "platform/scene/Positive.h"

#include <string>

#include "platform/scene/BuildContext.h"
#include "platform/scene/FieldCodec.h"

namespace dusk {

namespace {
// Zero is refused and `max` itself accepted; NaN fails both comparisons, so it is refused too.
bool fits(float value, float max) { return value > 0.0f && value <= max; }
} // namespace

void Positive::operator()(float value, BuildContext& ctx) const {
    if (!fits(value, max)) ctx.fail(numberText(value) + " is outside (0, " + numberText(max) + "]");
}

void Positive::operator()(const glm::vec3& value, BuildContext& ctx) const {
    if (fits(value.x, max) && fits(value.y, max) && fits(value.z, max)) return;
    ctx.fail(vectorText(value) + " has a part outside (0, " + numberText(max) + "]");
}

} // namespace dusk
