/*
 * Runs the checkpoint popup: each opening decides whether a skin can be offered, picks one, and
 * shows either the offer or the plain OK button. The get button grants that skin through a
 * rewarded advert, while OK goes through an interstitial and closes. OnEnable stops the clock, and
 * each button starts it again before asking for its advert.
 */
#include "ui/popups/check_point_gui.h"

#include "data/catalogues/model_so.h"
#include "data/item_events.h"
#include "engine/canvas/image.h"
#include "player/player_controller.h"
#include "services/adverts.h"
#include "services/backend_util.h"
#include "ui/gui_manager.h"

void CheckPointGUI::ButtonOK() {
    Time::SetScale(1);
    Adverts::InterstitialThen(*this, AnalyticsEventMKTEnum::popup_checkpoint,
                              [] { GuiManager::Instance().ShowCheckPointGUI(false); });
}

void CheckPointGUI::ButtonGet() {
    Time::SetScale(1);
    // The reward may come in after the advert has closed, once this popup has been closed or has opened again at a
    // later checkpoint with another skin: it pays for the skin that was offered, and closes only the opening it came
    // from.
    Adverts::Rewarded(*this, AnalyticsEventMKTEnum::popup_shop_checkpoint,
                      [this, skin = _modelData, opening = _openings] {
                          GrantOffer(skin);
                          if (opening == _openings && Object().IsActive())
                              GuiManager::Instance().ShowCheckPointGUI(false);
                      });
}

void CheckPointGUI::OnCreate() {
    if (settings.modelSO) settings.modelSO->Init();
}

void CheckPointGUI::OnEnable() {
    ++_openings;
    const BackendUtil& remote = BackendUtil::Instance();
    const bool offers = !remote.HideKpop() && !remote.IsShowAccessorySystem() && !IsBuyAllModel();
    // From here at least one model is unowned, which the random pick and the dereference below
    // rely on.
    if (offers) {
        _modelData = GetModelForShow();
        settings.charImage->SetSprite(_modelData->avatarImage.Load());
    }
    settings.charImage->Object().SetActive(offers);
    settings.btnGet->SetActive(offers);
    settings.icon->SetActive(!offers);
    settings.btnOk->SetActive(!offers);
    Time::SetScale(0);
}

std::vector<const ModelAsset*> CheckPointGUI::UnownedModels() const {
    std::vector<const ModelAsset*> unowned;
    if (!settings.modelSO) return unowned;
    for (const ModelAsset& model : settings.modelSO->Entries()) {
        if (!model.IsBuy()) unowned.push_back(&model);
    }
    return unowned;
}

const ModelAsset* CheckPointGUI::GetModelForShow() {
    // The index moves on even when the listed skin is owned or unknown, so that turn is spent.
    // With ids 5 and 9 and skin 5 owned, the first offer is random and the second is 9, if still
    // unowned.
    const std::size_t index = _showIndex++;
    const ModelAsset* listed = index < settings.displayIds.size() ? GetModelById(settings.displayIds[index]) : nullptr;
    return listed && !listed->IsBuy() ? listed : Random().Pick(UnownedModels());
}

// Reads modelSO without a check: OnEnable gets here only when IsBuyAllModel is false, and without
// a catalogue it is true.
const ModelAsset* CheckPointGUI::GetModelById(int id) const {
    for (const ModelAsset& model : settings.modelSO->Entries()) {
        if (model.id == id) return &model;
    }
    return nullptr;
}

void CheckPointGUI::GrantOffer(const ModelAsset* skin) {
    if (!skin) return;
    const int id = skin->id;
    skin->SetIsBuy(true);
    // Ownership is set before the event goes out, so a listener that reads it finds the new state.
    ModelSkinShopEvents::RaiseModelSkinStateChanged(id);
    Test::PlayerController::Instance().ChangeModel(id);
    BackendUtil::Instance().LogEventBuySkin(AnalyticsEventMKTEnum::skin, id);
}
