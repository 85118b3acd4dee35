/*
 * Exposes a light's settings by field name and keeps the light in its world's RenderScene list
 * between OnEnable and OnDisable.
 */
#include "engine/render/Light.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderScene.h"

namespace nf {

NF_REGISTER_COMPONENT(Light)

void Light::Fields(FieldVisitor& v) {
    v.Field("type", type);
    v.Field("color", color);
    v.Field("intensity", intensity);
    v.Field("range", range);
    v.Field("shadows", shadows);
    v.Field("ambient", ambient);
}

void Light::OnEnable() { RenderScene::Of(world()).lights.Add(this); }

void Light::OnDisable() {
    // Without a RenderScene there is no list to leave.
    if (auto* scene = world().GetSystem<RenderScene>()) scene->lights.Remove(this);
}

Vector3 Light::direction() const { return transform().forward(); }

}  // namespace nf
