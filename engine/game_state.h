// game_state.h: the running game, the player's options and the small types the rules are built from.
#pragma once

#include <cstdint>

constexpr int32_t BoardSize = 9;
constexpr int32_t CellCount = BoardSize * BoardSize;
constexpr int32_t ColorCount = 7;
constexpr int32_t NextBallCount = 3;

// A BallColor is 0..6, or EmptyCell.
constexpr int32_t EmptyCell = -1;

// Game types (the shape rule).
constexpr uint8_t GameLines = 0;
constexpr uint8_t GameSquares = 1;
constexpr uint8_t GameBlocks = 2;
constexpr int32_t GameTypeCount = 3;

// NewGame's code for "the default game type of the settings" (the character 'o').
constexpr int32_t DefaultTypeCode = 111;

// Ball-sheet frames used outside the jump animation.
constexpr int32_t FrameRest = 0;
constexpr int32_t FrameExplodeFirst = 7;
constexpr int32_t FrameExplodeLast = 19;
constexpr int32_t FrameAppearFirst = 23;
constexpr int32_t FrameAppearLast = 19;
constexpr int32_t FrameMarker = 24;
constexpr int32_t BallSheetFrames = 25;

// Sound flags handed to PlaySoundEffect: 0 cuts off a playing sound, SoundNoStop drops the request while one plays.
constexpr int32_t SoundCutOff = 0;
constexpr int32_t SoundNoStop = 16;

// The platform's "let the system place the window" value.
constexpr int32_t DefaultWindowPosition = INT32_MIN;

constexpr int32_t SkinPathSize = 1024;
// The player's language choice, a BCP 47 tag ("ru", "pt-BR"); "" follows the system.
constexpr int32_t LanguageTagSize = 12;
// The skin of a first start, and the one start-up falls back on, in the folder the program starts in.
constexpr const char* DefaultSkinPath = "orvanta.skn";

struct NextBall {
    int32_t color;
    int32_t col;
    int32_t row;
};

struct GameState {
    int32_t board[CellCount];
    NextBall next[NextBallCount];
    int32_t score;
    uint8_t gameType;
    uint32_t clockStart;
    int32_t running;
    int32_t selected;
    int32_t selectedCol;
    int32_t selectedRow;
    int32_t jumpColor;
    int32_t jumpCounter;
    uint8_t choosingNext;
    uint32_t lastActionTick;
    // The balls moved in this game since it began or was resumed (a saved game keeps no count).
    int32_t moveCount;
    // The game's own generator (engine/game_random.h): the seed its code names, the number of times next
    // balls were announced (the turn every draw is tied to) and the two streams' running states.
    uint64_t seed;
    uint32_t turn;
    uint64_t colourDraws;
    uint64_t cellDraws;
    // Set while a record is replayed (game/replay.h): the rules then add nothing to the running game's
    // record and GameOver ends only the replay's game.
    int32_t replaying;
    // Set while a replay computes a position without showing it: the view draws nothing meanwhile and
    // the animations' waits are skipped.
    int32_t quiet;
    // Hints taken in this game (game/hint_command), shown with its result.
    int32_t hintsTaken;
};

struct Settings {
    uint8_t defaultGameType;
    int32_t hintMode;
    int32_t autoSave;
    int32_t autoLoad;
    int16_t jumpDelay;
    int16_t appearDelay;
    int16_t explodeDelay;
    int16_t moveDelay;
    int32_t windowX;
    int32_t windowY;
    int32_t idleSeconds;
    char skinPath[SkinPathSize];
    char language[LanguageTagSize];
    // Two words of the settings file that nothing reads: carried from reading to writing unchanged.
    uint8_t formatByte;
    int32_t reservedWord;
};

extern GameState game;
extern Settings settings;

// The initial option values, before any settings file is read.
void ResetSettings();

inline int32_t CellIndex(int32_t col, int32_t row) { return row * BoardSize + col; }
inline bool IsInsideBoard(int32_t col, int32_t row)
{
    return col >= 0 && col < BoardSize && row >= 0 && row < BoardSize;
}

// PackedNextBall: color + 10 * col + 90 * row, 0..806.
inline int32_t PackNextBall(const NextBall& ball) { return ball.color + 10 * ball.col + 90 * ball.row; }
inline NextBall UnpackNextBall(int32_t value) { return NextBall{value % 10, (value / 10) % 9, value / 90}; }
// A packed value that unpacks to a real ball on the board (colour 0..6).
inline bool IsValidPackedNextBall(int32_t value) { return value >= 0 && value <= 806 && value % 10 < ColorCount; }

int32_t IsCellEmpty(int32_t col, int32_t row);
int32_t HasRoomForNextBalls();

void StartClock(int32_t offsetSeconds);
uint32_t ElapsedSeconds();

// Spins on the tick counter for |ms| milliseconds.
void Delay(int32_t ms);

// The next balls' cell rule on a board (CellCount cells): whether next[code % 10] may be placed on (col, row),
// an empty cell that no other next ball PickNextCell(code) must avoid holds. A pure function the rules and
// the player share; PickNextCell draws uniformly among these cells.
int32_t IsFreeNextCell(const int32_t* board, const NextBall* next, int32_t code, int32_t col, int32_t row);
void PickNextCell(int32_t code);
void ChooseNextBalls();
void PlaceNextBalls();
