// player_bench.cpp: whole games from a fixed list of seeds played by the player, a random mover and a
// one-move greedy player, every delay 0, with the scores and the time per move of each game type.
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#if !defined(__EMSCRIPTEN__)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "bench/null_outward.h"
#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/turn.h"
#include "player/choose_move.h"

namespace {

// Used when --games is absent. Each printed row plays this many games, so the full table of three
// types and three movers is 9000 games.
constexpr int32_t DefaultGames = 1000;
// The player's budget per move: 50 ms natively, 100 ms in the browser's build (one thread).
#if defined(__EMSCRIPTEN__)
constexpr int32_t BenchBudgetMs = 100;
#else
constexpr int32_t BenchBudgetMs = 50;
#endif
// A game that has not ended after this many moves is stopped and counted as it stands.
constexpr int64_t MoveLimit = 1000000;

// The values do double duty: they index KindNames and are the bit positions of the --kinds mask,
// so a new kind goes before KindCount and needs a name at the same place.
enum PlayerKind : int32_t { KindPlayer, KindRandom, KindGreedy, KindCount };
const char* const KindNames[KindCount] = {"player", "random", "greedy"};
const char* const TypeNames[GameTypeCount] = {"Lines", "Squares", "Blocks"};

// One game's outcome. It must stay plain data without pointers, since a worker process sends it to
// its parent as raw bytes.
struct GameResult {
    int32_t score;
    int64_t moves;
    int64_t totalNs;
    int64_t worstNs;
};

// The fixed list: the i-th game's seed.
uint32_t SeedOfGame(int32_t i) { return 0x9E3779B9u * static_cast<uint32_t>(i + 1) ^ 0x5bd1e995u; }

int32_t Choose(PlayerKind kind, const PlayerPosition& position, PlayerMove& move)
{
    switch (kind) {
    case KindPlayer: return ChooseMove(position, BenchBudgetMs, move);
    case KindRandom: return ChooseRandomMove(position, move);
    default: return ChooseGreedyMove(position, move);
    }
}

// Plays one game to its end and times only the choice of each move. The position is captured
// before the clock starts and the clicks are made after it stops, so the cost of the rules stays
// out of the figures.
GameResult PlayGame(PlayerKind kind, uint8_t type, uint32_t seed)
{
    // Seeding comes before NewGame, so whatever the new game draws through RandomNumber already
    // follows from this game's seed.
    SeedBenchRandom(seed);
    NewGame(type);
    GameResult result{0, 0, 0, 0};
    // GameOver starts another game before it returns, so the end shows only as a change of this
    // counter.
    int64_t ended = gamesOver;
    while (result.moves < MoveLimit) {
        PlayerPosition position;
        CapturePosition(game, 1, position);
        PlayerMove move{0, 0};
        auto start = std::chrono::steady_clock::now();
        int32_t found = Choose(kind, position, move);
        int64_t ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
        // Without a move the loop ends, and the time spent finding none is left out of the totals.
        if (found != PlayerFoundMove) break;
        result.moves++;
        result.totalNs += ns;
        result.worstNs = std::max(result.worstNs, ns);
        // A move is two clicks, the ball and then its target. Cell 40 becomes column 4, row 4.
        HandleCellClick(move.from % BoardSize, move.from / BoardSize);
        HandleCellClick(move.to % BoardSize, move.to / BoardSize);
        if (gamesOver != ended) {
            // By now game belongs to the next game, so the finished score comes from the copy
            // GameOver kept.
            result.score = lastGameScore;
            return result;
        }
    }
    // Reached with no move found or at MoveLimit: no GameOver happened, so the running score is
    // still this game's.
    result.score = game.score;
    return result;
}

// Plays games first..count-1 step by step (one worker's share) into results[i].
void PlayShare(PlayerKind kind, uint8_t type, int32_t first, int32_t step, int32_t count, GameResult* results)
{
    // With 3 jobs and 10 games, worker 1 plays games 1, 4 and 7. The seed depends on i alone, so
    // the number of jobs does not change which games are played.
    for (int32_t i = first; i < count; i += step) results[i] = PlayGame(kind, type, SeedOfGame(i));
}

#if !defined(__EMSCRIPTEN__)
// Each worker is a process of its own, since the rules keep the running game in one record.
void PlayAll(PlayerKind kind, uint8_t type, int32_t games, int32_t jobs, GameResult* results)
{
    std::vector<int> pipes(static_cast<size_t>(jobs));
    std::vector<pid_t> workers(static_cast<size_t>(jobs));
    for (int32_t w = 0; w < jobs; w++) {
        int fds[2];
        if (pipe(fds) != 0) std::exit(2);
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            PlayShare(kind, type, w, jobs, games, results);
            for (int32_t i = w; i < games; i += jobs)
                if (write(fds[1], &results[i], sizeof results[i]) != static_cast<ssize_t>(sizeof results[i])) _exit(2);
            // _exit skips the flush of stdio buffers; a plain exit would print again any table
            // text the child inherited unflushed.
            _exit(0);
        }
        // The parent gives up its write end before the next fork, so a worker that dies early
        // leaves end of file here instead of a read that waits forever.
        close(fds[1]);
        pipes[static_cast<size_t>(w)] = fds[0];
        workers[static_cast<size_t>(w)] = pid;
    }
    for (int32_t w = 0; w < jobs; w++) {
        // Same stride as the worker's write loop, so the results arrive in the order they are
        // stored. With more jobs than games, the surplus workers send nothing and nothing is read
        // from them.
        for (int32_t i = w; i < games; i += jobs) {
            auto* bytes = reinterpret_cast<char*>(&results[i]);
            size_t got = 0;
            // A pipe may deliver a result in pieces, so reading goes on until the whole struct is
            // filled.
            while (got < sizeof results[i]) {
                ssize_t n = read(pipes[static_cast<size_t>(w)], bytes + got, sizeof results[i] - got);
                if (n <= 0) std::exit(2);
                got += static_cast<size_t>(n);
            }
        }
        close(pipes[static_cast<size_t>(w)]);
        waitpid(workers[static_cast<size_t>(w)], nullptr, 0);
    }
}
#else
// No processes here: the job count is ignored and one share with step 1 covers every game.
void PlayAll(PlayerKind kind, uint8_t type, int32_t games, int32_t, GameResult* results)
{
    PlayShare(kind, type, 0, 1, games, results);
}
#endif

// The value at fraction p of the sorted scores (nearest rank).
int32_t Percentile(const std::vector<int32_t>& sorted, int32_t percent)
{
    // Adding 99 rounds the division up: 10 percent of 1000 scores gives rank 100, index 99, and 50
    // percent of 3 gives rank 2, index 1.
    size_t rank = (sorted.size() * static_cast<size_t>(percent) + 99) / 100;
    return sorted[rank == 0 ? 0 : rank - 1];
}

void PrintRow(PlayerKind kind, uint8_t type, const GameResult* results, int32_t games)
{
    std::vector<int32_t> scores;
    int64_t sum = 0;
    int64_t moves = 0;
    int64_t totalNs = 0;
    int64_t worstNs = 0;
    for (int32_t i = 0; i < games; i++) {
        scores.push_back(results[i].score);
        sum += results[i].score;
        moves += results[i].moves;
        totalNs += results[i].totalNs;
        worstNs = std::max(worstNs, results[i].worstNs);
    }
    std::sort(scores.begin(), scores.end());
    // The time per move is weighted by moves over all games, not a mean of each game's mean. It
    // needs at least one game, which main ensures.
    std::printf("%-8s %-7s %6d %9.1f %7d %6d %7d %7d %9.1f %9.3f %9.3f\n", TypeNames[type], KindNames[kind], games,
                static_cast<double>(sum) / games, Percentile(scores, 50), Percentile(scores, 10),
                Percentile(scores, 90), scores.back(), static_cast<double>(moves) / games,
                moves ? static_cast<double>(totalNs) / static_cast<double>(moves) / 1e6 : 0.0,
                static_cast<double>(worstNs) / 1e6);
    // Shows each row as soon as it is ready and leaves the buffer empty before the next forks.
    std::fflush(stdout);
}

int32_t ArgumentValue(int argc, char** argv, const char* name, int32_t fallback)
{
    // Stopping one short of argc means a name given last, without a value, gets the fallback. The
    // first match wins, and text that is no number reads as 0.
    for (int i = 1; i + 1 < argc; i++)
        if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
    return fallback;
}

}  // namespace

// orvanta_player_bench [--games N] [--jobs J] [--type 0|1|2] [--kinds player,random,greedy as a bit mask 1|2|4]
int main(int argc, char** argv)
{
    int32_t games = std::max(1, ArgumentValue(argc, argv, "--games", DefaultGames));
    int32_t jobs = std::max(1, ArgumentValue(argc, argv, "--jobs", 1));
    int32_t onlyType = ArgumentValue(argc, argv, "--type", -1);
    int32_t kinds = ArgumentValue(argc, argv, "--kinds", 7);
    ResetSettings();
    // Must follow ResetSettings, which sets nonzero delays. At 0, Delay returns before it touches
    // the tick counter.
    settings.jumpDelay = settings.appearDelay = settings.explodeDelay = settings.moveDelay = 0;
    std::vector<GameResult> results(static_cast<size_t>(games));
    std::printf("%-8s %-7s %6s %9s %7s %6s %7s %7s %9s %9s %9s\n", "type", "mover", "games", "mean", "median", "p10",
                "p90", "best", "moves", "ms/move", "worst ms");
    for (int32_t type = 0; type < GameTypeCount; type++) {
        // A negative type means all of them.
        if (onlyType >= 0 && type != onlyType) continue;
        for (int32_t kind = 0; kind < KindCount; kind++) {
            if (!(kinds & (1 << kind))) continue;
            // The same results array serves every row, so a row must be printed before the next
            // PlayAll overwrites it.
            PlayAll(static_cast<PlayerKind>(kind), static_cast<uint8_t>(type), games, jobs, results.data());
            PrintRow(static_cast<PlayerKind>(kind), static_cast<uint8_t>(type), results.data(), games);
        }
    }
    return 0;
}
