#pragma once
// The toast: one line of text over the screens that goes away by itself
// 1.5 s after the last Show.
#include <memory>
#include <string>

#include "core/IUIManager.h"
#include "core/ScreenRegistry.h"

namespace eng { class Node; }

enum LogType : int {
    LogType_good = 0,
    LogType_error = 1,
};

// What the toast shows; a view draws it.
class LogView {
public:
    virtual ~LogView() = default;
    virtual void SetActive(bool active) = 0;
    virtual void BringToFront() = 0;
    virtual void Refresh() = 0;
};

class LogUI : public IUIManager, public IShowingScreen {
public:
    static constexpr float ShowSeconds = 1.5f;
    static constexpr const char* SequenceId = "showId";

    std::string desText;

    LogUI();
    // Stops a pending hide that would reach a destroyed toast.
    ~LogUI() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    // Shows des for 1.5 s, replacing the toast on screen; both kinds look the same.
    void Show(const std::string& des, LogType type);
    bool IsShowIng() const override { return isActive_; }

    void SetView(LogView* view) { view_ = view; }
    // Draws the toast on its layout ("log": pill/desText). False when the
    // part is missing (the toast then stays a model only).
    bool BindNode(eng::Node* root);

private:
    std::unique_ptr<LogView> nodeView_;
    bool isActive_ = false;
    LogView* view_ = nullptr;
};
