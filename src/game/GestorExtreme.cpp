/*
 * Switches a list of named materials between two shaders, according to the saved difficulty.
 * start() reads the level once and picks the mode; both modes can also be called later as
 * operations.
 */
#include "game/GestorExtreme.h"

#include "platform/base/SettingsStore.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

void GestorExtreme::describe(dusk::TypeBuilder<GestorExtreme>& t) {
    t.field("oscurosExtreme", &GestorExtreme::oscurosExtreme)
        .field("newShader", &GestorExtreme::newShader)
        .field("mobileShader", &GestorExtreme::mobileShader)
        .field("lantern", &GestorExtreme::lantern)
        .operation("Oscuridad", &GestorExtreme::Oscuridad)
        .operation("NoOscuridad", &GestorExtreme::NoOscuridad);
}

void GestorExtreme::start() {
    const dusk::SettingsStore* settings = runtime().settings();
    // With no settings store the level is 0, which leads to the normal shader.
    dificil = settings != nullptr ? settings->getInt("Dificil") : 0;
    if (dificil == 3) Oscuridad();
    else NoOscuridad();
}

template <class Change>
void GestorExtreme::eachMaterial(Change&& change) {
    dusk::MaterialLibrary* library = runtime().service<dusk::MaterialLibrary>();
    if (library == nullptr) return;
    for (const dusk::MaterialName& name : oscurosExtreme)
        if (dusk::Material* material = library->find(name.name)) change(*material);
}

void GestorExtreme::Oscuridad() {
    if (lantern) lantern->setActive(true);
    eachMaterial([this](dusk::Material& m) {
        m.shader = newShader;
        m.disableKeyword("_SPECULARHIGHLIGHTS_OFF");
        m.setFloat("_SpecularHighlights", 0.0f);
        m.disableKeyword("_GLOSSYREFLECTIONS_OFF");
        m.setFloat("_GlossyReflections", 0.0f);
    });
}

void GestorExtreme::NoOscuridad() {
    if (lantern) lantern->setActive(false);
    // Needed at the start too, since shared materials may still hold the darkness shader. Only the
    // shader is set: the keywords and floats Oscuridad wrote stay as they are.
    eachMaterial([this](dusk::Material& m) { m.shader = mobileShader; });
}
