#pragma once
// Small helpers the life events share: the message box, the life log, the
// finish of an event and a few draws (the player and the toast come from
// core/GameContext.h).
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <cstdint>

#include "core/GameContext.h"
#include "core/PopBoxInfo.h"

class GameEvent;
class GameDataManager;
class PeopleInfo;

namespace EventHelpers {

// The living player. Without one (none, or dead) the event is marked done and
// null comes back: an event that acts on the player ends quietly then.
PeopleInfo* PlayerOrStop(GameEvent* ev);
// Puts up the box; true when it is up.
bool Show(const std::string& title, const std::string& des, std::initializer_list<std::string> btns,
          PopBoxDelegate cb);
// Marks the event done and redraws the main screen; returns 0 (the box closes).
int Finish(GameEvent* ev);
// The same without the redraw.
int FinishQuiet(GameEvent* ev);
// "确  定".
const std::string& OkText();
// A line of the life log, style 0.
void Record(const std::string& text);
// Records the text in the life log and puts it up in a box without a title.
bool RecordAndShow(const std::string& text, std::initializer_list<std::string> btns, PopBoxDelegate cb);
// Records the text and puts it up with one button (OK unless given); closing the
// box finishes the event.
void Conclude(GameEvent* ev, const std::string& text, const std::string& btn = OkText());
// Changes the person's affection toward the player by a (when both are there)
// and toasts the change.
void ChangeCofToast(PeopleInfo* peo, int a);
// Shows persons in the person picker over the box.
void ShowPeople(const std::string& title, const std::vector<PeopleInfo*>& peoples);
// The same with their kinship stamps cleared first (the courtship and wedding views).
void ShowPeopleUnstamped(const std::string& title, const std::vector<PeopleInfo*>& peoples);
// The bride and groom in the picker, the man first, titled "新郎&新娘".
void ShowCouple(PeopleInfo* a, PeopleInfo* b);
// The couple as "{0} & {1}", the man first.
std::string Couple(PeopleInfo* a, PeopleInfo* b);
// A draw a..b-1 that is the same for the same player on the same day (seeded
// with the player's day seed on its own generator).
int SeededRange(int a, int b);
// The player's age in whole years, 0 without a player.
int PlayerAge();
// A classmate: the player's sex, flipped when a draw 0..99 falls below flip,
// and a random full name; the sex and name ids are stored for later. Returns the name.
std::string Classmate(bool& sex, int32_t& surnameid, int32_t& nameid, int flip);
// Refuses a payment the player's savings cannot cover (toast text 39); true when it can be paid.
bool CanPay(int64_t money);

}  // namespace EventHelpers
