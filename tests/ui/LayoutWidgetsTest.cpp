// Every layout of the game loads once the game's widgets are registered, so
// no layout names a widget the game does not provide.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Node.h"
#include "ui/LayoutWidgets.h"
#include "ui/PeoAttrNode.h"
#include "ui/ReportList.h"

TEST(LayoutWidgetsTest, EveryLayoutUnderTheAssetsLoads) {
    LayoutWidgets::Register();
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(eng::Resources::Folder() + "/layouts")) {
        if (e.path().extension() != ".xml" || e.path().stem() == "style") continue;
        names.push_back(e.path().stem().string());
    }
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        eng::Node parent("parent");
        eng::Node* top = nullptr;
        try {
            top = eng::LoadLayout(name, &parent);
        } catch (const eng::LayoutError& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_NE(top, nullptr);
    }
    // The widgets are on the nodes that name them.
    eng::Node parent("parent");
    EXPECT_NE(eng::LoadLayout("report", &parent)->Get<ReportList>(), nullptr);
    eng::Node* func = eng::LoadLayout("func", &parent);
    EXPECT_NE(func->Find("attrpanel/peoAttNode")->Get<PeoAttrNode>(), nullptr);
}
