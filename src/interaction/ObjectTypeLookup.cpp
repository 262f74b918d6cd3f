/*
 * Fills the map from item type to asset name when the object is built. Fourteen of the twenty
 * types share "Keycard", so a name cannot always be turned back into a type.
 */
#include "interaction/ObjectTypeLookup.h"

namespace veldrift {

ObjectTypeLookup::ObjectTypeLookup() {
    using I = InventoryManagerScript;
    for (I::eInventoryItems keycard : {I::Blocked, I::Palanca, I::KeyOxido, I::KeyRoom, I::Piedra, I::Cizalla, I::Foto,
                                       I::Medalla, I::Prenda, I::Trampa, I::Colabuny, I::Mechon, I::Ganzua, I::Palo}) {
        inventoryItemsLookup[keycard] = "Keycard";
    }
    inventoryItemsLookup[I::Tinta] = "Tinta";
    inventoryItemsLookup[I::TrzOui] = "TrzOui";
    inventoryItemsLookup[I::Pala] = "Pala";
    inventoryItemsLookup[I::Horca] = "Horca";
    // This name and the next differ from their enum names, so enumName() cannot replace the map.
    inventoryItemsLookup[I::Zippo] = "Mechero";
    inventoryItemsLookup[I::Gasoil] = "Gasolina";
}

} // namespace veldrift
