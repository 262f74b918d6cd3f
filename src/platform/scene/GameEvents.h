#pragma once

#include <string_view>

namespace dusk {
class Journal;
}

// The journal's events, each with its name and fields declared once here:
// play scripts and outside checks read them, so they stay stable. Later
// parts of the game add theirs to this list.
namespace dusk::events {

// A scene finished loading and is about to start.
void sceneLoaded(Journal& journal, std::string_view scene);
// The creature entered another state of its graph.
void creatureState(Journal& journal, std::string_view state);
// The player took an object into the hand.
void itemTaken(Journal& journal, std::string_view item);
// The player put an item into the bag.
void itemStored(Journal& journal, std::string_view item);
// An item (in the hand or in the bag) worked a mechanism.
void itemUsed(Journal& journal, std::string_view item, std::string_view target);
// A message was shown to the player, by its text's term.
void message(Journal& journal, std::string_view term);
// A day began (play handed to the player), at this difficulty.
void dayStarted(Journal& journal, int day, int difficulty);
// The player died on this day.
void playerDied(Journal& journal, int day);
// A death on this day offers a continue.
void continueOffered(Journal& journal, int day);
// The game ended: "gameover", "good", "bad" or "hard".
void gameOver(Journal& journal, std::string_view ending);
// The creature heard a noise there and comes to look.
void creatureHeard(Journal& journal, float x, float y, float z);
// The player went into hiding (true) or came out (false).
void playerHidden(Journal& journal, bool hidden);
// The game stored a setting.
void settingChanged(Journal& journal, std::string_view key, int value);
void settingChanged(Journal& journal, std::string_view key, float value);
void settingChanged(Journal& journal, std::string_view key, std::string_view value);
// A scene loading in the background has this whole percent of its work done.
void sceneLoading(Journal& journal, std::string_view scene, int percent);
// A door finished opening (true) or closing (false).
void door(Journal& journal, std::string_view name, bool open);
// The player jumped out through a window ("vtnCocina", "vtnSotano").
void windowEscape(Journal& journal, std::string_view window);
// The flashlight went on (true) or off (false).
void flashlight(Journal& journal, bool on);
// The shotgun fired; `hit` names the object the shot hit ("" for nothing).
void shot(Journal& journal, std::string_view hit);
// A shotgun part was collected: this many so far.
void weaponPart(Journal& journal, int count);
// A key item was put on one of its candidate spots as the house set itself up.
void placed(Journal& journal, std::string_view item, std::string_view spot);
// A cinematic started ("start"), was skipped ("skip") or played to its end ("end").
void cinematic(Journal& journal, std::string_view name, std::string_view phase);
// A demon figure was picked up; `count` figures so far.
void demonCollected(Journal& journal, int count);
// A puzzle of the house was solved (the code lock, the computer, the tap door...).
void puzzleSolved(Journal& journal, std::string_view name);
// A picture download ended: ok, or the reason it failed ("" when ok).
void download(Journal& journal, bool ok, std::string_view reason);
// A reward request was granted, by its kind ("continue", "hint", "reload").
void reward(Journal& journal, std::string_view kind);
// A part was delivered at the altar: how many it holds now.
void altar(Journal& journal, int delivered);
// A caption named a sound for the player: its term and where it came from
// ("front", "left", "right", "behind", or "around" for a sound with no place).
void caption(Journal& journal, std::string_view term, std::string_view direction);
// The player bound an action of a device to another control.
void bindingChanged(Journal& journal, std::string_view action, std::string_view device, std::string_view control);
// A menu or window opened (true) or closed (false): "pause", "inventory",
// "continue", "gameover", "note" or "hints".
void menu(Journal& journal, std::string_view name, bool open);

} // namespace dusk::events
