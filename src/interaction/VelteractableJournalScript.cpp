/*
 * Takes a journal's collider away while it is open and gives it back on closing, when the journal
 * is also marked as read and may change its prompt.
 */
#include "interaction/VelteractableJournalScript.h"

#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace veldrift {

void VelteractableJournalScript::describe(dusk::TypeBuilder<VelteractableJournalScript>& t) {
    using J = VelteractableJournalScript;
    describeBase(t);
    t.field("postReadInteractionString", &J::postReadInteractionString)
        .field("journalPages", &J::journalPages)
        .operation("activateJournal", &J::activateJournal)
        .operation("deactivateJournal", &J::deactivateJournal);
}

void VelteractableJournalScript::activateJournal() { setColliderEnabled(false); }

void VelteractableJournalScript::deactivateJournal() {
    hasBeenRead = true;
    // An empty post-read text keeps the current prompt, so the journal is not left without one.
    if (!postReadInteractionString.empty()) interactionString = postReadInteractionString;
    setColliderEnabled(true);
}

void VelteractableJournalScript::setColliderEnabled(bool on) {
    // Without a collider both operations still work; this step is just skipped.
    if (dusk::Collider* collider = getComponent<dusk::Collider>()) collider->setEnabled(on);
}

} // namespace veldrift
