#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class ModelSO;
struct ModelAsset;

/// The popup at a new checkpoint: it offers a skin for one advert while there is one to offer. The game stands still
/// while it is open.
class CheckPointGUI final : public Component {
public:
    struct Settings {
        ModelSO* modelSO = nullptr;
        std::vector<int> displayIds;  ///< The skins to offer first, one for each opening.
        Ref<Image> charImage;
        Ref<SceneObject> icon;  ///< With `btnOk`, what is shown when nothing is offered.
        Ref<SceneObject> btnOk;
        Ref<SceneObject> btnGet;
    } settings;

    void ButtonOK();
    void ButtonGet();
    bool IsBuyAllModel() const { return UnownedModels().empty(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _modelData = nullptr; }
    std::vector<const ModelAsset*> UnownedModels() const;
    const ModelAsset* GetModelForShow();
    const ModelAsset* GetModelById(int id) const;
    void GrantOffer(const ModelAsset* skin);

    const ModelAsset* _modelData = nullptr;
    std::size_t _showIndex = 0;
    int _openings = 0;
};
