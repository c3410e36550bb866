/*
 * Drives the object pool from the keyboard for trying it by hand.
 */
#include "devtools/test_components.h"

#include "engine/input/input.h"
#include "framework/pools/object_pool_manager.h"

void PimEx::PoolingObjTest::OnFrame() {
    // Holds the function, not its result, so the manager is fetched only when a key is pressed.
    const auto pool = ObjectPoolManager::Instance;
    if (Input::WasKeyPressed("Q")) pool().SpawnObject(settings.bullet1, settings.parent.Get()).SetActive(true);
    if (Input::WasKeyPressed("W")) {
        // Spawning by key can give null, so the result is checked.
        if (SceneObject* bullet = pool().SpawnObject(ObjectPoolKey::Bullet, settings.parent.Get()))
            bullet->SetActive(true);
    }
    if (Input::WasKeyPressed("E")) pool().SpawnObject(settings.vfx).SetActive(true);
    if (Input::WasKeyPressed("R")) pool().ReturnAllObject();
    if (Input::WasKeyPressed("T")) pool().DestroyAllObject();
}
