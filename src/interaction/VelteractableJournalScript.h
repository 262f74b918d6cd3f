#pragma once

#include <string>
#include <vector>

#include "interaction/BaseInteraccion.h"

namespace veldrift {

// A readable object. While it is open the reticle cannot find it; once read
// its prompt may change to a fixed after-reading text.
class VelteractableJournalScript : public BaseInteraccion {
    DUSK_COMPONENT_OF(VelteractableJournalScript, BaseInteraccion)
public:
    static void describe(dusk::TypeBuilder<VelteractableJournalScript>& t);

    bool interactionsAllowedWhenHoldingObject() const override { return false; }

    void activateJournal();
    void deactivateJournal();

    std::string postReadInteractionString;
    // The pages' pictures, by name, for a reader screen.
    std::vector<std::string> journalPages;
    bool hasBeenRead = false;

private:
    void setColliderEnabled(bool on);
};

} // namespace veldrift
