// choose_move.cpp: the player's search over every legal move (the turn played out with the rules' own code,
// then the board judged, then the best second move for the leading candidates), and the greedy and random
// yardsticks.
#include "player/choose_move.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "player/evaluate.h"

namespace {

// Hundredths of a point per point scored: a point now is worth as much as its value in the judgement.
constexpr int32_t PointWorth = 100;
// A turn that ends the game is worse than any board.
constexpr int32_t LostWorth = -100000000;
// The second move counts for this share (in 1/8) of its gain over the first move's board: less than all of
// it, as the balls after the next ones may spoil it. The second move is tried for the best 12 first moves:
// 12 scored more than 6 in seeded games at about twice the time.
constexpr int32_t SecondPlyWeight = 4;

using Clock = std::chrono::steady_clock;

// How many moves are played between two looks at the clock: a first move plays a whole turn, a second
// move only the ball.
constexpr int32_t FirstMovesPerClockLook = 16;
constexpr int32_t SecondMovesPerClockLook = 64;

// The value of the second move m of the candidate's board (judged worth): its points and the board it
// leaves (before the balls after it, which are not known yet).
int32_t ValueOfSecondMove(const PlayerPosition& position, int32_t worth, PlayerMove move)
{
    int32_t board[CellCount];
    std::memcpy(board, position.board, sizeof board);
    int32_t color = board[move.from];
    board[move.to] = color;
    board[move.from] = EmptyCell;
    int32_t points = HasNeighbourOfColor(board, move.to, color) ? ExplodeColor(board, position.gameType, color) : 0;
    int32_t value =
        points * PointWorth + (points ? EvaluateBoard(board, position.gameType)
                                      : EvaluateAfterMove(position.board, worth, board, move, position.gameType));
    // A second move that scores nothing brings three balls, as the first turn's judgement counted.
    if (points == 0) value -= NextBallCount * EmptyWorth;
    return value;
}

// Plays first move m and keeps it among the best few, best first; the earlier move wins a tie.
void TryFirstMove(PlayerSearch& search, int32_t m)
{
    SearchCandidate c;
    c.move = search.moves[m];
    c.after = search.position;
    // Each move draws from its own stream, so a move's outcome does not depend on the moves tried before.
    PlayerRandom random;
    SeedPlayerRandom(random, search.seed ^ (static_cast<uint64_t>(m + 1) * 0x9E3779B97F4A7C15ull));
    TurnOutcome outcome = PlayTurn(c.after, c.move, random);
    c.over = outcome.over;
    c.value = outcome.over ? LostWorth + outcome.points
                           : outcome.points * PointWorth + EvaluateBoard(c.after.board, c.after.gameType);
    int32_t at = search.kept;
    while (at > 0 && search.top[at - 1].value < c.value) at--;
    if (at >= SecondPlyCandidates) return;
    int32_t last = search.kept < SecondPlyCandidates ? search.kept : SecondPlyCandidates - 1;
    for (int32_t k = last; k > at; k--) search.top[k] = search.top[k - 1];
    search.top[at] = c;
    if (search.kept < SecondPlyCandidates) search.kept++;
    search.best = search.top[0].move;
}

// The candidate's second moves are all judged: it competes with the candidates before it.
void FinishCandidate(PlayerSearch& search)
{
    const SearchCandidate& c = search.top[search.candidate];
    search.deepened++;
    if (!c.over) {
        int32_t value = c.value + (search.secondBest - c.value) * SecondPlyWeight / 8;
        if (value > search.bestValue) {
            search.bestValue = value;
            search.best = c.move;
        }
    }
    search.candidate++;
    search.next = 0;
    search.secondCount = -1;
}

// One unit of work: a first move, the listing of a candidate's second moves, or one second move.
// SearchDone when nothing is left.
int32_t StepOnce(PlayerSearch& search)
{
    if (search.stage == 0) {
        if (search.next < search.count) {
            TryFirstMove(search, search.next++);
            return SearchGoesOn;
        }
        search.stage = 1;
        search.candidate = 0;
        search.next = 0;
        search.secondCount = -1;
    }
    if (search.candidate >= search.kept) return SearchDone;
    const SearchCandidate& c = search.top[search.candidate];
    if (c.over) {
        FinishCandidate(search);
        return SearchGoesOn;
    }
    if (search.secondCount < 0) {
        search.secondCount = ListMoves(c.after.board, search.secondMoves);
        search.secondWorth = EvaluateBoard(c.after.board, c.after.gameType);
        // No move at all: the game ends at the next turn's balls, or the board stays as it is.
        search.secondBest = search.secondCount == 0 ? c.value - NextBallCount * EmptyWorth : LostWorth;
        return SearchGoesOn;
    }
    if (search.next < search.secondCount) {
        int32_t value = ValueOfSecondMove(c.after, search.secondWorth, search.secondMoves[search.next++]);
        if (value > search.secondBest) search.secondBest = value;
        return SearchGoesOn;
    }
    FinishCandidate(search);
    return SearchGoesOn;
}

int32_t ListMovesOfPosition(const PlayerPosition& position, PlayerMove* moves)
{
    return ListMoves(position.board, moves);
}

}  // namespace

int32_t ListMoves(const int32_t* board, PlayerMove* moves)
{
    int32_t region[CellCount];
    LabelEmptyRegions(board, region);
    int32_t count = 0;
    for (int32_t from = 0; from < CellCount; from++) {
        if (board[from] == EmptyCell) continue;
        int32_t col = from % BoardSize;
        int32_t near[4] = {0, 0, 0, 0};
        if (col > 0) near[0] = region[from - 1];
        if (col < BoardSize - 1) near[1] = region[from + 1];
        if (from >= BoardSize) near[2] = region[from - BoardSize];
        if (from + BoardSize < CellCount) near[3] = region[from + BoardSize];
        if (!(near[0] | near[1] | near[2] | near[3])) continue;
        for (int32_t to = 0; to < CellCount; to++) {
            int32_t r = region[to];
            if (r > 0 && (r == near[0] || r == near[1] || r == near[2] || r == near[3])) moves[count++] = {from, to};
        }
    }
    return count;
}

void StartSearch(const PlayerPosition& position, int32_t budgetMs, int32_t answerMs, PlayerSearch& search)
{
    search.answerBy =
        (Clock::now() + std::chrono::milliseconds(answerMs > 0 ? answerMs : 0)).time_since_epoch().count();
    search.position = position;
    search.seed = SeedOfPosition(position);
    search.count = ListMovesOfPosition(position, search.moves);
    search.stage = 0;
    search.next = 0;
    search.kept = 0;
    search.candidate = 0;
    search.secondCount = -1;
    search.secondBest = LostWorth;
    search.bestValue = LostWorth * 2;
    search.found = search.count > 0 ? PlayerFoundMove : PlayerNoMove;
    search.best = search.count > 0 ? search.moves[0] : PlayerMove{0, 0};
    search.deepened = 0;
    search.budgetNs = static_cast<int64_t>(budgetMs > 0 ? budgetMs : 0) * 1000000;
    search.spentNs = 0;
}

int32_t StepSearch(PlayerSearch& search, int32_t sliceMs)
{
    if (search.found != PlayerFoundMove || search.spentNs >= search.budgetNs) return SearchDone;
    Clock::time_point start = Clock::now();
    int64_t leftNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         Clock::time_point(Clock::duration(search.answerBy)) - start)
                         .count();
    if (leftNs <= 0) return SearchDone;
    int64_t sliceNs = static_cast<int64_t>(sliceMs > 0 ? sliceMs : 0) * 1000000;
    int64_t allowedNs = std::min({sliceNs, search.budgetNs - search.spentNs, leftNs});
    int32_t status = SearchGoesOn;
    int64_t elapsed = 0;
    for (int32_t unit = 1;; unit++) {
        status = StepOnce(search);
        if (status == SearchDone) break;
        int32_t look = search.stage == 0 ? FirstMovesPerClockLook : SecondMovesPerClockLook;
        if (unit % look != 0) continue;
        elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
        if (elapsed >= allowedNs) break;
    }
    elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
    search.spentNs += elapsed;
    if (status == SearchDone || search.spentNs >= search.budgetNs || elapsed >= leftNs) return SearchDone;
    return SearchGoesOn;
}

int32_t ChooseMove(const PlayerPosition& position, int32_t budgetMs, PlayerMove& move, int32_t* deepened)
{
    // Too large for a browser's stack: one record, as the player answers one position at a time.
    static PlayerSearch search;
    StartSearch(position, budgetMs, budgetMs, search);
    if (deepened) *deepened = 0;
    if (search.found != PlayerFoundMove) return PlayerNoMove;
    StepSearch(search, budgetMs);
    move = search.best;
    if (deepened) *deepened = search.deepened;
    return PlayerFoundMove;
}

int32_t ChooseGreedyMove(const PlayerPosition& position, PlayerMove& move)
{
    PlayerMove moves[MoveCapacity];
    int32_t count = ListMovesOfPosition(position, moves);
    if (count == 0) return PlayerNoMove;
    PlayerRandom random;
    SeedPlayerRandom(random, SeedOfPosition(position));
    int32_t best = -1;
    int32_t ties = 0;
    int32_t board[CellCount];
    for (int32_t m = 0; m < count; m++) {
        std::memcpy(board, position.board, sizeof board);
        int32_t color = board[moves[m].from];
        board[moves[m].to] = color;
        board[moves[m].from] = EmptyCell;
        int32_t points = ExplodeColor(board, position.gameType, color);
        if (points > best) {
            best = points;
            ties = 1;
            move = moves[m];
        } else if (points == best && DrawBelow(random, ++ties) == 0) {
            // Reservoir choice: each of the equally good moves is as likely.
            move = moves[m];
        }
    }
    return PlayerFoundMove;
}

int32_t ChooseRandomMove(const PlayerPosition& position, PlayerMove& move)
{
    PlayerMove moves[MoveCapacity];
    int32_t count = ListMovesOfPosition(position, moves);
    if (count == 0) return PlayerNoMove;
    PlayerRandom random;
    SeedPlayerRandom(random, SeedOfPosition(position));
    move = moves[DrawBelow(random, count)];
    return PlayerFoundMove;
}
