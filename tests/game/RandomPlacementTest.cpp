/*
 * Builds a small house in code, lets GestorRandom and PosicionRandom place their items in the
 * first frame, and reads back where each one went. The random generator is seeded before anything
 * is placed, so a layout is repeatable and can be compared between two scenes. Most items become
 * children of their chosen spot, which is how layout() recognises them, while the old key is
 * recognised by its position. The main test runs many seeds to cover both the rules for one game
 * and the spread over many.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/GestorRandom.h"
#include "game/PosicionRandom.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "support/CodeBuiltScene.h"

namespace {

using Spots = GestorRandom::Spots;

// Every item of the placement with four spots of its own (the fourth is
// never a candidate), the medallion among them, and the old key with five.
struct PlacementScene : dusk::test::CodeBuiltScene<PlacementScene> {
    explicit PlacementScene(std::uint32_t seed) {
        // Must come before the frame at the end of the constructor, in which the items are placed.
        runtime.random().reseed(seed);
        dusk::SceneObject& items = object("Items");
        dusk::SceneObject& spots = object("Spots");
        // Makes an item and its four spots and returns both for std::tie to assign. The name is
        // added to the list after the spots are made, so names.size() is the item's index and
        // gives each item its own row: spot 1 of the third item, arma1, stands at (2, 0.5, 2).
        auto pair = [&](const char* name) {
            dusk::SceneObject& item = object(name, {0, 0, 0}, &items);
            Spots list;
            for (int i = 0; i < 4; ++i) {
                dusk::SceneObject& s = object(std::string(name) + "-" + std::to_string(i),
                                              {static_cast<float>(i) + 1.0f, 0.5f, static_cast<float>(names.size())}, &spots);
                // A different turn for each spot, 0.3 radians apart, lets the test tell whether an
                // item took over the rotation of its own spot.
                s.transform().setRotation(glm::quat(glm::vec3(0.0f, 0.3f * static_cast<float>(i), 0.0f)));
                list.emplace_back(&s.transform());
            }
            names.emplace_back(name);
            return std::make_pair(dusk::Ref<dusk::SceneObject>(&item), list);
        };
        add<GestorRandom>(object("GestorRandom"), [&](GestorRandom& g) {
            std::tie(g.bala, g.posBalas) = pair("bala");
            std::tie(g.bala1, g.posBala2) = pair("bala1");
            std::tie(g.arma1, g.posArma1) = pair("arma1");
            std::tie(g.arma2, g.posArma2) = pair("arma2");
            std::tie(g.arma3, g.posArma3) = pair("arma3");
            std::tie(g.foto, g.posFoto) = pair("foto");
            std::tie(g.mechon, g.posMechon) = pair("mechon");
            std::tie(g.ganchITO, g.posGancho) = pair("ganchITO");
            std::tie(g.medallon, g.posMedalla) = pair("medallon");
            std::tie(g.llaveOxido, g.posKey) = pair("llaveOxido");
            std::tie(g.palanca, g.posPalaka) = pair("palanca");
            std::tie(g.cizalla, g.poscizalla) = pair("cizalla");
            std::tie(g.partOuija, g.posOuija) = pair("partOuija");
        });
        dusk::SceneObject& key = object("llave8", {0, 0, 0}, &items);
        add<PosicionRandom>(object("PosicionRandom"), [&](PosicionRandom& p) {
            p.llave8 = dusk::Ref<dusk::SceneObject>(&key);
            // The key's spots differ in z alone, from 10 to 14. The key itself starts at z 0, so a
            // key that was never placed matches none of them.
            for (int i = 0; i < 5; ++i) p.posLlave8.emplace_back(&object("key-" + std::to_string(i), {0, 0, 10.0f + i}, &spots).transform());
        });
        runtime.frame(1.0f / 60.0f);
    }

    // Where each item went: the name of the spot it sits on, or "" when it stayed.
    std::map<std::string, std::string> layout() {
        std::map<std::string, std::string> out;
        for (const std::string& name : names) {
            const dusk::SceneObject* item = find(name);
            const dusk::Transform* parent = item->transform().parent();
            // An item still under "Items" was not placed and gets an empty name; otherwise the
            // parent is the spot it was moved to.
            out[name] = parent != nullptr && parent->object().name() != "Items" ? parent->object().name() : "";
        }
        out["llave8"] = "";
        const glm::vec3 key = find("llave8")->transform().position();
        // Exact comparison works here because these small whole numbers have exact float values
        // and both sides are computed the same way.
        for (int i = 0; i < 5; ++i)
            if (key.z == 10.0f + static_cast<float>(i)) out["llave8"] = "key-" + std::to_string(i);
        return out;
    }
    // A placed item's path runs through its spot, so after the two folders this tries the three
    // candidate spots of every item. The fourth spot is not searched.
    dusk::SceneObject* find(const std::string& name) {
        for (const char* folder : {"/Items/", "/Spots/"}) {
            if (dusk::SceneObject* o = runtime.find(folder + name)) return o;
        }
        for (const std::string& spot : names)
            for (int i = 0; i < 3; ++i)
                if (dusk::SceneObject* o = runtime.find("/Spots/" + spot + "-" + std::to_string(i) + "/" + name)) return o;
        return nullptr;
    }

    dusk::ComponentRegistry registry;
    dusk::Runtime runtime{registry};
    std::vector<std::string> names;
};

TEST(RandomPlacementTest, EachItemTakesOneOfItsFirstThreeSpotsAndFollowsIt) {
    std::map<std::string, std::set<std::string>> used;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlacementScene scene(seed);
        const auto layout = scene.layout();
        // Builds a second scene from the same seed, so each pass compares two independent
        // placements.
        EXPECT_EQ(layout, PlacementScene(seed).layout()) << "the same seed lays the house out the same way";
        for (const std::string& name : scene.names) {
            const std::string& spot = layout.at(name);
            used[name].insert(spot);
            if (name == "medallon") {
                EXPECT_EQ(spot, "") << "the medallion stays where the scene put it";
                continue;
            }
            // ASSERT and not EXPECT, because the lines below treat the item's parent as its spot.
            ASSERT_NE(spot, "") << name;
            EXPECT_NE(spot, name + "-3") << "only the first three spots are candidates";
            const dusk::Transform& item = scene.find(name)->transform();
            const dusk::Transform& at = *item.parent();
            EXPECT_LT(glm::distance(item.position(), at.position()), 1e-5f) << name;
            // A quaternion and its negative describe the same rotation, so the absolute value of
            // the dot product is compared with 1.
            EXPECT_GT(std::abs(glm::dot(item.rotation(), at.rotation())), 1.0f - 1e-5f) << name << " takes the spot's rotation";
        }
        used["llave8"].insert(layout.at("llave8"));
        EXPECT_NE(layout.at("llave8"), "") << "the old key is on one of its spots";
    }
    // Each set holds the distinct spots seen over the 40 seeds. The seeds are fixed, so this
    // coverage check does not vary by chance from run to run.
    for (const auto& [name, spots] : used) {
        if (name == "medallon") continue;
        EXPECT_EQ(spots.size(), name == "llave8" ? 5u : 3u) << name << ": over many games every spot is used";
    }

    // A spot that moves (a drawer) takes its item along.
    PlacementScene scene(3);
    const std::string spot = scene.layout().at("foto");
    // Only the spot is moved and no frame is run, so the item's new position comes from the parent
    // link alone.
    scene.runtime.find("/Spots/" + spot)->transform().setPosition({9.0f, 1.0f, 9.0f});
    EXPECT_LT(glm::distance(scene.find("foto")->transform().position(), glm::vec3(9.0f, 1.0f, 9.0f)), 1e-5f);
}

} // namespace
