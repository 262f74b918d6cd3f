/*
 * Switches the renderers of two lists on or off together. Both public operations go through show,
 * which passes over empty references, so either list may have gaps or be empty.
 */
#include "ai/VisibleMesh.h"

void VisibleMesh::describe(dusk::TypeBuilder<VisibleMesh>& t) {
    t.field("trajes", &VisibleMesh::trajes)
        .field("ojos", &VisibleMesh::ojos)
        .operation("Quitalos", &VisibleMesh::Quitalos)
        .operation("Activalos", &VisibleMesh::Activalos);
}

void VisibleMesh::Quitalos() { show(false); }
void VisibleMesh::Activalos() { show(true); }

void VisibleMesh::show(bool visible) {
    for (const Renderers* list : {&trajes, &ojos}) {
        for (const dusk::Ref<dusk::MeshRenderer>& renderer : *list) {
            if (renderer) renderer->setEnabled(visible);
        }
    }
}
