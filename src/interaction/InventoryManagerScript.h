#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "interaction/InventoryItemData.h"
#include "interaction/NoteEntry.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Singleton.h"

namespace veldrift {

class InteractableInventoryItemScript;
class InventoryHandOver;

// The player's bag: the stored item objects plus a count per item type.
// Items of a stackable type share one entry and a count; every other item
// is an entry of its own.
class InventoryManagerScript : public dusk::Component, public dusk::Singleton<InventoryManagerScript> {
    DUSK_COMPONENT(InventoryManagerScript)
public:
    enum eInventoryItems : std::int32_t {
        Blocked = 0,
        Tinta = 1,
        Palanca = 2,
        KeyOxido = 3,
        KeyRoom = 4,
        Piedra = 5,
        Cizalla = 6,
        Foto = 7,
        Medalla = 8,
        Prenda = 9,
        Trampa = 10,
        Colabuny = 11,
        Mechon = 12,
        Ganzua = 13,
        Palo = 14,
        TrzOui = 15,
        Pala = 16,
        Horca = 17,
        Zippo = 18,
        Gasoil = 19,
    };
    static constexpr int kItemTypeCount = 20;
    using ItemList = std::vector<dusk::Ref<InteractableInventoryItemScript>>;
    using Quantities = std::array<int, kItemTypeCount>;

    static void describe(dusk::TypeBuilder<InventoryManagerScript>&) {}

    void awake() override;

    int inventoryQuantity(eInventoryItems itemToCheck) const;
    // True when the item became an entry of its own; false when only the
    // count of its (stackable, already present) type went up.
    bool addInventoryItem(InteractableInventoryItemScript* item);
    void destroyInventoryItemsOfType(eInventoryItems itemType, int quantity);

    // Each takes the item out of the bag and hands it to the interaction
    // manager; returns the count of its type left, or -1 when not found.
    int dropItemFromInventory(int instanceIDToDrop);
    int holdItemFromInventory(int instanceIDToHold);
    int consumeItemFromInventory(int instanceIDToConsume);

    // One record per entry, sorted by item type.
    std::vector<InventoryItemData> getInventoryData();

    const ItemList& getInventoryItems() const { return inventoryItems; }
    void setInventoryItems(ItemList items) { inventoryItems = std::move(items); }
    const Quantities& getInventoryQuantities() const { return inventoryQuantities; }
    void setInventoryQuantities(const Quantities& quantities) { inventoryQuantities = quantities; }
    std::vector<NoteEntry> getNoteDataForSavedGame() const { return notes; }
    void setNoteDataFromSavedGame(std::vector<NoteEntry> saved) { notes = std::move(saved); }
    void clearInventoryItems();

    ItemList inventoryItems;
    Quantities inventoryQuantities{};
    std::vector<NoteEntry> notes;

private:
    enum class HandOverKind { Drop, Hold, Consume };

    InteractableInventoryItemScript* removeInventoryItem(int instanceIDToRemove);
    int takeOutAndHandOver(int instanceID, HandOverKind kind);
    void sortInventory();
    int& countOf(eInventoryItems type);
};

} // namespace veldrift

template <>
struct dusk::EnumTraits<veldrift::InventoryManagerScript::eInventoryItems> {
    static constexpr std::array<std::string_view, 20> names{
        "Blocked", "Tinta",  "Palanca", "KeyOxido", "KeyRoom", "Piedra", "Cizalla", "Foto",  "Medalla", "Prenda",
        "Trampa",  "Colabuny", "Mechon", "Ganzua",   "Palo",    "TrzOui", "Pala",    "Horca", "Zippo",   "Gasoil"};
};
