/*
 * Holds the compile-time table that ties each screen slot to its names, its layout and the
 * functions that build and start the screen. A row's make loads the layout and passes the
 * resulting node to the same Bind that the row's bind column offers directly. The rows stand in
 * slot order, which a static_assert enforces, so a lookup is a plain array index. The message box
 * and the toast have null make and bind, so code that walks the rows must test these before
 * calling them.
 */
#include "core/ScreenTable.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/LoadUI.h"
#include "core/NewLifeUI.h"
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
#include "engine/ui/Layout.h"
#include "events/XiaoHeiWuUI.h"
#include "events/minigames/CarGameUI.h"
#include "events/minigames/GameResultUI.h"
#include "events/minigames/HanZIGameUI.h"
#include "events/minigames/TaoTuoGame.h"
#include "people/AdpotUI.h"
#include "people/ChengHuUI.h"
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
#include "ui/FlyUI.h"
#include "ui/FuncUI.h"
#include "ui/SetUI.h"
#include "ui/ShopingUI.h"

namespace {

// A layout name as a template argument, so that each row's factory is a
// plain function.
template <size_t N>
struct LayoutName {
    // N is deduced from the literal and counts its closing zero: "func" gives N = 5, and all five
    // characters are copied. Make depends on that zero, because it builds a string_view from text
    // without a length. The constructor is left implicit so that a bare literal can stand as a
    // template argument.
    constexpr LayoutName(const char (&s)[N]) { std::copy_n(s, N, text); }
    // Has to stay public: C++20 accepts a class type as a template parameter only if its members
    // are public.
    char text[N];
};

// The caller owns the screen returned. T must derive from IUIManager and be constructible from a
// node pointer, or the row that names it does not compile.
template <class T>
std::unique_ptr<IUIManager> Bind(eng::Node* root) {
    return std::make_unique<T>(root);
}

// The table's make pointer takes only the parent, so the layout name has to be part of the
// function's type; each pair of class and layout becomes a function of its own.
template <class T, LayoutName Layout>
std::unique_ptr<IUIManager> Make(eng::Node* parent) {
    return Bind<T>(eng::LoadLayout(std::string_view(Layout.text), parent));
}

}  // namespace

// One screen per line: the class, the scene root's field, the layout.
#define SCREEN_ROW(Class, field, layout) \
    {ScreenId_##Class, #Class, field, layout, &Make<Class, layout>, &Bind<Class>, &IUIManager::Init}
// The same for a screen that start-up only hides.
#define HIDDEN_SCREEN_ROW(Class, field, layout) \
    {ScreenId_##Class, #Class, field, layout, &Make<Class, layout>, &Bind<Class>, &IUIManager::Hide}

namespace {
// clang-format off
constexpr std::array<ScreenRow, ScreenId_count> kRows = {{
    SCREEN_ROW(LoadUI, "loadui", "load"),
    SCREEN_ROW(FuncUI, "funcui", "func"),
    {ScreenId_PopBoxUI, "PopBoxUI", "popboxui", "popbox", nullptr, nullptr, &IUIManager::Init},  // the scene root's own, bound last
    SCREEN_ROW(ZuPuUI, "zupuui", "zupu"),
    SCREEN_ROW(GuanXIUI, "guanxiui", "guanxi"),
    SCREEN_ROW(SchoolSelUI, "schoolselui", "schoolsel"),
    SCREEN_ROW(SchoolUI, "schoolui", "school"),
    {ScreenId_LogUI, "LogUI", "logui", "log", nullptr, nullptr, &IUIManager::Init},  // the scene root's own, bound last
    SCREEN_ROW(SkillUI, "skillui", "skill"),
    SCREEN_ROW(KaoShiUI, "kaoshiui", "kaoshi"),
    SCREEN_ROW(ChengJiDanUI, "chengjidanui", "chengjidan"),
    SCREEN_ROW(WorkUI, "workui", "work"),
    SCREEN_ROW(ChengHuUI, "chenghuui", "chenghu"),
    SCREEN_ROW(PeoPleListUI, "peoplelistui", "peoplelist"),
    SCREEN_ROW(SetUI, "setui", "set"),
    SCREEN_ROW(ChengJiuUI, "chengjiuui", "chengjiu"),
    SCREEN_ROW(HanZIGameUI, "hanzigameui", "hanzigame"),
    SCREEN_ROW(TaoTuoGame, "taotuogameui", "taotuogame"),
    SCREEN_ROW(CarGameUI, "cargameui", "cargame"),
    SCREEN_ROW(XiaoHeiWuUI, "xiaoheiwuui", "xiaoheiwu"),
    HIDDEN_SCREEN_ROW(GameResultUI, "gameresultui", "gameresult"),
    SCREEN_ROW(FlyUI, "flyui", "fly"),
    SCREEN_ROW(FriendUI, "friendui", "friend"),
    SCREEN_ROW(InputNameUI, "inputnameui", "inputname"),
    SCREEN_ROW(XiangQinJiaoUI, "xiangqinjiaoui", "xiangqinjiao"),
    SCREEN_ROW(AbilityListUI, "abilitylistui", "abilitylist"),
    SCREEN_ROW(HouseListUI, "houseui", "houselist"),
    SCREEN_ROW(ShopingUI, "shopingUI", "shop"),
    SCREEN_ROW(AdpotUI, "adpotui", "adpot"),
    SCREEN_ROW(NewLifeUI, "newlifeui", "newlife"),
    SCREEN_ROW(YiChanConfigUI, "yichanui", "yichan"),
    SCREEN_ROW(ZhuanYeSelUI, "zhuanyeselui", "zhuanyesel"),
    SCREEN_ROW(TaskUI, "taskui", "task"),
    SCREEN_ROW(TiShengUI, "tishengui", "tisheng"),
    SCREEN_ROW(WorkBoxUI, "workboxui", "workbox"),
    SCREEN_ROW(JiChengSelPeoUI, "jichengselpeoui", "jichengselpeo"),
    SCREEN_ROW(SheChiPingUI, "shechipingui", "shechiping"),
    SCREEN_ROW(ProduceUI, "produceui", "produce"),
    SCREEN_ROW(FuPinU, "fupinginui", "fupin"),
}};
// clang-format on

constexpr bool InSlotOrder() {
    // Runs at compile time. If the rows of ZuPuUI (3) and GuanXIUI (4) changed places, kRows[3].id
    // would be 4 and the build would stop. A forgotten row is caught too: the array's last element
    // would be zero-filled, with id 0 where 38 is due.
    for (size_t i = 0; i < kRows.size(); ++i)
        if (kRows[i].id != static_cast<int>(i)) return false;
    return true;
}
// FindScreenRow indexes by id without comparing it to the row's own, so it depends on this check.
static_assert(InSlotOrder(), "the screen rows follow the slot ids");
}  // namespace

#undef SCREEN_ROW
#undef HIDDEN_SCREEN_ROW

// The span views a constant with static storage, so it and pointers to its rows stay valid for the
// whole run.
std::span<const ScreenRow> ScreenRows() { return kRows; }

const ScreenRow* FindScreenRow(int id) {
    // Both ends are tested before the cast, which would turn -1 into a huge index. The last valid
    // id is 38; ScreenId_count itself, 39, gets null.
    if (id < 0 || id >= ScreenId_count) return nullptr;
    return &kRows[static_cast<size_t>(id)];
}

// The result is never null and needs no freeing, as it is a string literal either way.
const char* ScreenClassName(int id) {
    const ScreenRow* row = FindScreenRow(id);
    return row ? row->className : "";
}
// Look the field name up here rather than deriving it from the class name: HouseListUI has
// "houseui" and ShopingUI has "shopingUI". An id outside the table gives "".
const char* ScreenFieldName(int id) {
    const ScreenRow* row = FindScreenRow(id);
    return row ? row->fieldName : "";
}
