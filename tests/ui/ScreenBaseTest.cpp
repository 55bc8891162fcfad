// The screen base: every screen of the table opens and closes through it, and
// a built screen refuses a layout that lacks one of its parts, naming the
// layout file and the part's path.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ui/LayoutWidgets.h"
#include "ShellTestEnv.h"
#include "economy/ChengJiuUI.h"
#include "economy/TaskUI.h"
#include "core/LoadUI.h"
#include "core/NewLifeUI.h"
#include "core/ScreenTable.h"
#include "engine/Resources.h"
#include "engine/Xml.h"
#include "engine/ui/Layout.h"
#include "events/XiaoHeiWuUI.h"
#include "events/minigames/CarGameUI.h"
#include "events/minigames/GameResultUI.h"
#include "events/minigames/HanZIGameUI.h"
#include "events/minigames/TaoTuoGame.h"
#include "people/FriendUI.h"
#include "people/GuanXIUI.h"
#include "people/JiChengSelPeoUI.h"
#include "people/YiChanConfigUI.h"
#include "ui/FlyUI.h"
#include "ui/FuncUI.h"
#include "ui/ScreenBase.h"
#include "ui/SetUI.h"
#include "ui/ShopingUI.h"

TEST(ScreenBaseTest, EveryScreenOfTheTableShowsOnTopAndHides) {
    ShellTestEnv env;
    ASSERT_TRUE(env.ToMainScreen());
    for (const ScreenRow& row : ScreenRows()) {
        SCOPED_TRACE(row.className);
        IUIManager* screen = env.Root().GetScreen(row.id);
        ASSERT_NE(screen, nullptr);
        EXPECT_STREQ(ScreenClassName(row.id), row.className);
        // Every screen is on the base, the scene root's own box and toast included.
        auto* base = dynamic_cast<ScreenBase*>(screen);
        ASSERT_NE(base, nullptr);
        ASSERT_NE(base->Root(), nullptr);
        EXPECT_EQ(base->LayoutName(), row.layoutName);
        base->Show();
        EXPECT_TRUE(base->IsShowIng());
        EXPECT_TRUE(base->Root()->ActiveSelf());
        // Drawn over the screens opened before it (a screen's Show may open
        // the stamina bar after it, or a box).
        eng::Node* parent = base->Root()->Parent();
        ASSERT_NE(parent, nullptr);
        for (const ScreenRow& other : ScreenRows()) {
            auto* o = dynamic_cast<ScreenBase*>(env.Root().GetScreen(other.id));
            if (!o || o == base || other.id == ScreenId_FlyUI || !o->Root()->ActiveSelf()) continue;
            EXPECT_GT(base->Root()->SiblingIndex(), o->Root()->SiblingIndex()) << other.className;
        }
        base->Hide();
        EXPECT_FALSE(base->IsShowIng());
        EXPECT_FALSE(base->Root()->ActiveSelf());
        if (env.Box()->IsShowIng()) env.Box()->Hide();
    }
}

namespace {

// Every named element below the layout's top node, as "a/b/c" paths.
void NamedPaths(const eng::XmlNode& n, const std::string& prefix, std::vector<std::string>& out) {
    for (eng::XmlNode c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        std::string name = c.attribute("name").value();
        if (name.empty()) continue;
        std::string path = prefix.empty() ? name : prefix + "/" + name;
        out.push_back(path);
        NamedPaths(c, path, out);
    }
}

eng::XmlNode ElementAt(eng::XmlNode top, const std::string& path) {
    std::stringstream ss(path);
    std::string step;
    eng::XmlNode n = top;
    while (std::getline(ss, step, '/')) n = n.find_child_by_attribute("name", step.c_str());
    return n;
}

}  // namespace

TEST(ScreenBaseTest, ABuiltScreenRefusesALayoutWithoutOneOfItsParts) {
    eng::Log::SetQuiet(true);
    LayoutWidgets::Register();
    GameManager gm;
    std::set<std::string> done;
    for (const ScreenRow& row : ScreenRows()) {
        // Each layout once; the message box and the toast have no bind (the
        // scene root binds them itself).
        if (!row.bind || !done.insert(row.layoutName).second) continue;
        SCOPED_TRACE(row.className);
        const std::string file = "layouts/" + std::string(row.layoutName) + ".xml";
        std::string text;
        ASSERT_TRUE(eng::Resources::ReadText(file, text));
        eng::XmlDoc doc;
        ASSERT_TRUE(eng::ParseXml(doc, text));
        eng::XmlNode top = doc.child("layout").find_child([](const eng::XmlNode& c) {
            return c.type() == pugi::node_element && c.attribute("name");
        });
        ASSERT_TRUE(top);
        {
            // The whole layout binds.
            eng::Node parent("parent");
            EXPECT_NO_THROW(row.bind(eng::LoadLayoutText(text, file, &parent)));
        }
        std::vector<std::string> paths;
        NamedPaths(top, "", paths);
        int refused = 0;
        for (const std::string& path : paths) {
            eng::XmlDoc copy;
            copy.reset(doc);
            eng::XmlNode gone = ElementAt(copy.child("layout").find_child([](const eng::XmlNode& c) {
                return c.type() == pugi::node_element && c.attribute("name");
            }), path);
            ASSERT_TRUE(gone) << path;
            gone.parent().remove_child(gone);
            std::ostringstream out;
            copy.save(out);
            eng::Node parent("parent");
            eng::Node* root = eng::LoadLayoutText(out.str(), file, &parent);
            try {
                row.bind(root);
            } catch (const eng::LayoutError& e) {
                ++refused;
                const std::string what = e.what();
                EXPECT_EQ(e.file(), file);
                // The message names the missing part, or a part below it.
                EXPECT_NE(what.find("\"" + path), std::string::npos) << what;
            }
        }
        EXPECT_GT(refused, 0) << "no part of " << file << " is bound";
    }
    eng::Log::SetQuiet(false);
}
