/*
 * Records the placed scale at start, so DropSize can restore it after PickSize.
 */
#include "game/ChgSize.h"

#include "platform/scene/Transform.h"

void ChgSize::start() { dropScale = transform().localScale(); }
void ChgSize::PickSize() { transform().setLocalScale(pickScale); }
void ChgSize::DropSize() { transform().setLocalScale(dropScale); }
