// Tables laid out before anything goes home (Zodiac): a suit whose piles can no longer unwind
// onto its two foundations loses the table, and no table on the way to a win may be called lost.

#include "card_names.h"
#include "engine/card_model.h"
#include "engine/game_won.h"
#include "engine/pile_text.h"
#include "engine/solver.h"
#include "play_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <set>

namespace marlowe {
namespace {

constexpr int kZodiac = 334;
constexpr int kSecondPack = 52; // a card's copy in the second pack

// Lays the given piles of the zodiac (cards bottom first) with every other card in the stock,
// the equator empty.
void LayZodiac(GameContext& context, const std::vector<std::vector<int>>& piles)
{
    context.piles.Clear();
    std::vector<int> stock;
    for (int code = 1; code <= 2 * kSecondPack; ++code) {
        const bool laid = std::any_of(piles.begin(), piles.end(), [&](const std::vector<int>& pile) {
            return std::find(pile.begin(), pile.end(), code) != pile.end();
        });
        if (!laid)
            stock.push_back(code);
        context.cards.SetCardFaceMark(code, laid ? '1' : '0');
    }
    for (std::size_t k = 0; k < piles.size(); ++k)
        context.piles.tableaus[k] = PileTextOf(piles[k]);
    context.piles.Stock() = PileTextOf(stock);
}

bool LostInZodiac(const std::vector<std::vector<int>>& piles)
{
    const TMainGame mainGame = testing::ShippedCatalogue();
    testing::ProtocolGame play(mainGame, kZodiac, "0000000000001");
    EXPECT_TRUE(play.started);
    LayZodiac(play.context(), piles);
    const std::optional<CardModel> model = CardModel::Of(play.context());
    EXPECT_TRUE(model);
    return model && model->IsDead(model->Read(play.context()));
}

// Whether one suit's piles (ranks, bottom first) can go home, up from the Ace and down from the
// King, the suit's other cards at hand whenever wanted: every order tried, apart from the model.
bool SuitUnwinds(const std::vector<std::vector<int>>& piles)
{
    std::array<int, 14> loose{};
    for (int rank = 1; rank <= 13; ++rank)
        loose[static_cast<std::size_t>(rank)] = 2;
    for (const auto& pile : piles)
        for (const int rank : pile)
            --loose[static_cast<std::size_t>(rank)];
    std::set<std::vector<int>> failed; // up, down, then the heights
    const auto unwinds = [&](const auto& self, std::vector<int>& state) -> bool {
        const int up = state[0];
        const int down = state[1];
        bool empty = true;
        for (std::size_t pile = 0; pile < piles.size(); ++pile)
            empty = empty && state[pile + 2] == 0;
        if (up == 13 && down == 1 && empty)
            return true;
        if (failed.contains(state))
            return false;
        // The loose copies of a rank left: those not yet home less those home from the piles.
        const auto looseLeft = [&](int rank) {
            int home = (rank <= up ? 1 : 0) + (rank >= down ? 1 : 0);
            for (std::size_t pile = 0; pile < piles.size(); ++pile)
                for (std::size_t at = static_cast<std::size_t>(state[pile + 2]); at < piles[pile].size(); ++at)
                    home -= piles[pile][at] == rank ? 1 : 0;
            return loose[static_cast<std::size_t>(rank)] - home;
        };
        // Foundation 0 goes up, 1 down.
        const auto tryHome = [&](std::size_t foundation, int rank, int pile) {
            std::vector<int> next = state;
            if (pile >= 0)
                --next[static_cast<std::size_t>(pile) + 2];
            next[foundation] = rank;
            return self(self, next);
        };
        for (const std::size_t foundation : {std::size_t{0}, std::size_t{1}}) {
            const int rank = foundation == 0 ? up + 1 : down - 1;
            if (rank < 1 || rank > 13)
                continue;
            for (std::size_t pile = 0; pile < piles.size(); ++pile) {
                const int height = state[pile + 2];
                if (height > 0 && piles[pile][static_cast<std::size_t>(height - 1)] == rank &&
                    tryHome(foundation, rank, static_cast<int>(pile)))
                    return true;
            }
            if (looseLeft(rank) > 0 && tryHome(foundation, rank, -1))
                return true;
        }
        failed.insert(state);
        return false;
    };
    std::vector<int> state{0, 14};
    for (const auto& pile : piles)
        state.push_back(static_cast<int>(pile.size()));
    return unwinds(unwinds, state);
}

// Each suit goes home up from the Ace on one foundation and down from the King on another, a
// copy of each card on each, the piles unwinding from the top; loose cards are at hand
// whenever wanted. Two foundations untangle most piles, even zigzags; these they do not.
TEST(LaidOutTablesTest, ASuitThatCannotUnwindLosesTheTable)
{
    const auto second = [](int card) { return card + kSecondPack; };
    // 5 4 5 6 7 6 from the bottom: the top 6 goes down (the up foundation would want a 5 first),
    // so the 7 goes up; then the up foundation holds a 6 and a 5 before it, both below.
    EXPECT_TRUE(LostInZodiac({{H(5), H(4), second(H(5)), H(6), H(7), second(H(6))}})) << "one zigzag";
    EXPECT_TRUE(LostInZodiac({{H(5), H(4), second(H(5))}, {H(6), H(7), second(H(6))}})) << "the same in two piles";
    EXPECT_TRUE(LostInZodiac({{S(2)}, {H(5), H(4), second(H(5))}, {C(13), C(12)}, {H(6), H(7), second(H(6))}}))
        << "other suits change nothing";
    EXPECT_FALSE(LostInZodiac({{H(5), H(4), second(H(5)), H(6), H(7)}})) << "the 7 goes down first";
    EXPECT_FALSE(LostInZodiac({{H(5), H(4), second(H(5)), H(6)}, {H(7), second(H(6))}})) << "the piles split otherwise";
    EXPECT_FALSE(LostInZodiac({{H(5), H(4), second(H(5))}, {S(6), S(7), second(S(6))}})) << "two suits, one pile each";
    EXPECT_FALSE(LostInZodiac({{H(2), H(1), second(H(2)), second(H(1))}})) << "a zigzag that unwinds both ways";
}

// Random piles of hearts, built up and down in turn from random cards, judged by the model's
// test and by a plain search of every order the cards could go home in: the two must agree.
TEST(LaidOutTablesTest, TheTestAgreesWithAPlainSearchOfEveryOrder)
{
    const TMainGame mainGame = testing::ShippedCatalogue();
    testing::ProtocolGame play(mainGame, kZodiac, "0000000000001");
    ASSERT_TRUE(play.started);
    LayZodiac(play.context(), {});
    const std::optional<CardModel> model = CardModel::Of(play.context());
    ASSERT_TRUE(model);
    std::mt19937 random(20261211);
    int lost = 0;
    int tables = 0;
    while (tables < 400) {
        std::vector<std::vector<int>> ranks(1 + random() % 4);
        std::array<int, 14> copies{};
        bool fits = true;
        for (auto& pile : ranks) {
            int rank = 1 + static_cast<int>(random() % 13);
            for (std::size_t length = 1 + random() % 7; pile.size() < length; rank += random() % 2 == 0 ? 1 : -1) {
                if (rank < 1 || rank > 13)
                    break;
                pile.push_back(rank);
                fits = fits && ++copies[static_cast<std::size_t>(rank)] <= 2;
            }
        }
        if (!fits)
            continue;
        // The first copy of each card first, the second copy where the first is laid already.
        std::vector<std::vector<int>> piles;
        std::array<int, 14> laid{};
        for (const auto& pile : ranks) {
            piles.emplace_back();
            for (const int rank : pile)
                piles.back().push_back(H(rank) + (laid[static_cast<std::size_t>(rank)]++ > 0 ? kSecondPack : 0));
        }
        LayZodiac(play.context(), piles);
        const bool dead = model->IsDead(model->Read(play.context()));
        ASSERT_EQ(dead, !SuitUnwinds(ranks)) << ::testing::PrintToString(ranks);
        lost += dead ? 1 : 0;
        ++tables;
    }
    // Both verdicts met often enough to mean something.
    EXPECT_GE(lost, 20);
    EXPECT_GE(tables - lost, 200);
}

// Every table met along stored winning lines of Zodiac, replayed through the play protocol.
TEST(LaidOutTablesTest, NoTableOfAWonLineIsCalledLost)
{
    const TMainGame mainGame = testing::ShippedCatalogue();
    int tables = 0;
    for (const char* name : {"zodiac-1834918703561", "zodiac-1834918703561-solver"}) {
        std::ifstream in(std::string(MARLOWE_SOURCE_DIR) + "/tests/data/" + name + ".moves");
        ASSERT_TRUE(in) << name;
        std::string line;
        std::getline(in, line);
        const std::string deal = line.substr(line.rfind(' ') + 1);
        testing::ProtocolGame play(mainGame, kZodiac, deal);
        ASSERT_TRUE(play.started);
        const std::optional<CardModel> model = CardModel::Of(play.context());
        ASSERT_TRUE(model);
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            ASSERT_FALSE(model->IsDead(model->Read(play.context()))) << name << " before " << line;
            play.Run(line);
            ++tables;
        }
        EXPECT_TRUE(model->IsWon(model->Read(play.context()))) << name;
    }
    EXPECT_GT(tables, 100);
}

// The layout worked out backwards from the foundations, laid forwards: every move one the model
// offers, no table on the way called lost, the end a win; and the solver's line, replayed
// through the play protocol, wins the deal.
TEST(LaidOutTablesTest, AWholeLayoutWinsFromTheDeal)
{
    const TMainGame mainGame = testing::ShippedCatalogue();
    const auto same = [](const ModelMove& a, const ModelMove& b) {
        return a.kind == b.kind && a.from == b.from && a.to == b.to && a.count == b.count && a.clicks == b.clicks && a.depth == b.depth;
    };
    for (const char* deal : {"5618328839193", "6274643639564", "0000000000007", "2718281828459", "3141592653589"}) {
        testing::ProtocolGame play(mainGame, kZodiac, deal);
        ASSERT_TRUE(play.started);
        const std::optional<CardModel> model = CardModel::Of(play.context());
        ASSERT_TRUE(model);
        ModelPosition position = model->Read(play.context());
        const std::optional<std::vector<ModelMove>> line = model->LayOut(position);
        ASSERT_TRUE(line) << deal;
        std::vector<ModelMove> moves;
        for (const ModelMove& move : *line) {
            model->Moves(position, moves);
            ASSERT_TRUE(std::any_of(moves.begin(), moves.end(), [&](const ModelMove& offered) { return same(offered, move); })) << deal;
            model->Apply(position, move);
            ASSERT_FALSE(model->IsDead(position)) << deal;
        }
        EXPECT_TRUE(model->IsWon(position)) << deal;

        const SolveResult result = Solve(play.context());
        ASSERT_TRUE(result.Won()) << deal;
        for (const std::string& action : result.actions)
            play.Run(action);
        EXPECT_TRUE(IsGameWon(play.context())) << deal;
    }
}

// A deal whose suits need more cells between them than the equator's eight (the first three
// suits already need nine at the fewest) gets no layout.
TEST(LaidOutTablesTest, NoLayoutWhereNoneFits)
{
    const TMainGame mainGame = testing::ShippedCatalogue();
    testing::ProtocolGame play(mainGame, kZodiac, "2615092211572");
    ASSERT_TRUE(play.started);
    const std::optional<CardModel> model = CardModel::Of(play.context());
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->LayOut(model->Read(play.context())));
}

} // namespace
} // namespace marlowe
