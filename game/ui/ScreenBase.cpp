/*
 * Keeps a screen's shown flag and its root node in step and binds layout parts by path. Showing
 * and hiding set the flag even without a root, and AttachRoot applies it once the layout arrives.
 * The binders go through Part or RowPart, which end in Missing and its exception instead of
 * returning null.
 */
#include "ui/ScreenBase.h"

#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "ui/ScroViewCell.h"
#include "ui/ScroViewList.h"

ScreenBase::ScreenBase(eng::Node* root, std::string layoutName)
    : root_(root), layoutName_(std::move(layoutName)) {}

// Hide is virtual, so a derived screen's own Hide runs here and in BackClick too.
void ScreenBase::Init() { Hide(); }

void ScreenBase::Show() { Open(); }

void ScreenBase::Open() {
    isShow_ = true;
    if (root_) {
        root_->SetActive(true);
        root_->SetAsLastSibling();
    }
}

void ScreenBase::Reveal() {
    isShow_ = true;
    if (root_) root_->SetActive(true);
}

void ScreenBase::Hide() {
    isShow_ = false;
    if (root_) root_->SetActive(false);
}

void ScreenBase::BackClick() {
    PlayBackSound();
    Hide();
    // Comes after Hide, so the main screen redraws when this one already counts as closed.
    RedrawMain();
}

eng::Node* ScreenBase::Part(std::string_view path) const {
    // Missing never returns, so root_ is not null below.
    if (!root_) Missing(path, "cannot be bound: the screen has no layout");
    eng::Node* n = root_->TryFind(path);
    if (!n) Missing(path, "is missing");
    return n;
}

// Only builds the path for error messages, so it must cope with the very parts that are absent:
// without a list or template row it uses the name "row".
std::string ScreenBase::RowPath(std::string_view listPath, std::string_view rowPath) const {
    std::string path(listPath);
    auto* list = root_ ? root_->TryFind(listPath) : nullptr;
    ScroViewCell* row = list && list->Get<ScroViewList>() ? list->Get<ScroViewList>()->GetCellTemplate() : nullptr;
    path += "/" + (row ? row->node()->Name() : std::string("row"));
    if (!rowPath.empty()) path += "/" + std::string(rowPath);
    return path;
}

eng::Node* ScreenBase::RowPart(std::string_view listPath, std::string_view rowPath) const {
    // A missing list already throws inside Part; the check below covers a list without a template
    // row.
    ScroViewCell* row = Part<ScroViewList>(listPath)->GetCellTemplate();
    if (!row) Missing(RowPath(listPath, rowPath), "is missing (the list has no template row)");
    eng::Node* n = rowPath.empty() ? row->node() : row->node()->TryFind(rowPath);
    if (!n) Missing(RowPath(listPath, rowPath), "is missing");
    return n;
}

void ScreenBase::OnClick(std::string_view path, std::function<void()> fn) {
    // Assignment replaces the earlier handler, so a button has one action at a time.
    Part<eng::Button>(path)->onClick = std::move(fn);
}

void ScreenBase::ForgetRows(ScroViewList* list) {
    if (list) list->UpdateShow(std::vector<CellDataInfo*>{}, true);
}

void ScreenBase::AttachRoot(eng::Node* root) {
    root_ = root;
    if (root_) root_->SetActive(isShow_);
}

void ScreenBase::Missing(std::string_view path, const char* what) const {
    // The line is given as 0, since an absent part has no place in the file.
    throw eng::LayoutError("layouts/" + layoutName_ + ".xml", 0, "part \"" + std::string(path) + "\" " + what);
}

void ScreenBase::PlayBackSound() {
    // Without a music manager the call does nothing; the two helpers below treat a missing
    // GameManager the same way.
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
}

void ScreenBase::RedrawMain() {
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}

void ScreenBase::ShowFlyBar(bool show) {
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(show);
}
