/*
 * Exercises the object pools and the list pool through the same cycle: take something out, give it
 * back by hand or by timeout, and take it again. Comparing addresses shows whether an object was
 * reused or newly made. Further cases cover double returns, objects destroyed while idle, and
 * scene changes, which some pooled objects survive and others do not.
 */
#include "engine/scene/resources.h"
#include "framework/pools/list_pool.h"
#include "framework/pools/object_pool_manager.h"
#include "framework/pools/pool_objects.h"
#include "framework/pools/pooler_object.h"
#include "framework/pools/ui_pooling.h"
#include "support/engine_test.h"

namespace {

using namespace PimEx;
using QorExtension::Common::PoolObjects;
using QorExtension::Common::RecylableObject;

class PoolTest : public EngineTest {
protected:
    const Template shard{"Shard", [](SceneObject& object) {
                             object.Add<PoolableObject>(
                                 {.isAutoReturnPool = true, .timeAutoReturnPool = 2, .type = ObjectPoolType::VFX});
                         }};
    const Template cell{"Cell", [](SceneObject& object) { object.Add<IsPooler>(); }};
};

TEST_F(PoolTest, AKeyedObjectReturnsByItselfAndIsHandedOutOnceOnly) {
    Resources::Register<ObjectPoolData>(ObjectPoolData::kResource, [&] {
        // Both templates claim the same key. The first entry is kept, as the VFX parent further
        // down shows, and the second costs one warning.
        return ObjectPoolData({{shard, ObjectPoolKey::GlassBreak}, {cell, ObjectPoolKey::GlassBreak}});
    });
    auto& pool = ObjectPoolManager::Instance();
    EXPECT_EQ(log.TakeWarnings("Duplicate key found in ObjectPoolData: GlassBreak"), 1);
    EXPECT_EQ(pool.SpawnObject(ObjectPoolKey::Bullet), nullptr);
    EXPECT_EQ(log.TakeWarnings("Key not found in ObjectPoolData: Bullet"), 1);

    SceneObject* first = pool.SpawnObject(ObjectPoolKey::GlassBreak);
    // A keyed object is handed out inactive, so the caller can set it up before switching it on.
    EXPECT_FALSE(first->IsActive());
    first->SetActive(true);
    // 1.9 and then 2.1 seconds lie on either side of the 2 second timeout.
    RunSeconds(1.9);
    EXPECT_TRUE(first->IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first->Parent()->Name(), "VFX");

    // The object has already returned itself. Two more returns must not list it again, or the two
    // spawns below would share one object.
    pool.ReturnObject(*first);
    pool.ReturnAllObject();
    EXPECT_EQ(&pool.SpawnObject(shard), first);
    EXPECT_NE(&pool.SpawnObject(shard), first);
}

TEST_F(PoolTest, ThePoolPassesOverDestroyedObjectsAndDestroysStrangers) {
    auto& pool = ObjectPoolManager::Instance();
    const Ref<SceneObject> lost = pool.SpawnObject(shard), idle = pool.SpawnObject(shard);
    // Made without the pool, so the pool has no place for it and destroys it on return.
    const Ref<SceneObject> stranger = Instantiate(shard);
    for (const auto& object : {lost, idle, stranger}) pool.ReturnObject(*object);
    // This one is destroyed while it lies idle in the pool, so the next spawn has to skip it and
    // find the other.
    lost->Destroy();
    // Destroy takes effect with the frame, unlike DestroyNow, so a frame must pass before the
    // references are checked.
    RunFrames();
    EXPECT_FALSE(stranger);
    EXPECT_EQ(log.Take(LogLevel::Info, "<color=#FFEB04>Shard is not PoolableObject</color>"), 1);
    EXPECT_EQ(idle, &pool.SpawnObject(shard));

    // The idle object was handed out just above, and it is destroyed all the same.
    pool.DestroyAllObject();
    RunFrames();
    EXPECT_FALSE(idle);
}

TEST_F(PoolTest, AKeyedObjectHandedOutWithoutAParentGoesWithItsScene) {
    auto& pool = ObjectPoolManager::Instance();
    const auto handOut = [&] {
        SceneObject& object = pool.SpawnObject(shard);
        object.SetActive(true);
        return Ref<SceneObject>(object);
    };
    const Ref<SceneObject> fresh = handOut();
    RunSeconds(2.1);
    const Ref<SceneObject> reused = handOut();
    EXPECT_EQ(reused, fresh);
    // Without a parent the reused object belongs to the current scene again, not to the pool,
    // which is why the scene change destroys it.
    EXPECT_EQ(reused->Parent(), nullptr);

    LoadScene([](Scene&) {});
    EXPECT_FALSE(reused);
    // The pool must notice that its object is gone and make another.
    EXPECT_TRUE(handOut());
}

TEST_F(PoolTest, ANamedObjectIsRecycledOnceAndOutlivesItsScene) {
    const Template icon{"Icon", [](SceneObject& object) {
                            auto& recyclable = object.Add<RecylableObject>();
                            recyclable.isAutoRecyle = true;
                            recyclable.timeAutoRecyle = 1;
                        }};
    auto& pool = PoolObjects::Instance();
    const Ref<RecylableObject> first = pool.SpawnObject(icon, &AddObject("Stand", {1, 2, 3}));
    EXPECT_EQ(first->Object().Position(), Vec3(1, 2, 3));
    RunSeconds(1.1);
    EXPECT_FALSE(first->IsAvailable());
    // A second recycle after the automatic one must not queue the object twice; the two spawns
    // after the scene change would otherwise return the same one.
    first->Recyle();

    LoadScene([](Scene&) {});
    EXPECT_EQ(first, pool.SpawnObject<RecylableObject>(icon, Vec3(4, 0, 0)));
    EXPECT_TRUE(first->Object().IsActiveInHierarchy());
    EXPECT_NE(first, pool.SpawnObject(icon, nullptr));
    EXPECT_EQ(pool.SpawnObject(Template(), nullptr), nullptr);
}

TEST_F(PoolTest, ListCellsAndScratchListsAreReused) {
    PoolerObject<IsPooler> cells{cell, AddObject("List")};
    // The comma operator makes Spawn(0) run first. Index 5 is past the end, so that cell is
    // appended and becomes item 1.
    const IsPooler* second = (cells.Spawn(0), &cells.Spawn(5));
    EXPECT_EQ(cells.GetItem(1), second);
    EXPECT_EQ(cells.GetItem(2), nullptr);
    cells.Hide(1);
    // The hidden cell is used again before a new one is made.
    EXPECT_EQ(&cells.SpawnRecycle(), second);

    UIPooling<IsPooler> queue(cell, nullptr);
    IsPooler& taken = queue.Get();
    queue.ReturnToPool(taken);
    EXPECT_FALSE(taken.Object().IsActive());
    EXPECT_EQ(&queue.Get(), &taken);

    ListPool<int>::Release(std::vector<int>(64));
    const std::vector<int> list = ListPool<int>::Get();
    EXPECT_TRUE(list.empty());
    // The list comes back empty but keeps its storage, which is what saves the allocation.
    EXPECT_GE(list.capacity(), 64u);
}

}  // namespace
