/*
 * Builds plain panels and registers the game's screens with them. RegisterAll runs Plug for one
 * screen type after another; Plug creates the screen, has Make build a panel titled with the
 * type's Purpose, binds the panel and hands the screen to the game manager. A press on the panel's
 * back button comes back to the screen's own BackClick. Without a root the screens are still
 * registered, but with no panel.
 */
#include "economy/ScreenPlaceholder.h"

#include <memory>

#include "core/GameManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Node.h"
#include "engine/ui/Widgets.h"

#include "economy/AbilityListUI.h"
#include "economy/ChengJiuUI.h"
#include "economy/FuPinU.h"
#include "economy/HouseListUI.h"
#include "economy/ProduceUI.h"
#include "economy/SheChiPingUI.h"
#include "economy/SkillUI.h"
#include "economy/TaskUI.h"
#include "economy/TiShengUI.h"
#include "economy/WorkBoxUI.h"
#include "economy/WorkUI.h"
#include "events/XiaoHeiWuUI.h"
#include "events/minigames/CarGameUI.h"
#include "events/minigames/GameResultUI.h"
#include "events/minigames/HanZIGameUI.h"
#include "events/minigames/TaoTuoGame.h"
#include "people/AdpotUI.h"
#include "people/FriendUI.h"
#include "people/GuanXIUI.h"
#include "people/InputNameUI.h"
#include "people/JiChengSelPeoUI.h"
#include "people/PeoPleListUI.h"
#include "people/XiangQinJiaoUI.h"
#include "people/YiChanConfigUI.h"
#include "people/ZuPuUI.h"
#include "school/ChengJiDanUI.h"
#include "school/KaoShiUI.h"
#include "school/SchoolSelUI.h"
#include "school/SchoolUI.h"
#include "school/ZhuanYeSelUI.h"

namespace ScreenPlaceholder {

eng::Node* Make(eng::Node* parent, const std::string& title, std::function<void()> onBack) {
    if (!parent) return nullptr;
    eng::Node* panel = eng::LoadLayout("placeholder", parent);
    panel->SetName("placeholder_" + title);
    // Title and back button are optional: a layout lacking the node, or the widget on it, just
    // goes without.
    if (eng::Node* t = panel->TryFind("title"))
        if (auto* text = t->Get<eng::Text>()) text->SetText(title);
    // The callback is copied into the handler because it must outlive this call; an empty one
    // makes the button do nothing.
    if (eng::Node* b = panel->TryFind("back"))
        if (auto* btn = b->Get<eng::Button>()) btn->onClick = [onBack] {
            if (onBack) onBack();
        };

    // Starts hidden, so that registering the screens puts none of their panels on view.
    panel->SetActive(false);
    return panel;
}

namespace {
template <class T>
void Plug(GameManager& gm, eng::Node* root, ScreenId id) {
    auto screen = std::make_unique<T>();
    // Taken before the move below, which passes on ownership but does not relocate the object, so
    // the back handler's pointer holds as long as the manager keeps the screen.
    T* raw = screen.get();
    raw->BindPanel(Make(root, T::Purpose, [raw] { raw->BackClick(); }));
    gm.RegisterScreen(id, std::move(screen));
}
}  // namespace

// Plug takes the type and the id separately, so the compiler cannot catch a mismatched pair.
void RegisterAll(GameManager& gm, eng::Node* root) {
    Plug<ZuPuUI>(gm, root, ScreenId_ZuPuUI);
    Plug<GuanXIUI>(gm, root, ScreenId_GuanXIUI);
    Plug<SchoolSelUI>(gm, root, ScreenId_SchoolSelUI);
    Plug<SchoolUI>(gm, root, ScreenId_SchoolUI);
    Plug<SkillUI>(gm, root, ScreenId_SkillUI);
    Plug<KaoShiUI>(gm, root, ScreenId_KaoShiUI);
    Plug<ChengJiDanUI>(gm, root, ScreenId_ChengJiDanUI);
    Plug<WorkUI>(gm, root, ScreenId_WorkUI);
    Plug<PeoPleListUI>(gm, root, ScreenId_PeoPleListUI);
    Plug<ChengJiuUI>(gm, root, ScreenId_ChengJiuUI);
    Plug<HanZIGameUI>(gm, root, ScreenId_HanZIGameUI);
    Plug<TaoTuoGame>(gm, root, ScreenId_TaoTuoGame);
    Plug<CarGameUI>(gm, root, ScreenId_CarGameUI);
    Plug<XiaoHeiWuUI>(gm, root, ScreenId_XiaoHeiWuUI);
    Plug<GameResultUI>(gm, root, ScreenId_GameResultUI);
    Plug<FriendUI>(gm, root, ScreenId_FriendUI);
    Plug<InputNameUI>(gm, root, ScreenId_InputNameUI);
    Plug<XiangQinJiaoUI>(gm, root, ScreenId_XiangQinJiaoUI);
    Plug<AbilityListUI>(gm, root, ScreenId_AbilityListUI);
    Plug<HouseListUI>(gm, root, ScreenId_HouseListUI);
    Plug<AdpotUI>(gm, root, ScreenId_AdpotUI);
    Plug<YiChanConfigUI>(gm, root, ScreenId_YiChanConfigUI);
    Plug<ZhuanYeSelUI>(gm, root, ScreenId_ZhuanYeSelUI);
    Plug<TaskUI>(gm, root, ScreenId_TaskUI);
    Plug<TiShengUI>(gm, root, ScreenId_TiShengUI);
    Plug<WorkBoxUI>(gm, root, ScreenId_WorkBoxUI);
    Plug<JiChengSelPeoUI>(gm, root, ScreenId_JiChengSelPeoUI);
    Plug<SheChiPingUI>(gm, root, ScreenId_SheChiPingUI);
    Plug<ProduceUI>(gm, root, ScreenId_ProduceUI);
    Plug<FuPinU>(gm, root, ScreenId_FuPinU);
}

}  // namespace ScreenPlaceholder
