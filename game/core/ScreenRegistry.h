#pragma once
// The slots of the scene root's 39 screens, in the fixed order of their Init
// at start-up, and the small interfaces through which the core talks to the
// screens it drives. Which class fills a slot, on which layout, is the
// screen table's (core/ScreenTable.h); start-up plugs each screen in with
// GameManager::RegisterScreen under its slot, and a slot left empty is
// skipped (tests plug in fakes).
#include "core/IUIManager.h"
#include "core/ScreenInterfaces.h"

// The underlying type is fixed so that a header can declare the enum
// (`enum ScreenId : int;`) without the list.
enum ScreenId : int {
    ScreenId_LoadUI = 0,
    ScreenId_FuncUI,
    ScreenId_PopBoxUI,
    ScreenId_ZuPuUI,
    ScreenId_GuanXIUI,
    ScreenId_SchoolSelUI,
    ScreenId_SchoolUI,
    ScreenId_LogUI,
    ScreenId_SkillUI,
    ScreenId_KaoShiUI,
    ScreenId_ChengJiDanUI,
    ScreenId_WorkUI,
    ScreenId_ChengHuUI,
    ScreenId_PeoPleListUI,
    ScreenId_SetUI,
    ScreenId_ChengJiuUI,
    ScreenId_HanZIGameUI,
    ScreenId_TaoTuoGame,
    ScreenId_CarGameUI,
    ScreenId_XiaoHeiWuUI,
    ScreenId_GameResultUI,  // only hidden at start-up (its row says so)
    ScreenId_FlyUI,
    ScreenId_FriendUI,
    ScreenId_InputNameUI,
    ScreenId_XiangQinJiaoUI,
    ScreenId_AbilityListUI,
    ScreenId_HouseListUI,
    ScreenId_ShopingUI,
    ScreenId_AdpotUI,
    ScreenId_NewLifeUI,
    ScreenId_YiChanConfigUI,
    ScreenId_ZhuanYeSelUI,
    ScreenId_TaskUI,
    ScreenId_TiShengUI,
    ScreenId_WorkBoxUI,
    ScreenId_JiChengSelPeoUI,
    ScreenId_SheChiPingUI,
    ScreenId_ProduceUI,
    ScreenId_FuPinU,
    ScreenId_count,  // 39
};

// The class name of a slot ("FuncUI"), from the screen table; "" outside it.
const char* ScreenClassName(int id);
// The scene root's field name of a slot ("funcui").
const char* ScreenFieldName(int id);
