// record_game_test.cpp: every game is a record: seeded games played by a scripted player and replayed to
// the same game at every turn, the two draws kept apart, the replay in the window, codes, the daily game,
// Share, and records that travel with saved games and the slot.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/game_random.h"
#include "engine/game_record.h"
#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/turn.h"
#include "game/commands.h"
#include "game/finished_game.h"
#include "game/board_input.h"
#include "game/flow_state.h"
#include "game/game_over_dialogs.h"
#include "game/ids.h"
#include "game/program_seam.h"
#include "game/record_commands.h"
#include "game/record_seam.h"
#include "game/replay.h"
#include "game/replay_seam.h"
#include "presentation/drawing_seam.h"
#include "records/high_scores.h"
#include "records/record_file.h"
#include "records/record_replay.h"
#include "records/saved_game.h"
#include "records/settings_file.h"
#include "records/step_back.h"
#include "tests/records/records_fixture.h"
#include "tests/support/outward_recorder.h"

namespace {

std::vector<std::string> messages;
std::string chosenRecordFile;
UtcDateTime scriptedNow{2026, 12, 19, 0};
std::string clipboard;
int32_t replayTimerRunning;

}  // namespace

// The front end's seams, as a player answering the dialogs would.
const char* SettingsLocation() { return settingsFile.c_str(); }
void QuitProgram() {}
void ShowErrorMessage(const char* text, const char* caption) { messages.push_back(std::string(caption) + "|" + text); }
void ShowNoteMessage(const char* text, const char* caption) { messages.push_back(std::string(caption) + "|" + text); }
const char* ChooseGameFile(int32_t) { return nullptr; }
const char* ChooseRecordFile(int32_t) { return chosenRecordFile.empty() ? nullptr : chosenRecordFile.c_str(); }
void GetUtcDateTime(UtcDateTime* now) { *now = scriptedNow; }
int32_t CopyTextToClipboard(const char* text)
{
    clipboard = text;
    return 0;
}
void ShowGameCodeDialog() {}
void RunReplayTimer(int32_t running) { replayTimerRunning = running; }
void RunHintTimer(int32_t) {}
void ShowReplayState() {}
void ReleaseSkinPictures() {}
void ReleaseDrawingSurface() {}
void CloseHelp() {}
void SettingsWriteEnded(const char*, int32_t) {}
void ShowStatistics() {}
void FetchStoredHistory(const char*) {}
void KeepHistory(const char*, const char*) {}
int32_t ShowScoreDialog(int32_t, char*) { return 1; }
void ShowHighScores() {}
void ShowOptionsDialog() {}
void ShowAboutDialog() {}
void ShowHelpTopic(int32_t) {}
const char* ChooseSkinFile() { return nullptr; }
int32_t LoadSkin(const char*) { return 1; }

namespace {

// The scripted player's own generator (never the game's: a player that drew from it would change the game).
struct Player {
    uint32_t state;
    uint32_t Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int32_t Below(int32_t n) { return static_cast<int32_t>(Next() % static_cast<uint32_t>(n)); }
};

// The position a record must bring back after each event.
struct Position {
    int32_t board[CellCount];
    int32_t score;
    int32_t next[NextBallCount];
    uint32_t turn;
    int32_t running;
};

Position PositionNow()
{
    Position p{};
    std::memcpy(p.board, game.board, sizeof p.board);
    p.score = game.score;
    for (int32_t i = 0; i < NextBallCount; i++) p.next[i] = PackNextBall(game.next[i]);
    p.turn = game.turn;
    p.running = game.running;
    return p;
}

void ExpectSamePosition(const Position& a, const Position& b, const std::string& where)
{
    EXPECT_EQ(std::memcmp(a.board, b.board, sizeof a.board), 0) << where;
    EXPECT_EQ(a.score, b.score) << where;
    for (int32_t i = 0; i < NextBallCount; i++) EXPECT_EQ(a.next[i], b.next[i]) << where << " next " << i;
    EXPECT_EQ(a.turn, b.turn) << where;
    EXPECT_EQ(a.running, b.running) << where;
}

// A move of a random ball to a random cell it can reach; false when the player finds none.
bool MoveSomeBall(Player& player)
{
    for (int32_t attempt = 0; attempt < 60; attempt++) {
        int32_t from = player.Below(CellCount);
        int32_t to = player.Below(CellCount);
        if (game.board[from] == EmptyCell || game.board[to] != EmptyCell) continue;
        MovePathRecord path;
        if (FindPath(from % BoardSize, from / BoardSize, to % BoardSize, to / BoardSize, path) != 0) continue;
        HandleCellClick(from % BoardSize, from / BoardSize);
        HandleCellClick(to % BoardSize, to / BoardSize);
        return true;
    }
    return false;
}

// The idle timer's drop, through the shared flow's clock tick.
void LetTheIdleTimerDrop()
{
    settings.idleSeconds = 1;
    fakeTick = game.lastActionTick + 5000;
    RunTimerTick(TIMER_CLOCK);
    settings.idleSeconds = 0;
}

// One event of the player: mostly moves, now and then a step back, an idle drop or a hint.
void PlayOneEvent(Player& player)
{
    int32_t roll = player.Below(100);
    if (roll < 10 && StepBackAvailable()) {
        RunCommand(IDM_STEP_BACK);
    } else if (roll < 16) {
        LetTheIdleTimerDrop();
    } else if (roll < 19) {
        NoteRecordEvent(EventHint, 0, 0);
    } else if (!MoveSomeBall(player)) {
        LetTheIdleTimerDrop();
    }
}

// A game played by the player until it ends or has `events` events; the positions after each event.
struct PlayedGame {
    GameRecord record;
    std::vector<Position> positions;
    int32_t finalScore;
    int32_t ended;
};

void PlayGame(Player& player, int32_t events, bool endIt, PlayedGame* played)
{
    finishedGame.kept = 0;
    played->positions.clear();
    for (int32_t i = 0; i < events && !finishedGame.kept; i++) {
        ResetRecorder();
        PlayOneEvent(player);
        played->positions.push_back(PositionNow());
    }
    if (!finishedGame.kept && endIt) RunCommand(IDM_END_GAME);
    played->ended = finishedGame.kept;
    // A game that ended has started the next one ("Play again?"): its record is the finished game's.
    played->record = finishedGame.kept ? finishedGame.record : gameRecord;
    played->finalScore = finishedGame.kept ? finishedGame.score : game.score;
}

class RecordGame : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        messages.clear();
        chosenRecordFile.clear();
        clipboard.clear();
        replayTimerRunning = 0;
        flow = FlowState{};
        flow.startupComplete = 1;
        replay.active = 0;
        finishedGame.kept = 0;
        // No waits: the turns are what is tested here, not their animations.
        settings.moveDelay = 0;
        settings.explodeDelay = 0;
        settings.appearDelay = 0;
        settings.jumpDelay = 0;
    }
};

// The record replayed event by event, quietly, against the positions the player saw.
void ExpectReplayToEveryPosition(const PlayedGame& played, const std::string& name)
{
    KeptGame kept;
    SetRunningGameAside(&kept);
    game.quiet = 1;
    StartRecordGame(played.record);
    uint8_t earlier = 0;
    int32_t compared = 0;
    for (int32_t i = 0; i < played.record.count; i++) {
        const RecordEvent& event = played.record.events[i];
        ASSERT_EQ(ApplyRecordEvent(event, earlier), 0) << name << " event " << i << ": " << EventLine(event);
        earlier = event.kind;
        // Events and positions run side by side, but for the end the flow adds after the last position.
        if (i < static_cast<int32_t>(played.positions.size()) && !(played.ended && event.kind == EventEnd)) {
            bool last = i + 1 == static_cast<int32_t>(played.positions.size());
            // The position after the game's last event is the next game's ("Play again?"); its score is kept.
            if (!(played.ended && last))
                ExpectSamePosition(PositionNow(), played.positions[i], name + " event " + std::to_string(i));
            compared++;
        }
    }
    EXPECT_EQ(game.score, played.finalScore) << name;
    EXPECT_EQ(game.running, played.ended ? 0 : 1) << name;
    EXPECT_GT(compared, 0) << name;
    game.quiet = 0;
    BringRunningGameBack(kept);
}

}  // namespace

TEST_F(RecordGame, SeededGamesReplayFromTheirRecordsToTheSameGameAtEveryTurn)
{
    // Games of every type, from a code, an ordinary New and a resumed saved game without record; each played
    // by the player with moves, step backs, idle drops and hints, some to their end.
    int32_t endedGames = 0;
    int32_t stepBacks = 0;
    int32_t drops = 0;
    for (uint32_t n = 0; n < 3000; n++) {
        Player player{n * 2654435761u + 1};
        uint8_t type = static_cast<uint8_t>(n % GameTypeCount);
        switch (n % 5) {
        case 0: NewGame(type); break;
        case 1: {
            // A game resumed from a saved game of the old kind: its record starts at the position.
            StartGame(type, n);
            for (int32_t i = 0; i < 6; i++) MoveSomeBall(player);
            uint8_t bytes[SavedGameSize];
            EncodeRunningGame(bytes);
            ResumeSavedGameBytes(bytes, SavedGameSize);
            ASSERT_EQ(gameRecord.fromPosition, 1);
            break;
        }
        default: StartGame(type, 1000003ULL * n); break;
        }
        PlayedGame played;
        // Long games on every tenth, to fill the board and end it.
        PlayGame(player, n % 10 == 0 ? 400 : 40, n % 4 == 0, &played);
        endedGames += played.ended;
        for (int32_t i = 0; i < played.record.count; i++) {
            stepBacks += played.record.events[i].kind == EventBack ? 1 : 0;
            drops += played.record.events[i].kind == EventDrop ? 1 : 0;
        }
        std::string name = "game " + std::to_string(n);
        ExpectReplayToEveryPosition(played, name);

        // The file's text reads back and replays soundly to the score it states.
        std::string text = WriteRecordText(played.record, played.finalScore);
        GameRecord read;
        RecordReading reading;
        ASSERT_EQ(ReadRecordText(text.data(), static_cast<int32_t>(text.size()), &read, &reading), RecordReadOk)
            << name;
        EXPECT_EQ(WriteRecordText(read, reading.statedScore), text) << name;
        RecordCheck check;
        EXPECT_EQ(CheckRecordQuietly(read, reading.statedScore, &check), RecordSound) << name;
        if (HasFailure()) break;
    }
    EXPECT_GT(endedGames, 300);
    EXPECT_GT(stepBacks, 3000);
    EXPECT_GT(drops, 3000);
}

TEST_F(RecordGame, OneCodeGivesTheSameColoursAtTheSameTurnWhateverThePlayersDo)
{
    // Two players of one code: their boards part at the first move, their colours never do.
    std::vector<std::vector<int32_t>> coloursOf[2];
    for (int32_t p = 0; p < 2; p++) {
        Player player{static_cast<uint32_t>(17 + 1000 * p)};
        StartGame(GameLines, 555);
        finishedGame.kept = 0;
        coloursOf[p].resize(200);
        // Until the board is full: "Play again?" would start another game.
        for (int32_t i = 0; i < 120 && !finishedGame.kept; i++) {
            MoveSomeBall(player);
            if (finishedGame.kept) break;
            std::vector<int32_t> colours;
            for (const NextBall& ball : game.next) colours.push_back(ball.color);
            if (game.turn < 200) coloursOf[p][game.turn] = colours;
        }
    }
    int32_t turnsCompared = 0;
    for (size_t turn = 0; turn < 200; turn++) {
        if (coloursOf[0][turn].empty() || coloursOf[1][turn].empty()) continue;
        EXPECT_EQ(coloursOf[0][turn], coloursOf[1][turn]) << "turn " << turn;
        turnsCompared++;
    }
    EXPECT_GT(turnsCompared, 20);
}

TEST_F(RecordGame, StepBackAndTheSameMoveAgainBringTheSameBalls)
{
    for (uint32_t n = 0; n < 200; n++) {
        Player player{n + 11};
        StartGame(static_cast<uint8_t>(n % GameTypeCount), n);
        finishedGame.kept = 0;
        for (int32_t i = 0; i < 10; i++) MoveSomeBall(player);
        Player again = player;
        if (finishedGame.kept || !MoveSomeBall(player) || finishedGame.kept) continue;
        Position first = PositionNow();
        RunCommand(IDM_STEP_BACK);
        ASSERT_TRUE(MoveSomeBall(again));
        ExpectSamePosition(PositionNow(), first, "seed " + std::to_string(n));
    }
}

TEST_F(RecordGame, AReplayInTheWindowStepsBothWaysAndGivesTheRunningGameBackUnchanged)
{
    Player player{99};
    StartGame(GameLines, 31337);
    PlayedGame played;
    PlayGame(player, 30, false, &played);
    // The game the player goes back to: a ball selected, Step back offered, 75 s on the clock.
    MoveSomeBall(player);
    for (int32_t cell = 0; cell < CellCount && !game.selected; cell++)
        if (game.board[cell] != EmptyCell) HandleCellClick(cell % BoardSize, cell / BoardSize);
    StartClock(75);
    const GameState before = game;
    const UndoSnapshot snapshotBefore = undoSnapshot;
    HighScoreEntry tablesBefore[GameTypeCount][HighScoreRows];
    std::memcpy(tablesBefore, highScoreTables, sizeof tablesBefore);

    // The tick stands still but where the test moves it.
    fakeTickStep = 0;
    ASSERT_EQ(StartReplay(played.record), 0);
    EXPECT_EQ(replayTimerRunning, 1);
    EXPECT_EQ(HandleKey(KEY_SPACE), 0) << "the board's keys wait while the replay runs";
    // The first turn comes after the pause, not before.
    fakeTick += ReplayTurnPause - 1;
    RunReplayTick();
    EXPECT_EQ(replay.shown, 0);
    fakeTick += 1;
    RunReplayTick();
    EXPECT_EQ(replay.shown, 1);
    fakeTickStep = 1;

    // Right plays turns and pauses; Left goes back to the position of the turn before.
    for (int32_t i = 0; i < 5; i++) EXPECT_EQ(HandleReplayKey(KEY_RIGHT), 1);
    EXPECT_EQ(replay.paused, 1);
    EXPECT_EQ(replayTimerRunning, 0) << "a paused replay leaves the processor at rest";
    ExpectSamePosition(PositionNow(), played.positions[5], "after six turns");
    EXPECT_EQ(HandleReplayKey(KEY_LEFT), 1);
    EXPECT_EQ(HandleReplayKey(KEY_LEFT), 1);
    ExpectSamePosition(PositionNow(), played.positions[3], "two turns back");
    EXPECT_EQ(HandleReplayKey(KEY_FASTER), 1);
    EXPECT_EQ(ReplayStatusText(), "Replay 4/" + std::to_string(played.record.count) + ", paused, 2x");
    // Space goes on; at the end the replay pauses on the last board.
    EXPECT_EQ(HandleReplayKey(KEY_SPACE), 1);
    EXPECT_EQ(replayTimerRunning, 1);
    for (int32_t i = 0; i < 200 && !replay.paused; i++) {
        fakeTick += ReplayTurnPause;
        RunReplayTick();
    }
    EXPECT_EQ(replay.shown, played.record.count);
    ExpectSamePosition(PositionNow(), played.positions.back(), "at the end");

    EXPECT_EQ(HandleReplayKey(KEY_ESCAPE), 1);
    EXPECT_EQ(replay.active, 0);
    EXPECT_EQ(std::memcmp(game.board, before.board, sizeof game.board), 0);
    EXPECT_EQ(game.score, before.score);
    EXPECT_EQ(game.seed, before.seed);
    EXPECT_EQ(game.turn, before.turn);
    EXPECT_EQ(game.selected, 1);
    EXPECT_EQ(game.replaying, 0);
    EXPECT_EQ(ElapsedSeconds(), 75u) << "the clock stood still";
    EXPECT_EQ(undoSnapshot.available, snapshotBefore.available);
    EXPECT_EQ(std::memcmp(highScoreTables, tablesBefore, sizeof tablesBefore), 0);
    EXPECT_EQ(gameRecord.count, before.turn > 0 ? gameRecord.count : 0);
}

TEST_F(RecordGame, AReplayedGameThatEndsWritesNoScoreAndTheRunEndsWithTheRunningGame)
{
    // A game the player ends with some points.
    PlayedGame played;
    for (uint32_t n = 1; n < 100; n++) {
        Player player{n};
        StartGame(GameSquares, n);
        PlayGame(player, 2000, true, &played);
        if (played.finalScore > 0) break;
    }
    ASSERT_EQ(played.ended, 1);
    ASSERT_GT(played.finalScore, 0);
    // An empty table, so any score would enter it.
    ResetHighScores();
    for (HighScoreEntry& entry : highScoreTables[GameSquares]) entry.score = 0;
    HighScoreEntry tablesBefore[GameTypeCount][HighScoreRows];
    std::memcpy(tablesBefore, highScoreTables, sizeof tablesBefore);
    StartGame(GameSquares, 9);
    settings.autoSave = 1;
    const GameState before = game;
    ASSERT_EQ(StartReplay(played.record), 0);
    settings.jumpDelay = 77;
    while (replay.shown < played.record.count) StepReplayForward();
    EXPECT_EQ(game.running, 0);
    EXPECT_EQ(game.score, played.finalScore);
    EXPECT_EQ(std::memcmp(highScoreTables, tablesBefore, sizeof tablesBefore), 0) << "a replay writes no high score";
    // The run ends during the replay: the running game and its options are what Auto Save keeps.
    RunCommand(IDM_EXIT);
    EXPECT_EQ(replay.active, 0);
    EXPECT_EQ(std::memcmp(quickSaveSlot.board, before.board, sizeof quickSaveSlot.board), 0);
    EXPECT_NE(settings.jumpDelay, 77) << "the options the replay changed are not the ones kept";
}

TEST_F(RecordGame, ARecordFileIsReplayedOrRefusedWithTheReasonAndTheRunningGameStays)
{
    Player player{3};
    StartGame(GameLines, 77);
    PlayedGame played;
    PlayGame(player, 25, false, &played);
    std::string good = WriteRecordText(played.record, played.finalScore);
    // A move from a cell that is empty at the start: the first event line, the file's fourth.
    StartGame(GameLines, 77);
    int32_t empty = 0;
    while (game.board[empty] != EmptyCell) empty++;
    std::string moveFromEmpty =
        EventLine(RecordEvent{EventMove, static_cast<uint8_t>(empty),
                              static_cast<uint8_t>(empty + 1 + (game.board[empty + 1] != EmptyCell ? 1 : 0)), 0});
    size_t first = good.find("\n", good.find("type ")) + 1;
    std::string illegal = good.substr(0, first) + moveFromEmpty + "\n" + good.substr(first);
    std::string wrongScore = good.substr(0, good.rfind("score ")) + "score 999999\n";

    StartGame(GameBlocks, 12);
    const GameState before = game;
    const struct {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"not a record", "hello", "Replay record|'r.txt' is not an Orvanta game record."},
        {"a bad line", good.substr(0, first) + "mvoe a1 b1 2\nscore 0\n",
         "Replay record|'r.txt' is not an Orvanta game record: line 4, \"mvoe a1 b1 2\", is not part of one."},
        {"an illegal move", illegal,
         "Replay record|'r.txt' does not replay: line 4, \"" + moveFromEmpty +
             "\", is not possible in the game at that point."},
        {"a wrong score", wrongScore,
         "Replay record|'r.txt' does not replay to the score it states: it states "
         "999,999 points, its events make " +
             std::to_string(played.finalScore) + "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        EXPECT_EQ(ReplayRecordText("r.txt", c.text.data(), static_cast<int32_t>(c.text.size())), 1);
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        EXPECT_EQ(replay.active, 0);
        EXPECT_EQ(std::memcmp(game.board, before.board, sizeof game.board), 0);
        EXPECT_EQ(game.seed, before.seed);
        EXPECT_EQ(game.running, 1);
    }
    messages.clear();
    EXPECT_EQ(ReplayRecordText("r.txt", good.data(), static_cast<int32_t>(good.size())), 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(replay.active, 1);
    EndReplay();
    EXPECT_EQ(game.seed, before.seed);
}

TEST_F(RecordGame, ACodePlaysItsGameAndATextThatIsNoCodeChangesNothing)
{
    StartGame(GameSquares, 4242);
    char code[GameCodeSize];
    RunningGameCode(code);
    StartGame(GameLines, 1);
    const GameState before = game;
    EXPECT_EQ(PlayGameCode("L1-ABCD-EFGH"), 1);
    EXPECT_EQ(messages, std::vector<std::string>{"Game code error|'L1-ABCD-EFGH' is not an Orvanta game code."});
    EXPECT_EQ(game.seed, before.seed);
    EXPECT_EQ(std::memcmp(game.board, before.board, sizeof game.board), 0);
    EXPECT_EQ(PlayGameCode(code), 0);
    EXPECT_EQ(game.seed, 4242u);
    EXPECT_EQ(game.gameType, GameSquares);
    EXPECT_EQ(gameRecord.seed, 4242u);
    EXPECT_EQ(gameRecord.count, 0);
}

TEST_F(RecordGame, TheDailyGameIsTheDaysForEveryoneAndSaysSo)
{
    scriptedNow = UtcDateTime{2026, 12, 19, 3600};
    RunRecordCommand(IDM_DAILY_GAME);
    EXPECT_EQ(game.seed, DailySeed(2026, 12, 19));
    EXPECT_EQ(game.gameType, GameLines);
    EXPECT_EQ(RunningGameLabel(), "Daily 2026-12-19");
    const Position first = PositionNow();
    Player player{1};
    MoveSomeBall(player);
    RunRecordCommand(IDM_DAILY_GAME);
    ExpectSamePosition(PositionNow(), first, "the same start again the same day");
    NewGame(GameLines);
    EXPECT_EQ(RunningGameLabel(), "");

    const struct {
        int32_t secondsOfDay;
        const char* text;
    } cases[] = {{0, "Daily game (next in 24 h 0 min)"},
                 {3600, "Daily game (next in 23 h 0 min)"},
                 {86399, "Daily game (next in 1 min)"},
                 {86400 - 61, "Daily game (next in 2 min)"},
                 {43200 + 59, "Daily game (next in 12 h 0 min)"}};
    for (const auto& c : cases) EXPECT_EQ(DailyGameMenuText(SecondsToNextDaily(c.secondsOfDay)), c.text);
}

TEST_F(RecordGame, ShareGivesOneLineWithoutSpoilers)
{
    GameRecord daily;
    BeginRecordAtSeed(daily, DailySeed(2026, 12, 19), GameLines);
    EXPECT_EQ(ShareLine(daily, 1234, 87, 754, ""),
              "Orvanta daily 2026-12-19 \xC2\xB7 Lines \xC2\xB7 1,234 points \xC2\xB7 87 moves \xC2\xB7 12:34");
    GameRecord ordinary;
    BeginRecordAtSeed(ordinary, 4242, GameBlocks);
    char code[GameCodeSize];
    FormatGameCode(GameBlocks, 4242, code);
    EXPECT_EQ(ShareLine(ordinary, 1, 1, 3723, "https://example.org/orvanta/"),
              std::string("Orvanta ") + code + " \xC2\xB7 Blocks \xC2\xB7 1 point \xC2\xB7 1 move \xC2\xB7 1:02:03 " +
                  "https://example.org/orvanta/#game=" + code);
    // The hints the game took are counted in its line.
    for (int32_t hints : {1, 2}) {
        daily.events[daily.count++] = RecordEvent{EventHint, 0, 0, 9};
        EXPECT_EQ(ShareLine(daily, 1234, 87, 754, ""),
                  std::string(
                      "Orvanta daily 2026-12-19 \xC2\xB7 Lines \xC2\xB7 1,234 points \xC2\xB7 87 moves \xC2\xB7 12:34 "
                      "\xC2\xB7 ") +
                      (hints == 1 ? "1 hint" : "2 hints"));
    }

    // After a game: its line goes on the clipboard, and the player is told.
    StartGame(GameLines, 6);
    Player player{8};
    MoveSomeBall(player);
    RunCommand(IDM_END_GAME);
    RunRecordCommand(IDM_SHARE);
    EXPECT_EQ(clipboard, ShareLine(finishedGame.record, finishedGame.score, 1, finishedGame.seconds, ""));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Share|Copied to the clipboard:\n\n" + clipboard);
}

TEST_F(RecordGame, ASavedGameAndTheSlotBringTheirRecordAndTheGameDrawsOnAsBefore)
{
    Player player{21};
    StartGame(GameSquares, 2024);
    for (int32_t i = 0; i < 15; i++) PlayOneEvent(player);
    // Two hints more, as Hint notes them: the hints of the record come back with it.
    for (int32_t i = 0; i < 2; i++) {
        game.hintsTaken++;
        NoteRecordEvent(EventHint, 0, 0);
    }
    const int32_t movesBefore = game.moveCount;
    const GameRecord recordBefore = gameRecord;
    std::string textBefore = WriteRecordText(recordBefore, 0);
    int32_t hintsBefore = 0;
    for (size_t at = textBefore.find("\nhint "); at != std::string::npos; at = textBefore.find("\nhint ", at + 1))
        hintsBefore++;
    ASSERT_GE(hintsBefore, 2);
    std::string path = ScratchPath("with-record.orv");
    ASSERT_EQ(SaveGameFile(path.c_str()), 0);
    QuickSave();
    ASSERT_EQ(WriteSettingsFile(settingsFile.c_str()), 0);
    // What the game would do next, had it gone on.
    Player after = player;
    for (int32_t i = 0; i < 5; i++) PlayOneEvent(after);
    const Position expected = PositionNow();

    const char* sources[] = {path.c_str(), "*"};
    for (const char* source : sources) {
        SCOPED_TRACE(source);
        NewGame(GameLines);
        ReadSettings(settingsFile.c_str());
        settings.moveDelay = settings.explodeDelay = settings.appearDelay = 0;
        ASSERT_EQ(ResumeGame(source), 0);
        EXPECT_EQ(gameRecord.fromPosition, 0);
        EXPECT_EQ(gameRecord.count, recordBefore.count);
        EXPECT_EQ(game.seed, recordBefore.seed);
        EXPECT_EQ(game.hintsTaken, hintsBefore);
        EXPECT_EQ(game.moveCount, movesBefore);
        Player again = player;
        for (int32_t i = 0; i < 5; i++) PlayOneEvent(again);
        ExpectSamePosition(PositionNow(), expected, "played on after the resume");
    }

    // The old kind, its 100 bytes alone: a record from the position on, and a note where it is shown.
    Bytes bytes = ReadFileBytes(path);
    bytes.resize(SavedGameSize);
    WriteFileBytes(path, bytes);
    ASSERT_EQ(ResumeGame(path.c_str()), 0);
    EXPECT_EQ(gameRecord.fromPosition, 1);
    EXPECT_EQ(gameRecord.count, 0);
    EXPECT_EQ(RecordStartNote(),
              "This game was resumed from a save without its record: its record starts at that point.");
    // A record that does not replay to the saved position is dropped the same way.
    bytes = ReadFileBytes(path);
    std::string other = WriteRecordText(recordBefore, 0);
    other.replace(other.find("move "), 4, "hint");
    bytes.insert(bytes.end(), other.begin(), other.end());
    WriteFileBytes(path, bytes);
    ASSERT_EQ(ResumeGame(path.c_str()), 0);
    EXPECT_EQ(gameRecord.fromPosition, 1);
}

// The browser's running game after a reload: the step back its record's events leave comes back with it
// (the last move, an idle drop), none after a step back or with a record that does not replay to the slot,
// and a game loaded from the slot still has none.
TEST_F(RecordGame, AKeptGameAfterAReloadStepsBackAsItsRecordLeavesIt)
{
    struct Case {
        const char* what;
        void (*last)(Player& player);  // the game's last event before the reload
        bool damageRecord;
        int32_t stepBack;  // Step back available after the reload
    };
    const Case cases[] = {
        {"a move", [](Player& p) { ASSERT_TRUE(MoveSomeBall(p)); }, false, 1},
        {"an idle drop", [](Player&) { LetTheIdleTimerDrop(); }, false, 1},
        {"a step back",
         [](Player& p) {
             ASSERT_TRUE(MoveSomeBall(p));
             RunCommand(IDM_STEP_BACK);
         },
         false, 0},
        {"a record that replays elsewhere", [](Player& p) { ASSERT_TRUE(MoveSomeBall(p)); }, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player player{77};
        StartGame(GameLines, 4242);
        for (int32_t i = 0; i < 12; i++) PlayOneEvent(player);
        c.last(player);
        const QuickSaveSlot slot = RunningGameSlot();
        GameRecord record = gameRecord;
        // Before the last event, as Step back would bring it back.
        Position before{};
        if (StepBackAvailable()) {
            KeptGame kept;
            SetRunningGameAside(&kept);
            game.replaying = 0;
            StepBack();
            before = PositionNow();
            BringRunningGameBack(kept);
        }
        if (c.damageRecord) record.events[0].to = (record.events[0].to + 1) % CellCount;

        NewGame(GameBlocks);
        ASSERT_EQ(ResumeGameSlotKeepingStepBack(slot, record), 0);
        ASSERT_EQ(StepBackAvailable(), c.stepBack);
        if (c.stepBack) {
            RunCommand(IDM_STEP_BACK);
            ExpectSamePosition(PositionNow(), before, "stepped back after the reload");
            EXPECT_EQ(StepBackAvailable(), 0) << "once";
        }
        // Loading the same slot as a saved game: no step back.
        ASSERT_EQ(ResumeGameSlotWithRecord(slot, &gameRecord), 0);
        EXPECT_EQ(StepBackAvailable(), 0);
    }
}
