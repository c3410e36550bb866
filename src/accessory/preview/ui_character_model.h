#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "accessory/character_equip_system.h"

namespace AccessorySystem {

/// The character on the wardrobe's stage. It spins under the finger, and only the one last asked for ever appears.
class UICharacterModel final : public Component {
public:
    struct Settings {
        Ref<SceneObject> characterRoot;
        float rotationSpeed = 200;  ///< Degrees of turn for each pixel of drag.
        float rotationSmoothness = 10;
        float momentumDeceleration = 0.95f;  ///< The share of its speed that is left after each frame.
        float minMomentumSpeed = 0.1f;       ///< Degrees a second.
        Template changeCharacterEffectPrefab;
        float effectDuration = 1;
    } settings;

    using Dressing = std::function<void(CharacterEquipSystem&)>;

    /// Shows that character, in the saved outfit or in none.
    void ChangeSkill(const std::shared_ptr<const CharacterDataAsset>& asset, bool isEquipFromPrefs);
    void SpawnCharacterWithEquip(const CharacterDataAsset& character, bool equipFromPrefs);
    void SpawnCurrentCharacterAndEquip();
    void ClearCharacter();

    /// Changes what the character wears: at once, or in turn when it has loaded. A newer character drops what waits.
    void Dress(Dressing dressing);

    /// Null while no character is shown.
    CharacterEquipSystem* GetEquipSystem() const { return _currentEquipSystem.Get(); }
    /// Of the character last asked for, shown yet or not.
    int GetCurrentCharacterId() const { return _currentCharacter ? _currentCharacter->itemId : kNoItem; }
    bool IsLoading() const { return !_modelHandle.IsDone(); }
    void PlayChangeCharacterEffect() const;
    static bool IsPointerOverUI();

private:
    void OnEnable() override { SpawnCurrentCharacterAndEquip(); }
    void OnDisable() override { ClearCharacter(); }
    void OnFrame() override;

    void Show(const Template& model);
    /// Where the dragging pointer is.
    Vec2 FollowPointer();
    void HandleRotation();

    std::shared_ptr<const CharacterDataAsset> _currentCharacter;
    LoadHandle<Template> _modelHandle;
    Ref<SceneObject> _model;
    Ref<CharacterEquipSystem> _currentEquipSystem;
    std::vector<Dressing> _waitingDressings;

    bool _isDragging = false;
    float _lastPointerX = 0;
    float _currentRotationVelocity = 0;
    float _targetRotationVelocity = 0;
};

}  // namespace AccessorySystem
