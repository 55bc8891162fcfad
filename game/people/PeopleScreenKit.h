#pragma once
// Small steps the relatives, friends, heir and estate screens share: sounds,
// the one message box, a task count, a life-log line, and a person's
// affection toward the player.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/GameContext.h"
#include "core/MusicManager.h"
#include "core/PopBoxInfo.h"
#include "economy/TaskInfo.h"

class PeopleInfo;
namespace eng { class Toggle; }

namespace PeopleScreenKit {

void Sound(SoundType type);
// Puts the request into the one message box.
void ShowBox(const PopBoxInfo& info);
// A box without a title: the text, the buttons (common text ids) and the answer.
void ShowBox(const std::string& title, const std::string& des, std::initializer_list<int> btnTexts,
             PopBoxDelegate cb);
void HideBox();
void CountTask(TaskType type);
// A life-log line of style 0.
void Record(const std::string& text);
// The person's affection toward the player (0 without a player or an entry).
int64_t CofToPlayer(const PeopleInfo* peo);
void AddCofToPlayer(PeopleInfo* peo, int64_t v);
// Turns on the tab of index `on` and off the others (those bound), with the
// label white on the chosen tab and teal on the others.
void SelectTab(eng::Toggle* const* toggles, int count, int on);

}  // namespace PeopleScreenKit
