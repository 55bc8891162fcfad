#pragma once
// Shortcuts to what most of the game reaches for: the data holder and its
// people, the player, today's day number, the toast and the message box.
// Each answers null (or 0, or does nothing) while there is no scene root or
// no game yet, so callers test the answer instead of the chain behind it.
#include <string>

class FamilyManager;
class GameDataManager;
class GameEventManager;
class IMainScreen;
class PeopleInfo;
class PeopleManager;
class PopBoxUI;
class SheChiPinManager;
struct PopBoxInfo;

namespace GameContext {

GameDataManager* Data();
PeopleManager* People();
FamilyManager* Family();
GameEventManager* Events();
// The family assets: goods, industries, relief projects.
SheChiPinManager* FamilyAssets();
// The player's record.
PeopleInfo* Player();
// The person with this id.
PeopleInfo* Person(int id);
// The current day number.
int Today();
// The message box.
PopBoxUI* Box();
// Puts the request into the message box; false when there is no box.
bool ShowBox(const PopBoxInfo& info);
void HideBox();
// True while the message box shows.
bool BoxIsShowing();
// The main screen, as the game's rules see it (red dots, redraw).
IMainScreen* MainScreen();
// A toast line; error picks the error look.
void Toast(const std::string& text, bool error);

}  // namespace GameContext
