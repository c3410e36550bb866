/*
 * Turns two comma-separated backend lists into the row of map cards. OnCreate saves the lists,
 * gives each template card an id and a lock, and sorts by id. OnFirstFrame then makes a copy of
 * each card to be shown, in that order, and switches the templates off.
 */
#include "flow/home/choose_game_manager.h"

#include <algorithm>
#include <map>

#include "data/audio/audio_system.h"
#include "data/saves/pref.h"
#include "data/splash_scene_manager.h"
#include "engine/core/number_format.h"
#include "flow/home/button_map.h"
#include "services/backend_util.h"

namespace {

constexpr int kHidden = 0;
constexpr int kLocked = 0;
constexpr int kOpen = 1;

/// A piece that is not a number counts as 1.
std::vector<int> ParseList(std::string_view text) {
    std::vector<int> numbers;
    // Blank text must give an empty list; the loop below would make one piece of it, worth 1.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return numbers;
    // Start may equal the size, so an empty last piece counts too: "5," gives 5 and 1.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        numbers.push_back(ParseInt(text.substr(start, end - start)).value_or(1));
        start = end + 1;
    }
    return numbers;
}

}  // namespace

void ChooseGameManager::OnCreate() {
    Pref::SetListBtn(BackendUtil::Instance().ListBtn());
    Pref::SetListLock(BackendUtil::Instance().ListLock());
    const std::vector<int> ids = ParseList(Pref::ListBtn());
    const std::vector<int> locks = ParseList(Pref::ListLock());
    std::map<int, int> lockByButtonId;
    // Locks pair with ids by position, and an id without one is open: ids "3,1" with locks "0"
    // lock 3 and open 1. For a repeated id the last lock wins.
    for (std::size_t i = 0; i < ids.size(); ++i) lockByButtonId[ids[i]] = i < locks.size() ? locks[i] : kOpen;

    for (SceneObject* child : settings.btnParent->Children()) {
        ButtonMap* button = child->Get<ButtonMap>();
        if (!button) continue;
        // The count of cards so far serves as the index, so children without a ButtonMap use up no
        // list entry.
        const int id = _buttons.size() < ids.size() ? ids[_buttons.size()] : kHidden;
        const auto lock = lockByButtonId.find(id);
        child->SetName(std::to_string(id));
        button->SetRequiresAdUnlock(lock != lockByButtonId.end() && lock->second == kLocked);
        _buttons.push_back({button, id});
    }
    SortById();
}

/// By exchanges, which is what fixes the order of cards that a list gives the same id.
void ChooseGameManager::SortById() {
    // Equal ids can change places: cards A and B with id 2, then C with id 1, end as C, B, A.
    for (auto first = _buttons.begin(); first != _buttons.end(); ++first) {
        for (auto later = first + 1; later != _buttons.end(); ++later) {
            if (later->id < first->id) std::iter_swap(first, later);
        }
    }
}

void ChooseGameManager::OnEnable() {
    AudioSystem::Instance().PlaySFX(SoundType::UI_Button);
    for (ButtonMap* button : settings.btnParent->GetAllInChildren<ButtonMap>()) button->Refresh();
}

void ChooseGameManager::OnFirstFrame() {
    int visible = 0;
    for (const Card& card : _buttons) {
        if (card.id != kHidden && card.button->HasScene()) {
            auto& copy = InstantiateCopy(card.button->Object(), settings.btnParent.Get()).Require<ButtonMap>();
            copy.Object().SetName(ToString(copy.SceneType()));
            // Set before Refresh, which reads it to decide whether the lock shows.
            copy.SetRequiresAdUnlock(card.button->RequiresAdUnlock());
            // Counts shown cards only, so a hidden one uses up no badge; from the fourth on there
            // is none.
            copy.ApplyVisibleBadge(visible < ButtonMap::kBadgeCount ? visible : ButtonMap::kNoBadge);
            copy.Refresh();
            ++visible;
        }
        card.button->Object().SetActive(false);
    }
}

void ChooseGameManager::OpenMode(SceneType sceneType) { SplashSceneManager::Instance().OpenMap(sceneType); }
