/*
 * Loads a character's model, puts it on the stage, dresses it and lets a drag spin it.
 * SpawnCharacterWithEquip clears the stage and starts a load, whose callback ends in Show. Outfit
 * changes go through Dress, which queues them in _waitingDressings until Show has an equip system
 * to apply them to. Each frame with a model turns the drag, or what is left of its momentum, into
 * a rotation.
 */
#include "accessory/preview/ui_character_model.h"

#include "accessory/as_pref.h"
#include "accessory/catalogue/accessory_manager.h"
#include "accessory/passing_effect.h"
#include "engine/animation/animator.h"
#include "engine/canvas/pointer.h"
#include "engine/input/input.h"

namespace AccessorySystem {

namespace {

constexpr float kSlowestVisibleTurn = 0.01f;

}  // namespace

void UICharacterModel::ChangeSkill(const std::shared_ptr<const CharacterDataAsset>& asset, bool isEquipFromPrefs) {
    if (!asset) return;
    _currentCharacter = asset;
    SpawnCharacterWithEquip(*asset, isEquipFromPrefs);
}

void UICharacterModel::SpawnCurrentCharacterAndEquip() {
    const AccessoryManager* catalogue = AccessoryManager::Instance();
    const auto saved = catalogue ? catalogue->GetCharacterById(ASPref::Character()) : nullptr;
    if (saved && !saved->characterModelPath.empty()) ChangeSkill(saved, true);
}

void UICharacterModel::SpawnCharacterWithEquip(const CharacterDataAsset& character, bool equipFromPrefs) {
    AccessoryManager* catalogue = AccessoryManager::Instance();
    if (!catalogue || character.characterModelPath.empty()) return;

    // Letting go of the old handle abandons its load, which is what makes the newest request win.
    ClearCharacter();
    // Must follow ClearCharacter, which empties the queue. Being first in it, the saved outfit
    // goes on before anything that Dress adds during the load.
    if (equipFromPrefs) _waitingDressings.emplace_back(&CharacterEquipSystem::InitEquipItem);
    _modelHandle = catalogue->LoadAssetAsync(character.characterModelPath, character.itemId,
                                             AccessoryManager::AssetType::CharacterModel);
    // The path and id are copied into the callback, as the character reference may no longer be
    // valid when the load ends.
    _modelHandle.WhenDone(
        *this, [this, address = character.characterModelPath, id = character.itemId](const auto& loaded) {
            if (loaded.Value()) return Show(*loaded.Value());
            Log::Error("Failed to load character model from remote and base data: {}, characterId: {}", address, id);
        });
}

void UICharacterModel::Show(const Template& model) {
    PlayChangeCharacterEffect();
    _model = Instantiate(model, settings.characterRoot.Get(), [](SceneObject& character) {
        // Culling goes by the main camera, which never sees this stage.
        if (auto* animator = character.Get<Animator>()) animator->SetCulling(AnimatorCulling::None);
    });
    _currentEquipSystem = _model->Get<CharacterEquipSystem>();
    // The queue is emptied before it is walked, so a dressing that calls Dress itself can't change
    // the vector under the loop.
    for (Dressing& dressing : std::exchange(_waitingDressings, {})) Dress(std::move(dressing));
}

// With no character shown and none loading, the dressing is dropped.
void UICharacterModel::Dress(Dressing dressing) {
    if (_currentEquipSystem) {
        dressing(*_currentEquipSystem);
    } else if (IsLoading()) {
        _waitingDressings.push_back(std::move(dressing));
    }
}

// Removes the model and abandons a load in progress. _currentCharacter stays, so
// GetCurrentCharacterId still answers with the last one asked for.
void UICharacterModel::ClearCharacter() {
    if (_model) _model->Destroy();
    _model = nullptr;
    _currentEquipSystem = nullptr;
    _modelHandle.Release();
    _waitingDressings.clear();
    _isDragging = false;
}

void UICharacterModel::PlayChangeCharacterEffect() const {
    if (!settings.characterRoot) return;
    PlayPassingEffect(settings.changeCharacterEffectPrefab, *settings.characterRoot, settings.effectDuration);
}

bool UICharacterModel::IsPointerOverUI() {
    if (Input::Touches().empty()) return Pointers::IsOverUi();
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return Pointers::IsOverUi(touch.fingerId); });
}

void UICharacterModel::OnFrame() {
    if (_model) HandleRotation();
}

Vec2 UICharacterModel::FollowPointer() {
    const Touch* touch = Input::Touches().empty() ? nullptr : &Input::Touches().front();
    const Vec2 pointer = touch ? touch->position : Input::MousePosition();
    // A new press takes the pointer's place as its start, so the first frame of a drag turns
    // nothing, and it drops the speed left from the last spin.
    if (touch ? touch->phase == TouchPhase::Began : Input::WasMousePressed()) {
        _isDragging = true;
        _lastPointerX = pointer.x;
        _targetRotationVelocity = 0;
    }
    const bool held =
        touch ? touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled : Input::IsMouseDown();
    if (!held) _isDragging = false;
    return pointer;
}

void UICharacterModel::HandleRotation() {
    // Several fingers belong to the camera.
    if (Input::Touches().size() > 1) {
        _isDragging = false;
        return;
    }
    const float pointerX = FollowPointer().x;
    const float dragged = pointerX - std::exchange(_lastPointerX, pointerX);
    const float seconds = Time::Delta();
    // A frame without time would divide by zero below. The pointer has been followed by then, so
    // its movement in such frames doesn't pile up into a jump.
    if (seconds <= 0) return;

    if (_isDragging) {
        // With a rotationSpeed of 0.5, 10 pixels to the right in 0.02 seconds give -250 degrees a
        // second. A smoothness of 10 makes the share 0.2, so from rest the speed becomes -50 and
        // this frame turns by -1 degree.
        const float raw = -dragged / seconds * settings.rotationSpeed;
        const float share = settings.rotationSmoothness > 0 ? seconds * settings.rotationSmoothness : 1;
        _currentRotationVelocity = _targetRotationVelocity = Lerp(_targetRotationVelocity, raw, share);
    } else {
        _targetRotationVelocity = 0;
        // Applied once a frame whatever its length: at 0.95, a speed of 100 falls to 95, then
        // 90.25, until the minimum cuts it to 0.
        _currentRotationVelocity *= settings.momentumDeceleration;
        if (std::abs(_currentRotationVelocity) < settings.minMomentumSpeed) _currentRotationVelocity = 0;
    }
    if (std::abs(_currentRotationVelocity) > kSlowestVisibleTurn) {
        // The new turn is multiplied on the left, so it goes round the fixed up axis and not the
        // model's own. Normalizing stops rounding errors from building up over many frames.
        _model->SetRotation(glm::normalize(AngleAxis(_currentRotationVelocity * seconds, kUp) * _model->Rotation()));
    }
}

}  // namespace AccessorySystem
