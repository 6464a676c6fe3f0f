// choose_move.cpp: the player's search over every legal move (the turn played out with the rules' own code,
// then the board judged, then the best second move for the leading candidates), and the greedy and random
// yardsticks.
#include "player/choose_move.h"

#include <chrono>
#include <cstring>

#include "player/evaluate.h"

namespace {

// Hundredths of a point per point scored: a point now is worth as much as its value in the judgement.
constexpr int32_t PointWorth = 100;
// A turn that ends the game is worse than any board.
constexpr int32_t LostWorth = -100000000;
// The second move is tried for this many of the best first moves: 12 scored more than 6 in seeded games
// at about twice the time, still well inside the budget; wider beams overran it.
constexpr int32_t SecondPlyCandidates = 12;
// The second move counts for this share (in 1/8) of its gain over the first move's board: less than all of
// it, as the balls after the next ones may spoil it.
constexpr int32_t SecondPlyWeight = 4;

using Clock = std::chrono::steady_clock;

bool PastDeadline(Clock::time_point deadline) { return Clock::now() >= deadline; }

struct Candidate {
    PlayerMove move;
    int32_t value;
    PlayerPosition after;
    int32_t over;
};

// How many second moves are judged between two looks at the clock.
constexpr int32_t MovesPerClockLook = 64;

// The best a second move can do on the board after the first turn: its points and the board it leaves
// (before the balls after it, which are not known yet). 0 and *best; 1 when the deadline came first.
int32_t BestSecondMove(const PlayerPosition& position, int32_t base, Clock::time_point deadline, int32_t* bestOut)
{
    PlayerMove moves[MoveCapacity];
    int32_t count = ListMoves(position.board, moves);
    // No move at all: the game ends at the next turn's balls, or the board stays as it is.
    int32_t best = count == 0 ? base - NextBallCount * EmptyWorth : LostWorth;
    int32_t board[CellCount];
    for (int32_t m = 0; m < count; m++) {
        if (m % MovesPerClockLook == MovesPerClockLook - 1 && PastDeadline(deadline)) return 1;
        std::memcpy(board, position.board, sizeof board);
        int32_t color = board[moves[m].from];
        board[moves[m].to] = color;
        board[moves[m].from] = EmptyCell;
        int32_t points =
            HasNeighbourOfColor(board, moves[m].to, color) ? ExplodeColor(board, position.gameType, color) : 0;
        int32_t value = points * PointWorth + EvaluateBoard(board, position.gameType);
        // A second move that scores nothing brings three balls, as the first turn's judgement counted.
        if (points == 0) value -= NextBallCount * EmptyWorth;
        if (value > best) best = value;
    }
    *bestOut = best;
    return 0;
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

int32_t ChooseMove(const PlayerPosition& position, int32_t budgetMs, PlayerMove& move, int32_t* deepened)
{
    int32_t searched = 0;
    if (deepened) *deepened = 0;
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(budgetMs > 0 ? budgetMs : 0);
    PlayerMove moves[MoveCapacity];
    int32_t count = ListMovesOfPosition(position, moves);
    if (count == 0) return PlayerNoMove;
    uint64_t seed = SeedOfPosition(position);

    Candidate top[SecondPlyCandidates];
    int32_t kept = 0;
    for (int32_t m = 0; m < count; m++) {
        Candidate c;
        c.move = moves[m];
        c.after = position;
        // Each move draws from its own stream, so a move's outcome does not depend on the moves tried before.
        PlayerRandom random;
        SeedPlayerRandom(random, seed ^ (static_cast<uint64_t>(m + 1) * 0x9E3779B97F4A7C15ull));
        TurnOutcome outcome = PlayTurn(c.after, c.move, random);
        c.over = outcome.over;
        c.value = outcome.over ? LostWorth + outcome.points
                               : outcome.points * PointWorth + EvaluateBoard(c.after.board, c.after.gameType);
        // Keep the best few, best first; the earlier move wins a tie.
        int32_t at = kept;
        while (at > 0 && top[at - 1].value < c.value) at--;
        if (at >= SecondPlyCandidates) continue;
        int32_t last = kept < SecondPlyCandidates ? kept : SecondPlyCandidates - 1;
        for (int32_t k = last; k > at; k--) top[k] = top[k - 1];
        top[at] = c;
        if (kept < SecondPlyCandidates) kept++;
    }
    move = top[0].move;
    int32_t bestValue = LostWorth * 2;
    for (int32_t k = 0; k < kept; k++) {
        // A candidate the deadline cut short is left out, and so are those after it.
        if (PastDeadline(deadline)) break;
        int32_t second = 0;
        if (!top[k].over && BestSecondMove(top[k].after, top[k].value, deadline, &second) != 0) break;
        searched++;
        if (top[k].over) continue;
        int32_t base = top[k].value;
        int32_t value = base + (second - base) * SecondPlyWeight / 8;
        if (value > bestValue) {
            bestValue = value;
            move = top[k].move;
        }
    }
    if (deepened) *deepened = searched;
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
