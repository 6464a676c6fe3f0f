// game_fakes.h: recording stand-ins of everything the command table and timers call, but Shutdown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One text per call, e.g. "NewGame 111" or "DrawBall 3 4 2 5", in call order.
extern std::vector<std::string> fakeCalls;

// What the fakes answer.
extern const char* fakeChosenGameFile;  // ChooseGameFile's result
extern const char* fakeChosenSkinFile;  // ChooseSkinFile's result
extern std::vector<std::string> fakeLoadableSkins;  // the paths LoadSkin loads; it fails every other
extern int32_t fakeSaveGameFileResult;  // SaveGameFile's answer (0 = written)
extern int32_t fakeStepBackAvailable;
extern int32_t fakeEndTurnResult;
extern int32_t fakeGameOverShutsDown;  // GameOver answers "No": it runs the real Shutdown
extern uint32_t fakeNow;  // TickCount's answer

// Clears the calls, the answers and the game records; Shutdown's calls go to fakeCalls too.
void ResetShellFakes();
