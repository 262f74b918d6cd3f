/*
 * Logs an error when a starting graphic lacks a RectTransform, since canvas layout skips such
 * objects.
 */
#include "platform/ui/Graphic.h"

#include "platform/base/Log.h"
#include "platform/ui/RectTransform.h"

namespace dusk::ui {

void Graphic::start() {
    if (getComponent<RectTransform>() == nullptr)
        Log::error(std::string(typeName()) + " on '" + transform().path() + "' has no RectTransform and will not show");
}

} // namespace dusk::ui
