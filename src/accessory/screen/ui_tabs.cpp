/*
 * Runs a strip of buttons in which one page shows at a time. On the first frame each button gets
 * its index and its page is hidden, then the first is selected; a press goes back through the
 * strip, which closes the old page before it opens the new one.
 */
#include "accessory/screen/ui_tabs.h"

#include "engine/canvas/ui_rect.h"

namespace AccessorySystem {

namespace {

constexpr float kSelectedScale = 1.25f;
constexpr float kGrowSeconds = 0.1f;

}  // namespace

void UIButtonTab::Init(UITabs& tabs, int index) {
    _tabs = tabs;
    _index = index;
    // Read before any button has grown, so it is the size that ActiveSelect returns to.
    _restingSize = Object().Require<UiRect>().Size();
}

void UIButtonTab::ButtonSelect() {
    if (_tabs) _tabs->Select(*this);
}

void UIButtonTab::ActiveSelect(bool active) {
    UiRect& rect = Object().Require<UiRect>();
    // A growth still running would overwrite the size set next. A width of 100 grows to 125.
    _growth.Kill();
    rect.SetSize(_restingSize);
    if (active) {
        _growth = Tweens::Value(rect, 1, kSelectedScale, kGrowSeconds,
                                [&rect, size = _restingSize](float scale) { rect.SetSize(size * scale); });
    }
    settings.objSelect->SetActive(active);
}

void UITabs::OnFirstFrame() {
    int index = 0;
    for (const TabData& entry : settings.listTab) {
        entry.buttonTab->Init(*this, index++);
        entry.tab->SetActive(false);
    }
    if (!settings.listTab.empty()) Select(*settings.listTab.front().buttonTab);
}

void UITabs::Select(UIButtonTab& button) {
    if (_currentTab.Get() == &button) return;
    if (_currentTab) ShowCurrent(false);
    _currentTab = button;
    ShowCurrent(true);
}

void UITabs::ShowCurrent(bool show) const {
    settings.listTab.at(static_cast<std::size_t>(_currentTab->Index())).tab->SetActive(show);
    _currentTab->ActiveSelect(show);
}

}  // namespace AccessorySystem
