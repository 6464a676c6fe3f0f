// shell_fakes.h: recording fakes of everything the shell's command and timer code calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One text per call, e.g. "NewGame 111" or "DrawBall 3 4 2 5", in call order.
extern std::vector<std::string> shellCalls;

// What the fakes answer.
extern const char* fakeChosenGameFile;  // ChooseGameFile's result
extern const char* fakeChosenSkinFile;  // ChooseSkinFile's result
extern int32_t fakeStepBackAvailable;
extern int32_t fakeEndTurnResult;
extern int32_t fakeGameOverShutsDown;  // GameOver answers "No": it runs Shutdown
extern uint32_t fakeNow;               // TickCount's answer

// Clears the calls, the answers and the game records.
void ResetShellFakes();
