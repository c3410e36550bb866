#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

/// On an evolution pet's body: mounts a skin's head and a pair of shoes on it.
class PetModelManager final : public Component {
public:
    struct Settings {
        Ref<SceneObject> pointHead;
        std::vector<Ref<SceneObject>> pointLegsLeft;
        std::vector<Ref<SceneObject>> pointLegsRight;
        bool randomHeadShoeOnEnable = false;
    } settings;

    void ApplyHeadAndLegs(int headModelId, int legsShoeId);
    void ApplyRandomHeadAndLegs();

private:
    void OnEnable() override;
    void OnDestroy() override { RemoveSpawned(); }
    void SpawnHead(int id);
    void SpawnLegs(int id);
    void RemoveSpawned();

    Ref<SceneObject> _headInstance;
    std::vector<Ref<SceneObject>> _legInstances;
    std::optional<int> _lastHeadId;
    std::optional<int> _lastLegsId;
};
