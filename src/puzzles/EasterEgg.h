#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/render/Image.h"
#include "platform/render/RenderHandles.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace dusk {
class MeshRenderer;
class PictureDownload;
class WorldText;
}

// The computer that asks for a name: its screen shows "Guest: " and what was
// typed, and when the name is one of the house's guests it downloads that
// guest's picture and shows it on the screen. It can be used once a game.
// The pictures' addresses are the authored base address plus the name and
// ".png"; a failed download says so and the game goes on.
class EasterEgg : public dusk::Component {
    DUSK_COMPONENT(EasterEgg)
public:
    static constexpr std::array<std::string_view, 27> kGuests{
        "abigail",  "bartholomew", "cornelius", "dorothea",  "ezekiel",   "florence", "gideon",
        "harriet",  "ignatius",    "josephine", "kingsley",  "lavinia",   "mortimer", "nathaniel",
        "ophelia",  "percival",    "quentin",   "rosalind",  "sebastian", "theodora", "ulysses",
        "violet",   "winifred",    "xavier",    "yolanda",   "zachariah", "evangelinemargaret"};

    static void describe(dusk::TypeBuilder<EasterEgg>& t);

    EasterEgg();
    ~EasterEgg() override;
    void start() override;
    void onDestroy() override;

    void SacaTeclado();
    void OnEnterChannelName(const std::string& cual);
    void WrongPass();
    void CompletadoPassword();

    bool used() const { return easterAbiero; }
    // The picture on the screen once a download succeeded (empty before).
    const dusk::Image& picture() const { return picture_; }

    dusk::Ref<dusk::WorldText> Ordenador;
    dusk::Ref<dusk::MeshRenderer> pantallas;
    std::string direccionFotos;
    // How the picture spans the screen's face (our primitives map a texture per metre).
    glm::vec2 tilingFoto{1.0f};

private:
    dusk::Routine isDownloading(std::string url);
    void showPicture();

    bool easterAbiero = false;
    dusk::TextureHandle m_MainTexture;
    dusk::TextureHandle downloaded_;
    dusk::Image picture_;
    std::unique_ptr<dusk::PictureDownload> request_;
};
