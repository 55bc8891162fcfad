#pragma once
// The one base of every screen: it owns the screen's root node (its loaded
// layout), the shown flag, Show/Hide/back, bringing the screen to the front
// when it opens, and the part binder that fails at once, naming the layout
// file and the missing part, instead of a null found later.
//
// How to build a screen
// ---------------------
// 1. Layout: draw assets/layouts/<name>.xml on the shared style.xml (see
//    assets/layouts/README.md); name its top node after the scene root's
//    field for the screen ("zupuui"), so tests reach its parts as
//    "saferect/zupuui/...". A full-screen panel starts with a stretched
//    backdrop (<Image name="bg" anchor="stretch" style="background"/>): being
//    the first thing under every tap, it keeps taps from reaching the screens
//    beneath while the panel shows.
// 2. Slot and table row: give the screen its slot in the ScreenId list of
//    core/ScreenRegistry.h (ScreenId_ZuPuUI) and its row at the same place
//    in game/core/ScreenTable.cpp (one row per screen, one line per row:
//    the class, the scene root's field, your layout):
//        SCREEN_ROW(ZuPuUI, "zupuui", "zupu"),
//    The row's factory loads that layout under the safe-area frame and hands
//    its top node to the class's constructor; nothing else registers the
//    screen, and the row's place is its Init order.
// 3. Class: derive from ScreenBase, keep the class's own public members, and
//    bind every part once in the constructor:
//        explicit ZuPuUI(eng::Node* root) : ScreenBase(root, "zupu") {
//            titleText = Part<eng::Text>("panel/title");
//            OnClick("backbtn", [this] { BackClick(); });
//        }
//    Paths are child names from the layout's top node, joined by '/'. A
//    missing part throws eng::LayoutError ("layouts/zupu.xml:0: part
//    \"panel/title\" is missing"), so a part, once bound, is never null:
//    use it without a guard. Init (at start-up) hides the screen: an override wires
//    what needs the other screens and ends with ScreenBase::Init(). Show
//    overrides call Open() and then redraw (UpdateInfo).
// 4. Tests: a screen is always made on its real layout; a test that drives
//    one screen by hand builds it with testsupport::LaidOutScreen
//    (tests/support/LaidOutScreen.h). tests/ui/ScreenBaseTest.cpp shows and hides every screen of the
//    table through this base, and binds every built screen on copies of its
//    layout that each lack one part; add your layout and class to its
//    BuiltScreens() list. The screen's own behaviour goes in
//    tests/<folder>/<Class>Test.cpp on the whole game (tests/ui/ShellTestEnv.h);
//    look at the PNG it renders.
// 5. Reaching the rest of the game: another screen by its slot needs
//    core/ScreenRegistry.h (core/GameManager.h only declares the slot enum);
//    the main screen is GameContext::MainScreen() (what it offers is in
//    core/ScreenInterfaces.h); a message box request (core/PopBoxInfo.h)
//    goes up with GameContext::ShowBox, so the game's rules need no ui/.
#include <functional>
#include <string>
#include <string_view>

#include "core/IUIManager.h"
#include "engine/ui/Node.h"

// The callback an opener leaves on a screen for its close or its pick; the
// screen runs it with 0.
using CommonClickDelegate = std::function<void(int)>;

class ScroViewList;

class ScreenBase : public IUIManager {
public:
    // root: the screen's loaded layout (null only for the message box and the
    // toast until AttachRoot); layoutName: its file under assets/layouts/
    // without ".xml".
    ScreenBase(eng::Node* root, std::string layoutName);
    ScreenBase(const ScreenBase&) = delete;
    ScreenBase& operator=(const ScreenBase&) = delete;

    // Hides the screen (start-up).
    void Init() override;
    // Opens the screen; derived screens call Open() and then redraw.
    void Show() override;
    void Hide() override;
    bool IsShowIng() const { return isShow_; }
    // Shows the screen again where it stands among its siblings, without
    // bringing it to the front (a screen put back under the ones that were
    // opened over it while it was hidden).
    void Reveal();
    // Back: the back sound, hide, and the main screen redraws.
    virtual void BackClick();
    eng::Node* Root() const { return root_; }
    const std::string& LayoutName() const { return layoutName_; }
    // Every record of the game was replaced (a new life made the people
    // anew, or a game was opened): the scene root calls this on every
    // screen. A screen that keeps persons, houses, jobs, offers, rows or an
    // opener's callback between showings drops them here, so that nothing
    // of the game before is reached later, and closes if it is showing them.
    virtual void ForgetGame() {}

protected:
    // Marks the screen shown, activates its root and draws it over its
    // siblings (the last sibling of its layer).
    void Open();
    // The node at path below the root, or the component T on it; throws
    // eng::LayoutError naming the layout file and the path when either is
    // missing (or when the screen has no layout yet).
    eng::Node* Part(std::string_view path) const;
    template <class T>
    T* Part(std::string_view path) const {
        eng::Node* n = Part(path);
        T* c = n->Get<T>();
        if (!c) Missing(path, "has no such widget");
        return c;
    }
    // A part of the template row of the recycled list at listPath, by its
    // path below the row (rowPath, "" for the row itself), or the component
    // T on it; throws like Part, naming the path as the layout writes it
    // ("list/row/text1").
    eng::Node* RowPart(std::string_view listPath, std::string_view rowPath) const;
    template <class T>
    T* RowPart(std::string_view listPath, std::string_view rowPath) const {
        eng::Node* n = RowPart(listPath, rowPath);
        T* c = n->Get<T>();
        if (!c) Missing(RowPath(listPath, rowPath), "has no such widget");
        return c;
    }
    // Binds the Button at path to fn.
    void OnClick(std::string_view path, std::function<void()> fn);
    // For ForgetGame: unbinds every row of a list (null: no list).
    static void ForgetRows(ScroViewList* list);
    // For a screen made before its layout (the message box and the toast,
    // which the scene root owns): puts it on root, shown or hidden as it is.
    void AttachRoot(eng::Node* root);

    // Shared by many screens.
    static void PlayBackSound();
    static void RedrawMain();
    static void ShowFlyBar(bool show);

private:
    std::string RowPath(std::string_view listPath, std::string_view rowPath) const;
    [[noreturn]] void Missing(std::string_view path, const char* what) const;

    eng::Node* root_;
    std::string layoutName_;
    bool isShow_ = false;
};
