/*
 * Runs a computer that takes a typed name and may download a matching picture. SacaTeclado starts
 * the shared keyboard routine, whose callback OnEnterChannelName looks the name up in kGuests and,
 * on a match, starts isDownloading. That routine polls the request once a frame and passes the
 * finished image to showPicture, which turns it into a texture on the screen's material. The
 * easterAbiero flag is set by the first entry, guest or not, and blocks later ones.
 */
#include "puzzles/EasterEgg.h"

#include <algorithm>

#include "core/GameGestorLink.h"
#include "game/SoundManager.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/web/PictureDownload.h"
#include "puzzles/KeyboardEntry.h"
#include "puzzles/LowerCase.h"

namespace {
void endCutscene() {
    if (auto* interaction = veldrift::InteractionManagerScript::Instance()) interaction->EndCutscene(true);
}
void play(const char* sound) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundSonido(sound);
}
} // namespace

void EasterEgg::describe(dusk::TypeBuilder<EasterEgg>& t) {
    t.field("Ordenador", &EasterEgg::Ordenador)
        .field("pantallas", &EasterEgg::pantallas)
        .field("direccionFotos", &EasterEgg::direccionFotos)
        .field("tilingFoto", &EasterEgg::tilingFoto)
        .operation("SacaTeclado", &EasterEgg::SacaTeclado)
        .operation("WrongPass", &EasterEgg::WrongPass)
        .operation("CompletadoPassword", &EasterEgg::CompletadoPassword);
}

// Defined here, where PictureDownload.h is included, because the header only forward-declares the
// class and std::unique_ptr needs the complete type to destroy it.
EasterEgg::EasterEgg() = default;
EasterEgg::~EasterEgg() = default;

void EasterEgg::start() {
    if (dusk::WorldText* screen = Ordenador.get()) screen->SetText("");
    easterAbiero = false;
    if (dusk::MeshRenderer* renderer = pantallas.get()) {
        dusk::Material& material = renderer->material();
        m_MainTexture = material.texture;
        material.shader = dusk::ShaderKind::Lit;
    }
}

void EasterEgg::onDestroy() {
    // A download routine cut short by the destruction doesn't reach its own reset, so the request
    // is released here too. The texture is destroyed only if one was created; the handle tests
    // false until showPicture has filled it.
    request_.reset();
    if (!downloaded_) return;
    if (auto* render = runtime().service<dusk::RenderSystem>()) render->renderer().destroyTexture(downloaded_);
}

void EasterEgg::SacaTeclado() {
    runtime().link<GameGestorLink>().SacaTexto("");
    startRoutine("UseKeyboard",
                 keyboardEntry(runtime(), true, [this](const std::string& text) { OnEnterChannelName(text); }));
}

void EasterEgg::OnEnterChannelName(const std::string& entered) {
    // The names in kGuests are all lower case, so "Abigail" has to become "abigail" before the
    // search and before it goes into the address.
    const std::string cual = lowerCase(entered);
    if (dusk::WorldText* screen = Ordenador.get()) screen->SetText("Guest: " + cual);
    endCutscene();
    // The check comes after the screen text and the end of the cutscene, so an entry on a used
    // computer still shows what was typed and frees the player, but starts no download.
    if (easterAbiero) {
        runtime().link<GameGestorLink>().SacaTexto("easterusado");
        return;
    }
    if (std::find(kGuests.begin(), kGuests.end(), cual) != kGuests.end()) {
        startRoutine("isDownloading", isDownloading(direccionFotos + cual + ".png"));
        dusk::events::puzzleSolved(runtime().journal(), object().name());
    } else {
        WrongPass();
    }
    easterAbiero = true;
    CompletadoPassword();
}

void EasterEgg::WrongPass() {
    dusk::Log::message("Hemos fallado");
    endCutscene();
    play("error");
}

void EasterEgg::CompletadoPassword() {
    dusk::Log::message("NO Hemos fallado");
    endCutscene();
    play("PuzzleOk");
    object().setLayer(0);
}

// The request runs on its own thread; this routine only looks at it once a frame.
dusk::Routine EasterEgg::isDownloading(std::string url) {
    // The address was passed by value, so the routine keeps its own copy across the waits and can
    // still name it in the warning below.
    request_ = std::make_unique<dusk::PictureDownload>(url);
    while (!request_->done()) co_await dusk::WaitFrame{};
    // This reference is read as far down as the warning, so the request is released only at the
    // end of the routine.
    const dusk::DownloadResult& result = request_->result();
    dusk::events::download(runtime().journal(), result.ok(), result.reason);
    if (result.ok()) {
        // Stored first because showPicture builds the texture from picture_.
        picture_ = result.image;
        showPicture();
    } else {
        dusk::Log::warning("EasterEgg: the picture at '" + url + "' was not shown: " + result.reason + " (" +
                           result.detail + ")");
        play("error");
        runtime().link<GameGestorLink>().SacaTexto("downloadFailed");
    }
    request_.reset();
}

void EasterEgg::showPicture() {
    dusk::MeshRenderer* renderer = pantallas.get();
    // Without a screen the image stays available through picture(), but no texture is made and
    // onDestroy has none to destroy.
    if (renderer == nullptr) return;
    dusk::Material& material = renderer->material();
    // Replaces the Lit shader set in start, so the scene's lights don't shade the picture.
    material.shader = dusk::ShaderKind::UnlitTexture;
    material.colour = glm::vec4(1.0f);
    material.tiling = tilingFoto;
    if (auto* render = runtime().service<dusk::RenderSystem>()) {
        // The handle is kept in downloaded_ as well as in the material, since onDestroy frees the
        // texture through it.
        downloaded_ = render->renderer().createTexture(picture_, {.srgb = true, .repeat = false, .mipmaps = false});
        material.texture = downloaded_;
    }
}
