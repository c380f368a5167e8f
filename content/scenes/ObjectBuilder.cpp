/*
 * Turns the definition structs into live objects. MakeSprite places its object through MakeObject,
 * then adds the renderer and copies the drawing fields, so placement is handled in one spot.
 */
#include "content/scenes/ObjectBuilder.h"

namespace content::objects {

using namespace engine;

GameObject& MakeObject(const ObjectDef& def) {
    GameObject& object = GameObject::Create(def.name, def.parent);
    Transform& transform = object.transform();
    transform.SetLocalPosition(def.position);
    transform.SetLocalEulerAngles(def.eulerAngles);
    transform.SetLocalScale(def.scale);
    // Comes after the placement, so an inactive object already stands where it belongs when it is
    // switched on. MakeSprite adds its renderer after this, to an object that may be inactive.
    if (!def.active) object.SetActive(false);
    return object;
}

SpriteRenderer& MakeSprite(const SpriteDef& def) {
    GameObject& object = MakeObject({.name = def.name,
                                     .parent = def.parent,
                                     .position = def.position,
                                     .eulerAngles = def.eulerAngles,
                                     .scale = def.scale,
                                     .active = def.active});
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = def.sprite;
    renderer.size = def.size;
    renderer.color = def.color;
    renderer.faceCamera = def.faceCamera;
    renderer.flipX = def.flipX;
    renderer.sortingOrder = def.sortingOrder;
    return renderer;
}

}  // namespace content::objects
